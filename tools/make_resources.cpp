// Draws the client's own images into resources/: the loading balls, the store
// buttons and the overlay backdrop. Run it again after changing a drawing:
//   build/dev/bin/zarvo-make-resources resources/ fixtures/demo/imagenes/
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "../src/common/PitchSlots.h"

#include <algorithm>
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
    const Uint8 groundR = lit ? 24 : 16, groundG = lit ? 70 : 40, groundB = lit ? 120 : 72;
    fill(s, SDL_Rect{2, 0, 144, 44}, 90, 110, 150, 255);
    fill(s, SDL_Rect{0, 2, 148, 40}, 90, 110, 150, 255);
    fill(s, SDL_Rect{2, 2, 144, 40}, groundR, groundG, groundB, 255);
    // A closed envelope: a light body whose flap folds down to its middle
    // (a V, never a cross, which reads as a broken picture).
    const Uint8 body = lit ? 255 : 170;
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 26; ++x) {
            const bool flap = (x <= 13 && std::abs(y - x * 9 / 13) < 1) ||
                              (x >= 12 && std::abs(y - (25 - x) * 9 / 13) < 1);
            if (flap) {
                put(s, 10 + x, 13 + y, groundR, groundG, groundB, 255);
            } else {
                put(s, 10 + x, 13 + y, body, body, body, 255);
            }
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

// ---- Player rows and line-ups: mood faces, position icons and colours, the
// group toggles, line-up markers, nationality flags and the seven pitches.
namespace squad {

struct Rgba {
    Uint8 r, g, b, a = 255;
};

const Rgba kWhite{255, 255, 255};
const Rgba kInk{20, 24, 36};
const Rgba kHeader{16, 40, 72};
// Goalkeepers green, defenders yellow, midfielders blue, forwards red.
const Rgba kPositionColour[4] = {{52, 168, 83}, {246, 190, 20}, {40, 110, 220}, {220, 50, 47}};

// Source-over blend of one pixel at the given coverage (0..1).
void blend(SDL_Surface* s, int x, int y, Rgba c, double coverage) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h || coverage <= 0) {
        return;
    }
    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    const double a = std::min(1.0, coverage) * c.a / 255.0;
    const double under = p[3] / 255.0;
    const double out = a + under * (1 - a);
    if (out <= 0) {
        return;
    }
    auto mix = [&](Uint8 top, Uint8 bottom) {
        return static_cast<Uint8>((top * a + bottom * under * (1 - a)) / out + 0.5);
    };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = static_cast<Uint8>(out * 255 + 0.5);
}

// A disc with a soft edge; with `width` > 0 only a ring of that width.
void disc(SDL_Surface* s, double cx, double cy, double r, Rgba c, double width = 0) {
    for (int y = static_cast<int>(cy - r - 2); y <= cy + r + 2; ++y) {
        for (int x = static_cast<int>(cx - r - 2); x <= cx + r + 2; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            double cover = std::clamp(r + 0.5 - d, 0.0, 1.0);
            if (width > 0) {
                cover = std::min(cover, std::clamp(d - (r - width) + 0.5, 0.0, 1.0));
            }
            blend(s, x, y, c, cover);
        }
    }
}

// A filled rectangle with rounded corners of radius `rad`.
void rounded(SDL_Surface* s, double x0, double y0, double w, double h, double rad, Rgba c) {
    for (int y = static_cast<int>(y0); y < y0 + h; ++y) {
        for (int x = static_cast<int>(x0); x < x0 + w; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double qx = std::clamp(px, x0 + rad, x0 + w - rad);
            const double qy = std::clamp(py, y0 + rad, y0 + h - rad);
            blend(s, x, y, c, std::clamp(rad + 0.5 - std::hypot(px - qx, py - qy), 0.0, 1.0));
        }
    }
}

void box(SDL_Surface* s, int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            blend(s, i, j, c, 1);
        }
    }
}

// A line of the given width between two points.
void line(SDL_Surface* s, double x0, double y0, double x1, double y1, double width, Rgba c) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    for (int y = static_cast<int>(std::min(y0, y1) - width); y <= std::max(y0, y1) + width; ++y) {
        for (int x = static_cast<int>(std::min(x0, x1) - width); x <= std::max(x0, x1) + width;
             ++x) {
            double t = len > 0 ? ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / (len * len) : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double d = std::hypot(x - (x0 + t * (x1 - x0)), y - (y0 + t * (y1 - y0)));
            blend(s, x, y, c, std::clamp(width / 2 + 0.5 - d, 0.0, 1.0));
        }
    }
}

void centredText(SDL_Surface* s, const std::string& t, int size, double cx, double cy, Rgba c) {
    TTF_Font* font = TTF_OpenFont(kFont, size);
    if (!font) {
        return;
    }
    if (SDL_Surface* r = TTF_RenderUTF8_Blended(font, t.c_str(), SDL_Color{c.r, c.g, c.b, c.a})) {
        SDL_Rect at{static_cast<int>(cx - r->w / 2.0 + 0.5),
                    static_cast<int>(cy - r->h / 2.0 + 0.5), r->w, r->h};
        SDL_SetSurfaceBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(r, nullptr, s, &at);
        SDL_FreeSurface(r);
    }
    TTF_CloseFont(font);
}

// A T-shirt seen from the front, centred at (cx, cy), `size` wide.
void shirt(SDL_Surface* s, double cx, double cy, double size, Rgba c) {
    const double u = size / 10.0;
    rounded(s, cx - 3 * u, cy - 3 * u, 6 * u, 7.5 * u, u * 0.6, c);   // body
    rounded(s, cx - 5 * u, cy - 3.5 * u, 3 * u, 3.2 * u, u * 0.6, c); // left sleeve
    rounded(s, cx + 2 * u, cy - 3.5 * u, 3 * u, 3.2 * u, u * 0.6, c); // right sleeve
    rounded(s, cx - 3.2 * u, cy - 4 * u, 6.4 * u, 2 * u, u * 0.6, c); // shoulders
}

bool save(SDL_Surface* s, const std::string& path) {
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

SDL_Surface* blank(int w, int h) {
    SDL_Surface* s = makeSurface(w, h);
    fill(s, SDL_Rect{0, 0, w, h}, 0, 0, 0, 0);
    return s;
}

// The mood faces, in their bar's tint: a frown, a straight mouth, a smile.
bool face(const std::string& path, Rgba tint, int mouth) {
    SDL_Surface* s = blank(32, 32);
    disc(s, 15.5, 15.5, 15, tint);
    disc(s, 15.5, 15.5, 15, Rgba{0, 0, 0, 90}, 1.2);
    disc(s, 10.5, 12, 2.2, kInk);
    disc(s, 20.5, 12, 2.2, kInk);
    if (mouth == 0) {
        line(s, 10, 20.5, 21, 20.5, 2.2, kInk);
    } else {
        // An arc: opening down for a frown (-1), up for a smile (1).
        double px = 9, py = 0;
        for (int i = 0; i <= 16; ++i) {
            const double x = 9 + 13.0 * i / 16;
            const double t = (x - 15.5) / 6.5;
            const double y = mouth > 0 ? 18 + 4 * (1 - t * t) : 24 - 4 * (1 - t * t);
            if (i > 0) {
                line(s, px, py, x, y, 2.2, kInk);
            }
            px = x;
            py = y;
        }
    }
    return save(s, path);
}

// Small position badge of a row: the colour with the group's letters.
bool positionIcon(const std::string& path, Rgba c, const std::string& letters) {
    SDL_Surface* s = blank(24, 24);
    rounded(s, 0, 0, 24, 24, 5, c);
    centredText(s, letters, 10, 12, 12, kWhite);
    return save(s, path);
}

// The coloured position image with the group's letters, as the row badges
// carry them; the "_i" variant is the colour inside a white frame.
bool positionColour(const std::string& path, Rgba c, bool framed, const std::string& letters) {
    SDL_Surface* s = blank(40, 40);
    if (framed) {
        rounded(s, 0, 0, 40, 40, 8, kWhite);
        rounded(s, 4, 4, 32, 32, 5, c);
    } else {
        rounded(s, 0, 0, 40, 40, 8, c);
    }
    centredText(s, letters, framed ? 15 : 17, 20, 20, kWhite);
    return save(s, path);
}

// A group toggle: a pill in the position colour with a white shirt; hidden,
// a dark pill with the colour only as a rim and a dim shirt.
bool toggle(const std::string& path, Rgba c, bool hidden) {
    SDL_Surface* s = blank(64, 32);
    if (hidden) {
        rounded(s, 0, 0, 64, 32, 10, c);
        rounded(s, 2, 2, 60, 28, 8, Rgba{50, 56, 70});
        shirt(s, 32, 16, 22, Rgba{120, 126, 140});
    } else {
        rounded(s, 0, 0, 64, 32, 10, c);
        shirt(s, 32, 16, 22, kWhite);
    }
    return save(s, path);
}

// Line-up markers of a row: a starter's filled disc, a substitute's ring.
bool marker(const std::string& path, bool starter) {
    SDL_Surface* s = blank(16, 16);
    disc(s, 7.5, 7.5, 7.5, Rgba{0, 122, 255});
    if (!starter) {
        disc(s, 7.5, 7.5, 4.5, kWhite);
    }
    return save(s, path);
}

// Nationality: the union's ring of stars on blue, or a grey globe.
bool flag(const std::string& path, bool union_) {
    SDL_Surface* s = blank(24, 16);
    if (union_) {
        rounded(s, 0, 0, 24, 16, 2, Rgba{0, 51, 153});
        for (int k = 0; k < 12; ++k) {
            const double a = k * M_PI / 6;
            disc(s, 12 + 5 * std::cos(a), 8 + 5 * std::sin(a), 0.9, Rgba{255, 204, 0});
        }
    } else {
        rounded(s, 0, 0, 24, 16, 2, Rgba{110, 118, 130});
        disc(s, 12, 8, 6, kWhite, 1.2);
        line(s, 6, 8, 18, 8, 1.2, kWhite);
        line(s, 12, 2, 12, 14, 1.2, kWhite);
    }
    return save(s, path);
}

// The attacking half of a pitch, goal at the bottom, with a marker where each
// of the eleven places of the formation stands.
bool pitchDrawing(const std::string& path, int formation) {
    namespace p = zarvo::common::pitch;
    SDL_Surface* s = makeSurface(p::kWidth, p::kHeight);
    for (int y = 0; y < p::kHeight; ++y) {
        const Rgba grass = (y / 32) % 2 ? Rgba{40, 116, 56} : Rgba{46, 128, 62};
        box(s, 0, y, p::kWidth, 1, grass);
    }
    const Rgba chalk{255, 255, 255, 120};
    const double w = p::kWidth, h = p::kHeight, mid = w / 2;
    line(s, 4, 4, w - 4, 4, 2, chalk);
    line(s, 4, 4, 4, h - 4, 2, chalk);
    line(s, w - 4, 4, w - 4, h - 4, 2, chalk);
    line(s, 4, h - 4, w - 4, h - 4, 2, chalk);
    // Half of the centre circle on the halfway line.
    for (int i = 0; i < 24; ++i) {
        const double a0 = M_PI * i / 24, a1 = M_PI * (i + 1) / 24;
        line(s, mid + 38 * std::cos(a0), 4 + 38 * std::sin(a0), mid + 38 * std::cos(a1),
             4 + 38 * std::sin(a1), 2, chalk);
    }
    // Penalty area, goal area, the arc and the goal.
    line(s, mid - 88, h - 4, mid - 88, h - 62, 2, chalk);
    line(s, mid + 88, h - 4, mid + 88, h - 62, 2, chalk);
    line(s, mid - 88, h - 62, mid + 88, h - 62, 2, chalk);
    line(s, mid - 40, h - 4, mid - 40, h - 24, 2, chalk);
    line(s, mid + 40, h - 4, mid + 40, h - 24, 2, chalk);
    line(s, mid - 40, h - 24, mid + 40, h - 24, 2, chalk);
    for (int i = 0; i < 12; ++i) {
        const double a0 = M_PI + 0.6 + (M_PI - 1.2) * i / 12,
                     a1 = M_PI + 0.6 + (M_PI - 1.2) * (i + 1) / 12;
        line(s, mid + 36 * std::cos(a0), h - 52 + 36 * std::sin(a0), mid + 36 * std::cos(a1),
             h - 52 + 36 * std::sin(a1), 2, chalk);
    }
    box(s, static_cast<int>(mid - 22), static_cast<int>(h - 3), 44, 3, Rgba{255, 255, 255, 200});
    for (int slot = 1; slot <= 11; ++slot) {
        const p::Spot at = p::slotCentre(formation, slot);
        const Rgba body = slot == 1 ? kPositionColour[1] : kWhite;
        disc(s, at.x, at.y, p::kMarkerRadius + 1.5, Rgba{0, 0, 0, 110});
        disc(s, at.x, at.y, p::kMarkerRadius, body);
        shirt(s, at.x, at.y + 0.5, p::kMarkerRadius * 1.3, slot == 1 ? kInk : kHeader);
    }
    return save(s, path);
}

bool drawAll(const std::string& dir) {
    bool ok = true;
    ok = face(dir + "/smile_mal.png", Rgba{255, 0, 0}, -1) && ok;
    ok = face(dir + "/smile_normal.png", Rgba{158, 179, 216}, 0) && ok;
    ok = face(dir + "/smile_bien.png", Rgba{150, 189, 13}, 1) && ok;
    const char* const groups[4] = {"gk", "df", "md", "fw"};
    const char* const letters[4] = {"GK", "DF", "MD", "FW"};
    const char* const colours[4] = {"verde", "amarillo", "azul", "rojo"};
    const char* const toggles[4] = {"portero3", "defensa3", "medio3", "delantero3"};
    for (int i = 0; i < 4; ++i) {
        const Rgba c = kPositionColour[i];
        ok = positionIcon(dir + "/posicion_" + groups[i] + "_peq.png", c, letters[i]) && ok;
        ok = positionColour(dir + "/cat_" + colours[i] + ".png", c, false, letters[i]) && ok;
        ok = positionColour(dir + "/cat_" + colours[i] + "_i.png", c, true, letters[i]) && ok;
        ok = toggle(dir + "/" + toggles[i] + ".png", c, false) && ok;
        ok = toggle(dir + "/" + toggles[i] + "_off.png", c, true) && ok;
    }
    ok = marker(dir + "/marca_ali.png", true) && ok;
    ok = marker(dir + "/marca_ban.png", false) && ok;
    ok = flag(dir + "/euro.png", true) && ok;
    ok = flag(dir + "/extracomunitario.png", false) && ok;
    for (int f = 0; f < zarvo::common::pitch::kFormationCount; ++f) {
        const std::string key(zarvo::common::pitch::kFormationKeys[static_cast<std::size_t>(f)]);
        ok = pitchDrawing(dir + "/campo" + key + ".png", f) && ok;
    }
    return ok;
}

} // namespace squad
// ---- end of player rows and line-ups

