#include "platform/ui/View.h"

#include "platform/ui/LayoutQueue.h"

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
    Point fromCentre{p.x - o.x - f.width() / 2, p.y - o.y - f.height() / 2};
    Point moved = v.transform().apply(fromCentre);
    return {f.midX() + moved.x, f.midY() + moved.y};
}

// The inverse of toSuperview; empty when the transform flattens the view.
std::optional<Point> fromSuperview(const View& v, Point q) {
    Rect f = v.frame();
    AffineTransform t = v.transform();
    float det = t.a * t.d - t.b * t.c;
    if (std::fabs(det) < 1e-9f) {
        return std::nullopt;
    }
    float x = q.x - f.midX() - t.tx;
    float y = q.y - f.midY() - t.ty;
    Point local{(t.d * x - t.c * y) / det, (-t.b * x + t.a * y) / det};
    Point o = v.boundsOrigin();
    return Point{local.x + f.width() / 2 + o.x, local.y + f.height() / 2 + o.y};
}

Point toWindow(const View* v, Point p) {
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
        return total > 0 ? delta * part / total : delta / static_cast<float>(count);
    };
    float d1 = flex1 ? share(margin1) : 0;
    float ds = flexSize ? share(size) : 0;
    float d2 = flex2 ? share(margin2) : 0;
    margin1 += d1;
    size = std::max(0.0f, size + ds);
    margin2 += d2;
}

} // namespace

std::shared_ptr<View> View::make(Rect frame) {
    return std::shared_ptr<View>(new View(frame));
}

View::View() = default;

View::View(Rect frame) : frame_(frame) {}

View::~View() = default;

void View::setFrame(Rect f) {
    Size old = frame_.size;
    frame_ = f;
    if (!(old == f.size)) {
        frameSizeChanged(old);
    }
}

void View::setBounds(Rect b) {
    Point c = center();
    setFrame(Rect(c.x - b.width() / 2, c.y - b.height() / 2, b.width(), b.height()));
}

void View::setCenter(Point c) {
    frame_.origin = {c.x - frame_.width() / 2, c.y - frame_.height() / 2};
}

Point View::convertPoint(Point p, const View* to) const {
    Point inWindow = toWindow(this, p);
    if (!to) {
        return inWindow;
    }
    return fromWindow(to, inWindow).value_or(Point{});
}

Rect View::convertRect(Rect r, const View* to) const {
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
    ViewPtr keep = v;
    bool sameParent = v->superview().get() == this;
    if (sameParent) {
        // Moving within the same superview: the index is the final position.
        auto it = std::find(subviews_.begin(), subviews_.end(), v);
        if (it != subviews_.end()) {
            subviews_.erase(it);
        }
    } else {
        v->detachFromSuperview();
    }
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    if (!sameParent) {
        keep->superview_ = weak_from_this();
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
        addSubview(v);
        return;
    }
    // Out of the list first, so the sibling's index is the one after the move.
    // The copy keeps v alive even when the caller passed an entry of the list.
    ViewPtr keep = v;
    if (keep->superview().get() == this) {
        std::erase(subviews_, keep);
    }
    auto it = std::find_if(subviews_.begin(), subviews_.end(),
                           [sibling](const ViewPtr& s) { return s.get() == sibling; });
    auto index = it == subviews_.end()
                     ? subviews_.size()
                     : static_cast<std::size_t>(it - subviews_.begin()) + (above ? 1 : 0);
    insertSubviewAt(keep, index);
}

void View::bringSubviewToFront(const View* v) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(),
                           [v](const ViewPtr& s) { return s.get() == v; });
    if (it != subviews_.end()) {
        ViewPtr keep = *it;
        subviews_.erase(it);
        subviews_.push_back(keep);
    }
}

void View::sendSubviewToBack(const View* v) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(),
                           [v](const ViewPtr& s) { return s.get() == v; });
    if (it != subviews_.end()) {
        ViewPtr keep = *it;
        subviews_.erase(it);
        subviews_.insert(subviews_.begin(), keep);
    }
}

void View::removeFromSuperview() {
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
    return root->windowOverride_;
}

void View::notifyWindowChange() {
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
            if (m == Autoresizing::None) {
                continue;
            }
            Rect f = sub->frame_;
            float left = f.x(), width = f.width(), right = oldSize.width - f.maxX();
            float top = f.y(), height = f.height(), bottom = oldSize.height - f.maxY();
            distribute(dw, left, width, right, m & Autoresizing::FlexibleLeftMargin,
                       m & Autoresizing::FlexibleWidth, m & Autoresizing::FlexibleRightMargin);
            distribute(dh, top, height, bottom, m & Autoresizing::FlexibleTopMargin,
                       m & Autoresizing::FlexibleHeight, m & Autoresizing::FlexibleBottomMargin);
            sub->setFrame(Rect(left, top, width, height));
        }
    }
    setNeedsLayout();
}

void View::setNeedsLayout() {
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
        needsLayout_ = false;
        layoutQueued_ = false;
        layoutSubviews();
    }
    auto subs = subviews_;
    for (auto& sub : subs) {
        sub->layoutIfNeeded();
    }
}

void View::sizeToFit() {
    Size s = sizeThatFits(frame_.size);
    setFrame(Rect(frame_.x(), frame_.y(), s.width, s.height));
}

bool View::isVisibleForTouches() const {
    return !hidden_ && alpha_ >= 0.01f && interaction_;
}

std::shared_ptr<View> View::hitTest(Point p) {
    if (!isVisibleForTouches() || !bounds().contains(p)) {
        return nullptr;
    }
    // Front to back; copy since a subclass may change the tree while testing.
    auto subs = subviews_;
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        if (auto local = fromSuperview(**it, p)) {
            if (auto hit = (*it)->hitTest(*local)) {
                return hit;
            }
        }
    }
    return weak_from_this().lock();
}

} // namespace zarvo::platform::ui
