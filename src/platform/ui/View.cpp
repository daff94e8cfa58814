/*
 * Keeps the view tree and the geometry that drawing, layout and touches rely on. Points are
 * converted by climbing to the root and coming down again, using the frames and transforms as set,
 * while damage areas use the presentation values from Animation. A change to a view marks the area
 * it covers in its window. A size change resizes the subviews by their masks and queues layout,
 * which later runs from parent to child. Parents own their subviews and children point back
 * weakly, so methods that may drop the last reference, or call hooks, hold a copy first.
 */
#include "platform/ui/View.h"

#include "platform/ui/Animation.h"
#include "platform/ui/LayoutQueue.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zarvo::platform::ui {

namespace {

// A point of the view's own coordinates in its superview's; the bounds'
// origin comes off first, the transform applies about the centre.
Point toSuperview(const View& v, Point p) {
    Rect f = v.frame();
    Point o = v.boundsOrigin();
    // With frame (10, 20, 100, 50) and a scale of 2, the point (0, 0) is (-50, -25) from the
    // centre, becomes (-100, -50), and lands at (60 - 100, 45 - 50) = (-40, -5).
    Point fromCentre{p.x - o.x - f.width() / 2, p.y - o.y - f.height() / 2};
    Point moved = v.transform().apply(fromCentre);
    return {f.midX() + moved.x, f.midY() + moved.y};
}

// The inverse of toSuperview; empty when the transform flattens the view.
std::optional<Point> fromSuperview(const View& v, Point q) {
    Rect f = v.frame();
    AffineTransform t = v.transform();
    float det = t.a * t.d - t.b * t.c;
    // A scale of 0, for example, puts many points on one place, so there is no way back and the
    // division below would fail.
    if (std::fabs(det) < 1e-9f) {
        return std::nullopt;
    }
    // Undoes the steps in reverse order: the shift comes off first, then the matrix is inverted,
    // then the centre and bounds origin go back on.
    float x = q.x - f.midX() - t.tx;
    float y = q.y - f.midY() - t.ty;
    Point local{(t.d * x - t.c * y) / det, (-t.b * x + t.a * y) / det};
    Point o = v.boundsOrigin();
    return Point{local.x + f.width() / 2 + o.x, local.y + f.height() / 2 + o.y};
}

Point toWindow(const View* v, Point p) {
    // The root's own frame and transform are applied too; fromWindow undoes them in the same way.
    for (; v; v = v->superview().get()) {
        p = toSuperview(*v, p);
    }
    return p;
}

std::optional<Point> fromWindow(const View* v, Point p) {
    std::vector<const View*> chain;
    for (auto cur = v->superview(); cur; cur = cur->superview()) {
        chain.push_back(cur.get());
    }
    // The chain was collected going up, but the conversion has to start at the root, hence the
    // reverse walk.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        auto local = fromSuperview(**it, p);
        if (!local) {
            return std::nullopt;
        }
        p = *local;
    }
    return fromSuperview(*v, p);
}

// Shares a size change among the flexible parts in proportion to their sizes.
void distribute(float delta, float& margin1, float& size, float& margin2, bool flex1, bool flexSize,
                bool flex2) {
    int count = int{flex1} + int{flexSize} + int{flex2};
    if (count == 0 || delta == 0) {
        return;
    }
    float total = (flex1 ? margin1 : 0) + (flexSize ? size : 0) + (flex2 ? margin2 : 0);
    auto share = [&](float part) {
        // With delta 50, a flexible margin of 20 and a flexible size of 60, the shares are 12.5
        // and 37.5. If the flexible parts add up to nothing, there is no proportion to use and
        // each gets an equal part.
        return total > 0 ? delta * part / total : delta / static_cast<float>(count);
    };
    float d1 = flex1 ? share(margin1) : 0;
    float ds = flexSize ? share(size) : 0;
    float d2 = flex2 ? share(margin2) : 0;
    margin1 += d1;
    // Only the size stops at 0; a margin may go negative when the superview shrinks a lot.
    size = std::max(0.0f, size + ds);
    margin2 += d2;
}

// Where the renderer puts a view's own coordinates in its superview's bounds
// coordinates: a scale about the centre plus a shift, as drawn now.
struct Placement {
    // A coordinate c of the view lands at x + a * c across and y + d * c down, so rotation and
    // skew are not represented.
    float x = 0, y = 0, a = 1, d = 1;
};

