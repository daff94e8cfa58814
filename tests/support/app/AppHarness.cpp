/*
 * Runs the app delegate inside a test and turns the test's requests into actions on its window.
 * The constructor installs process-wide hooks and clears shared state; launch() then writes the
 * configuration, makes the window and delegate and starts the app. The launchToHome methods
 * program server replies before that start, then move the manual clock through the later stages.
 * Until launch() has run there is no window: look-ups give null and actions fail, while shake()
 * and the screenshots need one. Actions go through settled(), which runs the loop until idle
 * before handing back their result.
 */
#include "support/app/AppHarness.h"

#include "club/StoreKitManager.h"
#include "common/AppContext.h"
#include "common/LogRedaction.h"
#include "common/Look.h"
#include "platform/automation/ChoiceActions.h"
#include "platform/automation/TableActions.h"
#include "platform/automation/ViewQuery.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/services/AdBannerView.h"
#include "platform/services/PushService.h"
#include "platform/services/SocialBackend.h"
#include "platform/services/StoreBackend.h"
#include "platform/ui/Animation.h"
#include "shell/Layouts.h"
#include "shell/ShakeWindow.h"
#include "shell/ZVConfig.h"
#include "shell/ZarvoAppDelegate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <system_error>

namespace zarvo::testing {

namespace fd = platform::foundation;
namespace ui = platform::ui;
namespace services = platform::services;
namespace automation = platform::automation;

AppHarness::AppHarness() : AppHarness(Options{}) {}

// The base class has already made the clock, loop and server, so they can be used here. No window
// exists yet; launch() makes it.
AppHarness::AppHarness(Options options) : Harness(options) {
    common::installLogRedaction();
    common::look::install();
    platform::render::Renderer::installHooks();
    // Without this option neither the renderer nor the draw handler exists, and frames_ stays
    // null, which is how the destructor knows there is nothing to unhook.
    if (options.checkFrames) {
        // ADD_FAILURE is not fatal: a frame that misses marks the test as failed, and the test
        // runs on.
        platform::render::Renderer::setFrameCheck(
            [](const std::string& message) { ADD_FAILURE() << message; });
        frames_ = std::make_unique<platform::render::Renderer>();
        loop().setDrawHandler([this] { drawFrame(); });
    }
    ui::Application::shared().resetForTesting();
    resetServices();
    // Screens made before the launch find their layouts too.
    shell::registerAllLayouts();
    // Programmed here, so a test's own reply for the script replaces it: an
    // empty reply, which the login cannot read, so the stored session and
    // the header flag stay as the test set them.
    server().reply("index_iphone.php", server::Reply::bytes(""));
}

// Called at both ends of a harness's life, because these services are shared by the whole process:
// the constructor clears what earlier code left and the destructor clears what this test left. The
// banner ends up in test mode both times.
void AppHarness::resetServices() {
    services::ConnectionMonitor::resetForTesting();
    services::AdBannerView::resetForTesting();
    services::AdBannerView::setTestMode();
    services::StoreBackend::shared().resetForTesting();
    club::StoreKitManager::resetForTesting();
    services::SocialBackend::shared().resetForTesting();
}

// The loop may reach its drawing step before launch() has made a window, hence the first check.
// After a frame at 0.2 s, another turn at 0.2 s draws only if something is marked as damaged,
// while a turn at 0.25 s draws regardless. lastFrameAt_ starts at -1, so a first frame at time 0
// is not skipped. frames_ needs no check, as this handler is installed only once it exists.
void AppHarness::drawFrame() {
    if (!window_ || (!window_->hasDamage() && clock().now() == lastFrameAt_)) {
        return;
    }
    lastFrameAt_ = clock().now();
    frames_->render(*window_);
}

// Runs before the base class's members are destroyed, so the loop, server and data folder are
// still there throughout.
AppHarness::~AppHarness() {
    if (frames_) {
        // The handler holds `this` and the frame check is process-wide, so both are unhooked
        // first: nothing below can draw a half-dismantled app.
        loop().setDrawHandler({});
        platform::render::Renderer::setFrameCheck({});
    }
    // The app goes before the loop and the server it talks to.
    auto& app = ui::Application::shared();
    // The shared application and the animations are reset while delegate_ and window_ still keep
    // those objects alive; the harness lets go of them afterwards.
    app.resetForTesting();
    ui::Animation::resetForTesting();
    delegate_.reset();
    window_.reset();
    common::AppContext::setCurrent(nullptr);
    // The path points into this test's folder, which goes with the base class, so it must not
    // outlast the harness.
    shell::ZVConfig::setConfigPath(std::nullopt);
    resetServices();
}

std::filesystem::path AppHarness::configPath() const {
    return dataDir() / "zv_config_vq.plist";
}

// Writes the plist and points the app's configuration at it. The address is inserted as it stands,
// so it must already be valid XML text: an ampersand has to arrive escaped.
void AppHarness::writeConfig(const std::string& urlGame) {
    const std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                              "<plist version=\"1.0\"><dict>\n"
                              "<key>url_game</key><string>" +
                              urlGame +
                              "</string>\n"
                              "<key>app_id_fb</key><string>100000000000001</string>\n"
                              "<key>camiseta_portero</key><string>camiseta_portero.png</string>\n"
                              "<key>camiseta_oficial</key><string>camiseta_oficial.png</string>\n"
                              "</dict></plist>\n";
    // ASSERT_TRUE needs a function returning void, and on failure leaves this function alone: the
    // configuration path stays unset and launch() carries on with the test marked as failed.
    ASSERT_TRUE(fd::Files::writeAtomically(configPath(), plist, 0600));
    shell::ZVConfig::setConfigPath(configPath());
}

// What start-up depends on is put in place before finishLaunching(): the configuration, language,
// network status, push answer, URL opener, window and delegate. A new setting for a test belongs
// above that call as well.
void AppHarness::launch(Launch options) {
    writeConfig(options.urlGame.empty() ? server().host() : options.urlGame);
    fd::UserDefaults::standard().setPreferredLanguages({options.language});
    services::ConnectionMonitor::setForcedStatus(options.network);

    auto& app = ui::Application::shared();
    // Copied out because the backend below is kept after launch() returns, when `options` is gone.
    const bool fails = options.pushFails;
    const unsigned enabled = options.pushEnabledTypes;
    app.setPushBackend([fails, enabled](unsigned types) {
        ui::PushRegistration answer;
        answer.ok = !fails;
        answer.tokenBytes = std::string("\x01\xab\x10\xff", 4);
        // Grants what was both asked for and enabled: with 3 enabled, a request for 5 gets 1; with
        // the default 7 it gets 5.
        answer.enabledTypes = types & enabled;
        return answer;
    });
    // The opener just passes on the answer of isOpenableURL.
    app.setURLOpener([](const std::string& url) { return ui::Application::isOpenableURL(url); });

    window_ = std::make_shared<shell::ShakeWindow>();
    app.setWindow(window_);
    delegate_ = std::make_shared<shell::ZarvoAppDelegate>(window_);
    app.setDelegate(delegate_);
    app.finishLaunching();
    // With settle off, the work that start-up queued is still waiting, so a test can look at or
    // change things before it runs.
    if (options.settle) {
        runUntilIdle();
    }
}

void AppHarness::launchToLogin(Launch options) {
    launch(options);
    // launch() leaves the clock where it was, so this step brings the second stage due. It also
    // settles the loop, even when the options turned settling off.
    advance(0.2);
}

// Gives a fresh value on each call, so a test can change one field and pass the result to
// launchToHome. The values are strings, numbers included, and "presupuesto" carries its grouping
// dots.
server::Json AppHarness::homeRecord() {
    return server::Json{{"user_vq", "1001"},
                        {"nombre", "Casimiro Oculto"},
                        {"idioma", "en"},
                        {"login_i", "1"},
                        {"login_fb", "0"},
                        {"alta_fb", "0"},
                        {"user_fb", "0"},
                        {"jugando", "1"},
                        {"textos", ""},
                        {"id_fb", "0"},
                        {"nivel", "2"},
                        {"user_lvl", "2"},
                        {"presupuesto", "1.200.000"},
                        {"escudos", "25"},
                        {"socios", "340"},
                        {"experiencia", "120"},
                        {"siguiente_nivel", "200"},
                        {"energia", "8"},
                        {"energia_maxima", "10"},
                        {"config_energia_time", "5"},
                        {"config_iphone_abierto", "1"},
                        {"config_id_itunes", "123456789"}};
}

void AppHarness::launchToHome(Launch options, const server::Json& record) {
    // Must come before the launch, since the device login asks for this during start-up. It
    // replaces the constructor's unreadable reply and wraps the record as the single element of
    // "session".
    server().reply("index_iphone.php", server::Json{{"session", server::Json::array({record})}});
    launchToLogin(std::move(options));
    // The login's reply, then its dismissal.
    runUntilIdle();
    // Gives the dismissal time to finish; the clock then stands 1.2 s past the launch.
    advance(1.0);
    // EXPECT rather than ASSERT, so the calling test goes on and may report further failures that
    // follow from this one.
    EXPECT_FALSE(isVisible("Login")) << "the device login did not reach the home desk";
}

void AppHarness::launchToHomeWithTexts(const server::Json& texts, const server::Json& record) {
    // The sections sit two levels down: a "textos" list with one object, whose own "textos" holds
    // them. It is programmed before the launch, so that a request made during start-up already
    // gets it.
    server().reply(
        "textos_secciones_iphone.php",
        server::Json{{"textos", server::Json::array({server::Json{{"textos", texts}}})}});
    launchToHome(Launch{}, record);
    // The notice may not be up, depending on the record, so its absence is no failure.
    if (isVisible("btnClose")) {
        tap("btnClose");
    }
}

server::Json positionLists(server::Json gk, server::Json df, server::Json me, server::Json fw) {
    return {{"porteros", std::move(gk)},
            {"defensas", std::move(df)},
            {"medios", std::move(me)},
            {"delanteros", std::move(fw)}};
}

// Null before a launch as well as when nothing matches, so isVisible() gives false and textOf()
// gives "<not visible>" instead of failing.
ui::ViewPtr AppHarness::find(const std::string& target) const {
    return window_ ? platform::automation::findView(*window_, target) : nullptr;
}

ui::ViewPtr AppHarness::findAny(const std::string& target) const {
    return window_ ? platform::automation::findAnyView(*window_, target) : nullptr;
}

AppHarness::ActionResult AppHarness::tap(const std::string& target) {
    return settled([&](ui::Window& w) { return automation::tap(w, target); });
}

// The shared path of the actions. The result is taken before the loop runs, so it tells whether
// the action itself could be done, not what it led to; a test checks that afterwards. The loop
// settles after a failed action too.
template <typename Action> AppHarness::ActionResult AppHarness::settled(Action action) {
    if (!window_) {
        return ActionResult::failure("the app is not launched");
    }
    auto result = action(*window_);
    runUntilIdle();
    return result;
}

AppHarness::ActionResult AppHarness::type(const std::string& target, const std::string& text) {
    return settled([&](ui::Window& w) { return automation::type(w, target, text); });
}

AppHarness::ActionResult AppHarness::pressReturn(const std::string& target) {
    return settled([&](ui::Window& w) { return automation::pressReturn(w, target); });
}

AppHarness::ActionResult AppHarness::scroll(const std::string& target, float dx, float dy) {
    return settled([&](ui::Window& w) { return automation::scroll(w, target, dx, dy); });
}

AppHarness::ActionResult AppHarness::tapRow(const std::string& table, int section, int row) {
    return settled([&](ui::Window& w) { return automation::tapRow(w, table, section, row); });
}

AppHarness::ActionResult AppHarness::moveRow(const std::string& table, int fromSection, int fromRow,
                                             int toSection, int toRow) {
    return settled([&](ui::Window& w) {
        return automation::moveRow(w, table, fromSection, fromRow, toSection, toRow);
    });
}

AppHarness::ActionResult AppHarness::pickRow(const std::string& picker, int component, int row) {
    return settled([&](ui::Window& w) { return automation::pickRow(w, picker, component, row); });
}

AppHarness::ActionResult AppHarness::selectSegment(const std::string& control, int index) {
    return settled([&](ui::Window& w) { return automation::tapSegment(w, control, index); });
}

AppHarness::ActionResult AppHarness::selectSegment(const std::string& control,
                                                   const std::string& title) {
    return settled(
        [&](ui::Window& w) { return automation::tapSegment(w, control, std::string_view(title)); });
}

AppHarness::ActionResult AppHarness::toggleSwitch(const std::string& control, bool on) {
    return settled([&](ui::Window& w) { return automation::setSwitch(w, control, on); });
}

AppHarness::ActionResult AppHarness::tapSheetButton(int index) {
    return settled([&](ui::Window& w) { return automation::sheetTap(w, index); });
}

AppHarness::ActionResult AppHarness::tapSheetButton(const std::string& title) {
    return settled([&](ui::Window& w) { return automation::sheetTap(w, title); });
}

AppHarness::ActionResult AppHarness::tapAlertButton(int index) {
    return settled([&](ui::Window& w) { return automation::alertTap(w, index); });
}

AppHarness::ActionResult AppHarness::tapAlertButton(const std::string& title) {
    return settled([&](ui::Window& w) { return automation::alertTap(w, title); });
}

AppHarness::ActionResult AppHarness::tapBarItem(const std::string& title) {
    return settled([&](ui::Window& w) { return automation::tapBarItem(w, title); });
}

// Finds what a person would see in front. With A and B on the stack and nothing presented, that is
// B. If A presents C and C presents D, it is D, even though B lies above A on the stack.
ui::ViewControllerPtr AppHarness::topScreen() const {
    const auto nav = delegate_ ? delegate_->navigationController() : nullptr;
    if (!nav) {
        return nullptr;
    }
    // A modal one hangs off the navigation controller or off a controller on its stack.
    ui::ViewControllerPtr top = nav->topViewController();
    // The navigation controller is asked first, then its stack from the first entry on; the first
    // host that presents something decides.
    std::vector<ui::ViewControllerPtr> hosts{nav};
    hosts.insert(hosts.end(), nav->viewControllers().begin(), nav->viewControllers().end());
    for (const auto& host : hosts) {
        if (auto shown = host ? host->presentedViewController() : nullptr) {
            top = shown;
            // A presented controller may present another, so the chain is followed to its end.
            while (top->presentedViewController()) {
                top = top->presentedViewController();
            }
            break;
        }
    }
    return top;
}

ui::AlertViewPtr AppHarness::topAlert() const {
    return window_ ? window_->topAlert() : nullptr;
}

// Unlike the actions above it has no result to report, and it needs a launched app, as window_ is
// used unchecked.
void AppHarness::shake() {
    platform::automation::shake(*window_);
    runUntilIdle();
}

// Needs a launched app. The returned path is inside the test's folder, so it must be read before
// the harness is destroyed.
std::filesystem::path AppHarness::screenshot(const std::string& name) {
    const auto path = dataDir() / name;
    EXPECT_TRUE(platform::render::writeScreenshot(*window_, path));
    // For looking at them after the run; the test's folder goes with the test.
    if (const char* keep = std::getenv("ZARVO_KEEP_SCREENSHOTS"); keep && *keep) {
        // Both steps share this code and neither result is looked at: a copy that cannot be kept
        // does not fail the test. Tests using the same name overwrite each other's copy.
        std::error_code ec;
        std::filesystem::create_directories(keep, ec);
        std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    return path;
}

// Takes one point as one pixel and drops fractions: an x of 12.7 and a width of 33.4 become 12 and
// 33, so a view at a fractional position may lose part of its last column or row.
Picture::Area AppHarness::areaOf(const ui::View& view) {
    const ui::Rect r = view.convertRect(view.bounds(), nullptr);
    return {static_cast<int>(r.x()), static_cast<int>(r.y()), static_cast<int>(r.width()),
            static_cast<int>(r.height())};
}

Picture::Area AppHarness::areaOf(const std::string& target) const {
    const auto view = find(target);
    // An empty area holds no pixels, so Picture::count gives 0 for it. A check that expects 0
    // therefore also passes when the target is not shown.
    return view ? areaOf(*view) : Picture::Area{};
}

std::filesystem::path AppHarness::screensDir() {
    return std::filesystem::path(ZARVO_SOURCE_DIR) / "build" / "screens";
}

// Writes outside the test's folder, so the picture outlives the test, and a later call for the
// same class uses the same file name.
std::filesystem::path AppHarness::screenshotOf(const std::string& className) {
    std::error_code ec;
    // The error is not looked at here: if the folder is missing, the write below fails and reports
    // the path.
    std::filesystem::create_directories(screensDir(), ec);
    const auto path = screensDir() / (className + ".png");
    EXPECT_TRUE(platform::render::writeScreenshot(*window_, path)) << path;
    return path;
}

} // namespace zarvo::testing
