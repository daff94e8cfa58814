/*
 * Draws a window's view tree into an SDL surface and, where it can, repaints only what changed.
 * render() keeps its surface between frames: damageOf() joins the window's marked areas with the
 * places of moving views, and paint() walks the layers once per resulting area. drawView() carries
 * offset, scale, alpha and clip down the tree in the canvas state, and leaves out what an opaque
 * view in front hides. A view's content comes from a part drawer picked by class or from its own
 * draw(), whose painter leads back to the image, text and spinner code here. An optional check
 * compares partial frames with a full repaint.
 */
#include "platform/render/Renderer.h"

#include "platform/render/ControlDrawing.h"

#include "platform/render/FontCache.h"
#include "platform/render/HtmlDocument.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace zarvo::platform::render {

namespace {

// What the renderer draws of a view: its model values, or the in-flight
// values of an animation.
struct Presentation {
    ui::Rect frame;
    float alpha = 1;
    ui::AffineTransform transform;
    ui::Color background;
};

Presentation presentationOf(const ui::View& view) {
    return {ui::Animation::presentationFrame(view), ui::Animation::presentationAlpha(view),
            ui::Animation::presentationTransform(view),
            ui::Animation::presentationBackgroundColor(view)};
}

// Infinite or NaN coordinates cannot be turned into whole pixels, so such rectangles are dropped
// before any conversion.
bool finite(const ui::Rect& r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
           std::isfinite(r.height());
}

// Rounds, then clamps: 0.5 gives 127.5 and so 128, while 1.2 gives 306 and ends at 255.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::clamp(static_cast<int>(std::lround(v * 255.0f)), 0, 255));
}

// The rectangle an image of `size` takes in `bounds` for the content mode.
ui::Rect placeImage(ui::Size size, ui::Rect bounds, ui::ContentMode mode) {
    const float w = bounds.width(), h = bounds.height();
    switch (mode) {
    case ui::ContentMode::ScaleToFill:
        return bounds;
    case ui::ContentMode::AspectFit:
    case ui::ContentMode::AspectFill: {
        // An image without a positive size has no ratio to keep, and the divisions below would be
        // by zero.
        if (size.width <= 0 || size.height <= 0) {
            return bounds;
        }
        const float sx = w / size.width, sy = h / size.height;
        // A 200 by 100 image in a 100 by 100 box has the ratios 0.5 and 1. Fit takes 0.5 and gives
        // 100 by 50, placed 25 down; fill takes 1 and gives 200 by 100, starting 50 left of the
        // box.
        const float s = mode == ui::ContentMode::AspectFit ? std::min(sx, sy) : std::max(sx, sy);
        const float iw = size.width * s, ih = size.height * s;
        return {bounds.x() + (w - iw) / 2, bounds.y() + (h - ih) / 2, iw, ih};
    }
    case ui::ContentMode::Center:
        return {bounds.x() + (w - size.width) / 2, bounds.y() + (h - size.height) / 2, size.width,
                size.height};
    case ui::ContentMode::TopLeft:
        return {bounds.x(), bounds.y(), size.width, size.height};
    }
    return bounds;
}

// Right and bottom edges are exclusive on both sides, so a rectangle contains itself.
bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Whether the view, placed by the canvas state its superview draws it with,
// paints every pixel of the clip opaquely: with its own background, or through
// a subview that does. What lies under it then needs no drawing. Only plain
// placements count: nothing faded, scaled or in a transition.
bool paintsOver(const ui::View& view, Canvas::State st, const SDL_Rect& clip, int depth) {
    // Looks at five levels at most, depth 0 to 4. A false answer is harmless to the picture: it
    // only means that hidden things get drawn too.
    if (depth > 4 || view.hidden() || st.alpha < 1) {
        return false;
    }
    const Presentation p = presentationOf(view);
    if (p.alpha < 1 || p.transform.a != 1 || p.transform.d != 1 || !finite(p.frame) ||
        !std::isfinite(p.transform.tx) || !std::isfinite(p.transform.ty) ||
        ui::Animation::presentationTransition(view)) {
        return false;
    }
    // With a scale of 1, drawView's midX - w / 2 + tx comes to this same x + tx. The two
    // placements must agree, or a view could be taken to cover pixels it does not reach.
    st.ox += st.sx * (p.frame.x() + p.transform.tx);
    st.oy += st.sy * (p.frame.y() + p.transform.ty);
    // Has no surface to draw on; it only lends its conversion from points to pixels.
    Canvas placed(nullptr);
    placed.state() = st;
    // A view whose box does not hold the whole clip is turned down even if a subview reaches
    // beyond it. Past this point, clipping to the view's bounds cannot cut into what a subview
    // covers.
    if (!contains(placed.toPixels(ui::Rect(0, 0, p.frame.width(), p.frame.height())), clip)) {
        return false;
    }
    if (p.background.a >= 1) {
        return true;
    }
    const ui::Point origin = view.boundsOrigin();
    st.ox -= st.sx * origin.x;
    st.oy -= st.sy * origin.y;
    const auto& subs = view.subviews();
    // Asks the front-most subview first; the order changes the cost, not the answer.
    return std::any_of(subs.rbegin(), subs.rend(), [&](const ui::ViewPtr& sub) {
        return sub && paintsOver(*sub, st, clip, depth + 1);
    });
}

