#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/ui/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace zarvo::platform::ui {

class Painter;
class Window;

enum class ContentMode { ScaleToFill, AspectFit, AspectFill, Center, TopLeft };

namespace Autoresizing {
enum : unsigned {
    None = 0,
    FlexibleLeftMargin = 1 << 0,
    FlexibleWidth = 1 << 1,
    FlexibleRightMargin = 1 << 2,
    FlexibleTopMargin = 1 << 3,
    FlexibleHeight = 1 << 4,
    FlexibleBottomMargin = 1 << 5,
};
}

// The base of every view. Views are shared_ptr; a superview owns its subviews,
// the back reference is weak. A view has one superview: adding it elsewhere
// moves it, re-adding it to the same superview brings it to the front.
// Constructors are protected; each view class builds through its own
// `static std::shared_ptr<T> make(...)`, so none can live outside a shared_ptr.
class View : public std::enable_shared_from_this<View> {
public:
    static std::shared_ptr<View> make(Rect frame = {});
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Class name for dumps and automation ("View", "Label", "Button", ...).
    virtual const char* className() const { return "View"; }

    // Geometry, in the superview's coordinates; the transform applies about the
    // centre when drawing and hit-testing, frame and bounds keep their values.
    Rect frame() const { return frame_; }
    void setFrame(Rect f);
    // The bounds' origin is where the view's own coordinates start: zero for
    // most views, the content offset of a scroll view. Subviews' frames and
    // touches are in these coordinates.
    Rect bounds() const {
        return Rect(boundsOrigin_.x, boundsOrigin_.y, frame_.width(), frame_.height());
    }
    Point boundsOrigin() const { return boundsOrigin_; }
    void setBounds(Rect b); // resizes about the centre; the origin is kept
    Point center() const { return {frame_.midX(), frame_.midY()}; }
    void setCenter(Point c);
    AffineTransform transform() const { return transform_; }
    void setTransform(AffineTransform t);
    // Converts a rectangle of this view into another view's coordinates (or the window's when
    // null).
    Rect convertRect(Rect r, const View* to) const;
    Point convertPoint(Point p, const View* to) const;

