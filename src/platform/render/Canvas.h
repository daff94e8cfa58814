#pragma once

#include "platform/ui/Geometry.h"

#include <SDL.h>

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

private:
    void blendPixel(Uint8* p, int r, int g, int b, int a) const;

    SDL_Surface* target_ = nullptr;
    State state_;
    std::vector<State> stack_;
};

} // namespace zarvo::platform::render