// The last of the views that paints over the whole clip, if any: nothing
// drawn before it shows.
std::optional<std::size_t> lastCovering(const std::vector<ui::ViewPtr>& views,
                                        const Canvas::State& st) {
    // Goes from the front backwards, so the first hit is the last covering view and the most is
    // skipped.
    for (std::size_t i = views.size(); i-- > 0;) {
        if (views[i] && paintsOver(*views[i], st, st.clip, 0)) {
            return i;
        }
    }
    return std::nullopt;
}

// Gives an all-zero rectangle when the two do not meet, which counts as area 0 and makes an empty
// clip.
SDL_Rect intersectPixels(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) {
        return {0, 0, 0, 0};
    }
    return out;
}

// A window area in points as whole pixels of the screen, a pixel wider on
// each side for anti-aliased edges and rounding; empty areas give none.
std::optional<SDL_Rect> toScreenPixels(const ui::Rect& r) {
    if (!finite(r) || !(r.width() > 0) || !(r.height() > 0)) {
        return std::nullopt;
    }
    // Clamps while still a float, because converting a value beyond the range of int is undefined.
    const auto clampTo = [](float v, int limit) {
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit)));
    };
    // A view from x 10.4 to 30.4 gives x0 = 10 - 1 = 9 and x1 = 31 + 1 = 32, so 23 pixels.
    const int x0 = clampTo(std::floor(r.x()) - 1, Renderer::kWidth);
    const int y0 = clampTo(std::floor(r.y()) - 1, Renderer::kHeight);
    const int x1 = clampTo(std::ceil(r.maxX()) + 1, Renderer::kWidth);
    const int y1 = clampTo(std::ceil(r.maxY()) + 1, Renderer::kHeight);
    // An area well outside the screen has both edges clamped to the same border and ends here.
    if (x1 <= x0 || y1 <= y0) {
        return std::nullopt;
    }
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

long long areaOf(const SDL_Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}

// Areas that overlap, or whose joint rectangle costs little more than the two,
// become one: each area repainted walks the tree once.
void mergeAreas(std::vector<SDL_Rect>& areas) {
    // Starts over after each merge, since the grown rectangle may now take in one that was refused
    // before. Each merge removes an entry, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                SDL_Rect both;
                SDL_UnionRect(&areas[i], &areas[j], &both);
                const SDL_Rect common = intersectPixels(areas[i], areas[j]);
                const long long apart = areaOf(areas[i]) + areaOf(areas[j]) - areaOf(common);
                // Two 100 by 100 areas 50 apart join into 250 by 100: 25000 is within 20000 + 5000
                // + 2048, so they merge. At 100 apart the joint 30000 is over that limit and they
                // stay two. An area listed twice is folded into one.
                if (areaOf(both) <= apart + apart / 4 + 2048) {
                    areas[i] = both;
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
}

// Where the views that change with the clock are drawn now: running
// animations, and views such as animated images and spinners while they run.
void collectMovingIn(const ui::ViewPtr& view, std::vector<std::weak_ptr<ui::View>>& out) {
    if (view->hidden()) {
        return;
    }
    // The search stops at such a view: damageOf asks it for its area and does not ask its
    // subviews.
    if (view->movesOnItsOwn()) {
        out.push_back(view);
        return;
    }
    for (const auto& sub : view->subviews()) {
        if (sub) {
            collectMovingIn(sub, out);
        }
    }
}

// Weak pointers, because the list is kept until the next frame and must not keep a removed view
// alive. A view can be listed twice, by its own movement and by an animation; mergeAreas folds the
// equal areas.
std::vector<std::weak_ptr<ui::View>> collectMoving(const ui::Window& window) {
    std::vector<std::weak_ptr<ui::View>> out;
    for (const auto& layer : window.layers()) {
        if (layer) {
            collectMovingIn(layer, out);
        }
    }
    for (const auto& view : ui::Animation::animatingViews()) {
        // The animation list is not limited to one window, so views of others are left out.
        if (view->window() == &window) {
            out.push_back(view);
        }
    }
    return out;
}

// One check shared by all renderers. It starts empty, which makes checkFrame return at once.
Renderer::FrameCheck& frameCheck() {
    static Renderer::FrameCheck check;
    return check;
}

// Both surfaces must have the same size and four bytes per pixel. Whole rows are compared first
// and pixels only in a row that differs; padding at the row ends is left out. The answer is the
// topmost difference, and the leftmost in its row.
std::optional<SDL_Point> firstDifference(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        const auto* ra =
            static_cast<const Uint8*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
        const auto* rb =
            static_cast<const Uint8*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
        const auto row = static_cast<std::size_t>(a->w) * 4;
        if (std::memcmp(ra, rb, row) == 0) {
            continue;
        }
        for (int x = 0; x < a->w; ++x) {
            if (std::memcmp(ra + x * 4, rb + x * 4, 4) != 0) {
                return SDL_Point{x, y};
            }
        }
    }
    return std::nullopt;
}