// ---- The second desk's backgrounds.
namespace desks {

using squad::Rgba;

// A dark pitch ground with a faint emblem of the area in its lower half.
bool background(const std::string& path, bool club) {
    SDL_Surface* s = squad::blank(320, 460);
    for (int y = 0; y < 460; ++y) {
        const Rgba ground = (y / 46) % 2 ? Rgba{14, 52, 30} : Rgba{17, 60, 35};
        squad::box(s, 0, y, 320, 1, ground);
    }
    const Rgba faint{255, 255, 255, 28};
    if (club) {
        // A stadium: stands and a roof line.
        squad::rounded(s, 60, 330, 200, 70, 10, faint);
        squad::line(s, 50, 330, 270, 330, 3, faint);
        squad::line(s, 70, 310, 250, 310, 3, faint);
    } else {
        squad::shirt(s, 160, 370, 110, faint);
    }
    return squad::save(s, path);
}

bool drawAll(const std::string& dir) {
    bool ok = background(dir + "/escritorio_equipo.png", false);
    ok = background(dir + "/escritorio_club.png", true) && ok;
    return ok;
}

} // namespace desks
// ---- end of the second desk

// ---- Inbox rows and the screens' bar: row grounds, the eight message icons by
// sender kind and read state, and the home, help and tips buttons.
namespace inbox {

struct Rgb {
    Uint8 r, g, b;
};

bool save(SDL_Surface* s, const std::string& path) {
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// A row ground 320 x 70: light with a thin rule at the foot; unread rows tinted.
bool rowGround(const std::string& path, Rgb ground, Rgb rule) {
    SDL_Surface* s = makeSurface(320, 70);
    fill(s, SDL_Rect{0, 0, 320, 70}, ground.r, ground.g, ground.b, 255);
    fill(s, SDL_Rect{0, 69, 320, 1}, rule.r, rule.g, rule.b, 255);
    return save(s, path);
}

// An envelope 40 x 40 on a round ground of the sender's colour: closed and
// bright while unread, open and faded once read.
bool messageIcon(const std::string& path, Rgb c, bool read) {
    SDL_Surface* s = makeSurface(40, 40);
    fill(s, SDL_Rect{0, 0, 40, 40}, 0, 0, 0, 0);
    const double r = 19.5;
    const double fade = read ? 0.45 : 1.0;
    auto mix = [fade](Uint8 v) { return static_cast<Uint8>(v * fade + 235 * (1 - fade)); };
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (std::hypot(x - r, y - r) <= r) {
                put(s, x, y, mix(c.r), mix(c.g), mix(c.b), 255);
            }
        }
    }
    // The envelope's body, and its flap down (closed) or up (open).
    const int left = 9, top = read ? 15 : 12, w = 22, h = 15;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool edge = y == 0 || y == h - 1 || x == 0 || x == w - 1;
            const int fold = read ? (h - 1) - std::abs(x - w / 2) * (h - 1) / (w / 2) : 0;
            const bool flap = !read && std::abs(y - std::min(x, w - 1 - x) * 7 / 11) < 1;
            const bool seam = read && y == std::max(0, h - 1 - fold) && y > 0;
            const Uint8 v = edge || flap || seam ? 60 : 255;
            put(s, left + x, top + y, v, v, v, 255);
        }
    }
    if (read) {
        for (int x = 0; x < w; ++x) {
            const int up = 6 - std::abs(x - w / 2) * 6 / (w / 2);
            put(s, left + x, top - up, 60, 60, 60, 255);
        }
    }
    return save(s, path);
}

// A bar button 44 x 44: a rounded square in the accent colour with a symbol.
bool barButton(const std::string& path, const char* symbol) {
    SDL_Surface* s = makeSurface(44, 44);
    fill(s, SDL_Rect{0, 0, 44, 44}, 0, 0, 0, 0);
    fill(s, SDL_Rect{6, 4, 32, 36}, 0, 122, 255, 255);
    fill(s, SDL_Rect{4, 6, 36, 32}, 0, 122, 255, 255);
    if (std::string(symbol) == "home") {
        // A house: a roof over a square with a door.
        for (int y = 0; y < 10; ++y) {
            for (int x = 22 - y - 2; x <= 22 + y + 1; ++x) {
                put(s, x, 10 + y, 255, 255, 255, 255);
            }
        }
        fill(s, SDL_Rect{14, 20, 17, 13}, 255, 255, 255, 255);
        fill(s, SDL_Rect{20, 25, 5, 8}, 0, 122, 255, 255);
    } else if (TTF_Font* font = TTF_OpenFont(kFont, 22)) {
        text(s, font, symbol, 8);
        TTF_CloseFont(font);
    }
    return save(s, path);
}

bool drawAll(const std::string& dir) {
    bool ok = rowGround(dir + "/celda70.png", Rgb{255, 255, 255}, Rgb{210, 214, 222});
    ok = rowGround(dir + "/fondo_celda_mensajes_off.png", Rgb{222, 234, 252}, Rgb{0, 122, 255}) &&
         ok;
    const struct {
        const char* suffix;
        Rgb colour;
    } kinds[] = {{"", Rgb{120, 130, 150}},
                 {"_sis", Rgb{16, 40, 72}},
                 {"_2", Rgb{150, 189, 13}},
                 {"_3", Rgb{230, 140, 20}}};
    for (const auto& k : kinds) {
        ok = messageIcon(dir + "/leido" + k.suffix + ".png", k.colour, true) && ok;
        ok = messageIcon(dir + "/no_leido" + k.suffix + ".png", k.colour, false) && ok;
    }
    ok = barButton(dir + "/boton_home.png", "home") && ok;
    // The help page is "i", the tips "?", on the desk and on every bar.
    ok = barButton(dir + "/boton_info.png", "i") && ok;
    ok = barButton(dir + "/boton_consejos.png", "?") && ok;
    return ok;
}

} // namespace inbox
// ---- end of inbox rows and the screens' bar

// ---- The demo world's image folder (fixtures/demo/imagenes): pictures the
// server hands out by name, fetched through the client's image cache.
namespace world {

bool save(SDL_Surface* s, const std::string& path, bool jpeg) {
    const bool ok = (jpeg ? IMG_SaveJPG(s, path.c_str(), 95) : IMG_SavePNG(s, path.c_str())) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// A club crest: a shield in two colours with a ball at its heart.
bool crest(const std::string& path, SDL_Color a, SDL_Color b) {
    SDL_Surface* s = makeSurface(60, 70);
    fill(s, SDL_Rect{0, 0, 60, 70}, 0, 0, 0, 0);
    for (int y = 0; y < 70; ++y) {
        const int half = y < 40 ? 28 : static_cast<int>(28 * std::sqrt(1.0 - (y - 40) / 30.0));
        for (int x = 30 - half; x < 30 + half; ++x) {
            const bool rim = x < 30 - half + 2 || x >= 30 + half - 2 || y < 2;
            const SDL_Color c = rim ? SDL_Color{255, 255, 255, 255} : (x < 30 ? a : b);
            put(s, x, y, c.r, c.g, c.b, 255);
        }
    }
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 18; ++x) {
            if (std::hypot(x - 8.5, y - 8.5) <= 8.5) {
                put(s, 21 + x, 22 + y, 255, 255, 255, 255);
            }
        }
    }
    return save(s, path, false);
}

// A prize cup on a light ground, as a photograph would come (JPEG).
bool cup(const std::string& path) {
    SDL_Surface* s = makeSurface(80, 80);
    fill(s, SDL_Rect{0, 0, 80, 80}, 230, 236, 245, 255);
    for (int y = 12; y < 44; ++y) {
        const int half = 20 - (y - 12) * 12 / 32;
        fill(s, SDL_Rect{40 - half, y, half * 2, 1}, 220, 170, 30, 255);
    }
    fill(s, SDL_Rect{36, 44, 8, 14}, 200, 150, 20, 255);
    fill(s, SDL_Rect{26, 58, 28, 8}, 120, 80, 20, 255);
    return save(s, path, true);
}

bool drawAll(const std::string& dir) {
    bool ok =
        crest(dir + "/escudo_demo.png", SDL_Color{200, 30, 40, 255}, SDL_Color{250, 200, 40, 255});
    ok = crest(dir + "/escudo_rival.png", SDL_Color{16, 40, 72, 255},
               SDL_Color{150, 189, 13, 255}) &&
         ok;
    ok = cup(dir + "/premio_1.jpg") && ok;
    return ok;
}

} // namespace world
// ---- end of the demo world's image folder

} // namespace

// The login's crest, the new-version notice and the level-up pictures.
namespace notices {

// A five-pointed star, filled, with a white rim.
bool star(const std::string& path, int size, SDL_Color c, const char* label) {
    SDL_Surface* s = makeSurface(size, size);
    const double cx = size / 2.0, cy = size / 2.0 + size * 0.03;
    const double outer = size * 0.48, inner = outer * 0.45;
    double px[10], py[10];
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? outer : inner;
        px[i] = cx + r * std::cos(a);
        py[i] = cy + r * std::sin(a);
    }
    auto inside = [&](double x, double y) {
        bool in = false;
        for (int i = 0, j = 9; i < 10; j = i++) {
            if ((py[i] > y) != (py[j] > y) &&
                x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) {
                in = !in;
            }
        }
        return in;
    };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double fx = x + 0.5, fy = y + 0.5;
            if (!inside(fx, fy)) {
                put(s, x, y, 0, 0, 0, 0);
                continue;
            }
            // Near the edge: white rim.
            const bool rim = !inside(fx + 2, fy) || !inside(fx - 2, fy) || !inside(fx, fy + 2) ||
                             !inside(fx, fy - 2);
            put(s, x, y, rim ? 255 : c.r, rim ? 255 : c.g, rim ? 255 : c.b, 255);
        }
    }
    if (*label) {
        if (TTF_Font* font = TTF_OpenFont(kFont, size / 5)) {
            text(s, font, label, static_cast<int>(cy - size / 10.0));
            TTF_CloseFont(font);
        }
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The club crest of the login: a pitch-green shield with a white rim and a Z.
bool loginCrest(const std::string& path) {
    const int w = 128, h = 128;
    SDL_Surface* s = makeSurface(w, h);
    auto inside = [&](double x, double y, double m) {
        if (y < 8 + m || x < 14 + m || x > w - 14 - m) {
            return false;
        }
        if (y < 70) {
            return true;
        }
        // The lower half narrows to a point.
        const double t = (y - 70) / (h - 6 - m - 70);
        const double half = (w / 2.0 - 14 - m) * (1 - t * t);
        return t <= 1 && std::abs(x - w / 2.0) <= half;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!inside(x + 0.5, y + 0.5, 0)) {
                put(s, x, y, 0, 0, 0, 0);
            } else if (!inside(x + 0.5, y + 0.5, 4)) {
                put(s, x, y, 255, 255, 255, 255);
            } else {
                const bool band = y > 30 && y < 44;
                put(s, x, y, band ? 0 : 20, band ? 122 : 90, band ? 255 : 50, 255);
            }
        }
    }
    if (TTF_Font* font = TTF_OpenFont(kFont, 48)) {
        text(s, font, "Z", 46);
        TTF_CloseFont(font);
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool drawAll(const std::string& dir) {
    bool ok = loginCrest(dir + "/logo_login.png");
    ok = disc(dir + "/nueva_version.png", 64, SDL_Color{0, 122, 255, 255}, "2") && ok;
    ok = star(dir + "/publi_nivel.png", 80, SDL_Color{230, 170, 20, 255}, "") && ok;
    ok = star(dir + "/muro_nivel.png", 90, SDL_Color{230, 170, 20, 255}, "UP") && ok;
    return ok;
}

} // namespace notices

