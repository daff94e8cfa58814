// Fills against the per-pixel blend that defines them: opaque colours go in
// bulk, translucent ones blend, and both must leave exactly those pixels.
#include "platform/render/Canvas.h"
#include "platform/render/Sdl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace zarvo::platform::render {
namespace {

// Canvas drawing is checked here by making two equal surfaces, drawing on one through the canvas
// and on the other by a reference method, then comparing the bytes. Fills are measured against a
// hand-written blend, pictures against SDL's blitter, and coverage against drawSurface. The size
// is shared by the surfaces, the clips and the byte counts of the comparisons. At 64 by 48 the
// pattern's first two channels reach 252 and 235, so they fit a byte and give each pixel a
// distinct pair; a larger surface would wrap them.
constexpr int kW = 64, kH = 48;

// Every pixel its own colour, some of them translucent, so an overwrite and a
// blend can never agree by chance.
SurfacePtr patterned() {
    SurfacePtr s = Sdl::makeSurface(kW, kH);
    for (int y = 0; y < kH; ++y) {
        // Rows are found through the pitch, since a surface may hold padding after the last pixel
        // of a row.
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < kW; ++x) {
            std::uint8_t* p = row + x * 4;
            p[0] = static_cast<std::uint8_t>(x * 4);
            p[1] = static_cast<std::uint8_t>(y * 5);
            p[2] = static_cast<std::uint8_t>((x * y) % 256);
            // Rows 0, 3, 6 and so on are half transparent, so the blend of the destination's alpha
            // is exercised as well as that of its colours.
            p[3] = static_cast<std::uint8_t>(y % 3 == 0 ? 128 : 255);
        }
    }
    return s;
}

int byteOf(float v) {
    // Rounds to the nearest byte, halves upwards: 0.5 gives 127.5 and so 128, and 0.25 gives 63.75
    // and so 64. The clamp keeps values outside 0 to 1 from wrapping when they are later cast to a
    // byte.
    return std::clamp(static_cast<int>(std::lround(v * 255.0f)), 0, 255);
}

// Each pixel of the clipped area blended in turn.
void blendEachPixel(SDL_Surface* s, SDL_Rect area, ui::Color c, float alpha) {
    // The two alphas are multiplied as floats and rounded once; rounding each first could land on
    // a different byte.
    const int a = byteOf(c.a * alpha);
    const int r = byteOf(c.r), g = byteOf(c.g), b = byteOf(c.b), inv = 255 - a;
    if (a == 0) {
        return;
    }
    // There is no bounds check, so the caller must pass an area already cut to the surface.
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            // Adding 127 makes the integer division round to nearest. With r 200, a 128 and 100
            // underneath, (25600 + 12700 + 127) / 255 gives 150. With a at 255, inv is 0 and the
            // result is r itself, so the same formula also defines the opaque overwrite.
            p[0] = static_cast<std::uint8_t>((r * a + p[0] * inv + 127) / 255);
            p[1] = static_cast<std::uint8_t>((g * a + p[1] * inv + 127) / 255);
            p[2] = static_cast<std::uint8_t>((b * a + p[2] * inv + 127) / 255);
            // Alpha accumulates instead of being averaged: 128 over 128 gives 128 + 64 = 192, and
            // anything over 255 stays 255.
            p[3] = static_cast<std::uint8_t>(a + (p[3] * inv + 127) / 255);
        }
    }
}

