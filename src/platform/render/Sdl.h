#pragma once

#include <SDL.h>

#include <memory>

namespace zarvo::platform::render {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Process-wide set-up of the SDL libraries the renderer needs. Surfaces need
// no SDL_Init, so nothing here touches a display.
class Sdl {
public:
    // TTF_Init and IMG_Init (PNG, JPEG); safe to call any number of times.
    static bool init();

    // A cleared RGBA32 surface (bytes R, G, B, A in memory), or null.
    static SurfacePtr makeSurface(int width, int height);
    // A copy of any surface in RGBA32, or null.
    static SurfacePtr toRGBA(SDL_Surface* source);
};

} // namespace zarvo::platform::render
