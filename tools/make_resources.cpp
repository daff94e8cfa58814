// Draws the client's own images into resources/: the loading balls, the store
// buttons and the overlay backdrop. Run it again after changing a drawing:
//   build/dev/bin/zarvo-make-resources resources/
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

SDL_Surface* makeSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
}

void put(SDL_Surface* s, int x, int y, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) {
        return;
    }
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    Uint8* p = row + x * 4;
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

// A football: a white disc with dark patches, turned by `angle`.
void drawBall(SDL_Surface* s, double angle) {
    const double c = (s->w - 1) / 2.0;
    const double radius = s->w / 2.0 - 1.0;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            const double dx = x - c, dy = y - c;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > radius) {
                continue;
            }
            bool patch = d < radius * 0.28;
            for (int k = 0; k < 5 && !patch; ++k) {
                const double a = angle + k * 2.0 * M_PI / 5.0;
                const double px = c + std::cos(a) * radius * 0.78;
                const double py = c + std::sin(a) * radius * 0.78;
                patch = std::hypot(x - px, y - py) < radius * 0.22;
            }
            const Uint8 shade = static_cast<Uint8>(255 - 40 * (d / radius));
            if (patch) {
                put(s, x, y, 30, 30, 40, 255);
            } else {
                put(s, x, y, shade, shade, shade, 255);
            }
        }
    }
}

void fill(SDL_Surface* s, SDL_Rect r, Uint8 cr, Uint8 cg, Uint8 cb, Uint8 ca) {
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, cr, cg, cb, ca));
}

void text(SDL_Surface* s, TTF_Font* font, const std::string& t, int y) {
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, t.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        return;
    }
    SDL_Rect at{(s->w - rendered->w) / 2, y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, s, &at);
    SDL_FreeSurface(rendered);
}

// A black rounded badge with the store's call to action in two lines.
bool storeButton(const std::string& path, const std::string& line1, const std::string& line2) {
    SDL_Surface* s = makeSurface(160, 54);
    fill(s, SDL_Rect{0, 0, 160, 54}, 0, 0, 0, 0);
    fill(s, SDL_Rect{3, 0, 154, 54}, 20, 20, 20, 255);
    fill(s, SDL_Rect{0, 3, 160, 48}, 20, 20, 20, 255);
    fill(s, SDL_Rect{4, 4, 152, 46}, 45, 45, 45, 255);
    TTF_Font* small = TTF_OpenFont(kFont, 10);
    TTF_Font* large = TTF_OpenFont(kFont, 16);
    if (small && large) {
        text(s, small, line1, 8);
        text(s, large, line2, 22);
    }
    if (small) {
        TTF_CloseFont(small);
    }
    if (large) {
        TTF_CloseFont(large);
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The backdrop of the loading overlay: a dark veil, lighter towards the centre.
bool transition(const std::string& path) {
    SDL_Surface* s = makeSurface(320, 460);
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            const double d = std::hypot(x - 160.0, y - 200.0) / 300.0;
            const Uint8 v = static_cast<Uint8>(std::max(0.0, 40.0 - 30.0 * d));
            put(s, x, y, v, static_cast<Uint8>(v + 10), static_cast<Uint8>(v + 25), 200);
        }
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zarvo-make-resources RESOURCES_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "TTF_Init: %s\n", TTF_GetError());
        return 1;
    }
    bool ok = true;
    for (int i = 0; i < 6; ++i) {
        SDL_Surface* s = makeSurface(48, 48);
        fill(s, SDL_Rect{0, 0, 48, 48}, 0, 0, 0, 0);
        drawBall(s, i * (2.0 * M_PI / 5.0) / 6.0);
        ok = IMG_SavePNG(s, (dir + "/ball" + std::to_string(i) + ".png").c_str()) == 0 && ok;
        SDL_FreeSurface(s);
    }
    ok = storeButton(dir + "/appstore_es.png", "Descárgalo en la", "Tienda") && ok;
    ok = storeButton(dir + "/appstore_en.png", "Download it from the", "Store") && ok;
    ok = transition(dir + "/transicion.png") && ok;
    TTF_Quit();
    return ok ? 0 : 1;
}
