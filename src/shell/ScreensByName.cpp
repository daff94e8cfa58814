/*
 * Opens a screen by its name, going through the screen already on top of the navigation stack. The
 * answer is nothing on success, or a sentence that says why it failed.
 */
#include "shell/ScreensByName.h"

#include "platform/ui/NavigationController.h"
#include "shell/Root2ViewController.h"
#include "shell/ZarvoAppDelegate.h"

#include <memory>

namespace zarvo::shell {

std::optional<std::string> openScreenNamed(ZarvoAppDelegate& app, const std::string& name) {
    if (name != "FinanzasViewController") {
        return "no screen " + name + " opens by name (there is FinanzasViewController)";
    }
    const auto& nav = app.navigationController();
    // The cast gives null for a top screen of another type, so that case and an empty stack share
    // one answer.
    auto desk = nav && !nav->viewControllers().empty()
                    ? std::dynamic_pointer_cast<Root2ViewController>(nav->viewControllers().back())
                    : nullptr;
    if (!desk) {
        return name + " opens from the second desk, which is not shown";
    }
    desk->finanzasView();
    return std::nullopt;
}

} // namespace zarvo::shell
