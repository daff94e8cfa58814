// Any bytes as an image: refused unless PNG, JPEG or GIF within the pixel cap.
#include "platform/render/ImageCodec.h"
#include "platform/render/Sdl.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace render = zarvo::platform::render;
namespace ui = zarvo::platform::ui;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // SDL keeps one error buffer per thread, made on the first error.
    static const bool ready = render::Sdl::init() && (SDL_SetError("start"), true);
    if (!ready)
        std::abort();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto decoded = render::ImageCodec::decode(bytes);
    if (decoded && !render::ImageCodec::typeOf(bytes))
        std::abort();
    if (decoded &&
        (decoded->width <= 0 || decoded->height <= 0 || decoded->width > ui::Image::kMaxDimension ||
         decoded->height > ui::Image::kMaxDimension))
        std::abort();
    return 0;
}