std::string describeView(const ui::View& v) {
    std::string out = v.className();
    if (!v.name().empty()) {
        out += " \"" + v.name() + "\"";
    }
    if (const std::string text = v.visibleText(); !text.empty()) {
        // The limit of 40 counts bytes, not characters.
        out += " showing \"" + text.substr(0, 40) + "\"";
    }
    return out;
}

// The front-most view whose own drawing covers the point (window points).
void viewAt(const ui::View& view, ui::Point p, const ui::View*& found) {
    if (view.hidden()) {
        return;
    }
    // The layers' own roots paint nothing.
    if (view.superview() && view.convertRect(view.drawnArea(), nullptr).contains(p)) {
        // A later hit replaces an earlier one. Parents come before their subviews and siblings in
        // drawing order, so the one left at the end is in front.
        found = &view;
    }
    for (const auto& sub : view.subviews()) {
        if (sub) {
            viewAt(*sub, p, found);
        }
    }
}

// Prints the pixel's four bytes in memory order; the point must lie inside the surface.
std::string pixelText(SDL_Surface* s, SDL_Point p) {
    const auto* px = static_cast<const Uint8*>(s->pixels) +
                     static_cast<std::ptrdiff_t>(p.y) * s->pitch + p.x * 4;
    return "rgba(" + std::to_string(px[0]) + "," + std::to_string(px[1]) + "," +
           std::to_string(px[2]) + "," + std::to_string(px[3]) + ")";
}

std::string describeMiss(const ui::Window& window, SDL_Point p, SDL_Surface* kept,
                         SDL_Surface* whole, const std::vector<SDL_Rect>& repainted) {
    const ui::View* found = nullptr;
    // Half a point is added to ask for the middle of the pixel, not its corner, where two views
    // may meet.
    const ui::Point at{static_cast<float>(p.x) + 0.5f, static_cast<float>(p.y) + 0.5f};
    for (const auto& layer : window.layers()) {
        if (layer) {
            viewAt(*layer, at, found);
        }
    }
    std::string where = "no view";
    if (found != nullptr) {
        where = describeView(*found);
        // Lists the superviews from the inside out, so the view can be found in the tree.
        for (auto up = found->superview(); up; up = up->superview()) {
            where += " in " + describeView(*up);
        }
    }
    std::string areas;
    for (const SDL_Rect& r : repainted) {
        areas += " (" + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                 std::to_string(r.w) + "x" + std::to_string(r.h) + ")";
    }
    return "a partial frame missed a change at pixel (" + std::to_string(p.x) + ", " +
           std::to_string(p.y) + "): " + pixelText(kept, p) + " kept, " + pixelText(whole, p) +
           " in a full repaint, under " + where +
           "; a setter of what it shows does not call setNeedsDisplay(). Repainted:" +
           (areas.empty() ? std::string(" nothing") : areas);
}

// The canvas as the view layer draws on it.
class CanvasPainter final : public ui::Painter {
public:
    // Holds references only, so it must not outlive the renderer or the canvas; drawContent makes
    // one for a single draw call.
    CanvasPainter(Renderer& renderer, Canvas& canvas) : renderer_(renderer), canvas_(canvas) {}