std::optional<Placement> placementOf(const View& v) {
    const Rect f = Animation::presentationFrame(v);
    // A frame that is not finite has no usable place, and the callers treat the view as covering
    // nothing.
    if (!std::isfinite(f.x()) || !std::isfinite(f.y()) || !std::isfinite(f.width()) ||
        !std::isfinite(f.height())) {
        return std::nullopt;
    }
    const AffineTransform t = Animation::presentationTransform(v);
    const auto finiteOr = [](float value, float fallback) {
        return std::isfinite(value) ? value : fallback;
    };
    Placement p;
    p.a = finiteOr(t.a, 1);
    p.d = finiteOr(t.d, 1);
    // The scale is about the centre, so the near edge moves: frame x 10, width 100 and scale 2
    // give 60 - 100 = -40.
    p.x = f.midX() - p.a * f.width() / 2 + finiteOr(t.tx, 0);
    p.y = f.midY() - p.d * f.height() / 2 + finiteOr(t.ty, 0);
    return p;
}

bool isEmpty(const Rect& r) {
    // Written as a negated test so that a NaN size also counts as empty.
    return !(r.width() > 0) || !(r.height() > 0);
}

Rect unite(const Rect& a, const Rect& b) {
    // An empty rectangle is left out; otherwise its position would stretch the union.
    if (isEmpty(a)) {
        return b;
    }
    if (isEmpty(b)) {
        return a;
    }
    const float x0 = std::min(a.x(), b.x()), y0 = std::min(a.y(), b.y());
    return Rect(x0, y0, std::max(a.maxX(), b.maxX()) - x0, std::max(a.maxY(), b.maxY()) - y0);
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x(), b.x()), y0 = std::max(a.y(), b.y());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    // Rectangles that merely touch share no area and give an empty result.
    return x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

// A rectangle of a view's own coordinates in its superview's, before the
// superview's bounds origin comes off.
Rect placed(const Placement& p, const Rect& r) {
    const float x0 = p.x + p.a * r.x(), x1 = p.x + p.a * r.maxX();
    const float y0 = p.y + p.d * r.y(), y1 = p.y + p.d * r.maxY();
    // A negative scale swaps the edges: at x 100 with scale -1, the span 0 to 30 maps to 100 and
    // 70, which gives x 70 and width 30.
    return Rect(std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0));
}

// What the view and its visible subviews paint, in the view's own coordinates.
Rect paintedExtent(const View& v) {
    const Rect own = v.drawnArea();
    const Rect bounds(0, 0, Animation::presentationFrame(v).width(),
                      Animation::presentationFrame(v).height());
    if (v.clipsToBounds()) {
        return intersection(own, bounds);
    }
    Rect area = own;
    const Point origin = v.boundsOrigin();
    for (const auto& sub : v.subviews()) {
        if (!sub || sub->hidden()) {
            continue;
        }
        if (auto p = placementOf(*sub)) {
            Rect e = placed(*p, paintedExtent(*sub));
            // Subviews are placed in coordinates that include the bounds origin: with an origin of
            // y 30, an extent at y 50 is painted at y 20.
            area = unite(area, Rect(e.x() - origin.x, e.y() - origin.y, e.width(), e.height()));
        }
    }
    return area;
}
} // namespace

std::shared_ptr<View> View::make(Rect frame) {
    return std::shared_ptr<View>(new View(frame));
}

View::View() = default;

View::View(Rect frame) : frame_(frame) {}

View::~View() = default;

void View::setFrame(Rect f) {
    if (f == frame_) {
        return;
    }
    Size old = frame_.size;
    // Marked before and after the change, because the old place has to be repainted as well as the
    // new one.
    setNeedsDisplay();
    frame_ = f;
    setNeedsDisplay();
    // A plain move does not disturb the subviews or the layout.
    if (!(old == f.size)) {
        frameSizeChanged(old);
    }
}

void View::setTransform(AffineTransform t) {
    if (!(t == transform_)) {
        setNeedsDisplay();
        transform_ = t;
        setNeedsDisplay();
    }
}

void View::setBoundsOrigin(Point origin) {
    if (!(origin == boundsOrigin_)) {
        setNeedsDisplay();
        boundsOrigin_ = origin;
        setNeedsDisplay();
    }
}

void View::setHidden(bool h) {
    if (h != hidden_) {
        // One mark is enough, as the view stays where it is and areaInWindow does not look at the
        // view's own hidden flag.
        hidden_ = h;
        setNeedsDisplay();
    }
}

