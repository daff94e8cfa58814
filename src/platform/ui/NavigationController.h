#pragma once

#include "platform/ui/ViewController.h"

#include <memory>
#include <vector>

namespace zarvo::platform::ui {

// A stack of screens; its view holds the top controller's view. The stack
// changes at call time, so a second operation right after a first acts on the
// changed stack. Appearance callbacks go out only while its view is shown in
// a window (see ViewController).
class NavigationController : public ViewController {
public:
    static std::shared_ptr<NavigationController> make(const ViewControllerPtr& root);
    ~NavigationController() override;
    const char* className() const override { return "NavigationController"; }

    const std::vector<ViewControllerPtr>& viewControllers() const { return stack_; }
    ViewControllerPtr topViewController() const { return stack_.empty() ? nullptr : stack_.back(); }
    std::size_t count() const { return stack_.size(); }

    // Refused (and logged) when vc is already on the stack.
    void push(const ViewControllerPtr& vc, bool animated);
    // Nothing at the root; returns the popped controller.
    ViewControllerPtr pop(bool animated);
    // Each returns the controllers let go, top first; nothing when there is nothing to do.
    std::vector<ViewControllerPtr> popToRoot(bool animated);
    std::vector<ViewControllerPtr> popTo(const ViewController* vc, bool animated);
    std::vector<ViewControllerPtr> popToIndex(int index, bool animated);

    // Checked reads: null outside the stack, or when the controller is not a T.
    ViewControllerPtr controllerAt(int index) const;
    template <class T> std::shared_ptr<T> controllerAt(int index) const {
        return std::dynamic_pointer_cast<T>(controllerAt(index));
    }
    // Position of vc in the stack, -1 when absent.
    int indexOf(const ViewController* vc) const;

    // The bar is never drawn; the flag is kept.
    void setNavigationBarHidden(bool hidden, bool animated);
    bool navigationBarHidden() const { return barHidden_; }

protected:
    explicit NavigationController(const ViewControllerPtr& root);
    void loadView() override;
    bool followsWindow() const override { return true; }
    bool coveredByModal() const override;

private:
    // Puts the top's view in the container (loading it) and removes the old one.
    void showTop(const ViewControllerPtr& oldTop);
    void release(const std::vector<ViewControllerPtr>& gone);

    std::vector<ViewControllerPtr> stack_;
    bool barHidden_ = false;
};

using NavigationControllerPtr = std::shared_ptr<NavigationController>;

} // namespace zarvo::platform::ui
