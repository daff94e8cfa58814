// Draws the client's own images into resources/: the loading balls, the store
// buttons and the overlay backdrop. Run it again after changing a drawing:
//   build/dev/bin/zarvo-make-resources resources/
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// ---- Club header and home desk ----------------------------------------------

// A rounded panel of one colour with a lighter rim: the desk's button grounds.
bool deskPanel(const std::string& path, int w, int h, SDL_Color ground, SDL_Color rim) {
    SDL_Surface* s = makeSurface(w, h);
    fill(s, SDL_Rect{0, 0, w, h}, 0, 0, 0, 0);
    fill(s, SDL_Rect{2, 0, w - 4, h}, rim.r, rim.g, rim.b, 255);
    fill(s, SDL_Rect{0, 2, w, h - 4}, rim.r, rim.g, rim.b, 255);
    fill(s, SDL_Rect{2, 2, w - 4, h - 4}, ground.r, ground.g, ground.b, 255);
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The messages button: an envelope, lit when there is something unread.
bool envelope(const std::string& path, bool lit) {
    SDL_Surface* s = makeSurface(148, 44);
    fill(s, SDL_Rect{0, 0, 148, 44}, 0, 0, 0, 0);
    const Uint8 g = lit ? 150 : 60;
    fill(s, SDL_Rect{2, 0, 144, 44}, 90, 110, 150, 255);
    fill(s, SDL_Rect{0, 2, 148, 40}, 90, 110, 150, 255);
    fill(s, SDL_Rect{2, 2, 144, 40}, lit ? 24 : 16, lit ? 70 : 40, lit ? 120 : 72, 255);
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 26; ++x) {
            const bool edge = y == 0 || y == 17 || x == 0 || x == 25 ||
                              std::abs(y - x * 9 / 13) < 1 || std::abs(y - (25 - x) * 9 / 13) < 1;
            put(s, 10 + x, 13 + y, edge ? 255 : g, edge ? 255 : g, edge ? 255 : g, 255);
        }
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// A filled disc: the red count badge and the coach's card.
bool disc(const std::string& path, int size, SDL_Color c, const char* letter) {
    SDL_Surface* s = makeSurface(size, size);
    const double r = size / 2.0 - 0.5;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x - r, y - r);
            if (d <= r) {
                const bool rim = d > r - 1.5;
                put(s, x, y, rim ? 255 : c.r, rim ? 255 : c.g, rim ? 255 : c.b, 255);
            } else {
                put(s, x, y, 0, 0, 0, 0);
            }
        }
    }
    if (*letter) {
        if (TTF_Font* font = TTF_OpenFont(kFont, size / 2)) {
            text(s, font, letter, size / 4);
            TTF_CloseFont(font);
        }
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// A white arrow pointing right.
bool arrow(const std::string& path) {
    SDL_Surface* s = makeSurface(24, 24);
    fill(s, SDL_Rect{0, 0, 24, 24}, 0, 0, 0, 0);
    for (int y = 0; y < 24; ++y) {
        const int reach = 12 - std::abs(y - 12);
        for (int x = 6; x < 6 + reach; ++x) {
            put(s, x, y, 255, 255, 255, 255);
        }
    }
    fill(s, SDL_Rect{0, 9, 8, 6}, 255, 255, 255, 255);
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool headerAndDesk(const std::string& dir) {
    bool ok = deskPanel(dir + "/puntuacion_escritorio.png", 160, 44, SDL_Color{16, 40, 72, 255},
                        SDL_Color{150, 189, 13, 255});
    ok = envelope(dir + "/mensajes_on.png", true) && ok;
    ok = envelope(dir + "/mensajes_off.png", false) && ok;
    ok = disc(dir + "/badge_contador.png", 24, SDL_Color{220, 30, 30, 255}, "") && ok;
    ok = disc(dir + "/carnet_director.png", 22, SDL_Color{200, 150, 20, 255}, "D") && ok;
    ok = arrow(dir + "/flecha.png") && ok;
    return ok;
}

// -----------------------------------------------------------------------------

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
    ok = headerAndDesk(dir) && ok;
    TTF_Quit();
    return ok ? 0 : 1;
}
