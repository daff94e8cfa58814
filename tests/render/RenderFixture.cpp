#include "render/RenderFixture.h"

#include "platform/render/Screenshot.h"

#include <SDL_image.h>

namespace zarvo::testing {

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
    platform::render::SurfacePtr loaded(IMG_Load(path.c_str()));
    EXPECT_TRUE(loaded) << IMG_GetError();
    return loaded ? platform::render::Sdl::toRGBA(loaded.get()) : nullptr;
}

} // namespace zarvo::testing
