// Any bytes as a help page: laid out and drawn at the web view's width.
#include "platform/render/Canvas.h"
#include "platform/render/HtmlDocument.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sdl.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace render = zarvo::platform::render;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The three statics are set up on the first input and shared by all later ones.
    static const bool ready = render::Sdl::init();
    static render::Renderer renderer;
    static render::SurfacePtr surface = render::Sdl::makeSurface(320, 460);
    if (!ready || !surface)
        std::abort();
    const std::string page(reinterpret_cast<const char*>(data), size);
    auto doc = render::HtmlDocument::make(page, 280);
    if (!doc)
        std::abort();
    const float height = doc->contentHeight();
    // NaN compares false with 0, so the sign test alone would let it through.
    if (!std::isfinite(height) || height < 0)
        std::abort();
    render::Canvas canvas(surface.get());
    doc->draw(renderer, canvas, 0, {0, 0, 280, 460});
    // Draws the bottom of a tall page too: a height of 1000 is drawn from 540, which shows its
    // last 460 units.
    if (height > 460)
        doc->draw(renderer, canvas, height - 460, {0, 0, 280, 460});
    return 0;
}
