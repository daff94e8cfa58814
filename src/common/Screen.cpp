#include "common/Screen.h"

#include "common/AppContext.h"

#include "common/Texts.h"

#include <algorithm>

namespace zarvo::common {

namespace fd = platform::foundation;

Screen::Screen(std::string layoutName, RequestOptions options)
    : ViewController(std::move(layoutName)), request_(*this, std::move(options)) {}

Screen::~Screen() = default;

bool Screen::connectToServer(const std::string& tag, const std::string& script,
                             const std::string& body) {
    request_.callFrom = tag;
    return request_.connectToServer(script, body);
}

std::string Screen::requestAcceptTitle() {
    return Texts::text(Texts::section("comun"), "btn_aceptar");
}

fd::TimerHandle Screen::scheduleTimer(double interval, bool repeats, std::function<void()> fn) {
    auto handle = fd::RunLoop::main().scheduleTimer(lifetime(), interval, repeats, std::move(fn));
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

void Screen::showHelpOf(const platform::ui::Control& sender, const std::string& seccion,
                        const std::string& consejos, const platform::ui::Control* info,
                        const platform::ui::Control* tips) {
    auto* app = AppContext::current();
    if (!app) {
        return;
    }
    app->setSeccion(seccion);
    app->setSecConsejos(consejos);
    app->setCurrentView(view());
    if (&sender == info) {
        app->mostrarAyuda();
    } else if (&sender == tips) {
        app->muestraConsejo();
    }
}

} // namespace zarvo::common