    void save() override { canvas_.save(); }
    void restore() override { canvas_.restore(); }
    void clipTo(ui::Rect r) override { canvas_.clipTo(r); }
    void fillRect(ui::Rect r, ui::Color c) override { canvas_.fillRect(r, c); }
    void strokeRect(ui::Rect r, float lineWidth, ui::Color c) override {
        canvas_.strokeRect(r, lineWidth, c);
    }
    void fillCapsule(ui::Point a, ui::Point b, float halfWidth, ui::Color c) override {
        canvas_.fillCapsule(a, b, halfWidth, c);
    }
    void drawImage(const ui::Image& image, ui::Rect box, ui::ContentMode mode) override {
        // Images, text and spinners go through the renderer, not straight to the canvas, as it
        // does the placing and holds the cache of rendered text.
        renderer_.drawImage(canvas_, image, box, mode);
    }
    void drawText(const ui::Font& font, const std::string& text, ui::Color color, ui::Rect box,
                  const TextOptions& options) override {
        renderer_.drawText(canvas_, font, text, color, box, options);
    }
    void drawSpinner(ui::Rect bounds, double phase, ui::Color color) override {
        renderer_.drawSpinner(canvas_, bounds, phase, color);
    }
    float textWidth(const ui::Font& font, const std::string& text) override {
        return static_cast<float>(TextLayout::width(FontCache::shared().face(font), text));
    }
    float lineHeight(const ui::Font& font) override {
        TTF_Font* face = FontCache::shared().face(font);
        // Without a face the font's point size stands in, so layout still gets a height.
        return face != nullptr ? static_cast<float>(TextLayout::lineHeight(face)) : font.size;
    }

private:
    Renderer& renderer_;
    Canvas& canvas_;
};

} // namespace

// Sets the backend on each call, but leaves a text measurer or image decoder that is already
// there. The encoder goes in only together with the decoder. The result is that of starting SDL;
// the hooks are set even when that failed.
bool Renderer::installHooks() {
    const bool ok = Sdl::init();
    drawing::setBackend(&renderBackend());
    if (!ui::Font::hasMeasurer()) {
        ui::Font::setMeasurer(&TextLayout::measure);
    }
    if (!ui::Image::hasDecoder()) {
        ui::Image::setDecoder(&ImageCodec::decode);
        ui::Image::setEncoder(&ImageCodec::encode);
    }
    installWebEngine();
    return ok;
}

Renderer::Renderer() {
    installHooks();
}

Renderer::~Renderer() = default;

SDL_Surface* Renderer::render(const ui::Window& window) {
    // The surface is made before the damage is taken: if this fails, the window's marks are still
    // there for a later try. The renderer keeps ownership of the surface it returns.
    if (!surface_) {
        surface_ = Sdl::makeSurface(kWidth, kHeight);
        if (!surface_) {
            return nullptr;
        }
    }
    std::vector<SDL_Rect> areas;
    const bool partial = damageOf(window, areas);
    if (!partial) {
        areas.assign(1, SDL_Rect{0, 0, kWidth, kHeight});
    }
    // A partial frame with no areas paints nothing, and the surface still shows the frame before.
    for (const SDL_Rect& area : areas) {
        paint(window, surface_.get(), area);
    }
    // Must be stored before checkFrame, which names these areas in its report.
    repainted_ = std::move(areas);
    if (partial) {
        checkFrame(window);
    }
    return surface_.get();
}

// Paints everything and takes no damage, so drawing a window elsewhere does not upset the partial
// frames of render().
void Renderer::drawWindow(const ui::Window& window, SDL_Surface* target) {
    if (target != nullptr) {
        paint(window, target, SDL_Rect{0, 0, target->w, target->h});
    }
}

// Returns true when `out` holds all that needs repainting, and false when the whole surface does.
// What the next frame needs is recorded in both cases.
bool Renderer::damageOf(const ui::Window& window, std::vector<SDL_Rect>& out) {
    window.trackDamage();
    // A first frame of a window leaves the marks to whoever draws it on.
    const bool known = windowId_ == window.id();
    // Compared before takeDamage() and stored again after it, so the serial remembered is the one
    // this frame's own taking leaves behind. Any other value next time means a full repaint.
    const bool kept = known && damageSerial_ == window.damageSerial();
    const std::vector<ui::Rect> marked = known ? window.takeDamage() : std::vector<ui::Rect>{};
    windowId_ = window.id();
    damageSerial_ = window.damageSerial();
    // A view that stopped moving since the last frame is drawn once more
    // where it rests.
    std::vector<std::weak_ptr<ui::View>> moving = collectMoving(window);
    // The list holds this frame's movers first and last frame's after them. This count lets the
    // old ones be cut off again below, so a view that came to rest is carried for one more frame
    // only.
    const std::size_t stillMoving = moving.size();
    moving.insert(moving.end(), movingViews_.begin(), movingViews_.end());
    std::vector<SDL_Rect> movingNow;
    movingNow.reserve(moving.size());
    for (const auto& weak : moving) {
        auto view = weak.lock();
        // A view that is gone or sits in another window has no place now; the place it left is
        // still in moving_ and gets repainted.
        if (!view || view->window() != &window) {
            continue;
        }
        if (auto px = toScreenPixels(view->areaInWindow())) {
            movingNow.push_back(*px);
        }
    }
    moving.resize(stillMoving);
    movingViews_ = std::move(moving);
    if (!kept) {
        // Kept on a full repaint as well, because the next partial frame has to clear these
        // places.
        moving_ = std::move(movingNow);
        return false;
    }
    out.reserve(marked.size() + movingNow.size() + moving_.size());
    for (const ui::Rect& r : marked) {
        if (auto px = toScreenPixels(r)) {
            out.push_back(*px);
        }
    }
    // Both the old and the new places are needed: a view sliding from x 10 to x 50 has to be wiped
    // at 10 and drawn at 50.
    out.insert(out.end(), moving_.begin(), moving_.end());
    out.insert(out.end(), movingNow.begin(), movingNow.end());
    moving_ = std::move(movingNow);
    mergeAreas(out);
    return true;
}