void View::setAlpha(float a) {
    if (!(a == alpha_)) {
        alpha_ = a;
        setNeedsDisplay();
    }
}

void View::setBackgroundColor(Color c) {
    if (!(c == background_)) {
        background_ = c;
        setNeedsDisplay();
    }
}

void View::setContentMode(ContentMode m) {
    if (m != contentMode_) {
        contentMode_ = m;
        setNeedsDisplay();
    }
}

void View::setClipsToBounds(bool c) {
    if (c != clips_) {
        // Unclipped it may paint more, so the wider of the two areas.
        clips_ = false;
        setNeedsDisplay();
        clips_ = c;
    }
}

Rect View::areaInWindow() const {
    if (!placementOf(*this)) {
        return {};
    }
    Rect area = placed(*placementOf(*this), paintedExtent(*this));
    // Each step up takes off the superview's bounds origin, then clips, then places the result one
    // level higher. The clip has to come before the placement because it is measured in the
    // superview's own, unscaled coordinates. The climb stops early once nothing is left.
    for (auto up = superview(); up && !isEmpty(area); up = up->superview()) {
        const Point origin = up->boundsOrigin();
        area = Rect(area.x() - origin.x, area.y() - origin.y, area.width(), area.height());
        const auto p = placementOf(*up);
        if (!p) {
            return {};
        }
        if (up->clipsToBounds()) {
            const Rect f = Animation::presentationFrame(*up);
            area = intersection(area, Rect(0, 0, f.width(), f.height()));
        }
        area = placed(*p, area);
    }
    return area;
}

// What the view's clipping ancestors leave it of the window: no more of it can show.
Rect View::ancestorsClipInWindow() const {
    // Starts from an area far larger than a window, so without clipping ancestors the result
    // limits nothing.
    constexpr float kFar = 1.0e9f;
    Rect area(-kFar, -kFar, 2 * kFar, 2 * kFar);
    for (auto up = superview(); up; up = up->superview()) {
        const Point origin = up->boundsOrigin();
        area = Rect(area.x() - origin.x, area.y() - origin.y, area.width(), area.height());
        const auto p = placementOf(*up);
        if (!p) {
            return {};
        }
        if (up->clipsToBounds()) {
            const Rect f = Animation::presentationFrame(*up);
            area = intersection(area, Rect(0, 0, f.width(), f.height()));
        }
        area = placed(*p, area);
    }
    return area;
}

void View::setNeedsDisplay() {
    // A view outside a window has nothing to mark, so setters may be called before it joins a
    // tree.
    Window* w = window();
    // Inside an area already marked (a scrolled table's), its cells need no
    // measuring.
    if (w == nullptr || !w->tracksDamage() || w->isDamaged(ancestorsClipInWindow())) {
        return;
    }
    w->addDamage(areaInWindow());
}

void View::setBounds(Rect b) {
    // Resizes about the centre and uses only the size of `b`: a 100 by 100 frame at (0, 0) given
    // 50 by 50 becomes (25, 25, 50, 50).
    Point c = center();
    setFrame(Rect(c.x - b.width() / 2, c.y - b.height() / 2, b.width(), b.height()));
}

void View::setCenter(Point c) {
    setFrame(
        Rect(c.x - frame_.width() / 2, c.y - frame_.height() / 2, frame_.width(), frame_.height()));
}

Point View::convertPoint(Point p, const View* to) const {
    // Goes through the root, so both views need the same root for a meaningful result. A null `to`
    // asks for window coordinates, and a target flattened by a transform gives (0, 0).
    Point inWindow = toWindow(this, p);
    if (!to) {
        return inWindow;
    }
    return fromWindow(to, inWindow).value_or(Point{});
}

Rect View::convertRect(Rect r, const View* to) const {
    // All four corners are converted because a rotation can make any of them the outermost. The
    // result is the box around them: a 10 by 10 square turned by 45 degrees comes out about 14.1
    // wide.
    Point corners[] = {{r.x(), r.y()}, {r.maxX(), r.y()}, {r.x(), r.maxY()}, {r.maxX(), r.maxY()}};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        Point q = convertPoint(corners[i], to);
        if (i == 0) {
            minX = maxX = q.x;
            minY = maxY = q.y;
        } else {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

std::shared_ptr<View> View::viewWithTag(int tag) {
    // Searches depth first, the view before its subviews, and returns the first match. A view
    // without a shared owner cannot return itself, so the search goes on below it.
    if (tag_ == tag) {
        if (auto self = weak_from_this().lock()) {
            return self;
        }
    }
    for (auto& sub : subviews_) {
        if (auto found = sub->viewWithTag(tag)) {
            return found;
        }
    }
    return nullptr;
}

void View::detachFromSuperview() {
    if (auto parent = superview_.lock()) {
        // Must come before the erase and the reset, since the area is found by climbing through
        // the superview. No hooks run here: callers send them once the move is complete.
        setNeedsDisplay();
        auto& list = parent->subviews_;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const ViewPtr& v) { return v.get() == this; }),
                   list.end());
    }
    superview_.reset();
}

