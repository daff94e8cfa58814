#include "render/RenderFixture.h"

#include <SDL_image.h>

namespace zarvo::testing {

void RenderFixture::writePng(const std::string& name, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    auto s = platform::render::Sdl::makeSurface(w, h);
    ASSERT_TRUE(s);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    ASSERT_EQ(IMG_SavePNG(s.get(), (resources() / name).c_str()), 0) << IMG_GetError();
}

} // namespace zarvo::testing
