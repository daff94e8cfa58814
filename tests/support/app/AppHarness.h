#pragma once

#include "platform/automation/Actions.h"
#include "platform/services/ConnectionMonitor.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Application.h"
#include "platform/ui/View.h"
#include "support/Harness.h"

#include <memory>
#include <optional>
#include <string>

namespace zarvo::shell {
class ShakeWindow;
class ZarvoAppDelegate;
} // namespace zarvo::shell

namespace zarvo::testing {

// The harness with the client itself: launches the app delegate against the
// fixture server on the manual clock, and drives it the way a person would.
class AppHarness : public Harness {
public:
    struct Launch {
        std::string language = "en";
        platform::services::NetworkStatus network =
            platform::services::NetworkStatus::ReachableViaWiFi;
        // The configuration's "url_game"; empty: the fixture server's host.
        std::string urlGame;
        bool pushFails = false;
        unsigned pushEnabledTypes = 7;
        // Settle after the first stage (run until idle) without moving the clock.
        bool settle = true;
    };

    AppHarness();
    explicit AppHarness(Options options);
    ~AppHarness();

    // First stage only; the second runs when the clock reaches 0.2 s.
    void launch(Launch options);
    void launch() { launch(Launch{}); }
    // Launches and runs start-up to the login screen.
    void launchToLogin(Launch options);
    void launchToLogin() { launchToLogin(Launch{}); }

    shell::ZarvoAppDelegate& app() { return *delegate_; }
    shell::ShakeWindow& window() { return *window_; }
    platform::ui::Application& application() { return platform::ui::Application::shared(); }

    // Visible views only, by outlet name or by "\"quoted text\"".
    platform::ui::ViewPtr find(const std::string& target) const;
    bool isVisible(const std::string& target) const { return find(target) != nullptr; }
    platform::automation::ActionResult tap(const std::string& target);
    platform::ui::AlertViewPtr topAlert() const;
    void shake();

    // Where the configuration plist of this test lives.
    std::filesystem::path configPath() const;
    // Renders the window to a PNG in the test's folder.
    std::filesystem::path screenshot(const std::string& name);

private:
    // The stand-ins back to a fresh process; the banner loads only when told.
    static void resetServices();
    void writeConfig(const std::string& urlGame);

    std::shared_ptr<shell::ShakeWindow> window_;
    std::shared_ptr<shell::ZarvoAppDelegate> delegate_;
};

} // namespace zarvo::testing
