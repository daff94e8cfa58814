/*
 * Runs the client from command line to exit status. Options are checked first and bad ones leave
 * before anything is built; then paths, configuration and language are set, the window,
 * application and delegate are joined, and a desktop is opened unless the run is headless. A
 * script, a timer or a stop signal can end the run loop, and each reaches the exit status in its
 * own way. The set-up order matters, since later steps use what earlier ones put in place.
 */
#include "shell/ClientMain.h"

#include "common/LogRedaction.h"
#include "common/Look.h"
#include "platform/automation/CommandLine.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/drawing/Drawing.h"
#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/PushService.h"
#include "platform/ui/Application.h"
#include "shell/ScreensByName.h"
#include "shell/ShakeWindow.h"
#include "shell/ZVConfig.h"
#include "shell/ZarvoAppDelegate.h"

#include <csignal>
#include <cstdio>
#include <memory>

namespace zarvo::shell {

namespace fd = platform::foundation;
namespace ui = platform::ui;
namespace automation = platform::automation;

namespace {

void onSignal(int signal) {
    // Passes the number on and nothing more, as little may be done inside a signal handler;
    // clientMain reads it back through stopSignal() once the loop has ended.
    fd::RunLoop::requestStop(signal);
}

void installSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Without a window and without a script the run ends once start-up has had time to settle.
constexpr double kHeadlessRunSeconds = 3.0;

} // namespace

int clientMain(int argc, char** argv) {
    // Before the first line is logged and the first view is made.
    common::installLogRedaction();
    common::look::install();
    const automation::Options options = automation::parseCommandLine(argc, argv);
    // A bad option or a missing configuration file ends with 2 and the usage on stderr; asked-for
    // help ends with 0 and prints to stdout.
    if (!options.error.empty()) {
        std::fprintf(stderr, "%s\n%s", options.error.c_str(), automation::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(automation::usage().c_str(), stdout);
        return 0;
    }
    if (options.config && !fd::Files::exists(*options.config)) {
        std::fprintf(stderr, "--config: no such file %s\n%s", options.config->c_str(),
                     automation::usage().c_str());
        return 2;
    }

    auto& paths = fd::AppPaths::shared();
    // These overrides come before ZVConfig::problem() is asked and before the window and delegate
    // exist, so both see the chosen places.
    if (options.dataDir) {
        paths.setDataDir(*options.dataDir);
    }
    if (options.resources) {
        paths.setResourcesDir(*options.resources);
    }
    if (options.config) {
        ZVConfig::setConfigPath(std::filesystem::path(*options.config));
    }
    if (options.language) {
        fd::UserDefaults::standard().setPreferredLanguages({*options.language});
    }
    // Start-up goes on to its no-connection message; this says why.
    if (const auto problem = ZVConfig::problem()) {
        fd::log(*problem);
    }

    fd::RunLoop& loop = fd::RunLoop::main();
    // Measuring, decoding and drawing open the drawing library on first use.
    platform::drawing::installHooks();
    platform::services::PushService::install();

    auto window = std::make_shared<ShakeWindow>();
    auto& app = ui::Application::shared();
    app.setWindow(window);
    auto delegate = std::make_shared<ZarvoAppDelegate>(window);
    app.setDelegate(delegate);

    std::unique_ptr<platform::drawing::Desktop> desktop;
    if (!options.headless) {
        desktop = platform::drawing::openDesktop(*window, loop, options.scale);
    }
    // Judged by the desktop and not by the option: if openDesktop gives null, the run counts as
    // headless and, without a script, gets the timed end.
    const bool windowed = desktop != nullptr;
    app.setDesktopOpenAllowed(windowed);

    installSignalHandlers();
    fd::Lifetime lifetime;

    int status = 0;
    std::unique_ptr<automation::ScriptRunner> runner;
    if (options.script) {
        runner = std::make_unique<automation::ScriptRunner>([w = window.get()] { return w; });
        runner->setScreenOpener(
            [&delegate](const std::string& name) { return openScreenNamed(*delegate, name); });
        // Both captures are references to locals of this function, which outlive the loop. The
        // code is stored before quit() so that it is there when run() returns.
        runner->setOnFinished([&status, &loop](int code) {
            status = code;
            loop.quit();
        });
        runner->startFile(*options.script);
    } else if (!windowed) {
        loop.performAfter(lifetime, "headlessEnd", kHeadlessRunSeconds, [&loop] { loop.quit(); });
    }

    app.finishLaunching();
    loop.run();
    if (const int signal = fd::RunLoop::stopSignal()) {
        // Ended from outside: never a pass, whatever the script had reached.
        status = 128 + signal;
    }

    if (options.screenshot && !platform::drawing::writeScreenshot(*window, *options.screenshot)) {
        fd::logf("Could not write the screenshot %s", options.screenshot->c_str());
        // A failed screenshot turns a 0 into 1, but an earlier failure such as 130 keeps its own
        // code.
        status = status == 0 ? 1 : status;
    }
    app.sendWillTerminate();
    // Closed here by hand, while the window and the loop it was opened with still exist.
    desktop.reset();
    return status;
}

} // namespace zarvo::shell