// An empty function turns the check off.
void Renderer::setFrameCheck(FrameCheck check) {
    frameCheck() = std::move(check);
}

void Renderer::checkFrame(const ui::Window& window) {
    const FrameCheck& check = frameCheck();
    if (!check) {
        return;
    }
    SurfacePtr whole = Sdl::makeSurface(kWidth, kHeight);
    if (!whole) {
        return;
    }
    // Uses the same paint() as the partial frame, so a difference points to the choice of areas
    // and not to the drawing.
    paint(window, whole.get(), SDL_Rect{0, 0, kWidth, kHeight});
    const auto wrong = firstDifference(surface_.get(), whole.get());
    if (!wrong) {
        return;
    }
    // Reported before the surface is mended, as the message quotes the pixel that was kept.
    check(describeMiss(window, *wrong, surface_.get(), whole.get(), repainted_));
    // Mended, so one miss is reported once.
    std::memcpy(surface_->pixels, whole->pixels,
                static_cast<std::size_t>(whole->pitch) * static_cast<std::size_t>(whole->h));
}

void Renderer::paint(const ui::Window& window, SDL_Surface* target, const SDL_Rect& area) {
    Canvas canvas(target);
    // Narrowed before save(), so the restore() below comes back to this area and the status strip
    // keeps to it too.
    canvas.state().clip = intersectPixels(canvas.state().clip, area);
    if (canvas.clipEmpty()) {
        return;
    }
    canvas.save();
    if (target->w <= kWidth) {
        // The strip paints over the top rows anyway.
        canvas.clipTo({0, kStatusBarHeight, static_cast<float>(kWidth),
                       static_cast<float>(target->h) - kStatusBarHeight});
    }
    const auto layers = window.layers();
    // Judged after the strip's rows are clipped away, so a layer that begins right below the strip
    // can still count as covering.
    const auto cover = lastCovering(layers, canvas.state());
    if (!cover) {
        // With no covering layer the old pixels have to go first, or the last frame would show
        // through clear and half-clear views.
        canvas.fillPixels(canvas.state().clip, ui::Color::black());
    }
    for (std::size_t i = cover.value_or(0); i < layers.size(); ++i) {
        if (layers[i]) {
            drawView(*layers[i], canvas);
        }
    }
    // Brings back the top rows that were clipped away for the layers; the strip could not be drawn
    // without them.
    canvas.restore();
    // Like the phone's status bar, the strip stays above whatever the app draws.
    if (canvas.state().clip.y < static_cast<int>(kStatusBarHeight)) {
        drawStatusStrip(canvas);
    }
}

void Renderer::drawStatusStrip(Canvas& canvas) {
    canvas.fillRect({0, 0, static_cast<float>(kWidth), kStatusBarHeight}, ui::Color::black());
    TextOptions options;
    options.alignment = ui::TextAlignment::Left;
    drawText(canvas, ui::Font::boldSystem(12), "Zarvo", ui::Color::whiteColor(),
             {6, 0, static_cast<float>(kWidth) - 12, kStatusBarHeight}, options);
}

