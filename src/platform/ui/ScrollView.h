#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/DelegateRef.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/View.h"

#include <memory>

namespace zarvo::platform::ui {

// A view whose content (its subviews) moves under its bounds: the content
// offset is the bounds' origin. The offset stays within the content. A person
// scrolls by dragging anywhere on it (plain views, labels and images inside
// pass the touch up; controls keep theirs) or with the desktop wheel.
class ScrollView : public View {
public:
    static constexpr double kAnimationDuration = 0.3;
    // Movement before a touch becomes a drag.
    static constexpr float kDragSlop = 4;

    static std::shared_ptr<ScrollView> make(Rect frame = {});
    ~ScrollView() override;
    const char* className() const override { return "ScrollView"; }
    bool handlesTouches() const override { return true; }

    Size contentSize() const { return contentSize_; }
    // An offset beyond the new content comes back inside it.
    void setContentSize(Size size);
    Point contentOffset() const { return boundsOrigin(); }
    // Clamped to the content; animated ones move over 0.3 s on the Clock.
    void setContentOffset(Point offset, bool animated = false);
    // The largest offset the content allows (zero along an axis that fits).
    Point maxContentOffset() const;
    // The least move that shows the rectangle (content coordinates).
    void scrollRectToVisible(Rect rect, bool animated);

    bool pagingEnabled() const { return paging_; }
    void setPagingEnabled(bool on) { paging_ = on; }
    bool scrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool on) { scrollEnabled_ = on; }
    // Accepted for the screens; nothing is drawn for them.
    bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
    void setShowsHorizontalScrollIndicator(bool on) { showsHorizontal_ = on; }
    bool showsVerticalScrollIndicator() const { return showsVertical_; }
    void setShowsVerticalScrollIndicator(bool on) { showsVertical_ = on; }
    bool bounces() const { return bounces_; }
    void setBounces(bool on) { bounces_ = on; }

    // Not owned; consulted only while the owner's Lifetime lasts.
    void setDelegate(ScrollViewDelegate* delegate, const foundation::Lifetime& owner);
    void clearDelegate();
    ScrollViewDelegate* delegate() const;

    bool isDragging() const { return dragging_; }
    bool isAnimatingScroll() const { return animating_; }

    // A person's drag that moves the content offset by (dx, dy): will-begin-
    // dragging, the move, the paging snap (to the nearest page), did-end-
    // decelerating. False when scrolling is off.
    bool userScroll(float dx, float dy);
    // A wheel turn: a drag by delta; on a paged view one page its way.
    bool wheelScroll(Point delta);
    // The desktop wheel over a view: the nearest scroll view at or above it
    // that is on and can move that way takes it. False when none does.
    static bool scrollFromWheel(const ViewPtr& view, Point delta);
    // The nearest scroll view at or above the view.
    static std::shared_ptr<ScrollView> enclosing(const View* view);

    ViewPtr hitTest(Point p) override;
    void touchBegan(Point p) override;
    void touchMoved(Point p) override;
    void touchEnded(Point p) override;
    void touchCancelled() override;

protected:
    ScrollView();
    explicit ScrollView(Rect frame);
    // Before an offset is clamped: views that size their content lazily (tables) do it here.
    virtual void updateContentSize() {}
    // After every offset change, before the delegate hears of it.
    virtual void contentOffsetDidChange() {}
    // A person's drag starts (tables drop the row highlight).
    virtual void dragWillBegin() {}
    // A touch that ended without becoming a drag, in this view's coordinates.
    virtual void tapped(Point) {}

private:
    Point clamped(Point p) const;
    Point pageSnapped(Point p) const;
    void applyOffset(Point p);
    void stopAnimation();
    void animationStep();
    void endUserScroll();

    Size contentSize_;
    bool paging_ = false;
    bool scrollEnabled_ = true;
    bool showsHorizontal_ = true;
    bool showsVertical_ = true;
    bool bounces_ = true;

    DelegateRef<ScrollViewDelegate> delegate_;

    bool animating_ = false;
    Point animFrom_, animTo_;
    double animStart_ = 0;
    foundation::TimerHandle animTimer_;

    // Touch tracking: the start in window coordinates and in this view's.
    bool tracking_ = false;
    bool dragging_ = false;
    Point touchStartWindow_, touchStartLocal_;
    Point dragStartOffset_;
    // With scrolling off, a drag goes to the scroll view around this one.
    std::weak_ptr<ScrollView> dragForward_;
};

using ScrollViewPtr = std::shared_ptr<ScrollView>;

} // namespace zarvo::platform::ui