    bool hidden() const { return hidden_; }
    void setHidden(bool h);
    float alpha() const { return alpha_; }
    void setAlpha(float a);
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c);
    bool opaque() const { return opaque_; }
    void setOpaque(bool o) { opaque_ = o; }
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode m);
    bool clipsToBounds() const { return clips_; }
    void setClipsToBounds(bool c);

    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    // The view itself first, then its subviews depth-first.
    std::shared_ptr<View> viewWithTag(int tag);

    // Switching it off blocks touches to the whole subtree.
    bool userInteractionEnabled() const { return interaction_; }
    void setUserInteractionEnabled(bool e) { interaction_ = e; }

    // The outlet name that holds the view ("lblNombre", "btnAtras").
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Tree.
    std::shared_ptr<View> superview() const { return superview_.lock(); }
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    void addSubview(const std::shared_ptr<View>& v);
    void insertSubviewAt(const std::shared_ptr<View>& v, std::size_t index);
    void insertSubviewBelow(const std::shared_ptr<View>& v, const View* sibling);
    void insertSubviewAbove(const std::shared_ptr<View>& v, const View* sibling);
    void bringSubviewToFront(const View* v);
    void sendSubviewToBack(const View* v);
    void removeFromSuperview();
    bool isDescendantOf(const View* ancestor) const;
    // The window this view is inside, if any.
    Window* window() const;

    // Autoresizing of subviews when this view's size changes.
    unsigned autoresizingMask() const { return autoresizing_; }
    void setAutoresizingMask(unsigned m) { autoresizing_ = m; }
    bool autoresizesSubviews() const { return autoresizesSubviews_; }
    void setAutoresizesSubviews(bool a) { autoresizesSubviews_ = a; }

    // Layout: marked views are laid out in the run loop's layout pass.
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    void layoutIfNeeded();
    virtual void layoutSubviews() {}
    virtual Size sizeThatFits(Size s) const { return s; }
    void sizeToFit();

    // Called by layout builders after every outlet of the owner is set.
    virtual void awakeFromLayout() {}

    // Hit-testing: the front-most visible, interactive view under the point
    // (in this view's coordinates), or null.
    virtual std::shared_ptr<View> hitTest(Point p);
    bool isVisibleForTouches() const; // not hidden, alpha >= 0.01, interaction on
    // Whether the view acts on touches; a drag that starts on one that does not
    // (a plain view, a label, a page or panel) belongs to the scroll view around
    // it. A view that overrides the touch handlers answers true.
    virtual bool handlesTouches() const { return false; }
    // Touches reach the view that was hit (coordinates in that view).
    virtual void touchBegan(Point) {}
    virtual void touchMoved(Point) {}
    virtual void touchEnded(Point) {}
    virtual void touchCancelled() {}

    // Draws the view's own content in its bounds, over its background colour
    // and under its subviews. Custom views (a pitch, a bar chart) override it.
    virtual void draw(Painter&, Rect /*bounds*/) const {}

    // Redrawing: a frame repaints only the window areas marked since the last
    // one. Every setter of something that shows marks the view; a view that
    // keeps state of its own which draw() shows calls this when it changes.
    void setNeedsDisplay();
    // What the view paints itself, in its own coordinates (0,0 at its top left):
    // its bounds, or more where its content may overflow them (a line of text
    // taller than a tight label).
    virtual Rect drawnArea() const { return Rect(0, 0, frame_.width(), frame_.height()); }
    // True while draw() shows something else each frame by the clock (an
    // animated image, a spinner): such a view is repainted every frame.
    virtual bool movesOnItsOwn() const { return false; }
    // The window area (points) the view and its subviews paint now, its and its
    // ancestors' animations included; empty when it is in no window's tree.
    Rect areaInWindow() const;

    // Text shown by the view, for automation and dumps ("" when none).
    virtual std::string visibleText() const { return ""; }
    // Image name shown by the view, for automation and dumps ("" when none).
    virtual std::string visibleImageName() const { return ""; }

    // Everything registered by the view (animations, timers) ends with it.
    foundation::Lifetime& lifetime() { return *lifetime_; }

protected:
    View();
    explicit View(Rect frame);
    // Hooks for subclasses and the window.
    virtual void didMoveToSuperview() {}
    virtual void didMoveToWindow() {}
    virtual void frameSizeChanged(Size oldSize);
    // Shifts the subviews (scroll views move their content this way).
    void setBoundsOrigin(Point origin);
    // Cancels everything registered under the view's lifetime; later ones go under a new one.
    void renewLifetime() { lifetime_ = std::make_unique<foundation::Lifetime>(); }
    Rect ancestorsClipInWindow() const;

private:
    friend class Window;
    void notifyWindowChange();
    void detachFromSuperview();
    void insertSubviewNextTo(const std::shared_ptr<View>& v, const View* sibling, bool above);

    Rect frame_;
    Point boundsOrigin_;
    AffineTransform transform_;
    Color background_ = Color::clear();
    bool hidden_ = false;
    float alpha_ = 1.0f;
    bool opaque_ = false;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    bool clips_ = false;
    int tag_ = 0;
    bool interaction_ = true;
    std::string name_;
    std::weak_ptr<View> superview_;
    std::vector<std::shared_ptr<View>> subviews_;
    Window* windowOverride_ = nullptr; // set on a window's own root layers
    unsigned autoresizing_ = Autoresizing::None;
    bool autoresizesSubviews_ = true;
    bool needsLayout_ = false;
    bool layoutQueued_ = false; // a view marked before it had an owner is not
    std::unique_ptr<foundation::Lifetime> lifetime_ = std::make_unique<foundation::Lifetime>();
};

using ViewPtr = std::shared_ptr<View>;

} // namespace zarvo::platform::ui