void View::addSubview(const std::shared_ptr<View>& v) {
    insertSubviewAt(v, subviews_.size());
}

void View::insertSubviewAt(const std::shared_ptr<View>& v, std::size_t index) {
    // A view cannot hold itself or one of its ancestors.
    if (!v || isDescendantOf(v.get())) {
        return;
    }
    // `v` may refer to an entry of subviews_, which the erase below would change or destroy.
    ViewPtr keep = v;
    bool sameParent = v->superview().get() == this;
    if (sameParent) {
        // Moving within the same superview: the index is the final position.
        auto it = std::find(subviews_.begin(), subviews_.end(), v);
        if (it != subviews_.end()) {
            // Moving A to index 2 in [A, B, C] leaves [B, C] and then gives [B, C, A].
            subviews_.erase(it);
        }
    } else {
        v->detachFromSuperview();
    }
    // An index past the end means the front of the list's drawing order, as after addSubview.
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    if (!sameParent) {
        keep->superview_ = weak_from_this();
    }
    // Needs the superview link set above to reach the window and measure the area.
    keep->setNeedsDisplay();
    if (!sameParent) {
        // The hooks come last, when the tree is consistent, and only for a new superview;
        // reordering sends none.
        keep->didMoveToSuperview();
        keep->notifyWindowChange();
    }
}

void View::insertSubviewBelow(const std::shared_ptr<View>& v, const View* sibling) {
    insertSubviewNextTo(v, sibling, false);
}

void View::insertSubviewAbove(const std::shared_ptr<View>& v, const View* sibling) {
    insertSubviewNextTo(v, sibling, true);
}

void View::insertSubviewNextTo(const std::shared_ptr<View>& v, const View* sibling, bool above) {
    if (!v || !sibling || v.get() == sibling) {
        // Without a usable sibling the view goes on top; addSubview ignores a null `v`.
        addSubview(v);
        return;
    }
    // Out of the list first, so the sibling's index is the one after the move.
    // The copy keeps v alive even when the caller passed an entry of the list.
    ViewPtr keep = v;
    if (keep->superview().get() == this) {
        // The superview link stays set, so insertSubviewAt still sees a move within the same
        // parent and sends no hooks.
        std::erase(subviews_, keep);
    }
    auto it = std::find_if(subviews_.begin(), subviews_.end(),
                           [sibling](const ViewPtr& s) { return s.get() == sibling; });
    // To put A above B in [A, B, C], the list is [B, C] by now, B is at 0, and index 1 gives [B,
    // A, C]. A sibling that is not in this view puts `v` on top.
    auto index = it == subviews_.end()
                     ? subviews_.size()
                     : static_cast<std::size_t>(it - subviews_.begin()) + (above ? 1 : 0);
    insertSubviewAt(keep, index);
}

void View::bringSubviewToFront(const View* v) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(),
                           [v](const ViewPtr& s) { return s.get() == v; });
    if (it != subviews_.end()) {
        // The last entry is frontmost. The copy keeps the view alive between the erase and the
        // insertion.
        ViewPtr keep = *it;
        subviews_.erase(it);
        subviews_.push_back(keep);
        keep->setNeedsDisplay();
    }
}

void View::sendSubviewToBack(const View* v) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(),
                           [v](const ViewPtr& s) { return s.get() == v; });
    if (it != subviews_.end()) {
        ViewPtr keep = *it;
        subviews_.erase(it);
        subviews_.insert(subviews_.begin(), keep);
        keep->setNeedsDisplay();
    }
}

void View::removeFromSuperview() {
    // Without a living superview there is nothing to leave, and no hooks are sent.
    if (superview_.expired()) {
        superview_.reset();
        return;
    }
    // The superview may hold the last reference.
    ViewPtr keep = weak_from_this().lock();
    detachFromSuperview();
    didMoveToSuperview();
    notifyWindowChange();
}