// ---- The season squad and the player card: row grounds, the grey portrait,
// the two shirts, the small figure icons, the row buttons, the training box,
// its twelve animation frames and the failed-training picture (GIF).
namespace squadcard {

using squad::blank;
using squad::box;
using squad::centredText;
using squad::disc;
using squad::line;
using squad::Rgba;
using squad::rounded;
using squad::save;

// A light row ground with a coloured band at the left and a rule at the foot.
bool ground(const std::string& path, int w, int h, Rgba band, Rgba fillc) {
    SDL_Surface* s = blank(w, h);
    box(s, 0, 0, w, h, fillc);
    box(s, 0, 0, 4, h, band);
    box(s, 0, h - 1, w, 1, Rgba{0, 0, 0, 40});
    return save(s, path);
}

// A grey head and shoulders: no portrait for this player.
bool grey(const std::string& path) {
    SDL_Surface* s = blank(72, 72);
    rounded(s, 0, 0, 72, 72, 8, Rgba{200, 204, 210});
    disc(s, 36, 28, 14, Rgba{150, 156, 166});
    rounded(s, 12, 46, 48, 30, 14, Rgba{150, 156, 166});
    return save(s, path);
}

bool shirtIcon(const std::string& path, Rgba c, Rgba trim) {
    SDL_Surface* s = blank(32, 32);
    squad::shirt(s, 16, 17, 30, c);
    line(s, 12, 5, 20, 5, 2, trim);
    return save(s, path);
}

// The small icons of a row: a heart (fitness), a star (confidence), a sword
// (attack), a shield (defence), a ball (points) and a clock (last update).
bool smallIcon(const std::string& path, const std::string& kind) {
    SDL_Surface* s = blank(16, 16);
    const Rgba ink{40, 60, 96};
    if (kind == "ef") {
        disc(s, 5, 6, 3.6, Rgba{220, 50, 47});
        disc(s, 11, 6, 3.6, Rgba{220, 50, 47});
        for (int y = 7; y < 15; ++y) {
            const double half = 7.5 * (15 - y) / 8.0;
            box(s, static_cast<int>(8 - half), y, static_cast<int>(2 * half), 1, Rgba{220, 50, 47});
        }
    } else if (kind == "co") {
        for (int k = 0; k < 5; ++k) {
            const double a = -M_PI / 2 + k * 2 * M_PI / 5;
            line(s, 8, 8, 8 + 7 * std::cos(a), 8 + 7 * std::sin(a), 3, Rgba{246, 190, 20});
        }
        disc(s, 8, 8, 3.5, Rgba{246, 190, 20});
    } else if (kind == "ataque") {
        line(s, 3, 13, 13, 3, 2.5, ink);
        line(s, 3, 9, 7, 13, 2, ink);
    } else if (kind == "defensa") {
        rounded(s, 3, 1, 10, 9, 2, ink);
        for (int y = 10; y < 15; ++y) {
            const double half = 5.0 * (15 - y) / 5.0;
            box(s, static_cast<int>(8 - half), y, static_cast<int>(2 * half), 1, ink);
        }
    } else if (kind == "pts") {
        disc(s, 8, 8, 7, ink);
        disc(s, 8, 8, 3, Rgba{255, 255, 255});
    } else {
        disc(s, 8, 8, 7, ink, 1.5);
        line(s, 8, 8, 8, 3.5, 1.5, ink);
        line(s, 8, 8, 11, 9, 1.5, ink);
    }
    return save(s, path);
}

// A demo player's portrait, "<id>.png": head and shoulders on a light ground,
// skin, hair and shirt varying with the id.
bool portrait(const std::string& path, int id) {
    const Rgba skins[4] = {{241, 200, 170}, {224, 172, 130}, {190, 134, 94}, {140, 96, 66}};
    const Rgba hairs[4] = {{40, 30, 24}, {110, 70, 40}, {210, 170, 90}, {20, 20, 24}};
    const Rgba shirts[3] = {{16, 40, 72}, {220, 50, 47}, {52, 168, 83}};
    SDL_Surface* s = blank(72, 72);
    rounded(s, 0, 0, 72, 72, 8, Rgba{214, 226, 240});
    rounded(s, 10, 50, 52, 30, 14, shirts[id % 3]);
    disc(s, 36, 30, 15, skins[id % 4]);
    rounded(s, 21, 13, 30, 10, 5, hairs[(id / 2) % 4]);
    disc(s, 30.5, 31, 1.8, Rgba{30, 30, 40});
    disc(s, 41.5, 31, 1.8, Rgba{30, 30, 40});
    line(s, 31, 38, 41, 38, 1.6, Rgba{120, 60, 50});
    return save(s, path);
}

// A rounded button with a symbol or short word in white.
bool button(const std::string& path, int w, int h, Rgba c, const std::string& label, int size) {
    SDL_Surface* s = blank(w, h);
    rounded(s, 1, 1, w - 2, h - 2, 6, c);
    centredText(s, label, size, w / 2.0, h / 2.0, Rgba{255, 255, 255});
    return save(s, path);
}

// A white chevron pointing right, for the row that opens the card.
bool chevron(const std::string& path) {
    SDL_Surface* s = blank(22, 20);
    line(s, 7, 4, 15, 10, 3, Rgba{40, 60, 96});
    line(s, 15, 10, 7, 16, 3, Rgba{40, 60, 96});
    return save(s, path);
}

// The dark box behind the training animation.
bool trainingBox(const std::string& path) {
    SDL_Surface* s = blank(293, 416);
    rounded(s, 0, 0, 293, 416, 14, Rgba{10, 14, 24, 235});
    rounded(s, 2, 2, 289, 412, 12, Rgba{24, 40, 86, 235});
    return save(s, path);
}

// GIF89a with a fixed 6x6x6 colour cube plus transparency, written without
// compression (a clear code every 254 pixels keeps the codes 9 bits wide).
bool saveGif(SDL_Surface* s, const std::string& path) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        return false;
    }
    std::string out = "GIF89a";
    auto u16 = [&](int v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>((v >> 8) & 0xff));
    };
    u16(rgba->w);
    u16(rgba->h);
    out.push_back(static_cast<char>(0xf7)); // global table of 256 colours
    out.push_back(0);
    out.push_back(0);
    for (int i = 0; i < 256; ++i) {
        const int r = i < 216 ? (i / 36) * 51 : 0, g = i < 216 ? ((i / 6) % 6) * 51 : 0,
                  b = i < 216 ? (i % 6) * 51 : 0;
        out.push_back(static_cast<char>(r));
        out.push_back(static_cast<char>(g));
        out.push_back(static_cast<char>(b));
    }
    // Colour 255 is transparent.
    out += std::string("\x21\xf9\x04\x01\x00\x00\xff\x00", 8);
    out.push_back(',');
    u16(0);
    u16(0);
    u16(rgba->w);
    u16(rgba->h);
    out.push_back(0);
    out.push_back(8);
    std::string data;
    unsigned acc = 0;
    int bits = 0;
    auto code = [&](unsigned c) {
        acc |= c << bits;
        bits += 9;
        while (bits >= 8) {
            data.push_back(static_cast<char>(acc & 0xff));
            acc >>= 8;
            bits -= 8;
        }
    };
    int run = 0;
    code(256);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* p = row + x * 4;
            const unsigned idx =
                p[3] < 128 ? 255u
                           : static_cast<unsigned>((p[0] + 25) / 51 * 36 + (p[1] + 25) / 51 * 6 +
                                                   (p[2] + 25) / 51);
            code(idx);
            if (++run == 254) {
                code(256);
                run = 0;
            }
        }
    }
    code(257);
    if (bits > 0) {
        data.push_back(static_cast<char>(acc & 0xff));
    }
    for (std::size_t i = 0; i < data.size(); i += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - i);
        out.push_back(static_cast<char>(n));
        out.append(data, i, n);
    }
    out.push_back(0);
    out.push_back(';');
    SDL_FreeSurface(rgba);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        return false;
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

// Frame k of 12: a player doing a press-up, the arms bending and straightening
// once a cycle, with a green ring filling round him.
bool trainingFrame(const std::string& path, int k) {
    SDL_Surface* s = blank(160, 160);
    const double t = k / 12.0;
    const double lift = 10 * (0.5 - 0.5 * std::cos(2 * M_PI * t));
    disc(s, 80, 80, 72, Rgba{255, 255, 255, 40});
    for (int i = 0; i < k * 4; ++i) {
        const double a0 = -M_PI / 2 + i * M_PI / 24, a1 = a0 + M_PI / 24;
        line(s, 80 + 70 * std::cos(a0), 80 + 70 * std::sin(a0), 80 + 70 * std::cos(a1),
             80 + 70 * std::sin(a1), 5, Rgba{150, 189, 13});
    }
    const Rgba body{255, 255, 255};
    line(s, 40, 110, 30, 120 - lift * 0, 4, body);           // feet on the ground
    line(s, 40, 110, 108, 96 - lift, 7, body);               // body
    disc(s, 118, 90 - lift, 8, body);                        // head
    line(s, 100, 98 - lift, 104, 118, 4, body);              // arm
    line(s, 20, 121, 140, 121, 2, Rgba{255, 255, 255, 120}); // floor
    return saveGif(s, path);
}

// A red ring with a cross: the training was not done.
bool failed(const std::string& path) {
    SDL_Surface* s = blank(160, 160);
    disc(s, 80, 80, 60, Rgba{220, 50, 47}, 10);
    line(s, 56, 56, 104, 104, 10, Rgba{220, 50, 47});
    line(s, 104, 56, 56, 104, 10, Rgba{220, 50, 47});
    return saveGif(s, path);
}

bool drawAll(const std::string& dir) {
    const Rgba light{244, 246, 250}, band{16, 40, 72};
    bool ok = ground(dir + "/fondo_celda_entrenamiento.png", 320, 111, band, light);
    ok = ground(dir + "/celda_jugador_entrante.png", 320, 111, Rgba{52, 168, 83},
                Rgba{226, 244, 230}) &&
         ok;
    ok = ground(dir + "/celda_jugador_saliente.png", 320, 111, Rgba{220, 50, 47},
                Rgba{250, 228, 226}) &&
         ok;
    ok = ground(dir + "/fondo_ficha.png", 320, 160, band, light) && ok;
    ok = ground(dir + "/entrenar_jugador.png", 320, 89, Rgba{150, 189, 13}, light) && ok;
    ok = ground(dir + "/vender_jugador.png", 320, 89, Rgba{220, 50, 47}, light) && ok;
    ok = grey(dir + "/gris.png") && ok;
    ok = shirtIcon(dir + "/camiseta_portero.png", Rgba{52, 168, 83}, Rgba{20, 24, 36}) && ok;
    ok = shirtIcon(dir + "/camiseta_oficial.png", Rgba{16, 40, 72}, Rgba{255, 255, 255}) && ok;
    for (const char* kind : {"ef", "co", "ataque", "defensa", "pts", "actualiza"}) {
        ok = smallIcon(dir + "/ico_" + kind + ".png", kind) && ok;
    }
    ok = chevron(dir + "/flecha_ficha.png") && ok;
    ok = button(dir + "/boton_info_fila.png", 36, 26, Rgba{0, 122, 255}, "?", 14) && ok;
    ok = button(dir + "/boton_repescar.png", 70, 44, Rgba{220, 50, 47}, "↺", 22) && ok;
    ok = button(dir + "/boton_ficha_adicional.png", 44, 30, Rgba{0, 122, 255}, "+", 20) && ok;
    ok = button(dir + "/boton_entrenar.png", 84, 44, Rgba{150, 189, 13}, "▶", 20) && ok;
    ok = button(dir + "/boton_despedir.png", 84, 44, Rgba{220, 50, 47}, "✕", 20) && ok;
    ok = trainingBox(dir + "/box_black.png") && ok;
    // The demo squad's players 1 to 20.
    for (int id = 1; id <= 20; ++id) {
        ok = portrait(dir + "/" + std::to_string(id) + ".png", id) && ok;
    }
    for (int k = 1; k <= 12; ++k) {
        ok = trainingFrame(dir + "/ef" + std::to_string(k) + ".gif", k) && ok;
    }
    ok = failed(dir + "/nc_ko.gif") && ok;
    return ok;
}

} // namespace squadcard
// ---- end of the season squad and the player card

// ---- The call-up screens: the ticks, the small portraits with their two
// placeholders and the band over the first row.
namespace callup {

using squad::blank;
using squad::disc;
using squad::line;
using squad::Rgba;
using squad::rounded;
using squad::save;

// A round tick box: filled green with a white check, or an empty grey ring.
bool tick(const std::string& path, bool on) {
    SDL_Surface* s = blank(32, 32);
    if (on) {
        disc(s, 16, 16, 14, Rgba{150, 189, 13});
        line(s, 9, 16.5, 14, 21.5, 3.2, Rgba{255, 255, 255});
        line(s, 14, 21.5, 23.5, 11, 3.2, Rgba{255, 255, 255});
    } else {
        disc(s, 16, 16, 14, Rgba{255, 255, 255});
        disc(s, 16, 16, 14, Rgba{150, 156, 166}, 2.5);
    }
    return save(s, path);
}

// No small portrait: a head and shoulders in the shirt of the position.
bool placeholder(const std::string& path, Rgba shirt) {
    SDL_Surface* s = blank(72, 72);
    rounded(s, 0, 0, 72, 72, 8, Rgba{214, 220, 230});
    disc(s, 36, 28, 14, Rgba{160, 166, 176});
    rounded(s, 12, 46, 48, 30, 14, shirt);
    return save(s, path);
}

// The band over the first goalkeeper: a team sheet on the header's blue, the
// four position colours as shirts (the squad being called up) and a light
// strip under the columns' icons.
bool band(const std::string& path) {
    SDL_Surface* s = blank(320, 69);
    squad::box(s, 0, 0, 320, 69, squad::kHeader);
    rounded(s, 12, 8, 40, 52, 5, Rgba{244, 246, 250});
    rounded(s, 24, 4, 16, 8, 3, Rgba{150, 156, 166});
    for (int i = 0; i < 5; ++i) {
        line(s, 19, 20 + 8 * i, 45, 20 + 8 * i, 2, Rgba{16, 40, 72, 150});
    }
    for (int i = 0; i < 4; ++i) {
        squad::shirt(s, 84 + 30 * i, 24, 24, squad::kPositionColour[i]);
    }
    // The light strip the column icons stand on.
    rounded(s, 62, 43, 254, 22, 6, Rgba{244, 246, 250});
    return save(s, path);
}

bool drawAll(const std::string& dir) {
    bool ok = tick(dir + "/select_on.png", true);
    ok = tick(dir + "/select_off.png", false) && ok;
    ok = placeholder(dir + "/defaultp_pt.png", Rgba{52, 168, 83}) && ok;
    ok = placeholder(dir + "/defaultp.png", Rgba{16, 40, 72}) && ok;
    ok = band(dir + "/cabecera_convocatoria.png") && ok;
    // The demo squad's players 1 to 20, as the call-up lists show them.
    for (int id = 1; id <= 20; ++id) {
        ok = squadcard::portrait(dir + "/" + std::to_string(id) + "p.png", id) && ok;
    }
    return ok;
}

} // namespace callup
// ---- end of the call-up screens
// ---- First-squad building: the wizard and log-out buttons of its foot bar
namespace firstsquad {

bool drawAll(const std::string& dir) {
    bool ok =
        squadcard::button(dir + "/boton_wizard.png", 44, 44, squad::Rgba{0, 122, 255}, "★", 22);
    ok = squadcard::button(dir + "/boton_logout.png", 40, 44, squad::Rgba{220, 50, 47}, "⏏", 20) &&
         ok;
    return ok;
}

} // namespace firstsquad
// ---- end of first-squad building