void Renderer::drawView(const ui::View& view, Canvas& canvas) {
    if (view.hidden()) {
        return;
    }
    const Presentation p = presentationOf(view);
    // Alpha multiplies down the tree: a view at 0.5 inside another at 0.5 is drawn at 0.25.
    const float alpha = canvas.state().alpha * std::clamp(p.alpha, 0.0f, 1.0f);
    // Written as a negated comparison so that a NaN alpha stops here as well. Subviews inherit the
    // alpha, so a view too faint to show ends its whole branch.
    if (!(alpha >= 1.0f / 255.0f) || !finite(p.frame)) {
        return;
    }
    const float w = p.frame.width(), h = p.frame.height();
    const ui::Rect bounds(0, 0, w, h);

    canvas.save();
    // Local point q maps to centre + T(q - size / 2) in the superview; only the
    // scale and translation parts of the transform apply.
    Canvas::State& st = canvas.state();
    const float a = std::isfinite(p.transform.a) ? p.transform.a : 1;
    const float d = std::isfinite(p.transform.d) ? p.transform.d : 1;
    const float tx = std::isfinite(p.transform.tx) ? p.transform.tx : 0;
    const float ty = std::isfinite(p.transform.ty) ? p.transform.ty : 0;
    // A view at x 20, 100 wide and scaled by 0.5, gets 70 - 25 = 45 and so spans 45 to 95, still
    // centred on 70.
    const float px = p.frame.midX() - a * w / 2 + tx;
    const float py = p.frame.midY() - d * h / 2 + ty;
    // The offset is in the superview's points and must use its scale, so it is added before the
    // scale is multiplied.
    st.ox += st.sx * px;
    st.oy += st.sy * py;
    st.sx *= a;
    st.sy *= d;
    st.alpha = alpha;

    if (view.clipsToBounds()) {
        canvas.clipTo(bounds);
    }
    if (auto t = ui::Animation::presentationTransition(view)) {
        // Only the new content exists once the changes applied: a flip turns it
        // in edge-on about the vertical axis, a curl uncovers it from below.
        const auto progress = static_cast<float>(std::clamp(t->progress, 0.0, 1.0));
        if (t->kind == ui::AnimationTransition::FlipFromLeft ||
            t->kind == ui::AnimationTransition::FlipFromRight) {
            // Goes from 1 at the start through edge-on at half time and back to 1. The floor of
            // 0.02 keeps the scale from reaching zero.
            const float squash =
                std::max(0.02f, std::fabs(std::cos(std::numbers::pi_v<float> * progress)));
            // Moves the left edge in by half of the width lost, so the flip turns about the
            // middle: 100 wide at 0.5 moves in 25 and is 50 wide. It needs the scale from before
            // the next line.
            st.ox += st.sx * (w / 2) * (1 - squash);
            st.sx *= squash;
        } else if (t->kind == ui::AnimationTransition::CurlUp) {
            // With a height of 200 and progress 0.25, this shows the bottom 50, from 150 to 200;
            // the curl down shows the top 50.
            canvas.clipTo({0, h * (1 - progress), w, h * progress});
        } else if (t->kind == ui::AnimationTransition::CurlDown) {
            canvas.clipTo({0, 0, w, h * progress});
        }
    }
    if (!canvas.clipEmpty()) {
        // Subviews sit in the bounds' coordinates (a scroll view's content offset).
        const ui::Point origin = view.boundsOrigin();
        // A second state, because the bounds' origin moves the subviews but not the view's own
        // background and content. With an origin y of 30, a subview at 100 is drawn at 70.
        Canvas::State inside = canvas.state();
        inside.ox -= inside.sx * origin.x;
        inside.oy -= inside.sy * origin.y;
        const auto& subs = view.subviews();
        const auto cover = lastCovering(subs, inside);
        // A subview that covers the clip hides the background and content as well, so these are
        // skipped with the subviews behind it.
        if (!cover) {
            canvas.fillRect(bounds, p.background);
            drawContent(view, canvas, bounds);
        }
        canvas.state() = inside;
        for (std::size_t i = cover.value_or(0); i < subs.size(); ++i) {
            if (subs[i]) {
                drawView(*subs[i], canvas);
            }
        }
    }
    // Undoes offset, scale, alpha and clip together; no path between save() and here returns
    // early.
    canvas.restore();
}