bool View::isDescendantOf(const View* ancestor) const {
    if (!ancestor) {
        return false;
    }
    // A view counts as its own descendant, which is how insertSubviewAt refuses to add a view to
    // itself.
    if (this == ancestor) {
        return true;
    }
    for (auto cur = superview(); cur; cur = cur->superview()) {
        if (cur.get() == ancestor) {
            return true;
        }
    }
    return false;
}

Window* View::window() const {
    const View* root = this;
    std::shared_ptr<View> up = superview();
    while (up) {
        root = up.get();
        up = up->superview();
    }
    // Only the root's value counts; one set on a view further down is ignored while it has a
    // superview.
    return root->windowOverride_;
}

void View::notifyWindowChange() {
    // The view hears of the change before its subviews do.
    didMoveToWindow();
    // Copy: a hook may rearrange the subviews.
    auto subs = subviews_;
    for (auto& sub : subs) {
        sub->notifyWindowChange();
    }
}

void View::frameSizeChanged(Size oldSize) {
    if (autoresizesSubviews_) {
        float dw = frame_.width() - oldSize.width;
        float dh = frame_.height() - oldSize.height;
        for (auto& sub : subviews_) {
            unsigned m = sub->autoresizing_;
            // Without a mask the subview keeps its frame, and so its distance from the top left.
            if (m == Autoresizing::None) {
                continue;
            }
            Rect f = sub->frame_;
            // The far margins are measured against the old size. If the superview grows from 100
            // to 150, a subview from 10 to 90 has a right margin of 10; with only its width
            // flexible it becomes 130 wide and the margin stays 10.
            float left = f.x(), width = f.width(), right = oldSize.width - f.maxX();
            float top = f.y(), height = f.height(), bottom = oldSize.height - f.maxY();
            distribute(dw, left, width, right, m & Autoresizing::FlexibleLeftMargin,
                       m & Autoresizing::FlexibleWidth, m & Autoresizing::FlexibleRightMargin);
            distribute(dh, top, height, bottom, m & Autoresizing::FlexibleTopMargin,
                       m & Autoresizing::FlexibleHeight, m & Autoresizing::FlexibleBottomMargin);
            // A changed size leads to frameSizeChanged on the subview, so the resize carries on
            // down the tree.
            sub->setFrame(Rect(left, top, width, height));
        }
    }
    setNeedsLayout();
}

void View::setNeedsLayout() {
    // Both flags are needed: a view marked before it had a shared owner is not in the queue, and a
    // later call must still add it.
    if (needsLayout_ && layoutQueued_) {
        return;
    }
    needsLayout_ = true;
    auto self = weak_from_this();
    if (!self.expired()) {
        layoutQueued_ = true;
        LayoutQueue::shared().add(std::move(self));
    }
}

void View::layoutIfNeeded() {
    ViewPtr keep = weak_from_this().lock();
    if (needsLayout_) {
        // Cleared before layoutSubviews, so a request made during layout queues a new pass instead
        // of being lost.
        needsLayout_ = false;
        layoutQueued_ = false;
        layoutSubviews();
    }
    // Subviews follow, so they lay out with the frames just given to them. The copy allows layout
    // code to change the list.
    auto subs = subviews_;
    for (auto& sub : subs) {
        sub->layoutIfNeeded();
    }
}

void View::sizeToFit() {
    Size s = sizeThatFits(frame_.size);
    // The origin stays, so the view grows or shrinks to the right and down.
    setFrame(Rect(frame_.x(), frame_.y(), s.width, s.height));
}

bool View::isVisibleForTouches() const {
    // A view that fails this test also blocks touches to its subviews, because hitTest stops
    // there.
    return !hidden_ && alpha_ >= 0.01f && interaction_;
}

std::shared_ptr<View> View::hitTest(Point p) {
    // `p` is in this view's own coordinates. A subview that sticks out cannot be hit outside these
    // bounds, even when it is drawn there.
    if (!isVisibleForTouches() || !bounds().contains(p)) {
        return nullptr;
    }
    // Front to back; copy since a subclass may change the tree while testing.
    auto subs = subviews_;
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        // A subview flattened by its transform has no matching point and is passed over.
        if (auto local = fromSuperview(**it, p)) {
            if (auto hit = (*it)->hitTest(*local)) {
                return hit;
            }
        }
    }
    // No subview took the point, so the hit is this view itself; without a shared owner the result
    // is null.
    return weak_from_this().lock();
}

} // namespace zarvo::platform::ui