TEST(CanvasFill, LeavesThePixelsOfBlendingEachPixelInTurn) {
    struct Case {
        const char* name;
        ui::Rect rect;
        ui::Color color;
        Canvas::State state;
    };
    const ui::Color opaque = ui::Color::rgb255(200, 30, 90);
    const Canvas::State plain{};
    const Canvas::State clipped{1, 1, 0, 0, {10, 5, 20, 30}, 1};
    const Canvas::State moved{1, 1, 7.5f, 3.25f, {0, 0, kW, kH}, 1};
    const Canvas::State scaled{2, 2, 4, 4, {0, 0, kW, kH}, 1};
    const Canvas::State faded{1, 1, 0, 0, {0, 0, kW, kH}, 0.5f};
    // The alpha byte decides between overwriting and blending, not the colour alone. An alpha of
    // 0.999 rounds to 255 and must overwrite, while an opaque colour in a view at 0.5 comes to 128
    // and must blend.
    const Case cases[] = {
        {"opaque", {4, 4, 30, 20}, opaque, plain},
        {"opaque, clipped", {0, 0, kW, kH}, opaque, clipped},
        {"opaque, half pixels", {2.4f, 1.6f, 10.2f, 9.7f}, opaque, moved},
        {"opaque, scaled", {1, 1, 12, 8}, opaque, scaled},
        {"opaque, partly off the surface", {-10, 40, 30, 30}, opaque, plain},
        {"opaque, fully off the surface", {kW + 5, 0, 10, 10}, opaque, plain},
        {"opaque colour under a faded view", {4, 4, 30, 20}, opaque, faded},
        {"translucent", {4, 4, 30, 20}, ui::Color::white(0, 0.25f), plain},
        {"translucent, clipped", {0, 0, kW, kH}, ui::Color::rgb255(0, 122, 255, 0.6f), clipped},
        {"nearly opaque", {4, 4, 30, 20}, ui::Color::rgb255(10, 20, 30, 0.999f), plain},
        {"clear", {0, 0, kW, kH}, ui::Color::clear(), plain},
        {"empty clip", {0, 0, kW, kH}, opaque, Canvas::State{1, 1, 0, 0, {5, 5, 0, 0}, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SurfacePtr drawn = patterned();
        SurfacePtr expected = patterned();
        Canvas canvas(drawn.get());
        SDL_Rect clip{0, 0, 0, 0};
        // This has to come before the state is replaced, because the assignment below discards the
        // clip the canvas started with. The intersection keeps a case's clip from reaching past
        // it.
        SDL_IntersectRect(&canvas.state().clip, &c.state.clip, &clip);
        canvas.state() = c.state;
        canvas.state().clip = clip;
        canvas.fillRect(c.rect, c.color);

        // The area comes from the canvas's own toPixels under the case's state, so the comparison
        // concerns clipping and blending, not how edges are rounded.
        SDL_Rect area{0, 0, 0, 0};
        const SDL_Rect px = canvas.toPixels(c.rect);
        // With no overlap the expected surface keeps its pattern, so the canvas must leave every
        // byte alone.
        if (SDL_IntersectRect(&px, &clip, &area) == SDL_TRUE) {
            blendEachPixel(expected.get(), area, c.color, c.state.alpha);
        }
        EXPECT_EQ(std::memcmp(drawn->pixels, expected->pixels,
                              static_cast<std::size_t>(drawn->pitch) * kH),
                  0);
    }
}

// A picture with every kind of alpha: clear, faint, half, nearly and fully opaque.
SurfacePtr picture(Uint32 format) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, format));
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            static const Uint8 alphas[] = {0, 1, 64, 128, 200, 254, 255};
            // SDL_MapRGBA puts the channels where the format wants them, so both byte orders hold
            // the same picture. The alpha follows x + y, so neighbouring pixels differ in both
            // directions.
            const Uint32 px =
                SDL_MapRGBA(s->format, static_cast<Uint8>(x * 12), static_cast<Uint8>(250 - y * 20),
                            static_cast<Uint8>((x + y) * 9), alphas[(x + y) % 7]);
            std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4, &px, 4);
        }
    }
    return s;
}

