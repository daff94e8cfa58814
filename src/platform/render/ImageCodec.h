#pragma once

#include "platform/render/Sdl.h"
#include "platform/ui/Image.h"

#include <optional>
#include <string>
#include <string_view>

namespace zarvo::platform::render {

// The Image hooks: PNG and JPEG through SDL_image, GIF (first frame) by our own
// reader, told apart by their magic bytes; anything else, or a picture above
// the size cap, is refused before the decoder sees it.
class ImageCodec {
public:
    static std::optional<ui::Image::Decoded> decode(std::string_view bytes);
    static std::optional<std::string> encode(const ui::Image& image, ui::Image::Format format,
                                             float quality);

    // "PNG", "JPG", "GIF" or null for the magic bytes at the start.
    static const char* typeOf(std::string_view bytes);

    // A surface over the image's own pixels (no copy); it must not outlive the image.
    static SurfacePtr wrap(const ui::Image& image);
    // Any surface's pixels as bytes in the format.
    static std::optional<std::string> encodeSurface(SDL_Surface* surface, ui::Image::Format format,
                                                    float quality);
};

} // namespace zarvo::platform::render
