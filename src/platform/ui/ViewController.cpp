/*
 * Builds a screen's view on first use and works out which loaded controllers are on show. view()
 * enters a controller in a process-wide list of weak references once its view exists;
 * syncAppearance() walks that list, compares shouldAppear() with appeared_ and sends the hooks
 * where the two differ. Presenting and dismissing change the presented_ and presenter_ links and
 * the window's views first and call syncAppearance() last, so the comparison sees the finished
 * state.
 */
#include "platform/ui/ViewController.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/WiringFault.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <vector>

namespace zarvo::platform::ui {

namespace {

bool& landscapeSetting() {
    static bool landscape = false;
    return landscape;
}

// Every controller whose view is loaded, in loading order.
std::vector<std::weak_ptr<ViewController>>& loaded() {
    // Weak, so the list keeps no controller alive. Expired entries stay until the next
    // syncAppearance() sweeps them out.
    static std::vector<std::weak_ptr<ViewController>> list;
    return list;
}

} // namespace

std::shared_ptr<ViewController> ViewController::make(std::string layoutName) {
    return std::shared_ptr<ViewController>(new ViewController(std::move(layoutName)));
}

ViewController::ViewController() = default;

ViewController::ViewController(std::string layoutName) : layoutName_(std::move(layoutName)) {}

ViewController::~ViewController() = default;

ViewPtr ViewController::view() {
    // While loadView() is running this returns whatever is set so far, possibly null. Without the
    // loadingView_ test, a loadView() that calls view() would recurse.
    if (view_ || loadingView_) {
        return view_;
    }
    loadingView_ = true;
    loadView();
    loadingView_ = false;
    // An override of loadView() may return without calling setView(); viewDidLoad() still finds a
    // view.
    if (!view_) {
        view_ = View::make(Rect(0, 0, Window::kWidth, Window::kHeight - Window::kStatusBarHeight));
    }
    // Listed before viewDidLoad(), so a sync started inside that hook already sees this
    // controller. One that no shared_ptr owns has an expired weak_from_this() and is not listed.
    if (auto self = weak_from_this(); !self.expired()) {
        loaded().push_back(self);
    }
    viewDidLoad();
    return view_;
}

void ViewController::loadView() {
    if (!layoutName_.empty()) {
        auto tops = loadLayout(layoutName_, *this);
        if (!view_ && !tops.empty()) {
            setView(tops.front());
        }
        if (view_) {
            return;
        }
        // A layout that exists but yields no view is reported as a fault; a name without a layout
        // goes on to the plain view below.
        if (hasLayout(layoutName_)) {
            foundation::wiringFault("Layout \"" + layoutName_ + "\" made no view");
        }
    }
    setView(View::make(Rect(0, 0, Window::kWidth, Window::kHeight - Window::kStatusBarHeight)));
}

void ViewController::setView(ViewPtr v) {
    view_ = std::move(v);
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
    if (!navigation_) {
        return nullptr;
    }
    return std::static_pointer_cast<NavigationController>(navigation_->weak_from_this().lock());
}

void ViewController::setEditing(bool editing, bool) {
    editing_ = editing;
}

InterfaceOrientation ViewController::interfaceOrientation() const {
    return landscapeSetting() ? InterfaceOrientation::LandscapeLeft
                              : InterfaceOrientation::Portrait;
}

void ViewController::setLandscapeForTesting(bool landscape) {
    landscapeSetting() = landscape;
}

void ViewController::presentModal(const std::shared_ptr<ViewController>& vc, bool animated) {
    if (!vc || vc.get() == this) {
        return;
    }
    if (presented_) {
        foundation::log("Refusing to present a controller over one that already presents");
        return;
    }
    if (!vc->presenter_.expired() || vc->navigation_) {
        foundation::log("Refusing to present a controller that is already shown");
        return;
    }
    // Reads view_ rather than view(), so that presenting does not load the presenter's own view. A
    // presenter outside a window falls back on the application's.
    Window* window = view_ ? view_->window() : nullptr;
    if (!window) {
        window = Application::shared().window();
    }
    // Both links are set before view() runs, so the new controller's viewDidLoad() can already ask
    // for parentPresenter().
    presented_ = vc;
    vc->presenter_ = weak_from_this();
    auto v = vc->view();
    if (window) {
        window->presentModalView(v);
    }
    syncAppearance(animated);
}

void ViewController::dismissModal(bool animated) {
    std::shared_ptr<ViewController> presenter;
    std::shared_ptr<ViewController> target;
    // What this controller presented goes before the controller itself. If A presents B and B
    // presents C, dismissing on B removes C, and dismissing on C finds B through presenter_ and
    // removes C as well.
    if (presented_) {
        presenter = weak_from_this().lock();
        target = presented_;
    } else if (auto p = presenter_.lock()) {
        presenter = p;
        target = p->presented_;
    }
    if (!target) {
        return;
    }
    // Whatever the dismissed one presented goes with it, top first.
    std::vector<std::shared_ptr<ViewController>> chain;
    for (auto cur = target; cur; cur = cur->presented_) {
        chain.push_back(cur);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        auto& vc = *it;
        if (vc->view_) {
            vc->view_->removeFromSuperview();
        }
    }
    // shouldAppear() reads these links, so they are all cut before the sync below.
    presenter->presented_.reset();
    for (auto& vc : chain) {
        vc->presenter_.reset();
        vc->presented_.reset();
    }
    // The chain stays alive through the callbacks; did-calls need the controller itself.
    syncAppearance(animated);
}

// Sort key for syncAppearance(): a controller held by a stack sorts after one that is not, which
// puts a container's hooks ahead of its top's.
int ViewController::containerDepth() const {
    return navigation_ ? 1 : 0;
}

bool ViewController::shouldAppear() const {
    if (!view_) {
        return false;
    }
    if (navigation_) {
        // The stack is asked in turn, so a navigation controller that is covered or outside a
        // window hides its top as well.
        return navigation_->topViewController().get() == this && !presented_ &&
               navigation_->shouldAppear();
    }
    if (!followsWindow() && presenter_.expired()) {
        return false;
    }
    return view_->window() != nullptr && !coveredByModal();
}

void ViewController::sendAppearance(bool appearing, bool animated) {
    // Set before the hooks run: a will-call that syncs again finds the new state and does not send
    // the same change twice.
    appeared_ = appearing;
    // Posted before the will-call runs: a will-call that navigates again
    // must not get its did-calls ahead of this one.
    foundation::RunLoop::main().post(lifetime_, [this, appearing, animated] {
        if (appearing) {
            viewDidAppear(animated);
        } else {
            viewDidDisappear(animated);
        }
    });
    if (appearing) {
        viewWillAppear(animated);
    } else {
        viewWillDisappear(animated);
    }
}

void ViewController::syncAppearance(bool animated) {
    auto& list = loaded();
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }),
               list.end());
    // Strong references are gathered before the first hook runs. A hook may load a view, which
    // appends to the list, or release a controller, and neither disturbs the loops below.
    std::vector<std::shared_ptr<ViewController>> leaving, entering;
    for (const auto& weak : list) {
        if (auto vc = weak.lock()) {
            bool want = vc->shouldAppear();
            if (vc->appeared_ && !want) {
                leaving.push_back(vc);
            } else if (!vc->appeared_ && want) {
                entering.push_back(vc);
            }
        }
    }
    auto byDepth = [](const auto& a, const auto& b) {
        return a->containerDepth() < b->containerDepth();
    };
    // The sort is stable, so controllers of equal depth keep their loading order.
    std::stable_sort(leaving.begin(), leaving.end(), byDepth);
    std::stable_sort(entering.begin(), entering.end(), byDepth);
    // A hook may change the tree again (and sync in turn): check each one anew.
    for (auto& vc : leaving) {
        if (vc->appeared_ && !vc->shouldAppear()) {
            vc->sendAppearance(false, animated);
        }
    }
    for (auto& vc : entering) {
        if (!vc->appeared_ && vc->shouldAppear()) {
            vc->sendAppearance(true, animated);
        }
    }
}

} // namespace zarvo::platform::ui