// Pictures and text drawn at their own size blend as SDL's blitter blends them,
// whatever the source's byte order, inside the clip and under a faded view.
TEST(CanvasPicture, BlendsAsTheSurfaceBlitDoes) {
    struct Case {
        const char* name;
        Uint32 format;
        float alpha;
        SDL_Rect clip;
        SDL_Rect part;
        ui::Point at;
        ui::Size size{}; // none: the part's own size
    };
    // The clipped case cuts the picture on all four sides: it covers columns 5 to 24 and the clip
    // keeps 8 to 16. Off the edge, the left six columns and the bottom four rows are lost.
    const Case cases[] = {
        {"picture", SDL_PIXELFORMAT_RGBA32, 1, {0, 0, kW, kH}, {0, 0, 20, 10}, {5, 5}},
        {"text", SDL_PIXELFORMAT_ARGB8888, 1, {0, 0, kW, kH}, {0, 0, 20, 10}, {5, 5}},
        {"faded", SDL_PIXELFORMAT_RGBA32, 0.5f, {0, 0, kW, kH}, {0, 0, 20, 10}, {5, 5}},
        {"faded text", SDL_PIXELFORMAT_ARGB8888, 0.3f, {0, 0, kW, kH}, {0, 0, 20, 10}, {5, 5}},
        {"clipped", SDL_PIXELFORMAT_RGBA32, 1, {8, 7, 9, 4}, {0, 0, 20, 10}, {5, 5}},
        {"part", SDL_PIXELFORMAT_ARGB8888, 1, {0, 0, kW, kH}, {3, 2, 10, 6}, {40, 30}},
        {"off the edge", SDL_PIXELFORMAT_RGBA32, 1, {0, 0, kW, kH}, {0, 0, 20, 10}, {-6, 42}},
        {"stretched", SDL_PIXELFORMAT_RGBA32, 1, {0, 0, kW, kH}, {0, 0, 20, 10}, {2, 3}, {50, 25}},
        {"shrunk text",
         SDL_PIXELFORMAT_ARGB8888,
         0.6f,
         {0, 0, kW, kH},
         {0, 0, 20, 10},
         {9, 9},
         {13, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SurfacePtr source = picture(c.format);
        SurfacePtr drawn = patterned();
        Canvas canvas(drawn.get());
        canvas.state().alpha = c.alpha;
        canvas.state().clip = c.clip;
        const bool scaled = c.size.width > 0;
        const ui::Size size =
            scaled ? c.size : ui::Size{static_cast<float>(c.part.w), static_cast<float>(c.part.h)};
        canvas.drawSurface(source.get(), &c.part, {c.at.x, c.at.y, size.width, size.height});

        SurfacePtr expected = patterned();
        // SDL takes the clip from the target and the fade from the source. The source's settings
        // are changed only after the canvas has drawn from it, so they cannot affect the canvas's
        // result.
        SDL_SetClipRect(expected.get(), &c.clip);
        SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(source.get(), static_cast<Uint8>(byteOf(c.alpha)));
        SDL_Rect part = c.part;
        SDL_Rect to{static_cast<int>(c.at.x), static_cast<int>(c.at.y),
                    static_cast<int>(size.width), static_cast<int>(size.height)};
        // SDL_BlitSurface ignores the width and height of its target rectangle, so a changed size
        // needs SDL_BlitScaled.
        if (scaled) {
            SDL_BlitScaled(source.get(), &part, expected.get(), &to);
        } else {
            SDL_BlitSurface(source.get(), &part, expected.get(), &to);
        }

        int worst = 0;
        // Every byte counts, alpha included. The bytes are promoted to int before subtracting, so
        // the difference can be negative. Two steps are allowed because the blends may round
        // differently.
        for (int i = 0; i < drawn->pitch * kH; ++i) {
            worst =
                std::max(worst, std::abs(static_cast<const std::uint8_t*>(drawn->pixels)[i] -
                                         static_cast<const std::uint8_t*>(expected->pixels)[i]));
        }
        EXPECT_LE(worst, 2) << "largest difference of a channel from SDL's blend";
    }
}

// Text of one colour: its coverage draws exactly what drawing its surface
// draws, over a patterned or a plain background (the copy kept for plain
// ones), faded, clipped and drawn again.
TEST(CanvasText, CoverageDrawsThePixelsOfTheSurface) {
    SurfacePtr text(SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < text->h; ++y) {
        for (int x = 0; x < text->w; ++x) {
            static const Uint8 alphas[] = {0, 0, 1, 64, 128, 200, 254, 255, 0};
            // The top row and the two left columns are clear, giving the text an empty margin.
            // Elsewhere the step of three mixes clear and covered pixels: row 1 runs through 255,
            // 0 and 128.
            const Uint8 a = (y == 0 || x < 2) ? 0 : alphas[(x * 3 + y) % 9];
            const Uint32 px = SDL_MapRGBA(text->format, 30, 60, 200, a);
            std::memcpy(static_cast<std::uint8_t*>(text->pixels) + y * text->pitch + x * 4, &px, 4);
        }
    }
    // One coverage serves all the cases, so whatever it keeps lives on between them: a copy made
    // at full alpha must not appear when the next case draws at 0.4.
    const auto coverage = Canvas::coverageOf(text.get());
    ASSERT_TRUE(coverage);

    struct Case {
        const char* name;
        bool plainBackground;
        float alpha;
        SDL_Rect clip;
    };
    const Case cases[] = {
        {"over a pattern", false, 1, {0, 0, kW, kH}},
        {"over a plain fill", true, 1, {0, 0, kW, kH}},
        {"faded over a plain fill", true, 0.4f, {0, 0, kW, kH}},
        {"clipped over a pattern", false, 1, {9, 6, 7, 5}},
        {"clipped over a plain fill", true, 0.7f, {9, 6, 7, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 2; ++round) { // the second draw uses the kept copy
            SurfacePtr drawn = patterned();
            SurfacePtr expected = patterned();
            for (SDL_Surface* s : {drawn.get(), expected.get()}) {
                Canvas canvas(s);
                // The fill comes before the fade and clip are set, so it covers the whole surface
                // at full strength. Set earlier, they would let the pattern show through and the
                // background would not be plain.
                if (c.plainBackground) {
                    canvas.fillRect({0, 0, kW, kH}, ui::Color::rgb255(250, 250, 240));
                }
                canvas.state().alpha = c.alpha;
                canvas.state().clip = c.clip;
                if (s == drawn.get()) {
                    EXPECT_TRUE(canvas.drawCoverage(*coverage, {6, 4, 20, 10}));
                } else {
                    canvas.drawSurface(text.get(), nullptr, {6, 4, 20, 10});
                }
            }
            EXPECT_EQ(std::memcmp(drawn->pixels, expected->pixels,
                                  static_cast<std::size_t>(drawn->pitch) * kH),
                      0);
        }
    }
    // Scaled, it leaves the work to drawSurface; a second colour has no coverage.
    SurfacePtr target = patterned();
    Canvas scaled(target.get());
    scaled.state().sx = 2;
    EXPECT_FALSE(scaled.drawCoverage(*coverage, {6, 4, 20, 10}));
    // The new pixel must be visible and of another colour to break the single-colour rule. It
    // changes the text surface itself, so this has to stay after the comparisons that draw from
    // it.
    const Uint32 red = SDL_MapRGBA(text->format, 255, 0, 0, 255);
    std::memcpy(static_cast<std::uint8_t*>(text->pixels) + 5 * text->pitch + 10 * 4, &red, 4);
    EXPECT_FALSE(Canvas::coverageOf(text.get()));
}

} // namespace
} // namespace zarvo::platform::render
