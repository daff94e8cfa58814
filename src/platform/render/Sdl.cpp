/*
 * Starts the text and image libraries once per process and makes the RGBA32 surfaces that drawing
 * and encoding share.
 */
#include "platform/render/Sdl.h"

#include "platform/foundation/Log.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace zarvo::platform::render {

bool Sdl::init() {
    // The static initialiser runs once, even with several threads calling, so a failed TTF_Init is
    // remembered and not tried again.
    static bool ok = [] {
        bool fine = true;
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            foundation::logf("render: TTF_Init failed: %s", TTF_GetError());
            fine = false;
        }
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted) {
            // GIF and the rest are built in; a missing codec only fails its images.
            foundation::logf("render: IMG_Init incomplete: %s", IMG_GetError());
        }
        return fine;
    }();
    return ok;
}

SurfacePtr Sdl::makeSurface(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (s) {
        // Zero in all four channels is transparent black.
        SDL_FillRect(s.get(), nullptr, 0);
    }
    return s;
}

SurfacePtr Sdl::toRGBA(SDL_Surface* source) {
    if (source == nullptr) {
        return nullptr;
    }
    // The source is left alone and stays with the caller.
    return SurfacePtr(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
}

} // namespace zarvo::platform::render