// ---- The training and psychologist screen: the two grounds, the row's kept
// selection ground, the energy icon and the psychologist's pictures (GIF).
namespace training {

using squad::blank;
using squad::box;
using squad::disc;
using squad::line;
using squad::Rgba;
using squad::rounded;
using squad::save;
using squadcard::ground;
using squadcard::saveGif;

// The pitch ground with the service's colour in the strip under the group
// toggles, a row of its symbol faint across it.
bool serviceGround(const std::string& path, Rgba band, bool heart) {
    SDL_Surface* s = blank(320, 460);
    box(s, 0, 0, 320, 460, Rgba{14, 52, 30});
    box(s, 0, 96, 320, 30, band);
    for (int k = 0; k < 8; ++k) {
        const double cx = 20 + 40 * k, cy = 111;
        const Rgba faint{255, 255, 255, 70};
        if (heart) {
            disc(s, cx - 4, cy - 3, 4.5, faint);
            disc(s, cx + 4, cy - 3, 4.5, faint);
            for (int y = 0; y < 9; ++y) {
                const double half = 8.5 * (9 - y) / 9.0;
                box(s, static_cast<int>(cx - half), static_cast<int>(cy - 1 + y),
                    static_cast<int>(2 * half), 1, faint);
            }
        } else {
            for (int i = 0; i < 5; ++i) {
                const double a = -M_PI / 2 + i * 2 * M_PI / 5;
                line(s, cx, cy, cx + 9 * std::cos(a), cy + 9 * std::sin(a), 3, faint);
            }
        }
    }
    return save(s, path);
}

// A lightning bolt: energy.
bool energy(const std::string& path) {
    SDL_Surface* s = blank(16, 16);
    const Rgba c{246, 190, 20};
    line(s, 10, 1, 5, 9, 2.5, c);
    line(s, 5, 9, 11, 8, 2.5, c);
    line(s, 11, 8, 6, 15, 2.5, c);
    return save(s, path);
}

// A head in profile with a star over it; `glow` 0 to 1 fills the ring round
// it and brightens the star.
SDL_Surface* head(double glow) {
    SDL_Surface* s = blank(160, 160);
    disc(s, 80, 80, 72, Rgba{255, 255, 255, 40});
    const int steps = static_cast<int>(glow * 48);
    for (int i = 0; i < steps; ++i) {
        const double a0 = -M_PI / 2 + i * M_PI / 24, a1 = a0 + M_PI / 24;
        line(s, 80 + 70 * std::cos(a0), 80 + 70 * std::sin(a0), 80 + 70 * std::cos(a1),
             80 + 70 * std::sin(a1), 5, Rgba{0, 122, 255});
    }
    const Rgba skin{255, 255, 255};
    disc(s, 76, 92, 28, skin);
    rounded(s, 58, 108, 34, 30, 8, skin);
    disc(s, 103, 95, 5, skin);
    disc(s, 88, 86, 3, Rgba{24, 40, 86});
    line(s, 82, 104, 94, 102 - 4 * glow, 2.5, Rgba{24, 40, 86});
    const Uint8 bright = static_cast<Uint8>(120 + 135 * glow);
    const Rgba star{246, 190, 20, bright};
    const double cy = 46 - 6 * glow;
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        line(s, 80, cy, 80 + 14 * std::cos(a), cy + 14 * std::sin(a), 5, star);
    }
    disc(s, 80, cy, 6, star);
    return s;
}

bool drawAll(const std::string& dir) {
    bool ok = serviceGround(dir + "/fondo_fisico.png", Rgba{150, 189, 13}, true);
    ok = serviceGround(dir + "/fondo_psico.png", Rgba{0, 122, 255}, false) && ok;
    ok =
        ground(dir + "/fondo_celda_70off.png", 320, 111, Rgba{150, 189, 13}, Rgba{226, 236, 246}) &&
        ok;
    ok = energy(dir + "/ico_energia.png") && ok;
    for (int k = 1; k <= 12; ++k) {
        ok = saveGif(head(k / 12.0), dir + "/ep" + std::to_string(k) + ".gif") && ok;
    }
    ok = saveGif(head(0), dir + "/ep17.gif") && ok;
    ok = saveGif(head(1), dir + "/ep18.gif") && ok;
    return ok;
}

} // namespace training
// ---- end of the training screen

// ---- The starting-eleven editor: the row's selection ground and the
// formations panel's open and close buttons (the ticks are the call-up's).
namespace elevenEditor {

using squad::blank;
using squad::disc;
using squad::line;
using squad::Rgba;
using squad::rounded;
using squad::save;

bool rowGround(const std::string& path) {
    SDL_Surface* s = blank(320, 60);
    rounded(s, 0, 0, 320, 60, 0, Rgba{226, 232, 242});
    rounded(s, 0, 59, 320, 1, 0, Rgba{0, 0, 0, 40});
    return save(s, path);
}

// A small pitch with its halfway line: opens the formations.
bool formationsButton(const std::string& path) {
    SDL_Surface* s = blank(44, 26);
    rounded(s, 1, 1, 42, 24, 5, Rgba{0, 122, 255});
    rounded(s, 9, 5, 26, 16, 2, Rgba{52, 168, 83});
    line(s, 22, 5, 22, 21, 1.2, Rgba{255, 255, 255});
    disc(s, 22, 13, 3.5, Rgba{255, 255, 255}, 1.2);
    return save(s, path);
}

bool closeButton(const std::string& path) {
    SDL_Surface* s = blank(44, 36);
    disc(s, 22, 18, 14, Rgba{220, 50, 47});
    line(s, 16, 12, 28, 24, 3, Rgba{255, 255, 255});
    line(s, 28, 12, 16, 24, 3, Rgba{255, 255, 255});
    return save(s, path);
}

bool drawAll(const std::string& dir) {
    bool ok = rowGround(dir + "/fondo_celda_60off.png");
    ok = formationsButton(dir + "/boton_alineaciones.png") && ok;
    ok = closeButton(dir + "/boton_cerrar_alineaciones.png") && ok;
    return ok;
}

} // namespace elevenEditor
// ---- end of the starting-eleven editor

// ---- The bench-order editor: the rows of the six bench places and of the
// players below them, as wide as a row beside its reorder control.
namespace benchorder {

using squad::Rgba;
using squadcard::ground;

bool drawAll(const std::string& dir) {
    const Rgba bench{150, 189, 13};
    bool ok = ground(dir + "/fondo_celda_banquillo60.png", 282, 60, bench, Rgba{236, 244, 222});
    ok = ground(dir + "/fondo_celda_banquillo60off.png", 282, 60, bench, Rgba{214, 230, 190}) && ok;
    ok = ground(dir + "/fondo_celda_60.png", 282, 60, Rgba{200, 204, 210}, Rgba{246, 247, 250}) &&
         ok;
    return ok;
}

} // namespace benchorder
// ---- end of the bench-order editor

// ---- The challenges: the rivals list, the challenge result and the team
// card. Per game edition its shirts (both kits, leaving and coming on) and its
// logos; the outcome pictures, the match animation, event icons, rank badges,
// the card's row pictures and the club shirts of editions 1, 2 and 22.
namespace challenges {

using squad::blank;
using squad::box;
using squad::centredText;
using squad::disc;
using squad::line;
using squad::Rgba;
using squad::rounded;
using squad::save;

struct Edition {
    int code;
    Rgba main, trim, keeper;
};
// The demo world's editions.
const Edition kEditions[] = {{1, {200, 30, 40}, {255, 255, 255}, {246, 190, 20}},
                             {2, {16, 90, 200}, {255, 255, 255}, {52, 168, 83}},
                             {3, {120, 40, 150}, {246, 190, 20}, {230, 120, 30}},
                             {22, {20, 24, 36}, {150, 189, 13}, {0, 170, 200}}};
const Rgba kGold{246, 190, 20};
const Rgba kGreen{52, 168, 83};
const Rgba kRed{220, 50, 47};
const Rgba kBlue{40, 110, 220};
const Rgba kWhite{255, 255, 255};

// A shirt with a collar; `change` -1 marks a player who left (red arrow
// down), 1 one who came on (green arrow up).
bool shirt(const std::string& path, Rgba body, Rgba trim, int change) {
    SDL_Surface* s = blank(32, 32);
    squad::shirt(s, 15, 17, 28, Rgba{0, 0, 0, 110});
    squad::shirt(s, 15, 16, 26, body);
    line(s, 11, 5.5, 19, 5.5, 2.2, trim);
    line(s, 15, 10, 15, 24, 1.6, trim);
    if (change != 0) {
        const Rgba c = change > 0 ? kGreen : kRed;
        disc(s, 25, 25, 6.5, kWhite);
        disc(s, 25, 25, 5.5, c);
        const double tip = change > 0 ? 21.5 : 28.5, tail = change > 0 ? 28.5 : 21.5;
        line(s, 25, tail, 25, tip, 1.8, kWhite);
        line(s, 22, change > 0 ? 24.5 : 25.5, 25, tip, 1.8, kWhite);
        line(s, 28, change > 0 ? 24.5 : 25.5, 25, tip, 1.8, kWhite);
    }
    return save(s, path);
}

// The edition's logo: its number on its colours, framed (01) or on a round
// badge (02); a small square one (logo16).
bool logo(const std::string& path, const Edition& e, int size, bool round) {
    SDL_Surface* s = blank(size, size);
    const double c = size / 2.0;
    if (round) {
        disc(s, c, c, c - 1, e.trim);
        disc(s, c, c, c - 3, e.main);
    } else {
        rounded(s, 0, 0, size, size, size / 6.0, e.trim);
        rounded(s, 2, 2, size - 4, size - 4, size / 7.0, e.main);
        box(s, 2, static_cast<int>(size * 0.62), size - 4, 2, e.trim);
    }
    centredText(s, std::to_string(e.code), size * 4 / 10, c, c - (round ? 0 : size * 0.06), e.trim);
    return save(s, path);
}

// A gold cup: won; a grey ball under a cloud: lost or drawn.
bool outcome(const std::string& path, bool won) {
    SDL_Surface* s = blank(60, 36);
    if (won) {
        rounded(s, 20, 3, 20, 18, 8, kGold);
        disc(s, 19, 10, 5, kGold, 2);
        disc(s, 41, 10, 5, kGold, 2);
        box(s, 28, 21, 4, 7, Rgba{200, 150, 20});
        rounded(s, 21, 28, 18, 6, 2, Rgba{120, 80, 20});
    } else {
        disc(s, 30, 20, 13, Rgba{170, 176, 186});
        disc(s, 30, 20, 5, Rgba{110, 116, 126});
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            disc(s, 30 + 10 * std::cos(a), 20 + 10 * std::sin(a), 3, Rgba{110, 116, 126});
        }
    }
    return save(s, path);
}

// The result panel's ribbon: a band of the outcome's colour with a ball.
bool ribbon(const std::string& path, Rgba c) {
    SDL_Surface* s = blank(80, 56);
    rounded(s, 4, 14, 72, 28, 6, c);
    line(s, 4, 28, 0, 20, 6, c);
    line(s, 76, 28, 80, 20, 6, c);
    disc(s, 40, 28, 20, kWhite);
    disc(s, 40, 28, 18, Rgba{20, 24, 36});
    disc(s, 40, 28, 15, kWhite);
    disc(s, 40, 28, 5, Rgba{20, 24, 36});
    return save(s, path);
}

