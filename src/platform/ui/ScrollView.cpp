/*
 * Scrolls by moving the origin of the view's bounds; each move goes through applyOffset, which
 * then tells contentOffsetDidChange and the delegate. Moves from code are clamped and may be
 * animated by a timer, while drags and wheel input end in endUserScroll, which settles on a page
 * when paging is on. With scrolling off, a drag is handed to the enclosing scroll view until the
 * touch ends. Callbacks may let go of the view, so the methods that go on using it afterwards hold
 * a shared pointer first.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace zarvo::platform::ui {

namespace {

constexpr double kAnimationStep = 1.0 / 60.0;

float snapAxis(float offset, float page, float max) {
    if (page <= 0) {
        return offset;
    }
    // With pages of 100 and a limit of 250, an offset of 160 settles on 200 and one of 250 rounds
    // to 300 but is held at 250, so a partial last page can be rested on.
    return std::clamp(std::round(offset / page) * page, 0.0f, max);
}

// One page from the current one, towards the sign of the move.
float stepAxis(float offset, float page, float move, float max) {
    if (page <= 0 || move == 0) {
        return offset;
    }
    // The size of the move does not matter: from 160 with pages of 100 the current page is 2, so
    // the result is 300 or 100, within the limit.
    float current = std::round(offset / page);
    return std::clamp((current + (move > 0 ? 1.0f : -1.0f)) * page, 0.0f, max);
}

// The shared owner of a scroll view reached through a raw pointer.
std::shared_ptr<ScrollView> owning(const ScrollView* sv) {
    // Empty when no shared owner is left, which scrollFromWheel checks before using it.
    return std::static_pointer_cast<ScrollView>(
        std::const_pointer_cast<View>(sv->weak_from_this().lock()));
}

} // namespace

std::shared_ptr<ScrollView> ScrollView::make(Rect frame) {
    return std::shared_ptr<ScrollView>(new ScrollView(frame));
}

ScrollView::ScrollView() : ScrollView(Rect{}) {}

ScrollView::ScrollView(Rect frame) : View(frame) {
    setClipsToBounds(true);
}

ScrollView::~ScrollView() = default;

void ScrollView::setContentSize(Size size) {
    contentSize_ = {std::isfinite(size.width) ? std::max(0.0f, size.width) : 0.0f,
                    std::isfinite(size.height) ? std::max(0.0f, size.height) : 0.0f};
    // During a drag the next move clamps against the new size instead.
    if (!dragging_) {
        Point inside = clamped(contentOffset());
        if (!(inside == contentOffset())) {
            applyOffset(inside);
        }
    }
}

Point ScrollView::maxContentOffset() const {
    return {std::max(0.0f, contentSize_.width - frame().width()),
            std::max(0.0f, contentSize_.height - frame().height())};
}

Point ScrollView::clamped(Point p) const {
    Point max = maxContentOffset();
    float x = std::isfinite(p.x) ? p.x : 0.0f;
    float y = std::isfinite(p.y) ? p.y : 0.0f;
    return {std::clamp(x, 0.0f, max.x), std::clamp(y, 0.0f, max.y)};
}

Point ScrollView::pageSnapped(Point p) const {
    Point max = maxContentOffset();
    return {snapAxis(p.x, frame().width(), max.x), snapAxis(p.y, frame().height(), max.y)};
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    ViewPtr keep = weak_from_this().lock();
    updateContentSize();
    // Stopped before the comparison below, so asking for the present offset halts a running
    // animation where it is.
    stopAnimation();
    Point target = clamped(offset);
    if (target == contentOffset()) {
        return;
    }
    // The animation depends on timer ticks, so without a current run loop the move is made at
    // once.
    if (!animated || foundation::RunLoop::current() == nullptr) {
        applyOffset(target);
        return;
    }
    animating_ = true;
    animFrom_ = contentOffset();
    animTo_ = target;
    auto& loop = foundation::RunLoop::main();
    animStart_ = loop.now();
    // The callback holds a raw this, so the timer is given the view's lifetime.
    animTimer_ = loop.scheduleTimer(lifetime(), kAnimationStep, true, [this] { animationStep(); });
}

void ScrollView::animationStep() {
    ViewPtr keep = weak_from_this().lock();
    double t = (foundation::RunLoop::main().now() - animStart_) / kAnimationDuration;
    // The small slack lets a tick that falls a rounding error short of the end count as the end.
    if (t >= 1.0 - 1e-9) {
        // Stopped before any callback runs, so a new animation started from didScroll is left
        // alone.
        stopAnimation();
        applyOffset(animTo_);
        if (auto* d = delegate()) {
            d->didEndScrollingAnimation(*this);
        }
        return;
    }
    // Ease in and out.
    auto s = static_cast<float>(t * t * (3.0 - 2.0 * t));
    // The eased share s is 0.156 at a quarter of the time and 0.5 at half, so a move from 0 to 200
    // has covered about 31 points after the first quarter.
    applyOffset(
        {animFrom_.x + (animTo_.x - animFrom_.x) * s, animFrom_.y + (animTo_.y - animFrom_.y) * s});
}

// An animation cut short here sends no didEndScrollingAnimation; that comes only from the last
// step.
void ScrollView::stopAnimation() {
    if (animating_) {
        animating_ = false;
        animTimer_.invalidate();
    }
}

void ScrollView::applyOffset(Point p) {
    if (p == contentOffset()) {
        return;
    }
    setBoundsOrigin(p);
    contentOffsetDidChange();
    if (auto* d = delegate()) {
        d->didScroll(*this);
    }
}

void ScrollView::scrollRectToVisible(Rect rect, bool animated) {
    updateContentSize();
    Rect visible = bounds();
    // Moves as little as possible along one axis. With 100 to 300 visible, a rect from 350 to 400
    // gives 400 - 200 = 200, and one starting at 50 gives 50. A rect at least as long as the view
    // is shown from its start.
    auto axis = [](float lo, float hi, float start, float length) {
        if (hi - lo >= length || lo < start) {
            return lo;
        }
        if (hi > start + length) {
            return hi - length;
        }
        return start;
    };
    Point target{axis(rect.x(), rect.maxX(), visible.x(), visible.width()),
                 axis(rect.y(), rect.maxY(), visible.y(), visible.height())};
    setContentOffset(target, animated);
}

void ScrollView::setDelegate(ScrollViewDelegate* delegate, const foundation::Lifetime& owner) {
    delegate_.set(delegate, owner);
}

void ScrollView::clearDelegate() {
    delegate_.clear();
}

ScrollViewDelegate* ScrollView::delegate() const {
    return delegate_.get();
}

bool ScrollView::userScroll(float dx, float dy) {
    if (!scrollEnabled_) {
        return false;
    }
    ViewPtr keep = weak_from_this().lock();
    updateContentSize();
    stopAnimation();
    dragging_ = true;
    dragWillBegin();
    if (auto* d = delegate()) {
        d->willBeginDragging(*this);
    }
    // Read after willBeginDragging, since the delegate may have moved the offset there.
    Point o = contentOffset();
    applyOffset(clamped({o.x + dx, o.y + dy}));
    endUserScroll();
    return true;
}

bool ScrollView::wheelScroll(Point delta) {
    updateContentSize();
    if (!paging_) {
        return userScroll(delta.x, delta.y);
    }
    if (!scrollEnabled_) {
        return false;
    }
    Point o = contentOffset();
    Point max = maxContentOffset();
    // With paging, a wheel event turns one page per axis however large its delta; the distance to
    // that page is then passed on as an ordinary user scroll.
    Point target{stepAxis(o.x, frame().width(), delta.x, max.x),
                 stepAxis(o.y, frame().height(), delta.y, max.y)};
    return userScroll(target.x - o.x, target.y - o.y);
}

void ScrollView::endUserScroll() {
    // Cleared before the snap, so callbacks see the drag as over and a content size they set is
    // clamped at once.
    dragging_ = false;
    if (paging_) {
        applyOffset(pageSnapped(contentOffset()));
    }
    if (auto* d = delegate()) {
        d->didEndDecelerating(*this);
    }
}

bool ScrollView::scrollFromWheel(const ViewPtr& view, Point delta) {
    for (const View* v = view.get(); v; v = v->superview().get()) {
        auto* sv = dynamic_cast<const ScrollView*>(v);
        if (!sv || !sv->scrollEnabled_) {
            continue;
        }
        Point max = sv->maxContentOffset();
        Point d = delta;
        // A plain wheel over a sideways-only view scrolls it sideways.
        if (max.y <= 0 && max.x > 0 && d.x == 0) {
            d = {d.y, 0};
        }
        // Only the scrollable range counts, not the position: a view already at its end still
        // takes the wheel instead of passing it outwards.
        if ((d.x != 0 && max.x > 0) || (d.y != 0 && max.y > 0)) {
            auto target = owning(sv);
            return target && target->wheelScroll(d);
        }
    }
    return false;
}

std::shared_ptr<ScrollView> ScrollView::enclosing(const View* view) {
    // The search includes the view itself, so a caller looking for an outer scroll view starts
    // from its superview.
    for (const View* v = view; v; v = v->superview().get()) {
        if (auto* sv = dynamic_cast<const ScrollView*>(v)) {
            return owning(sv);
        }
    }
    return nullptr;
}

ViewPtr ScrollView::hitTest(Point p) {
    auto hit = View::hitTest(p);
    // A drag that starts on a view that does not act on touches is ours.
    if (hit && hit.get() != this && !hit->handlesTouches()) {
        return weak_from_this().lock();
    }
    return hit;
}

void ScrollView::touchBegan(Point p) {
    updateContentSize();
    tracking_ = true;
    dragging_ = false;
    dragForward_.reset();
    touchStartLocal_ = p;
    // Drag distance is measured in window coordinates, because scrolling shifts this view's own
    // coordinates under a still finger.
    touchStartWindow_ = convertPoint(p, nullptr);
    dragStartOffset_ = contentOffset();
}

void ScrollView::touchMoved(Point p) {
    if (!tracking_) {
        return;
    }
    if (auto outer = dragForward_.lock()) {
        outer->touchMoved(convertPoint(p, outer.get()));
        return;
    }
    Point w = convertPoint(p, nullptr);
    Point d{w.x - touchStartWindow_.x, w.y - touchStartWindow_.y};
    if (!dragging_) {
        if (std::fabs(d.x) <= kDragSlop && std::fabs(d.y) <= kDragSlop) {
            return;
        }
        ViewPtr keep = weak_from_this().lock();
        dragWillBegin();
        if (!scrollEnabled_) {
            // Scrolling is off here: the scroll view around this one takes the drag.
            auto outer = superview() ? enclosing(superview().get()) : nullptr;
            if (outer) {
                dragForward_ = outer;
                // The outer view gets the touch from its original start, so it measures the whole
                // distance and not just the part after the hand-over.
                outer->touchBegan(convertPoint(touchStartLocal_, outer.get()));
                outer->touchMoved(convertPoint(p, outer.get()));
            } else {
                // No view can take the drag, so later moves are ignored.
                tracking_ = false;
            }
            return;
        }
        stopAnimation();
        dragging_ = true;
        if (auto* del = delegate()) {
            del->willBeginDragging(*this);
        }
    }
    // Counted from the offset at touch down, not step by step: from 100, a finger 30 to the left
    // gives 130.
    applyOffset(clamped({dragStartOffset_.x - d.x, dragStartOffset_.y - d.y}));
}

void ScrollView::touchEnded(Point p) {
    if (!tracking_) {
        return;
    }
    ViewPtr keep = weak_from_this().lock();
    // The last position may itself pass the slop and begin or forward a drag, so a tap is decided
    // only afterwards.
    touchMoved(p);
    tracking_ = false;
    if (auto outer = dragForward_.lock()) {
        dragForward_.reset();
        outer->touchEnded(convertPoint(p, outer.get()));
        return;
    }
    if (dragging_) {
        endUserScroll();
    } else {
        tapped(p);
    }
}

void ScrollView::touchCancelled() {
    if (!tracking_) {
        return;
    }
    ViewPtr keep = weak_from_this().lock();
    tracking_ = false;
    if (auto outer = dragForward_.lock()) {
        dragForward_.reset();
        outer->touchCancelled();
        return;
    }
    // A cancelled drag still settles and reports its end, but a cancelled touch never counts as a
    // tap.
    if (dragging_) {
        endUserScroll();
    }
}

} // namespace zarvo::platform::ui