void Renderer::drawContent(const ui::View& view, Canvas& canvas, ui::Rect bounds) {
    // Which of the parts drawn here a class is, found once: most views are
    // none of them and skip the casts.
    using Parts = bool (*)(Renderer&, const ui::View&, Canvas&, ui::Rect);
    // Each of these says whether the view is one of its kind, and has drawn it by the time it says
    // yes. They are tried in this order for a class not seen before.
    static constexpr Parts kParts[] = {drawScrollingParts, drawChoiceParts, drawWebParts};
    constexpr std::size_t kOwn = std::size(kParts);
    // The view's dynamic type. The answer is stored per class, so a part drawer must decide by
    // class alone and not by the state of one view.
    const std::type_index type(typeid(view));
    auto known = partsOfClass_.find(type);
    if (known == partsOfClass_.end()) {
        std::size_t i = 0;
        while (i < kOwn && !kParts[i](*this, view, canvas, bounds)) {
            ++i;
        }
        // Stores the index of the drawer that took the view, or kOwn when none did and the class
        // draws itself.
        partsOfClass_.emplace(type, i);
        if (i < kOwn) {
            return;
        }
    } else if (known->second < kOwn) {
        kParts[known->second](*this, view, canvas, bounds);
        return;
    }
    CanvasPainter painter(*this, canvas);
    view.draw(painter, bounds);
}

void Renderer::drawImage(Canvas& canvas, const ui::Image& image, ui::Rect bounds,
                         ui::ContentMode mode) {
    SurfacePtr s = ImageCodec::wrap(image);
    if (!s) {
        return;
    }
    const ui::Rect place = placeImage(image.size(), bounds, mode);
    if (mode == ui::ContentMode::AspectFill || mode == ui::ContentMode::Center) {
        // These may overflow the view; the phone keeps them to its bounds only when
        // clipping, but an overflowing fill is never what a screen wants here.
        canvas.save();
        canvas.clipTo(bounds);
        canvas.drawSurface(s.get(), nullptr, place);
        canvas.restore();
        return;
    }
    canvas.drawSurface(s.get(), nullptr, place);
}

// The run belongs to the cache and may go with a later call that inserts or clears, so callers use
// it at once. Null means the text could not be rendered; that is not stored, and the next call
// tries again.
const Renderer::TextRun* Renderer::textRun(TTF_Font* face, const std::string& text,
                                           ui::Color color) {
    // The keys hold face addresses, which are tied to one generation of the font cache, so a new
    // one empties this cache.
    if (fontGeneration_ != FontCache::shared().generation()) {
        fontGeneration_ = FontCache::shared().generation();
        textCache_.clear();
    }
    // The face's address and the colour's bytes, then the text; the buffer
    // is kept so a lookup allocates nothing.
    std::string& key = textKey_;
    key.clear();
    const auto faceBits = reinterpret_cast<std::uintptr_t>(face);
    key.append(reinterpret_cast<const char*>(&faceBits), sizeof faceBits);
    // Alpha is left out of the key: runs are rendered opaque and drawText fades them through the
    // canvas, so a fading label keeps using one run.
    for (float v : {color.r, color.g, color.b}) {
        key.push_back(static_cast<char>(byte(v)));
    }
    // The parts before the text have a fixed length, so two different sets of face, colour and
    // text cannot give the same key.
    key.append(text);
    if (const TextRun* kept = textCache_.find(key)) {
        return kept;
    }
    const SDL_Color fg{byte(color.r), byte(color.g), byte(color.b), 255};
    SurfacePtr raw(TTF_RenderUTF8_Blended(face, text.c_str(), fg));
    if (!raw) {
        return nullptr;
    }
    TextRun run;
    // Read from the surface before the next line moves it away.
    run.coverage = Canvas::coverageOf(raw.get());
    run.surface = std::move(raw);
    return &textCache_.insert(key, std::move(run));
}