// One frame of the match animation: a ball flying from one goal to the other.
bool matchFrame(const std::string& path, int k) {
    SDL_Surface* s = blank(160, 160);
    disc(s, 80, 80, 76, Rgba{14, 52, 30});
    disc(s, 80, 80, 76, kWhite, 2);
    line(s, 80, 6, 80, 154, 2, Rgba{255, 255, 255, 160});
    disc(s, 80, 80, 20, Rgba{255, 255, 255, 160}, 2);
    box(s, 8, 62, 6, 36, kWhite);
    box(s, 146, 62, 6, 36, kWhite);
    const double t = k / 3.0;
    const double x = 30 + 100 * t, y = 80 - 40 * std::sin(t * M_PI);
    SDL_Surface* ball = makeSurface(30, 30);
    fill(ball, SDL_Rect{0, 0, 30, 30}, 0, 0, 0, 0);
    drawBall(ball, k * M_PI / 5);
    SDL_Rect at{static_cast<int>(x - 15), static_cast<int>(y - 15), 30, 30};
    SDL_SetSurfaceBlendMode(ball, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(ball, nullptr, s, &at);
    SDL_FreeSurface(ball);
    return save(s, path);
}

bool goal(const std::string& path) {
    SDL_Surface* s = makeSurface(18, 18);
    fill(s, SDL_Rect{0, 0, 18, 18}, 0, 0, 0, 0);
    drawBall(s, 0.4);
    return save(s, path);
}

bool card(const std::string& path, Rgba c) {
    SDL_Surface* s = blank(18, 18);
    rounded(s, 4, 1, 11, 16, 2, Rgba{0, 0, 0, 90});
    rounded(s, 3, 0, 11, 16, 2, c);
    return save(s, path);
}

// Coins: the budget panel; two crossed letters: the refusal.
bool coins(const std::string& path) {
    SDL_Surface* s = blank(64, 64);
    for (int i = 0; i < 3; ++i) {
        const double y = 46 - i * 9;
        rounded(s, 10, y, 44, 12, 6, Rgba{200, 150, 20});
        rounded(s, 10, y - 2, 44, 12, 6, kGold);
    }
    centredText(s, "€", 20, 32, 24, Rgba{120, 80, 20});
    return save(s, path);
}

bool versus(const std::string& path) {
    SDL_Surface* s = blank(64, 64);
    disc(s, 32, 32, 30, kRed);
    disc(s, 32, 32, 30, kWhite, 2);
    centredText(s, "VS", 24, 32, 32, kWhite);
    return save(s, path);
}

// A rank badge: a shield with `level` stars.
bool rank(const std::string& path, int size, int level) {
    SDL_Surface* s = blank(size, size);
    const double u = size / 40.0;
    const Rgba ground = level >= 4 ? kGold : level >= 2 ? Rgba{176, 186, 200} : Rgba{196, 120, 60};
    rounded(s, 4 * u, 2 * u, 32 * u, 24 * u, 5 * u, ground);
    for (int y = 0; y < static_cast<int>(12 * u); ++y) {
        const double half = 16 * u * (12 * u - y) / (12 * u);
        box(s, static_cast<int>(20 * u - half), static_cast<int>(26 * u + y),
            static_cast<int>(2 * half), 1, ground);
    }
    centredText(s, std::to_string(level), static_cast<int>(20 * u), 20 * u, 17 * u,
                Rgba{20, 24, 36});
    return save(s, path);
}

// The stimuli: a lightning bolt on a green disc; acquiring: a plus.
bool stimuli(const std::string& path) {
    SDL_Surface* s = blank(48, 48);
    disc(s, 24, 24, 22, kGreen);
    line(s, 28, 8, 18, 25, 4, kWhite);
    line(s, 18, 25, 30, 23, 4, kWhite);
    line(s, 30, 23, 20, 40, 4, kWhite);
    return save(s, path);
}

bool plus(const std::string& path) {
    SDL_Surface* s = blank(48, 48);
    disc(s, 24, 24, 22, Rgba{0, 122, 255});
    line(s, 24, 12, 24, 36, 5, kWhite);
    line(s, 12, 24, 36, 24, 5, kWhite);
    return save(s, path);
}

// The card's acquire row: light, with a blue band and a faint plus at the right.
bool acquireRow(const std::string& path) {
    SDL_Surface* s = blank(320, 70);
    box(s, 0, 0, 320, 70, Rgba{226, 236, 250});
    box(s, 0, 0, 4, 70, Rgba{0, 122, 255});
    box(s, 0, 69, 320, 1, Rgba{0, 0, 0, 40});
    line(s, 296, 26, 296, 44, 3, Rgba{0, 122, 255, 120});
    line(s, 287, 35, 305, 35, 3, Rgba{0, 122, 255, 120});
    return save(s, path);
}

bool tab(const std::string& path, bool chosen) {
    SDL_Surface* s = blank(152, 40);
    const Rgba c = chosen ? Rgba{0, 122, 255} : Rgba{16, 40, 72};
    rounded(s, 1, 2, 150, 46, 8, c);
    if (!chosen) {
        box(s, 1, 38, 150, 2, Rgba{0, 122, 255});
    }
    return save(s, path);
}

// The page buttons: the events list, and back to the pitch.
bool pageButton(const std::string& path, bool events) {
    SDL_Surface* s = blank(44, 26);
    rounded(s, 1, 1, 42, 24, 6, Rgba{0, 122, 255});
    if (events) {
        for (int i = 0; i < 3; ++i) {
            disc(s, 12, 7.5 + 5.5 * i, 1.8, kWhite);
            line(s, 17, 7.5 + 5.5 * i, 33, 7.5 + 5.5 * i, 2, kWhite);
        }
    } else {
        rounded(s, 9, 5, 26, 16, 2, kGreen);
        line(s, 22, 5, 22, 21, 1.2, kWhite);
        disc(s, 22, 13, 3.5, kWhite, 1.2);
    }
    return save(s, path);
}

// The rivals row's two buttons: a ball between two arrows (challenge) and a
// shirt on a card (the team card); the panels' close cross; the attack and
// defence icons in white for the dark ground of the own team.
bool rowButton(const std::string& path, bool challenge) {
    SDL_Surface* s = blank(56, 54);
    rounded(s, 1, 1, 54, 52, 8, challenge ? Rgba{0, 122, 255} : Rgba{16, 40, 72});
    if (challenge) {
        SDL_Surface* ball = makeSurface(24, 24);
        fill(ball, SDL_Rect{0, 0, 24, 24}, 0, 0, 0, 0);
        drawBall(ball, 0.3);
        SDL_Rect at{16, 9, 24, 24};
        SDL_SetSurfaceBlendMode(ball, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(ball, nullptr, s, &at);
        SDL_FreeSurface(ball);
        centredText(s, "VS", 11, 28, 43, kWhite);
    } else {
        rounded(s, 12, 8, 32, 38, 4, kWhite);
        squad::shirt(s, 28, 25, 20, Rgba{16, 40, 72});
        line(s, 18, 40, 38, 40, 2, Rgba{16, 40, 72});
    }
    return save(s, path);
}

bool closeCross(const std::string& path) {
    SDL_Surface* s = blank(44, 44);
    disc(s, 22, 22, 14, Rgba{255, 255, 255, 40});
    line(s, 16, 16, 28, 28, 3, kWhite);
    line(s, 28, 16, 16, 28, 3, kWhite);
    return save(s, path);
}

bool lightIcon(const std::string& path, bool attack) {
    SDL_Surface* s = blank(16, 16);
    if (attack) {
        line(s, 3, 13, 13, 3, 2.5, kWhite);
        line(s, 3, 9, 7, 13, 2, kWhite);
    } else {
        rounded(s, 3, 1, 10, 9, 2, kWhite);
        for (int y = 10; y < 15; ++y) {
            const double half = 5.0 * (15 - y) / 5.0;
            box(s, static_cast<int>(8 - half), y, static_cast<int>(2 * half), 1, kWhite);
        }
    }
    return save(s, path);
}

bool drawAll(const std::string& dir) {
    bool ok = true;
    for (const Edition& e : kEditions) {
        const std::string p = dir + "/" + std::to_string(e.code);
        // The second kit: white with the edition's colour as trim.
        const Rgba second{236, 238, 242};
        const struct {
            const char* kit;
            Rgba body, trim;
        } kits[] = {{"_camiseta_portero", e.keeper, e.trim},
                    {"_camiseta_neutra", e.main, e.trim},
                    {"_camiseta2_portero", e.keeper, e.main},
                    {"_camiseta2_neutra", second, e.main}};
        for (const auto& k : kits) {
            ok = shirt(p + k.kit + ".png", k.body, k.trim, 0) && ok;
            ok = shirt(p + k.kit + "_sale.png", k.body, k.trim, -1) && ok;
            ok = shirt(p + k.kit + "_entra.png", k.body, k.trim, 1) && ok;
        }
        ok = logo(p + "_logoframe01.png", e, 44, false) && ok;
        ok = logo(p + "_logoframe02.png", e, 44, true) && ok;
        ok = logo(p + "_logo16.png", e, 16, false) && ok;
    }
    // The club shirts of editions 1, 2 and 22 on the team card.
    const struct {
        const char* prefix;
        int edition;
    } clubs[] = {{"vq_", 0}, {"kal_", 1}, {"wub_", 3}};
    for (const auto& c : clubs) {
        const Edition& e = kEditions[c.edition];
        ok = shirt(dir + "/" + c.prefix + "portero.png", e.keeper, e.trim, 0) && ok;
        ok = shirt(dir + "/" + c.prefix + "oficial.png", e.main, e.trim, 0) && ok;
    }
    ok = outcome(dir + "/youwin.png", true) && ok;
    ok = outcome(dir + "/youlose.png", false) && ok;
    ok = ribbon(dir + "/match_youwin.png", kGreen) && ok;
    ok = ribbon(dir + "/match_youdraw.png", kBlue) && ok;
    ok = ribbon(dir + "/match_youlose.png", kRed) && ok;
    for (int k = 1; k <= 4; ++k) {
        ok = matchFrame(dir + "/animacion_partidos" + std::to_string(k) + ".png", k - 1) && ok;
    }
    ok = goal(dir + "/gol.png") && ok;
    ok = card(dir + "/tarjeta_amarilla.png", kGold) && ok;
    ok = card(dir + "/tarjeta_roja.png", kRed) && ok;
    ok = coins(dir + "/money.png") && ok;
    ok = versus(dir + "/vs.png") && ok;
    for (int level = 1; level <= 5; ++level) {
        ok = rank(dir + "/level" + std::to_string(level) + "_m.png", 40, level) && ok;
        ok = rank(dir + "/level" + std::to_string(level) + ".png", 48, level) && ok;
    }
    ok = stimuli(dir + "/estimulos_fe.png") && ok;
    ok = plus(dir + "/plus.png") && ok;
    ok = acquireRow(dir + "/ficha_equipo_celda3_off.png") && ok;
    ok = tab(dir + "/pestana_on.png", true) && ok;
    ok = tab(dir + "/pestana_off.png", false) && ok;
    ok = pageButton(dir + "/boton_acciones.png", true) && ok;
    ok = pageButton(dir + "/boton_campo.png", false) && ok;
    ok = rowButton(dir + "/boton_retar.png", true) && ok;
    ok = rowButton(dir + "/boton_ficha_equipo.png", false) && ok;
    ok = closeCross(dir + "/boton_cerrar_panel.png") && ok;
    ok = lightIcon(dir + "/ico_ataque_claro.png", true) && ok;
    ok = lightIcon(dir + "/ico_defensa_claro.png", false) && ok;
    return ok;
}

// The demo world's equipment pictures, as photographs would come (JPEG).
bool equipment(const std::string& path, int kind) {
    SDL_Surface* s = makeSurface(48, 48);
    fill(s, SDL_Rect{0, 0, 48, 48}, 230, 236, 245, 255);
    const Rgba ink{16, 40, 72};
    if (kind == 0) { // boots
        rounded(s, 8, 18, 16, 18, 4, ink);
        rounded(s, 8, 28, 32, 10, 4, ink);
        for (int i = 0; i < 4; ++i) {
            box(s, 11 + 8 * i, 38, 3, 4, Rgba{120, 126, 136});
        }
    } else if (kind == 1) { // gloves
        rounded(s, 14, 14, 20, 24, 6, kGreen);
        for (int i = 0; i < 4; ++i) {
            rounded(s, 14 + 5 * i, 6, 4, 12, 2, kGreen);
        }
    } else if (kind == 2) { // ball
        SDL_Surface* ball = makeSurface(36, 36);
        fill(ball, SDL_Rect{0, 0, 36, 36}, 0, 0, 0, 0);
        drawBall(ball, 0.2);
        SDL_Rect at{6, 6, 36, 36};
        SDL_BlitSurface(ball, nullptr, s, &at);
        SDL_FreeSurface(ball);
    } else { // shin pads
        rounded(s, 10, 8, 12, 32, 5, kBlue);
        rounded(s, 26, 8, 12, 32, 5, kBlue);
    }
    return world::save(s, path, true);
}

bool drawWorld(const std::string& dir) {
    bool ok = true;
    const char* names[] = {"vg_botas", "vg_guantes", "vg_balon", "vg_espinilleras"};
    for (int k = 0; k < 4; ++k) {
        ok = equipment(dir + "/" + names[k] + ".jpg", k) && ok;
    }
    return ok;
}

} // namespace challenges
// ---- end of the challenges

// ---- The transfer market: the agent's state, the owners and their price on a
// market row, and the four states of an offer.
namespace market {

using squad::blank;
using squad::box;
using squad::centredText;
using squad::disc;
using squad::line;
using squad::Rgba;
using squad::rounded;
using squad::save;

// A briefcase on a disc: the agent sells the player; greyed and struck out
// when the player is abroad.
bool agent(const std::string& path, bool available) {
    SDL_Surface* s = blank(28, 28);
    disc(s, 14, 14, 13.5, available ? Rgba{52, 168, 83} : Rgba{150, 156, 166});
    rounded(s, 7, 10, 14, 10, 2, Rgba{255, 255, 255});
    rounded(s, 11, 7, 6, 4, 1.5, Rgba{255, 255, 255});
    box(s, 7, 14, 14, 1, available ? Rgba{52, 168, 83} : Rgba{150, 156, 166});
    if (!available) {
        line(s, 6, 22, 22, 6, 2.5, Rgba{220, 50, 47});
    }
    return save(s, path);
}

// Two heads: other managers own the player.
bool owners(const std::string& path) {
    SDL_Surface* s = blank(28, 28);
    disc(s, 14, 14, 13.5, Rgba{16, 40, 72});
    const Rgba white{255, 255, 255};
    const Rgba dim{158, 179, 216};
    disc(s, 18, 10, 3.5, dim);
    rounded(s, 13, 15, 10, 7, 3.5, dim);
    disc(s, 11, 11, 4, white);
    rounded(s, 5, 16, 12, 7, 3.5, white);
    return save(s, path);
}

// A coin with the euro sign.
bool coin(const std::string& path) {
    SDL_Surface* s = blank(14, 14);
    disc(s, 7, 7, 6.8, Rgba{246, 190, 20});
    centredText(s, "€", 9, 7, 7, Rgba{120, 80, 0});
    return save(s, path);
}

// An offer's state: a clock (pending), a tick (accepted), a cross (rejected),
// two turning arrows (updated).
bool state(const std::string& path, int kind) {
    SDL_Surface* s = blank(24, 24);
    const Rgba white{255, 255, 255};
    const Rgba grounds[4] = {{246, 150, 20}, {52, 168, 83}, {220, 50, 47}, {0, 122, 255}};
    disc(s, 12, 12, 11.5, grounds[kind]);
    switch (kind) {
    case 0:
        disc(s, 12, 12, 7, white, 1.8);
        line(s, 12, 12, 12, 7, 1.8, white);
        line(s, 12, 12, 15.5, 13.5, 1.8, white);
        break;
    case 1:
        line(s, 7, 12.5, 10.5, 16, 2.6, white);
        line(s, 10.5, 16, 17, 8, 2.6, white);
        break;
    case 2:
        line(s, 8, 8, 16, 16, 2.6, white);
        line(s, 16, 8, 8, 16, 2.6, white);
        break;
    default:
        centredText(s, "\u21bb", 15, 12, 12, white);
        break;
    }
    return save(s, path);
}

bool drawAll(const std::string& dir) {
    bool ok = agent(dir + "/representante_disponible.png", true);
    ok = agent(dir + "/representante_fuera.png", false) && ok;
    ok = owners(dir + "/ico_otros_jug.png") && ok;
    ok = coin(dir + "/ico_clausula.png") && ok;
    const char* const states[4] = {"pendiente", "aceptada", "rechazada", "actualizada"};
    for (int k = 0; k < 4; ++k) {
        ok = state(dir + "/" + states[k] + ".png", k) && ok;
    }
    return ok;
}

} // namespace market
// ---- end of the transfer market

// ---- The board shop: the offer rows' grounds, the not-enough panel's two
// pictures, the new badge and the pictures of the demo world's offers.
namespace boardshop {

using squad::blank;
using squad::box;
using squad::centredText;
using squad::disc;
using squad::line;
using squad::Rgba;
using squad::rounded;
using squad::save;

// A light offer row, 176 high, with a band at the left and a rule at the foot;
// limited editions get a gold band and a warmer ground.
bool rowGround(const std::string& path, Rgba band, Rgba fillc) {
    SDL_Surface* s = blank(320, 176);
    box(s, 0, 0, 320, 176, fillc);
    box(s, 0, 0, 5, 176, band);
    box(s, 0, 175, 320, 1, Rgba{0, 0, 0, 50});
    return save(s, path);
}

// The locked row: grey, with a padlock where the picture would be.
bool lockedRow(const std::string& path) {
    SDL_Surface* s = blank(320, 176);
    box(s, 0, 0, 320, 176, Rgba{214, 218, 224});
    box(s, 0, 0, 5, 176, Rgba{120, 126, 136});
    box(s, 0, 175, 320, 1, Rgba{0, 0, 0, 50});
    disc(s, 160, 132, 12, Rgba{120, 126, 136}, 4);
    rounded(s, 144, 134, 32, 26, 4, Rgba{120, 126, 136});
    return save(s, path);
}

// A crest: a shield with a star.
void shield(SDL_Surface* s, double cx, double cy, double size, Rgba c) {
    const double w = size * 0.8, top = cy - size / 2;
    rounded(s, cx - w / 2, top, w, size * 0.55, size * 0.08, c);
    for (int y = 0; y < static_cast<int>(size * 0.45); ++y) {
        const double half = (w / 2) * (1 - y / (size * 0.45));
        box(s, static_cast<int>(cx - half), static_cast<int>(top + size * 0.55 + y),
            static_cast<int>(2 * half), 1, c);
    }
}

bool crestAlert(const std::string& path) {
    SDL_Surface* s = blank(64, 64);
    shield(s, 32, 32, 56, Rgba{246, 190, 20});
    centredText(s, "★", 22, 32, 28, Rgba{255, 255, 255});
    return save(s, path);
}

bool moneyAlert(const std::string& path) {
    SDL_Surface* s = blank(64, 64);
    disc(s, 32, 32, 28, Rgba{52, 140, 70});
    disc(s, 32, 32, 22, Rgba{255, 255, 255, 90}, 2);
    centredText(s, "€", 30, 32, 32, Rgba{255, 255, 255});
    return save(s, path);
}

bool newBadge(const std::string& path) {
    SDL_Surface* s = blank(44, 22);
    rounded(s, 0, 0, 44, 22, 11, Rgba{220, 50, 47});
    centredText(s, "★", 14, 22, 11, Rgba{255, 255, 255});
    return save(s, path);
}

// An offer's picture: a rounded tile of its colour with its symbol.
bool picture(const std::string& path, Rgba c, const char* symbol) {
    SDL_Surface* s = blank(96, 96);
    rounded(s, 0, 0, 96, 96, 14, c);
    rounded(s, 4, 4, 88, 88, 11, Rgba{255, 255, 255, 40});
    centredText(s, symbol, 44, 48, 48, Rgba{255, 255, 255});
    return save(s, path);
}

bool drawAll(const std::string& dir) {
    bool ok = rowGround(dir + "/celda_tienda.png", Rgba{16, 40, 72}, Rgba{244, 246, 250});
    ok = rowGround(dir + "/celda_tienda_le.png", Rgba{246, 190, 20}, Rgba{252, 246, 226}) && ok;
    ok = lockedRow(dir + "/celda_tienda_locked.png") && ok;
    ok = crestAlert(dir + "/alert_escudo.png") && ok;
    ok = moneyAlert(dir + "/alert_presupuesto.png") && ok;
    ok = newBadge(dir + "/ico_nuevo.png") && ok;
    const struct {
        const char* name;
        Rgba colour;
        const char* symbol;
    } pictures[] = {
        {"oferta_generica", {120, 126, 136}, "?"},
        {"jd_energia", {246, 170, 20}, "⚡"},
        {"jd_presupuesto", {52, 140, 70}, "€"},
        {"jd_socios", {40, 110, 220}, "♥"},
        {"jd_ficha", {16, 40, 72}, "+1"},
        {"jd_repesca", {220, 50, 47}, "↺"},
        {"jd_pais", {0, 122, 255}, "✈"},
        {"jd_terreno", {110, 150, 40}, "▦"},
        {"eq_botas", {200, 150, 20}, "★"},
        {"eq_camisetas", {40, 110, 220}, "♦"},
        {"eq_guantes", {52, 168, 83}, "✋"},
        {"es_charla", {150, 80, 200}, "!"},
        {"es_prima", {52, 140, 70}, "€"},
        {"es_cena", {220, 110, 40}, "♫"},
    };
    for (const auto& p : pictures) {
        ok = picture(dir + "/" + p.name + ".png", p.colour, p.symbol) && ok;
    }
    return ok;
}

} // namespace boardshop
// ---- end of the board shop

// ---- The player shop.
namespace playershop {

using squad::blank;
using squad::box;
using squad::centredText;
using squad::disc;
using squad::rounded;
using squad::Rgba;
using squad::save;

const Rgba kGold{246, 190, 20};

// A light player row, 108 high, with a band at the left and a rule at the
// foot; limited editions get a gold band and a warmer ground.
bool rowGround(const std::string& path, Rgba band, Rgba fillc) {
    SDL_Surface* s = blank(320, 108);
    box(s, 0, 0, 320, 108, fillc);
    box(s, 0, 0, 5, 108, band);
    box(s, 0, 107, 320, 1, Rgba{0, 0, 0, 50});
    return save(s, path);
}

// The limited editions' section toggle: a gold pill with a star, or folded a
// dark pill with the gold only as a rim, like the position toggles.
bool limitedToggle(const std::string& path, bool folded) {
    SDL_Surface* s = blank(64, 32);
    rounded(s, 0, 0, 64, 32, 10, kGold);
    if (folded) {
        rounded(s, 2, 2, 60, 28, 8, Rgba{50, 56, 70});
    }
    centredText(s, "★", 22, 32, 16, folded ? Rgba{120, 126, 140} : Rgba{255, 255, 255});
    return save(s, path);
}

// The refused purchase: a player's card with a red cross.
bool refusal(const std::string& path) {
    SDL_Surface* s = blank(64, 64);
    rounded(s, 12, 4, 40, 52, 6, Rgba{244, 246, 250});
    disc(s, 32, 22, 8, Rgba{160, 166, 176});
    rounded(s, 20, 32, 24, 16, 7, Rgba{16, 40, 72});
    disc(s, 48, 48, 13, Rgba{220, 50, 47});
    centredText(s, "×", 20, 48, 47, Rgba{255, 255, 255});
    return save(s, path);
}

// A real team's placeholder for a player without a portrait: a head and a
// shirt in the team's colour.
bool teamPlaceholder(const std::string& path, Rgba shirt) {
    SDL_Surface* s = blank(72, 72);
    rounded(s, 0, 0, 72, 72, 8, Rgba{214, 220, 230});
    disc(s, 36, 28, 14, Rgba{160, 166, 176});
    rounded(s, 12, 46, 48, 30, 14, shirt);
    return save(s, path);
}

bool drawAll(const std::string& dir) {
    bool ok = rowGround(dir + "/celda_mercado.png", Rgba{16, 40, 72}, Rgba{244, 246, 250});
    ok = rowGround(dir + "/celda_mercado_le.png", kGold, Rgba{252, 246, 226}) && ok;
    ok = limitedToggle(dir + "/limited3.png", false) && ok;
    ok = limitedToggle(dir + "/limited3_off.png", true) && ok;
    ok = refusal(dir + "/fichaalert.png") && ok;
    // The real teams of the demo world and of the tests, each in a colour of its own.
    const Rgba colours[] = {{200, 30, 40},  {30, 90, 200},  {20, 140, 70},  {240, 180, 20},
                            {120, 60, 160}, {230, 110, 30}, {20, 20, 20},   {0, 150, 170},
                            {150, 20, 60},  {90, 110, 30},  {60, 60, 200}, {180, 180, 180}};
    for (int team = 1; team <= 12; ++team) {
        ok = teamPlaceholder(dir + "/default_" + std::to_string(team) + ".png",
                             colours[team - 1]) &&
             ok;
    }
    ok = teamPlaceholder(dir + "/default_22.png", Rgba{250, 250, 250}) && ok;
    return ok;
}

} // namespace playershop
// ---- end of the player shop

// ---- The match-day result, the score history and the rankings: the club's
// two shirts with their leaving marks, the bench's coming-on mark, the points
// bar and the steppers; the months' pictures and the home marker; the ranking
// rows, the kinds' headers, the country button's two grounds, the trend
// arrows and the countries' flags (GIF).
namespace results {

using squad::blank;
using squad::box;
using squad::centredText;
using squad::disc;
using squad::line;
using squad::Rgba;
using squad::rounded;
using squad::save;

const Rgba kNavy{20, 60, 140};
const Rgba kGold{246, 190, 20};
const Rgba kGreen{52, 168, 83};
const Rgba kRed{220, 50, 47};
const Rgba kAccent{0, 122, 255};
const Rgba kWhite{255, 255, 255};
const Rgba kInk{20, 24, 36};

// A small arrow in a disc: up for a player who came on or a climb, down for a drop.
bool arrowBadge(const std::string& path, int size, Rgba c, bool up) {
    SDL_Surface* s = blank(size, size);
    const double m = size / 2.0, u = size / 16.0;
    disc(s, m, m, m - 0.5, kWhite);
    disc(s, m, m, m - 1.5, c);
    const double tip = up ? 3.5 * u : size - 3.5 * u, tail = up ? size - 3.5 * u : 3.5 * u;
    line(s, m, tail, m, tip, 1.8 * u, kWhite);
    line(s, m - 3.5 * u, tip + (up ? 3.5 : -3.5) * u, m, tip, 1.8 * u, kWhite);
    line(s, m + 3.5 * u, tip + (up ? 3.5 : -3.5) * u, m, tip, 1.8 * u, kWhite);
    return save(s, path);
}

// No change in the ranking: a grey bar.
bool level(const std::string& path) {
    SDL_Surface* s = blank(16, 16);
    disc(s, 8, 8, 7.5, Rgba{150, 156, 166});
    line(s, 4, 8, 12, 8, 2, kWhite);
    return save(s, path);
}

// The black strip the team's points stand on.
bool pointsBar(const std::string& path) {
    SDL_Surface* s = blank(320, 38);
    for (int y = 0; y < 38; ++y) {
        const Uint8 v = static_cast<Uint8>(34 - y * 24 / 38);
        box(s, 0, y, 320, 1, Rgba{v, v, v});
    }
    box(s, 0, 0, 320, 1, Rgba{255, 255, 255, 60});
    return save(s, path);
}

// A stepper of the foot bar: the accent square with a triangle.
bool stepper(const std::string& path, bool next) {
    SDL_Surface* s = blank(44, 44);
    rounded(s, 4, 4, 36, 36, 6, kAccent);
    const double tipX = next ? 28 : 16, backX = next ? 17 : 27;
    for (int y = 13; y <= 31; ++y) {
        const double half = 9 - std::abs(y - 22.0);
        const double x0 = std::min(backX, backX + (tipX - backX) * half / 9);
        const double x1 = std::max(backX, backX + (tipX - backX) * half / 9);
        line(s, x0, y, x1, y, 1, kWhite);
    }
    return save(s, path);
}

// The receipts' flip: a ticket on the accent ground.
bool ticketButton(const std::string& path) {
    SDL_Surface* s = blank(44, 26);
    rounded(s, 1, 1, 42, 24, 6, kAccent);
    rounded(s, 10, 6, 24, 14, 2, kWhite);
    disc(s, 10, 13, 3, kAccent);
    disc(s, 34, 13, 3, kAccent);
    centredText(s, "€", 11, 22, 13, kAccent);
    return save(s, path);
}

// A month: a calendar leaf with the month's number.
bool month(const std::string& path, int m) {
    SDL_Surface* s = blank(40, 40);
    rounded(s, 2, 4, 36, 34, 5, kWhite);
    rounded(s, 2, 4, 36, 11, 5, kRed);
    box(s, 2, 10, 36, 5, kRed);
    disc(s, 12, 5, 2.2, kInk);
    disc(s, 28, 5, 2.2, kInk);
    centredText(s, std::to_string(m), 15, 20, 26, kInk);
    return save(s, path);
}

// A home match: a small house.
bool house(const std::string& path) {
    SDL_Surface* s = blank(20, 20);
    for (int y = 0; y < 8; ++y) {
        line(s, 10 - y - 1, 3 + y, 10 + y + 1, 3 + y, 1, kGreen);
    }
    box(s, 4, 10, 12, 8, kGreen);
    box(s, 8, 13, 4, 5, kWhite);
    return save(s, path);
}

// The played match-day's more marker: an accent chevron.
bool more(const std::string& path) {
    SDL_Surface* s = blank(22, 22);
    disc(s, 11, 11, 10.5, kAccent);
    line(s, 9, 6, 14, 11, 2.6, kWhite);
    line(s, 14, 11, 9, 16, 2.6, kWhite);
    return save(s, path);
}

// A ranking row 320 x 60; the player's own one in the accent's light tint.
bool rankRow(const std::string& path, bool own) {
    SDL_Surface* s = blank(320, 60);
    box(s, 0, 0, 320, 60, own ? Rgba{214, 232, 255} : Rgba{255, 255, 255});
    if (own) {
        box(s, 0, 0, 5, 60, kAccent);
    }
    box(s, 0, 59, 320, 1, Rgba{210, 214, 222});
    return save(s, path);
}

// The heading of a ranking kind: the header's blue with the kind's emblem.
bool kindHeader(const std::string& path, int kind) {
    SDL_Surface* s = blank(320, 34);
    box(s, 0, 0, 320, 34, squad::kHeader);
    box(s, 0, 32, 320, 2, kAccent);
    const double cx = 300, cy = 17;
    if (kind == 1) { // the world: a globe
        disc(s, cx, cy, 11, kAccent);
        disc(s, cx, cy, 11, kWhite, 1.5);
        line(s, cx - 11, cy, cx + 11, cy, 1.2, kWhite);
        line(s, cx, cy - 11, cx, cy + 11, 1.2, kWhite);
    } else if (kind == 2) { // friends: two heads
        disc(s, cx - 6, cy - 3, 5, kWhite);
        rounded(s, cx - 14, cy + 3, 16, 9, 4, kWhite);
        disc(s, cx + 6, cy - 3, 5, kGold);
        rounded(s, cx - 2, cy + 3, 16, 9, 4, kGold);
    } else if (kind == 3) { // a star
        for (int k = 0; k < 5; ++k) {
            const double a = -M_PI / 2 + k * 4 * M_PI / 5, b = -M_PI / 2 + (k + 1) * 4 * M_PI / 5;
            line(s, cx + 11 * std::cos(a), cy + 11 * std::sin(a), cx + 11 * std::cos(b),
                 cy + 11 * std::sin(b), 2.4, kGold);
        }
    } else { // a cup
        rounded(s, cx - 8, cy - 11, 16, 13, 6, kGold);
        box(s, static_cast<int>(cx) - 2, static_cast<int>(cy) + 2, 4, 5, kGold);
        rounded(s, cx - 7, cy + 7, 14, 4, 1, kGold);
    }
    return save(s, path);
}

// The country button: a light drop-down with a dark triangle, or the
// accent's call to get a country with a plus.
bool countryButton(const std::string& path, bool dropDown) {
    SDL_Surface* s = blank(148, 32);
    if (dropDown) {
        rounded(s, 1, 1, 146, 30, 6, Rgba{236, 238, 242});
        for (int i = 0; i < 6; ++i) {
            line(s, 128 + i, 13 + i, 140 - i, 13 + i, 1, kInk);
        }
    } else {
        rounded(s, 1, 1, 146, 30, 6, kAccent);
        line(s, 134, 10, 134, 22, 2.4, kWhite);
        line(s, 128, 16, 140, 16, 2.4, kWhite);
    }
    return save(s, path);
}

// A country's flag, three bands.
bool flag(const std::string& path, Rgba a, Rgba b, Rgba c, bool vertical) {
    SDL_Surface* s = blank(24, 16);
    for (int i = 0; i < 3; ++i) {
        const Rgba band = i == 0 ? a : i == 1 ? b : c;
        if (vertical) {
            box(s, i * 8, 0, 8, 16, band);
        } else {
            box(s, 0, i * 16 / 3, 24, i == 2 ? 6 : 5, band);
        }
    }
    return squadcard::saveGif(s, path);
}

bool drawAll(const std::string& dir) {
    bool ok = challenges::shirt(dir + "/norvia_shirt1.png", kNavy, kWhite, 0);
    ok = challenges::shirt(dir + "/norvia_shirt2.png", kGold, kNavy, 0) && ok;
    ok = challenges::shirt(dir + "/jugador_sale.png", kNavy, kWhite, -1) && ok;
    ok = challenges::shirt(dir + "/portero_sale.png", kGold, kNavy, -1) && ok;
    ok = arrowBadge(dir + "/entra.png", 16, kGreen, true) && ok;
    ok = pointsBar(dir + "/barra_negra.png") && ok;
    ok = stepper(dir + "/boton_jornada_menos.png", false) && ok;
    ok = stepper(dir + "/boton_jornada_mas.png", true) && ok;
    ok = ticketButton(dir + "/boton_taquilla.png") && ok;
    for (int m = 1; m <= 12; ++m) {
        ok = month(dir + (m < 10 ? "/mes_0" : "/mes_") + std::to_string(m) + ".png", m) && ok;
    }
    ok = house(dir + "/ico_casa.png") && ok;
    ok = more(dir + "/boton_mas_jornada.png") && ok;
    ok = rankRow(dir + "/fondo_celda_rk60.png", false) && ok;
    ok = rankRow(dir + "/fondo_celda_rk60_on.png", true) && ok;
    for (int kind = 1; kind <= 4; ++kind) {
        ok = kindHeader(dir + "/cabecera_" + std::to_string(kind) + ".png", kind) && ok;
    }
    ok = countryButton(dir + "/desplegable.png", true) && ok;
    ok = countryButton(dir + "/boton_mas.png", false) && ok;
    ok = arrowBadge(dir + "/rk_sube.png", 16, kGreen, true) && ok;
    ok = arrowBadge(dir + "/rk_baja.png", 16, kRed, false) && ok;
    ok = level(dir + "/rk_igual.png") && ok;
    // The demo world's countries.
    ok = flag(dir + "/es.gif", kRed, kGold, kRed, false) && ok;
    ok = flag(dir + "/fr.gif", Rgba{0, 85, 164}, kWhite, Rgba{239, 65, 53}, true) && ok;
    ok = flag(dir + "/it.gif", Rgba{0, 146, 70}, kWhite, Rgba{206, 43, 55}, true) && ok;
    ok = flag(dir + "/de.gif", kInk, kRed, kGold, false) && ok;
    return ok;
}

// The demo world's friends' pictures, as the social network would serve them.
bool drawWorld(const std::string& dir) {
    bool ok = true;
    for (int id = 2101; id <= 2104; ++id) {
        ok = squadcard::portrait(dir + "/amigo_" + std::to_string(id) + ".png", id) && ok;
    }
    return ok;
}

} // namespace results
// ---- end of the match-day result, the score history and the rankings

// ---- The facilities and the jobs: the rows' grounds, the catalogue's
// pictures and icons, the rank grounds, the job's animation and its gains;
// and the demo world's facility pictures.
namespace facilities {

using squad::blank;
using squad::box;
using squad::centredText;
using squad::disc;
using squad::line;
using squad::Rgba;
using squad::rounded;
using squad::save;

const Rgba kWhite{255, 255, 255};
const Rgba kHeader{16, 40, 72};
const Rgba kAccent{0, 122, 255};
const Rgba kGold{246, 190, 20};
const Rgba kGrey{120, 126, 136};

bool saveJpeg(SDL_Surface* s, const std::string& path) {
    const bool ok = IMG_SaveJPG(s, path.c_str(), 95) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// A padlock centred at (cx, cy), `size` high.
void padlock(SDL_Surface* s, double cx, double cy, double size, Rgba c) {
    disc(s, cx, cy - size * 0.18, size * 0.26, c, size * 0.09);
    rounded(s, cx - size * 0.36, cy - size * 0.08, size * 0.72, size * 0.56, size * 0.08, c);
}

// A light row with a band at the left and a rule at the foot.
bool lightRow(const std::string& path, int h, Rgba band, Rgba ground, bool jpeg = false) {
    SDL_Surface* s = blank(320, h);
    box(s, 0, 0, 320, h, ground);
    box(s, 0, 0, 5, h, band);
    box(s, 0, h - 1, 320, 1, Rgba{0, 0, 0, 50});
    return jpeg ? saveJpeg(s, path) : save(s, path);
}

// A free plot: grass with a dashed outline and a sign where to build.
bool plotRow(const std::string& path) {
    SDL_Surface* s = blank(320, 143);
    for (int x = 0; x < 320; x += 40) {
        box(s, x, 0, 20, 143, Rgba{40, 120, 60});
        box(s, x + 20, 0, 20, 143, Rgba{48, 134, 68});
    }
    for (int x = 24; x < 296; x += 16) {
        box(s, x, 12, 8, 2, kWhite);
        box(s, x, 129, 8, 2, kWhite);
    }
    for (int y = 12; y < 131; y += 16) {
        box(s, 24, y, 2, 8, kWhite);
        box(s, 294, y, 2, 8, kWhite);
    }
    centredText(s, "+", 30, 160, 46, kWhite);
    box(s, 0, 142, 320, 1, Rgba{0, 0, 0, 60});
    return save(s, path);
}

// More land: a map of plots, one of them for sale.
bool landRow(const std::string& path) {
    SDL_Surface* s = blank(320, 143);
    box(s, 0, 0, 320, 143, Rgba{226, 232, 220});
    for (int i = 0; i < 4; ++i) {
        rounded(s, 20 + i * 72, 16, 60, 44, 4, i == 3 ? Rgba{246, 190, 20, 200} : Rgba{150, 189, 13, 140});
    }
    box(s, 0, 142, 320, 1, Rgba{0, 0, 0, 50});
    return save(s, path);
}

// A dark catalogue row (items on the panel's ground); limited editions get gold.
bool itemRow(const std::string& path, bool limited) {
    SDL_Surface* s = blank(320, 100);
    box(s, 0, 0, 320, 100, limited ? Rgba{52, 44, 30} : Rgba{28, 48, 96});
    box(s, 0, 0, 5, 100, limited ? kGold : kAccent);
    box(s, 0, 99, 320, 1, Rgba{255, 255, 255, 40});
    return limited ? save(s, path) : saveJpeg(s, path);
}

// A round icon of a colour with a symbol.
bool icon(const std::string& path, int size, Rgba c, const char* symbol) {
    SDL_Surface* s = blank(size, size);
    disc(s, size / 2.0, size / 2.0, size / 2.0 - 0.5, c);
    centredText(s, symbol, static_cast<int>(size * 0.6), size / 2.0, size / 2.0, kWhite);
    return save(s, path);
}

// A tile of a colour with a symbol: a category's or a facility's picture.
SDL_Surface* tile(int w, int h, Rgba c, const char* symbol) {
    SDL_Surface* s = blank(w, h);
    rounded(s, 0, 0, w, h, 10, c);
    rounded(s, 3, 3, w - 6, h - 6, 8, Rgba{255, 255, 255, 40});
    centredText(s, symbol, h / 2, w / 2.0, h / 2.0, kWhite);
    return s;
}

bool crestIcon(const std::string& path) {
    SDL_Surface* s = blank(24, 24);
    rounded(s, 3, 1, 18, 13, 2, kGold);
    for (int y = 0; y < 10; ++y) {
        const int half = 9 - y;
        box(s, 12 - half, 14 + y, 2 * half, 1, kGold);
    }
    centredText(s, "★", 10, 12, 10, kWhite);
    return save(s, path);
}

bool lockedPicture(const std::string& path) {
    SDL_Surface* s = blank(80, 60);
    rounded(s, 0, 0, 80, 60, 8, Rgba{90, 96, 110});
    padlock(s, 40, 30, 34, Rgba{214, 218, 224});
    return save(s, path);
}

bool chrono(const std::string& path) {
    SDL_Surface* s = blank(28, 28);
    disc(s, 14, 15, 11.5, kHeader);
    disc(s, 14, 15, 9, kWhite, 2);
    box(s, 12, 1, 4, 3, kHeader);
    line(s, 14, 15, 14, 9, 2, kWhite);
    line(s, 14, 15, 18, 17, 2, kWhite);
    return save(s, path);
}

// A rank's ground: the pitch at its own hour of the day.
bool rankGround(const std::string& path, Rgba top, Rgba bottom) {
    SDL_Surface* s = blank(320, 309);
    for (int y = 0; y < 309; ++y) {
        const double t = y / 308.0;
        const Rgba c{static_cast<Uint8>(top.r + (bottom.r - top.r) * t),
                     static_cast<Uint8>(top.g + (bottom.g - top.g) * t),
                     static_cast<Uint8>(top.b + (bottom.b - top.b) * t)};
        box(s, 0, y, 320, 1, c);
    }
    for (int x = 0; x < 320; x += 64) {
        box(s, x, 0, 32, 309, Rgba{255, 255, 255, 10});
    }
    return saveJpeg(s, path);
}

// A job button: the accent with a play sign, or grey with a padlock.
bool jobButton(const std::string& path, bool locked) {
    SDL_Surface* s = blank(76, 56);
    rounded(s, 2, 4, 72, 48, 10, locked ? kGrey : kAccent);
    if (locked) {
        padlock(s, 38, 28, 30, kWhite);
    } else {
        centredText(s, "▶", 26, 38, 28, kWhite);
    }
    return save(s, path);
}

bool lockedRank(const std::string& path) {
    SDL_Surface* s = blank(104, 45);
    box(s, 0, 0, 104, 45, Rgba{60, 66, 80});
    padlock(s, 88, 24, 18, Rgba{200, 204, 212});
    return save(s, path);
}

// The job's animation: a spanner turning over a gear, two frames.
bool workFrame(const std::string& path, int k) {
    SDL_Surface* s = blank(160, 160);
    disc(s, 80, 80, 70, Rgba{16, 40, 72, 230});
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + k * M_PI / 8;
        line(s, 80, 80, 80 + 46 * std::cos(a), 80 + 46 * std::sin(a), 14, kGold);
    }
    disc(s, 80, 80, 34, kGold);
    disc(s, 80, 80, 14, Rgba{16, 40, 72});
    const double a = k == 0 ? -M_PI / 4 : -M_PI / 6;
    line(s, 80 - 50 * std::cos(a), 80 - 50 * std::sin(a), 80 + 50 * std::cos(a),
         80 + 50 * std::sin(a), 10, kWhite);
    return save(s, path);
}

bool okMark(const std::string& path) {
    SDL_Surface* s = blank(64, 64);
    disc(s, 32, 32, 30, Rgba{52, 168, 83});
    line(s, 18, 33, 28, 43, 6, kWhite);
    line(s, 28, 43, 46, 22, 6, kWhite);
    return save(s, path);
}

bool drawAll(const std::string& dir) {
    bool ok = lightRow(dir + "/celda_instalaciones1.png", 143, kHeader, Rgba{244, 246, 250});
    ok = plotRow(dir + "/celda_instalaciones2.png") && ok;
    ok = landRow(dir + "/celda_instalaciones3.png") && ok;
    ok = itemRow(dir + "/celda_comprar_instalaciones.jpg", false) && ok;
    ok = itemRow(dir + "/celda_items_le.png", true) && ok;
    ok = lockedPicture(dir + "/inst_locked.png") && ok;
    ok = icon(dir + "/presupuesto_icono_peq.png", 24, Rgba{52, 140, 70}, "€") && ok;
    ok = crestIcon(dir + "/escudos.png") && ok;
    ok = chrono(dir + "/ico_crono.png") && ok;
    ok = icon(dir + "/alert_socios.png", 64, Rgba{40, 110, 220}, "♥") && ok;
    ok = save(tile(120, 120, Rgba{200, 30, 40}, "T"), dir + "/toravel_iphone.png") && ok;
    ok = save(tile(120, 120, Rgba{0, 122, 255}, "▦"), dir + "/quensa_iphone.png") && ok;
    ok = save(tile(120, 120, Rgba{52, 140, 70}, "◍"), dir + "/mundo_iphone.png") && ok;

    ok = lightRow(dir + "/celda_trabajos_new.png", 130, kAccent, Rgba{244, 246, 250}) && ok;
    ok = lightRow(dir + "/celda_trabajos_new_bloqueados.png", 130, kGrey, Rgba{214, 218, 224}) && ok;
    ok = jobButton(dir + "/realizar_trabajo.png", false) && ok;
    ok = jobButton(dir + "/candado_celda_bloqueada.png", true) && ok;
    ok = lockedRank(dir + "/bloqueado.png") && ok;
    const Rgba grounds[5][2] = {{{30, 90, 50}, {14, 52, 30}},   {{40, 80, 110}, {14, 40, 60}},
                                {{110, 70, 40}, {50, 30, 20}},  {{70, 40, 110}, {30, 16, 60}},
                                {{120, 100, 30}, {50, 40, 10}}};
    for (int r = 0; r < 5; ++r) {
        ok = rankGround(dir + "/fondo" + std::to_string(r + 1) + "_trabajos.jpg", grounds[r][0],
                        grounds[r][1]) &&
             ok;
    }
    ok = workFrame(dir + "/trabajos01.png", 0) && ok;
    ok = workFrame(dir + "/trabajos02.png", 1) && ok;
    ok = okMark(dir + "/trabajo_ok.png") && ok;
    const struct {
        const char* name;
        Rgba colour;
        const char* symbol;
    } gains[] = {
        {"trabajos_energia", {246, 170, 20}, "⚡"}, {"trabajos_presupuesto", {52, 140, 70}, "€"},
        {"trabajos_socios", {40, 110, 220}, "♥"},  {"trabajos_experiencia", {150, 80, 200}, "★"},
        {"trabajos_ef", {220, 50, 47}, "✚"},       {"trabajos_co", {0, 150, 150}, "☺"},
        {"trabajos_escudos", {200, 150, 20}, "◆"},
    };
    for (const auto& g : gains) {
        ok = icon(dir + "/" + g.name + ".png", 32, g.colour, g.symbol) && ok;
    }
    return ok;
}

// The facilities and items of the demo world, as photographs would come (JPEG).
bool drawWorld(const std::string& dir) {
    const struct {
        const char* name;
        Rgba colour;
        const char* symbol;
    } pictures[] = {
        {"inst_tienda", {200, 30, 40}, "★"},   {"inst_parking", {16, 40, 72}, "P"},
        {"inst_bar", {220, 110, 40}, "☕"},    {"inst_museo", {150, 80, 200}, "♛"},
        {"inst_gimnasio", {52, 140, 70}, "✚"}, {"inst_hotel", {0, 122, 255}, "H"},
    };
    bool ok = true;
    for (const auto& p : pictures) {
        ok = saveJpeg(tile(96, 72, p.colour, p.symbol), dir + "/" + p.name + ".jpg") && ok;
    }
    return ok;
}

} // namespace facilities
// ---- end of the facilities and the jobs

// ---- Bank, members, ticket prices and finances --------------------------------

namespace office {

using squad::blank;
using squad::box;
using squad::centredText;
using squad::disc;
using squad::line;
using squad::Rgba;
using squad::rounded;
using squad::save;

// The bank's answer: a tick on green, or a warning on red.
bool answer(const std::string& path, Rgba ground, const char* symbol) {
    SDL_Surface* s = blank(64, 64);
    disc(s, 31.5, 31.5, 31, ground);
    disc(s, 31.5, 31.5, 31, Rgba{255, 255, 255, 120}, 2);
    centredText(s, symbol, 34, 32, 33, Rgba{255, 255, 255});
    return save(s, path);
}

// A light row with a coloured band and the kind's symbol at the left.
bool memberRow(const std::string& path, Rgba band, const char* symbol) {
    SDL_Surface* s = blank(304, 50);
    rounded(s, 0, 0, 304, 50, 6, Rgba{244, 246, 250});
    rounded(s, 0, 0, 48, 50, 6, band);
    box(s, 40, 0, 8, 50, band);
    centredText(s, symbol, 22, 24, 25, Rgba{255, 255, 255});
    return save(s, path);
}

// A finances row: light for an item, blue for the total.
bool financeRow(const std::string& path, Rgba ground) {
    SDL_Surface* s = blank(320, 40);
    box(s, 0, 0, 320, 40, ground);
    box(s, 0, 39, 320, 1, Rgba{0, 0, 0, 40});
    return save(s, path);
}

// A stand: rows of seats under a roof of the stand's colour.
bool stand(const std::string& path, Rgba roof, int rows) {
    SDL_Surface* s = blank(48, 48);
    rounded(s, 0, 0, 48, 48, 8, Rgba{226, 232, 240});
    box(s, 4, 6, 40, 6, roof);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 6; ++c) {
            box(s, 6 + c * 6, 16 + r * 7, 4, 4, Rgba{16, 40, 72});
        }
    }
    box(s, 4, 42, 40, 2, Rgba{52, 168, 83});
    return save(s, path);
}

