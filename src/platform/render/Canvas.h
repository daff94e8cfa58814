#pragma once

#include "platform/ui/Geometry.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace zarvo::platform::render {

// Software drawing into an RGBA32 surface in a view's local coordinates. The
// mapping to pixels is a scale plus an offset (views only scale and
// translate); the clip is in pixels; alpha multiplies everything drawn.
class Canvas {
public:
    struct State {
        float sx = 1, sy = 1, ox = 0, oy = 0;
        SDL_Rect clip{0, 0, 0, 0};
        float alpha = 1;
    };

    explicit Canvas(SDL_Surface* target);

    SDL_Surface* target() const { return target_; }
    State& state() { return state_; }
    const State& state() const { return state_; }
    void save() { stack_.push_back(state_); }
    void restore();

    // Local point and rectangle in pixels (the rectangle rounded to whole pixels).
    ui::Point toPixels(ui::Point p) const {
        return {state_.ox + state_.sx * p.x, state_.oy + state_.sy * p.y};
    }
    SDL_Rect toPixels(ui::Rect r) const;
    // Narrows the clip to a local rectangle.
    void clipTo(ui::Rect local);
    bool clipEmpty() const { return state_.clip.w <= 0 || state_.clip.h <= 0; }

    void fillRect(ui::Rect local, ui::Color c);
    void fillPixels(SDL_Rect px, ui::Color c);
    // A rectangle outline of the given width in points, inside the rectangle.
    void strokeRect(ui::Rect local, float lineWidth, ui::Color c);
    // The source (or part of it) scaled into the local rectangle, blended.
    void drawSurface(SDL_Surface* source, const SDL_Rect* part, ui::Rect local);
    // A thick segment with round ends, anti-aliased (spinner spokes).
    void fillCapsule(ui::Point a, ui::Point b, float halfWidth, ui::Color c);

    // A picture of one colour that varies only in alpha (a line of text), kept
    // as its alpha bytes and each row's inked span: drawing it reads a quarter
    // of the bytes and skips the clear margins, with the same pixels as
    // drawSurface.
    struct Coverage {
        int w = 0, h = 0;
        std::uint8_t r = 0, g = 0, b = 0;
        std::vector<std::uint8_t> alpha;        // w * h
        std::vector<std::pair<int, int>> spans; // per row: first and past-last inked column
        // The run blended once over a plain background (a row's fill), so
        // drawing it there again is a copy: that background's pixel, the
        // alpha it was drawn with, and the w * h pixels. Two are kept, for
        // the two colours of a table's alternating rows.
        struct OverPlain {
            std::uint32_t under = 0;
            int alpha = -1;
            std::vector<std::uint32_t> pixels;
        };
        mutable OverPlain overPlain[2];
    };
    // Empty when the surface has more than one colour or a layout it does not read.
    static std::optional<Coverage> coverageOf(SDL_Surface* source);
    // Drawn at its own size at the local rectangle's origin; false (nothing
    // drawn) when the canvas would scale it, for drawSurface to do.
    bool drawCoverage(const Coverage& coverage, ui::Rect local);

private:
    void blendPixel(Uint8* p, int r, int g, int b, int a) const;

    SDL_Surface* target_ = nullptr;
    State state_;
    std::vector<State> stack_;
};

} // namespace zarvo::platform::render
