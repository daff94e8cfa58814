#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/ui/Layout.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>

namespace zarvo::platform::ui {

class NavigationController;
class Window;

enum class InterfaceOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// A screen. Its view is built on first use; appearance callbacks follow what
// is actually shown in the window:
//  - a navigation controller follows its view: while that view is inside a
//    window and nothing is presented over it, it and its top controller count
//    as shown;
//  - a presented controller is shown while its view sits in the window's modal
//    layer and nothing is presented over it;
//  - a controller whose view is placed by hand gets no callbacks.
// After every navigation, modal or window change the shown state of each
// loaded controller is compared with what it last heard; the will-calls go out
// at once (disappearing first, containers before their top), and each did-call
// is posted to the run loop under the controller's Lifetime, so the did-calls
// come at the end of the turn, in the order of the will-calls.
// Like views, controllers and screens build only through their static make().
class ViewController : public std::enable_shared_from_this<ViewController>, public LayoutOwner {
public:
    static std::shared_ptr<ViewController> make(std::string layoutName = {});
    ~ViewController() override;
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    virtual const char* className() const { return "ViewController"; }
    // The layout file the screen was created with ("" for none).
    const std::string& layoutName() const { return layoutName_; }

    // Builds the view on first access: loadView, then viewDidLoad.
    ViewPtr view();
    ViewPtr viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    // Layout builders and loadView overrides hand the view in here.
    void setView(ViewPtr v);

    const std::string& title() const { return title_; }
    void setTitle(std::string t) { title_ = std::move(t); }

    // The navigation controller whose stack holds this one, if any.
    std::shared_ptr<NavigationController> navigationController() const;

    // Modal presentation: the presented view covers the application frame in
    // the window's modal layer.
    void presentModal(const std::shared_ptr<ViewController>& vc, bool animated);
    // On the presenter: dismisses what it presented; on the presented one: itself.
    void dismissModal(bool animated);
    std::shared_ptr<ViewController> presentedViewController() const { return presented_; }
    std::shared_ptr<ViewController> parentPresenter() const { return presenter_.lock(); }

    // Appearance hooks; the flag tells whether the change is animated.
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    // Hooks the layer never triggers; the harness may.
    virtual void didReceiveMemoryWarning() {}
    virtual void viewDidUnload() {}
    // Sent when a navigation stack lets this controller go (not when it is
    // merely covered): screens cancel their request and delayed calls here.
    virtual void didLeaveNavigationStack() {}

    virtual void setEditing(bool editing, bool animated);
    bool editing() const { return editing_; }

    InterfaceOrientation interfaceOrientation() const;
    virtual bool shouldAutorotateTo(InterfaceOrientation o) const {
        return o == InterfaceOrientation::Portrait;
    }
    // Tests only: report landscape.
    static void setLandscapeForTesting(bool landscape);

    // Whether the controller last heard it appears (will-appear sent, no will-disappear since).
    bool isAppearing() const { return appeared_; }

    // The controller's timers, delayed calls, connections and observers end with it.
    foundation::Lifetime& lifetime() { return lifetime_; }

    // Compares every loaded controller's shown state with what it last heard
    // and sends the will-calls (did-calls posted). Navigation, modal and
    // window changes call it; it is safe to call at any time.
    static void syncAppearance(bool animated = false);

protected:
    ViewController();
    explicit ViewController(std::string layoutName);
    // Default: the layout file of the screen's layout name, whose first top-level object is the
    // view unless its builder set one; a plain 320 x 460 view without a layout name. Overrides
    // call setView.
    virtual void loadView();
    // A navigation controller follows its view into and out of the window.
    virtual bool followsWindow() const { return false; }
    // Something is presented over this controller (or over what it shows).
    virtual bool coveredByModal() const { return presented_ != nullptr; }

private:
    friend class NavigationController;
    bool shouldAppear() const;
    void sendAppearance(bool appearing, bool animated);
    int containerDepth() const;

    std::string layoutName_;
    std::string title_;
    ViewPtr view_;
    bool loadingView_ = false;
    bool appeared_ = false;
    bool editing_ = false;
    NavigationController* navigation_ = nullptr; // set by the stack that holds it
    std::shared_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenter_;
    foundation::Lifetime lifetime_;
};

using ViewControllerPtr = std::shared_ptr<ViewController>;

} // namespace zarvo::platform::ui
