/*
 * Runs a screen's traffic with the server, its timers and its foot bar. Requests pass from post
 * through connectToServer to request_, which later calls back on the screen as its owner. wireBar
 * stores the help sections and buttons, and showHelp reads them back at each tap. Callbacks and
 * timers are registered with the screen's lifetime(), and didLeaveNavigationStack ends earlier
 * what should not run on off the stack.
 */
#include "common/Screen.h"

#include "common/AppContext.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/Log.h"

#include <algorithm>

namespace zarvo::common {

namespace fd = platform::foundation;

Screen::Screen(std::string layoutName, RequestOptions options)
    : ViewController(std::move(layoutName)), request_(*this, std::move(options)) {}

Screen::~Screen() = default;

bool Screen::connectToServer(const std::string& tag, const std::string& script,
                             const std::string& body) {
    // The tag has to be set before the request starts: starting it copies callFrom as the tag in
    // flight, and that copy decides on the overlay and is handed back with the reply.
    request_.callFrom = tag;
    return request_.connectToServer(script, body);
}

bool Screen::post(const std::string& tag, const std::string& script, const fd::FormBody& extra,
                  std::string_view logPrefix) {
    const std::string body =
        fd::FormBody().add("misesion", SessionStore::misesion()).str() + extra.str();
    if (!logPrefix.empty()) {
        // The body carries the player's credentials.
        fd::log(std::string(logPrefix) + fd::redactForm(body));
    }
    return connectToServer(tag, script, body);
}

std::string Screen::requestAcceptTitle() {
    return Texts::text(Texts::section("comun"), "btn_aceptar");
}

fd::TimerHandle Screen::scheduleTimer(double interval, bool repeats, std::function<void()> fn) {
    auto handle = fd::RunLoop::main().scheduleTimer(lifetime(), interval, repeats, std::move(fn));
    // One-shot timers are not kept in repeating_, so leaving the stack does not stop them. Handles
    // that are no longer valid are dropped before the new one is added, which keeps the list from
    // growing on a screen that restarts its timer often.
    if (repeats) {
        repeating_.erase(std::remove_if(repeating_.begin(), repeating_.end(),
                                        [](const fd::TimerHandle& t) { return !t.isValid(); }),
                         repeating_.end());
        repeating_.push_back(handle);
    }
    return handle;
}

void Screen::performAfter(std::string name, double delay, std::function<void()> fn) {
    fd::RunLoop::main().performAfter(lifetime(), std::move(name), delay, std::move(fn));
}

void Screen::cancelPerforms(std::string_view name) {
    fd::RunLoop::main().cancelPerforms(lifetime(), name);
}

void Screen::didLeaveNavigationStack() {
    request_.cancel();
    fd::RunLoop::main().cancelPerforms(lifetime());
    if (!keptOffStack()) {
        for (auto& timer : repeating_) {
            timer.invalidate();
        }
        repeating_.clear();
    }
}

void Screen::wireBar(BarWiring wiring) {
    namespace ui = platform::ui;
    constexpr auto tap = ui::ControlEvent::TouchUpInside;
    if (wiring.home) {
        wiring.home->addTarget(this, "goHome", tap, lifetime(), [](ui::Control&) {
            if (auto* app = AppContext::current()) {
                app->goHome();
            }
        });
    }
    if (wiring.back) {
        wiring.back->addTarget(this, "goBack", tap, lifetime(),
                               [onBack = std::move(wiring.onBack)](ui::Control&) {
                                   if (onBack) {
                                       onBack();
                                   } else if (auto* app = AppContext::current()) {
                                       app->goBack();
                                   }
                               });
    }
    helpSeccion_ = std::move(wiring.seccion);
    helpConsejos_ = std::move(wiring.consejos);
    // Held weakly, so the screen's bar wiring does not keep the buttons alive.
    helpInfo_ = wiring.info;
    helpTips_ = wiring.tips;
    for (const auto& button : {wiring.info, wiring.tips}) {
        if (button) {
            button->addTarget(this, "showHelp", tap, lifetime(),
                              [this](ui::Control& sender) { showHelp(sender); });
        }
    }
}

void Screen::showHelp(platform::ui::Control& sender) {
    // The locked pointers last until the call ends, long enough for showHelpOf to compare
    // addresses.
    showHelpOf(sender, helpSeccion_, helpConsejos_, helpInfo_.lock().get(), helpTips_.lock().get());
}

void Screen::showHelpOf(const platform::ui::Control& sender, const std::string& seccion,
                        const std::string& consejos, const platform::ui::Control* info,
                        const platform::ui::Control* tips) {
    auto* app = AppContext::current();
    if (!app) {
        return;
    }
    if (!seccion.empty()) {
        app->setSeccion(seccion);
    }
    if (!consejos.empty()) {
        app->setSecConsejos(consejos);
    }
    // The view must be current before the help or tips open, since they are laid on it. A sender
    // that is neither button still sets the sections and the view, but opens nothing.
    app->setCurrentView(view());
    if (&sender == info) {
        app->mostrarAyuda();
    } else if (&sender == tips) {
        app->muestraConsejo();
    }
}

} // namespace zarvo::common
