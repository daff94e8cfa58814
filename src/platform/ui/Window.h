#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::platform::ui {

class AlertView;
class ActionSheet;

// The phone's screen, 320 x 480, shown from launch. Its layers, back to
// front: content, modal, cover, sheets, alerts. Content, modal and cover sit
// in the application frame (below the 20-point status strip), so a screen's
// view at 0,0 starts below the strip; sheets and alerts span the whole window.
class Window {
public:
    static constexpr float kWidth = 320;
    static constexpr float kHeight = 480;
    static constexpr float kStatusBarHeight = 20;
    static Rect bounds() { return Rect(0, 0, kWidth, kHeight); }
    static Rect applicationFrame() {
        return Rect(0, kStatusBarHeight, kWidth, kHeight - kStatusBarHeight);
    }

    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    virtual const char* className() const { return "Window"; }

    // Where the app delegate's parent view goes.
    const ViewPtr& contentView() const { return content_; }
    const ViewPtr& modalLayer() const { return modal_; }
    const ViewPtr& coverLayer() const { return cover_; }
    const ViewPtr& sheetLayer() const { return sheets_; }
    const ViewPtr& alertLayer() const { return alerts_; }
    // The layer roots back to front, for drawing.
    std::vector<ViewPtr> layers() const { return {content_, modal_, cover_, sheets_, alerts_}; }

    // Shown from launch; this only makes it key.
    void makeKeyAndVisible();
    bool isKey() const { return key_; }
    bool isVisible() const { return true; }
    static Window* keyWindow();
    // Every live window, oldest first.
    static const std::vector<Window*>& allWindows();

    // The cover stays above modal views whatever is added later.
    void addCover(const ViewPtr& view);
    void removeCover(const View* view);

    // Used by modal presentation: the view covers the application frame.
    void presentModalView(const ViewPtr& view);
    void dismissModalView(const View* view);

    // Shown alerts, oldest first; only the newest is visible and takes touches.
    const std::vector<std::shared_ptr<AlertView>>& alerts() const { return alertList_; }
    std::shared_ptr<AlertView> topAlert() const;
    void showAlert(const std::shared_ptr<AlertView>& alert);
    void removeAlert(const AlertView* alert);

    // Shown action sheets, oldest first; the newest is modal.
    const std::vector<std::shared_ptr<ActionSheet>>& sheets() const { return sheetList_; }
    std::shared_ptr<ActionSheet> topSheet() const;
    void showSheet(const std::shared_ptr<ActionSheet>& sheet);
    void removeSheet(const ActionSheet* sheet);

    // The view a touch at p (window coordinates) reaches: alerts first (only
    // the top one; while any is shown nothing below takes touches), then
    // sheets, cover, modal and content. Null when nothing takes it.
    ViewPtr hitTest(Point p) const;

    // The end of the responder chain ("shake").
    virtual void motionBegan(const std::string& kind);
    virtual void motionEnded(const std::string& kind);
    virtual void motionCancelled(const std::string& kind);

    // Areas (window points) whose pixels may differ from the last frame drawn,
    // as the views mark them. takeDamage() hands them to the renderer and
    // starts a new batch; the serial counts the batches taken, so a renderer
    // can tell that nobody else took one since its own frame.
    // Nothing is kept until a renderer first draws the window (that frame
    // repaints it all), so a window nobody draws costs no measuring.
    void addDamage(Rect area);
    void trackDamage() const { tracking_ = true; }
    bool tracksDamage() const { return tracking_; }
    bool hasDamage() const { return !damage_.empty(); }
    // Whether the part of the area inside the window is marked already.
    bool isDamaged(Rect area) const;
    std::vector<Rect> takeDamage() const;
    std::uint64_t damageSerial() const { return damageSerial_; }
    // Distinct for every window made in the process.
    std::uint64_t id() const { return id_; }

    // Ends with the window: what holds it weakly checks this, not its address.
    const foundation::Lifetime& lifetime() const { return lifetime_; }

private:
    ViewPtr makeLayer(Rect frame);
    static ViewPtr hitInLayer(const ViewPtr& layer, Point p);

    ViewPtr content_, modal_, cover_, sheets_, alerts_;
    std::vector<std::shared_ptr<AlertView>> alertList_;
    std::vector<std::shared_ptr<ActionSheet>> sheetList_;
    bool key_ = false;
    // Drawing's own bookkeeping, taken by renderers that hold the window const.
    mutable std::vector<Rect> damage_;
    mutable std::uint64_t damageSerial_ = 0;
    mutable bool tracking_ = false;
    std::uint64_t id_ = 0;
    foundation::Lifetime lifetime_;
};

} // namespace zarvo::platform::ui
