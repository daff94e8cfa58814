/*
 * Manages a stack of controllers and shows the top one's view inside a container view. Each change
 * follows the same path: alter the stack, swap the views, then let syncAppearance() work out who
 * appears and disappears. Controllers leaving the stack are detached only after that. Every
 * controller on the stack points back to its navigation through navigation_, which also marks it
 * as taken.
 */
#include "platform/ui/NavigationController.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace zarvo::platform::ui {

namespace {

// The navigation's own view: entering or leaving a window (itself or through
// an ancestor) makes its top controller appear or disappear at once.
class NavigationContainerView : public View {
public:
    static std::shared_ptr<NavigationContainerView> make(Rect frame) {
        return std::shared_ptr<NavigationContainerView>(new NavigationContainerView(frame));
    }
    const char* className() const override { return "NavigationContainerView"; }

protected:
    explicit NavigationContainerView(Rect frame = {}) : View(frame) {}
    void didMoveToWindow() override { ViewController::syncAppearance(); }
};

} // namespace

std::shared_ptr<NavigationController> NavigationController::make(const ViewControllerPtr& root) {
    return std::shared_ptr<NavigationController>(new NavigationController(root));
}

// A root that already belongs to another navigation is left out, and the stack then starts empty.
NavigationController::NavigationController(const ViewControllerPtr& root) {
    if (root && !root->navigation_) {
        stack_.push_back(root);
        root->navigation_ = this;
    }
}

// Controllers may outlive the navigation through other owners, so their raw back pointers must be
// cleared here.
NavigationController::~NavigationController() {
    for (auto& vc : stack_) {
        if (vc->navigation_ == this) {
            vc->navigation_ = nullptr;
        }
    }
}

void NavigationController::loadView() {
    setView(NavigationContainerView::make(
        Rect(0, 0, Window::kWidth, Window::kHeight - Window::kStatusBarHeight)));
    // Covers controllers stacked before the view existed, since showTop() does nothing until there
    // is a container.
    if (auto top = topViewController()) {
        auto v = top->view();
        v->setFrame(viewIfLoaded()->bounds());
        viewIfLoaded()->addSubview(v);
    }
}

// A modal presented by the top controller covers the navigation as well, not only one presented
// over the navigation itself.
bool NavigationController::coveredByModal() const {
    if (ViewController::coveredByModal()) {
        return true;
    }
    auto top = topViewController();
    return top && top->presentedViewController() != nullptr;
}

void NavigationController::showTop(const ViewControllerPtr& oldTop) {
    auto container = viewIfLoaded();
    if (!container) {
        return;
    }
    auto top = topViewController();
    // The new view goes in before the old one comes out, so the container is not left empty
    // between the two steps.
    if (top) {
        auto v = top->view();
        v->setFrame(container->bounds());
        container->addSubview(v);
    }
    if (oldTop && oldTop != top) {
        // The old view is removed only if it still sits in this container; one that has been moved
        // elsewhere is left alone.
        if (auto old = oldTop->viewIfLoaded(); old && old->superview() == container) {
            old->removeFromSuperview();
        }
    }
}

// Two passes on purpose: all back pointers are cleared before the first didLeaveNavigationStack()
// runs, so that hook finds the whole group detached. The comparison with this spares a controller
// that has meanwhile joined another navigation.
void NavigationController::release(const std::vector<ViewControllerPtr>& gone) {
    for (const auto& vc : gone) {
        if (vc->navigation_ == this) {
            vc->navigation_ = nullptr;
        }
    }
    for (const auto& vc : gone) {
        vc->didLeaveNavigationStack();
    }
}

void NavigationController::push(const ViewControllerPtr& vc, bool animated) {
    if (!vc || vc.get() == this) {
        return;
    }
    // Tested before the ownership check, which would also catch this case but log the less exact
    // message.
    if (indexOf(vc.get()) >= 0) {
        foundation::log("Refusing to push a controller already on the stack");
        return;
    }
    if (vc->navigation_ || vc->parentPresenter()) {
        foundation::log("Refusing to push a controller shown elsewhere");
        return;
    }
    auto oldTop = topViewController();
    stack_.push_back(vc);
    vc->navigation_ = this;
    showTop(oldTop);
    syncAppearance(animated);
}

// The root cannot be popped: with one controller or none the result is null and nothing changes.
ViewControllerPtr NavigationController::pop(bool animated) {
    if (stack_.size() <= 1) {
        return nullptr;
    }
    auto gone = popToIndex(static_cast<int>(stack_.size()) - 2, animated);
    return gone.empty() ? nullptr : gone.front();
}

std::vector<ViewControllerPtr> NavigationController::popToRoot(bool animated) {
    return popToIndex(0, animated);
}

std::vector<ViewControllerPtr> NavigationController::popTo(const ViewController* vc,
                                                           bool animated) {
    int index = indexOf(vc);
    if (index < 0) {
        return {};
    }
    return popToIndex(index, animated);
}

// Keeps the controllers up to and including index and returns the rest, old top first. With A, B,
// C, D and index 1, the stack becomes A, B and the result is D, C. An index out of range, or that
// of the current top, changes nothing and returns an empty list.
std::vector<ViewControllerPtr> NavigationController::popToIndex(int index, bool animated) {
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= stack_.size()) {
        return {};
    }
    auto oldTop = topViewController();
    // This copy also keeps the popped controllers alive through the view swap and the appearance
    // callbacks once the stack has dropped them.
    std::vector<ViewControllerPtr> gone(stack_.begin() + index + 1, stack_.end());
    std::reverse(gone.begin(), gone.end());
    stack_.resize(static_cast<std::size_t>(index) + 1);
    showTop(oldTop);
    // The popped ones still know their navigation during their will-disappear.
    syncAppearance(animated);
    release(gone);
    return gone;
}

ViewControllerPtr NavigationController::controllerAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= stack_.size()) {
        return nullptr;
    }
    return stack_[static_cast<std::size_t>(index)];
}

// Compares addresses only, so a null or unknown pointer simply gives -1.
int NavigationController::indexOf(const ViewController* vc) const {
    auto it =
        std::find_if(stack_.begin(), stack_.end(), [vc](const auto& s) { return s.get() == vc; });
    return it == stack_.end() ? -1 : static_cast<int>(it - stack_.begin());
}

void NavigationController::setNavigationBarHidden(bool hidden, bool) {
    barHidden_ = hidden;
}

} // namespace zarvo::platform::ui
