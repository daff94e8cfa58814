#pragma once

#include "platform/ui/Image.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zarvo::platform::ui {

// Where a GIF's first frame stands, as the block walk finds it.
struct GifFrame {
    unsigned screenWidth = 0, screenHeight = 0;
    unsigned left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
    int transparent = -1;     // palette index of the graphic control block, or -1
    std::size_t palette = 0;  // offset of the colour table the frame uses, 0 for none
    unsigned paletteSize = 0; // entries
    std::size_t data = 0;     // offset of the LZW code size byte
    // The picture: the screen, grown to hold the frame.
    unsigned canvasWidth() const { return std::max(screenWidth, left + width); }
    unsigned canvasHeight() const { return std::max(screenHeight, top + height); }
};

// The first frame of a GIF, or null when the bytes hold none.
std::optional<GifFrame> findGifFrame(std::string_view bytes);

// The first frame as RGBA on its canvas, our own reader: SDL_image's frees
// memory it does not own on some valid files, and GIFs come from the server.
// Pixels outside the frame and of the transparent index have alpha 0. Refused:
// no colour table, a code size the format does not allow, a code not yet in
// the table, a canvas above the size cap. A frame whose data ends early keeps
// what was read; the rest stays transparent.
std::optional<Image::Decoded> decodeGif(std::string_view bytes);

} // namespace zarvo::platform::ui