void Renderer::drawText(Canvas& canvas, const ui::Font& font, const std::string& text,
                        ui::Color color, ui::Rect box, const TextOptions& options) {
    if (text.empty() || color.a <= 0 || box.width() <= 0 || box.height() <= 0) {
        return;
    }
    TTF_Font* face = FontCache::shared().face(font);
    if (face == nullptr) {
        return;
    }
    // Only a single line in a mode other than word wrap stays unwrapped; 0 lines means no limit
    // and wraps.
    const bool wrap = options.numberOfLines != 1 || options.mode == ui::LineBreak::WordWrap;
    auto lines = TextLayout::lines(face, text, box.width(), wrap);
    if (lines.empty()) {
        return;
    }
    // At least 1, as the box height is divided by it below.
    const int lineHeight = std::max(1, TextLayout::lineHeight(face));
    std::size_t keep = lines.size();
    if (options.numberOfLines > 0) {
        keep = std::min(keep, static_cast<std::size_t>(options.numberOfLines));
    }
    if (options.centreVertically) {
        // Like the phone's labels: only the lines that fit the height are drawn.
        const auto fit = static_cast<std::size_t>(
            std::max(1.0f, std::floor((box.height() + 1) / static_cast<float>(lineHeight))));
        // One point of slack is allowed: a box 39 high with lines of 20 gives 40 / 20 and fits
        // two. One line is kept however low the box.
        keep = std::min(keep, fit);
    }
    const bool tail = options.mode == ui::LineBreak::TailTruncation;
    // Both limits are at least 1, so keep - 1 is a valid index, and lines[keep] exists inside this
    // branch. It has to be read before the resize drops it.
    if (keep < lines.size()) {
        if (tail) {
            // Joined with the next line the text overflows, so the ellipsis shows.
            TextLine& last = lines[keep - 1];
            last.text =
                TextLayout::truncateTail(face, last.text + " " + lines[keep].text, box.width());
            last.width = TextLayout::width(face, last.text);
        }
        lines.resize(keep);
    }
    if (tail) {
        // Catches lines that are too wide by themselves, such as a single unwrapped one.
        for (auto& line : lines) {
            if (static_cast<float>(line.width) > box.width()) {
                line.text = TextLayout::truncateTail(face, line.text, box.width());
                line.width = TextLayout::width(face, line.text);
            }
        }
    }

    const float blockHeight = static_cast<float>(lines.size()) * static_cast<float>(lineHeight);
    // A 20 high line in a 14 high box starts 3 above it, which is why the clip below may begin at
    // y instead of the box.
    float y = options.centreVertically ? box.y() + (box.height() - blockHeight) / 2
                                       : box.y() - options.scrollY;
    canvas.save();
    // Applied here because the cached runs carry no alpha of their own.
    canvas.state().alpha *= std::clamp(color.a, 0.0f, 1.0f);
    // Sideways the text keeps to its box; a line taller than a tight box
    // still shows whole, as on the phone.
    canvas.clipTo(options.centreVertically ? ui::Rect(box.x(), std::min(box.y(), y), box.width(),
                                                      std::max(box.height(), blockHeight))
                                           : box);
    for (const auto& line : lines) {
        // An empty line draws nothing but still moves y down by a line.
        if (!line.text.empty()) {
            if (const TextRun* run = textRun(face, line.text, color)) {
                SDL_Surface* s = run->surface.get();
                float x = box.x();
                const auto lw = static_cast<float>(s->w);
                if (options.alignment == ui::TextAlignment::Center) {
                    x = box.x() + (box.width() - lw) / 2;
                } else if (options.alignment == ui::TextAlignment::Right) {
                    x = box.maxX() - lw;
                }
                // Whole pixels keep glyphs crisp at scale 1.
                const ui::Rect place{std::round(x), std::round(y), lw, static_cast<float>(s->h)};
                // Coverage is tried first; the surface is drawn when the run has none or the
                // canvas turns it down.
                if (!run->coverage || !canvas.drawCoverage(*run->coverage, place)) {
                    canvas.drawSurface(s, nullptr, place);
                }
            }
        }
        y += static_cast<float>(lineHeight);
    }
    canvas.restore();
}

void Renderer::drawSpinner(Canvas& canvas, ui::Rect bounds, double phase, ui::Color color) {
    constexpr int kSpokes = 12;
    const float outer = std::min(bounds.width(), bounds.height()) / 2;
    // Also stops empty and negative bounds, whose radius would make no spoke.
    if (outer <= 1) {
        return;
    }
    const float inner = outer * 0.45f;
    const float half = std::max(1.0f, outer * 0.09f);
    const ui::Point c{bounds.midX(), bounds.midY()};
    // One whole phase is one turn: 0.25 and 1.25 both put the head at spoke 3. Negative phases
    // count as 0.
    const int head =
        static_cast<int>(std::floor(std::fmod(std::max(phase, 0.0), 1.0) * kSpokes)) % kSpokes;
    for (int i = 0; i < kSpokes; ++i) {
        // The head spoke is brightest, the ones behind it fade out.
        const int behind = (head - i + kSpokes) % kSpokes;
        ui::Color spoke = color;
        spoke.a = color.a * (1.0f - 0.75f * static_cast<float>(behind) / kSpokes);
        // The quarter turn taken off puts spoke 0 at the top; as y grows downwards, the spokes
        // follow clockwise.
        const double angle = 2.0 * std::numbers::pi * i / kSpokes - std::numbers::pi / 2;
        const auto cs = static_cast<float>(std::cos(angle)),
                   sn = static_cast<float>(std::sin(angle));
        // The end points are drawn in by the half width, so that the round caps end at the inner
        // and outer radius.
        canvas.fillCapsule({c.x + cs * (inner + half), c.y + sn * (inner + half)},
                           {c.x + cs * (outer - half), c.y + sn * (outer - half)}, half, spoke);
    }
}

} // namespace zarvo::platform::render