// A small symbol on a disc: the captions of the ticket figures.
bool figureIcon(const std::string& path, Rgba ground, const char* symbol) {
    SDL_Surface* s = blank(20, 20);
    disc(s, 9.5, 9.5, 9.5, ground);
    centredText(s, symbol, 11, 10, 10, Rgba{255, 255, 255});
    return save(s, path);
}

bool drawAll(const std::string& dir) {
    bool ok = answer(dir + "/bancook.png", Rgba{52, 168, 83}, "✓");
    ok = answer(dir + "/alertbanco.png", Rgba{220, 50, 47}, "!") && ok;
    ok = memberRow(dir + "/celda_socios1.png", Rgba{0, 122, 255}, "♥") && ok;
    ok = memberRow(dir + "/celda_socios2.png", Rgba{52, 168, 83}, "★") && ok;
    ok = financeRow(dir + "/celda40.png", Rgba{255, 255, 255}) && ok;
    ok = financeRow(dir + "/celda40_azul.png", Rgba{64, 140, 220}) && ok;
    ok = stand(dir + "/grada_tribuna.png", Rgba{16, 40, 72}, 3) && ok;
    ok = stand(dir + "/grada_preferencia.png", Rgba{0, 122, 255}, 3) && ok;
    ok = stand(dir + "/grada_fondo.png", Rgba{220, 50, 47}, 2) && ok;
    ok = stand(dir + "/grada_palco.png", Rgba{246, 190, 20}, 1) && ok;
    ok = figureIcon(dir + "/ico_aforo.png", Rgba{16, 40, 72}, "▦") && ok;
    ok = figureIcon(dir + "/ico_asistencia.png", Rgba{0, 122, 255}, "☺") && ok;
    ok = figureIcon(dir + "/ico_recaudacion.png", Rgba{52, 168, 83}, "€") && ok;
    ok = figureIcon(dir + "/ico_precio.png", Rgba{246, 170, 20}, "€") && ok;
    return ok;
}

