#pragma once

#include "platform/automation/Actions.h"
#include "platform/services/ConnectionMonitor.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Application.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "server/FixtureServer.h"
#include "support/Harness.h"
#include "support/Picture.h"

#include <memory>
#include <optional>
#include <string>

namespace zarvo::platform::render {
class Renderer;
}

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
    // Launches and runs start-up to the login screen. Unless the test
    // programs "index_iphone.php", the device login gets a reply it cannot
    // read: it shows its buttons and leaves the stored session alone.
    void launchToLogin(Launch options);
    void launchToLogin() { launchToLogin(Launch{}); }
    // Launches logged in by device: "index_iphone.php" answers with the
    // record (an active game), and the login is dismissed over the home desk.
    void launchToHome(Launch options, const server::Json& record);
    void launchToHome(Launch options) { launchToHome(std::move(options), homeRecord()); }
    void launchToHome() { launchToHome(Launch{}, homeRecord()); }
    // A plausible record of a device account with an active game.
    static server::Json homeRecord();
    // launchToHome with the texts script answering `texts` (by section) and
    // the home desk's new-version notice closed: where a screen's tests start.
    void launchToHomeWithTexts(const server::Json& texts, const server::Json& record);

    shell::ZarvoAppDelegate& app() { return *delegate_; }
    shell::ShakeWindow& window() { return *window_; }
    platform::ui::Application& application() { return platform::ui::Application::shared(); }

    // Visible views only, by outlet name or by "\"quoted text\"".
    platform::ui::ViewPtr find(const std::string& target) const;
    template <typename T> std::shared_ptr<T> find(const std::string& target) const {
        return std::dynamic_pointer_cast<T>(find(target));
    }
    bool isVisible(const std::string& target) const { return find(target) != nullptr; }
    // Any view of the window by outlet name, shown or not: for what stays
    // filled while hidden.
    platform::ui::ViewPtr findAny(const std::string& target) const;
    template <typename T> std::shared_ptr<T> findAny(const std::string& target) const {
        return std::dynamic_pointer_cast<T>(findAny(target));
    }
    // What the visible target shows (a label's or a button's text), or "<not visible>".
    std::string textOf(const std::string& target) const {
        const auto view = find(target);
        return view ? view->visibleText() : "<not visible>";
    }
    // What a person does; each settles the run loop afterwards. They fail
    // (with the reason) where a person's attempt would.
    using ActionResult = platform::automation::ActionResult;
    ActionResult tap(const std::string& target);
    // Taps the field for the focus when it has not got it, then types.
    ActionResult type(const std::string& target, const std::string& text);
    // The keyboard's return key on the target field.
    ActionResult pressReturn(const std::string& target);
    // Drags the target's scroll view so its content moves by (dx, dy).
    ActionResult scroll(const std::string& target, float dx, float dy);
    // Scrolls the row into view first.
    ActionResult tapRow(const std::string& table, int section, int row);
    // Drags a row's reorder control (the table must be editing).
    ActionResult moveRow(const std::string& table, int fromSection, int fromRow, int toSection,
                         int toRow);
    ActionResult pickRow(const std::string& picker, int component, int row);
    ActionResult selectSegment(const std::string& control, int index);
    ActionResult selectSegment(const std::string& control, const std::string& title);
    // Taps the switch unless it is already in that state.
    ActionResult toggleSwitch(const std::string& control, bool on);
    // Buttons of the top action sheet and of the top alert, by index or title.
    ActionResult tapSheetButton(int index);
    ActionResult tapSheetButton(const std::string& title);
    ActionResult tapAlertButton(int index);
    ActionResult tapAlertButton(const std::string& title);
    // The titled item of the front-most visible toolbar that has it (a picker sheet's "done").
    ActionResult tapBarItem(const std::string& title);
    platform::ui::AlertViewPtr topAlert() const;

    // The top controller of the navigation stack, or the one presented over it.
    platform::ui::ViewControllerPtr topScreen() const;
    template <typename T> std::shared_ptr<T> topScreen() const {
        return std::dynamic_pointer_cast<T>(topScreen());
    }

    // What reached the fixture server for a script ("index_iphone.php"): path
    // and decoded fields, oldest first.
    std::vector<server::RecordedRequest> requestsTo(const std::string& script) {
        return server().requestsTo(script);
    }
    std::optional<server::RecordedRequest> lastRequestTo(const std::string& script) {
        return server().lastTo(script);
    }
    void shake();

    // Where the configuration plist of this test lives.
    std::filesystem::path configPath() const;
    // Renders the window to a PNG in the test's folder.
    std::filesystem::path screenshot(const std::string& name);
    // Renders the window to build/screens/<ClassName>.png, for a person to look at.
    std::filesystem::path screenshotOf(const std::string& className);
    // Where a view, or the first shown view that a target names, stands in
    // the window's screenshot (empty when there is none).
    static Picture::Area areaOf(const platform::ui::View& view);
    Picture::Area areaOf(const std::string& target) const;
    static std::filesystem::path screensDir();

private:
    // A frame on the loop's drawing step when marks wait or the clock moved.
    void drawFrame();
    // Runs the action on the window, then settles.
    template <typename Action> ActionResult settled(Action action);
    // The stand-ins back to a fresh process; the banner loads only when told.
    static void resetServices();
    void writeConfig(const std::string& urlGame);

    std::shared_ptr<shell::ShakeWindow> window_;
    std::shared_ptr<shell::ZarvoAppDelegate> delegate_;
    std::unique_ptr<platform::render::Renderer> frames_;
    double lastFrameAt_ = -1;
};

// The four position lists of a squad or line-up reply, goalkeepers first.
server::Json positionLists(server::Json gk, server::Json df, server::Json me, server::Json fw);

} // namespace zarvo::testing
