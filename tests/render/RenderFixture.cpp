/*
 * Supplies the render tests with solid image files, a white screen to draw on, and screenshots
 * read back as pixels. The picture passes through a real PNG file, so the tests check what was
 * written and not the renderer's own surface.
 */
#include "render/RenderFixture.h"

#include "platform/render/Screenshot.h"
#include "support/Picture.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>

namespace zarvo::testing {

// A failed ASSERT returns from this helper only; the failure is recorded and the calling test goes
// on.
void RenderFixture::writePng(const std::string& name, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    auto s = platform::render::Sdl::makeSurface(w, h);
    ASSERT_TRUE(s);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    ASSERT_EQ(IMG_SavePNG(s.get(), (resources() / name).c_str()), 0) << IMG_GetError();
}

platform::ui::ViewPtr RenderFixture::addWhiteScreen(platform::ui::Window& window) {
    auto screen = platform::ui::View::make({0, 0, 320, 460});
    screen->setBackgroundColor(platform::ui::Color::whiteColor());
    window.contentView()->addSubview(screen);
    return screen;
}

platform::render::SurfacePtr RenderFixture::screenshot(const platform::ui::Window& window,
                                                       const std::string& fileName) {
    const auto path = scratch() / fileName;
    EXPECT_TRUE(platform::render::writeScreenshot(window, path));
    const Picture pic(path);
    EXPECT_TRUE(pic.ok()) << pic.error();
    // The EXPECT above only records the failure, so this return is what keeps an unreadable
    // picture from being copied.
    if (!pic.ok()) {
        return nullptr;
    }
    auto surface = platform::render::Sdl::makeSurface(pic.width(), pic.height());
    if (!surface) {
        return nullptr;
    }
    const auto row = static_cast<std::size_t>(pic.width()) * 4;
    for (int y = 0; y < pic.height(); ++y) {
        // Copies row by row, because a surface's pitch may be larger than the width times 4.
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    pic.rgba().data() + static_cast<std::size_t>(y) * row, row);
    }
    return surface;
}

} // namespace zarvo::testing