// The friends' photos the demo world's friends list names.
bool drawWorld(const std::string& dir) {
    const Rgba tints[] = {{246, 190, 20}, {150, 189, 13}, {240, 130, 160}};
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        SDL_Surface* s = blank(56, 56);
        box(s, 0, 0, 56, 56, Rgba{200, 214, 232});
        disc(s, 28, 22, 12, tints[i]);
        rounded(s, 10, 38, 36, 24, 10, Rgba{16, 40, 72});
        ok = save(s, dir + "/socio_amigo_" + std::to_string(i + 1) + ".png") && ok;
    }
    return ok;
}

} // namespace office
// ---- end of the bank, members, ticket prices and finances

// ---- the prizes: the contest's picture for the list's header (premio0.png)
// and a medal for each of its first six prizes.
namespace prizes {

using squad::blank;
using squad::centredText;
using squad::disc;
using squad::Rgba;
using squad::rounded;
using squad::save;

// A medal on a ribbon, its place written on it.
bool medal(const std::string& path, Rgba metal, const char* place) {
    SDL_Surface* s = blank(80, 80);
    rounded(s, 26, 0, 12, 34, 3, Rgba{220, 50, 47});
    rounded(s, 42, 0, 12, 34, 3, Rgba{0, 122, 255});
    disc(s, 40, 50, 28, metal, 0);
    disc(s, 40, 50, 22, Rgba{255, 255, 255, 60}, 0);
    centredText(s, place, 22, 40, 50, Rgba{16, 40, 72});
    return save(s, path);
}

// The contest: a gold cup on the header's blue.
bool contest(const std::string& path) {
    SDL_Surface* s = blank(56, 56);
    rounded(s, 0, 0, 56, 56, 10, Rgba{0, 122, 255});
    rounded(s, 16, 10, 24, 22, 8, Rgba{246, 190, 20});
    rounded(s, 25, 30, 6, 10, 2, Rgba{246, 190, 20});
    rounded(s, 18, 40, 20, 6, 2, Rgba{246, 190, 20});
    return save(s, path);
}

bool drawAll(const std::string& dir) {
    bool ok = contest(dir + "/premio0.png");
    const Rgba metals[] = {{246, 190, 20}, {192, 198, 206}, {205, 127, 50},
                           {150, 189, 13}, {158, 179, 216}, {150, 80, 200}};
    for (int i = 0; i < 6; ++i) {
        const std::string place = std::to_string(i + 1);
        ok = medal(dir + "/premio" + place + ".png", metals[i], place.c_str()) && ok;
    }
    return ok;
}

} // namespace prizes
// ---- end of the prizes

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: zarvo-make-resources RESOURCES_DIR [WORLD_IMAGES_DIR]\n");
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
    ok = squad::drawAll(dir) && ok;
    ok = desks::drawAll(dir) && ok;
    ok = inbox::drawAll(dir) && ok;
    ok = notices::drawAll(dir) && ok;
    ok = squadcard::drawAll(dir) && ok;
    ok = callup::drawAll(dir) && ok;
    ok = training::drawAll(dir) && ok;
    ok = firstsquad::drawAll(dir) && ok;
    ok = elevenEditor::drawAll(dir) && ok;

    ok = benchorder::drawAll(dir) && ok;
    ok = challenges::drawAll(dir) && ok;
    ok = market::drawAll(dir) && ok;
    ok = boardshop::drawAll(dir) && ok;
    ok = playershop::drawAll(dir) && ok;
    ok = results::drawAll(dir) && ok;
    ok = facilities::drawAll(dir) && ok;
    ok = office::drawAll(dir) && ok;
    ok = prizes::drawAll(dir) && ok;
    if (argc == 3) {
        ok = world::drawAll(argv[2]) && ok;
        ok = challenges::drawWorld(argv[2]) && ok;
        ok = office::drawWorld(argv[2]) && ok;
        ok = results::drawWorld(argv[2]) && ok;
        ok = facilities::drawWorld(argv[2]) && ok;
    }
    TTF_Quit();
    return ok ? 0 : 1;
}
