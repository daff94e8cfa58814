/*
 * Holds the process-wide object that relays launch, termination and push events to a delegate,
 * finds a window to work with and opens web links. Push answers and payloads are not handed over
 * in the calling turn: they are posted to the main run loop under lifetime_. URL opening, push
 * registration and termination each ask a replaceable function first and have built-in behaviour
 * when none is set. Spawned opener processes are kept in a file-local pid list, which is swept
 * before the next spawn.
 */
#include "platform/ui/Application.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace zarvo::platform::ui {

namespace {

// Opener children are reaped on later calls so none lingers as a zombie.
std::vector<pid_t>& openerChildren() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapOpeners() {
    auto& pids = openerChildren();
    pids.erase(std::remove_if(pids.begin(), pids.end(),
                              [](pid_t pid) {
                                  int status = 0;
                                  // With WNOHANG a child that still runs gives 0 and keeps its
                                  // place. A reaped child gives its pid and an error such as
                                  // ECHILD gives -1, and both leave the list.
                                  return ::waitpid(pid, &status, WNOHANG) != 0;
                              }),
               pids.end());
}

} // namespace

Application& Application::shared() {
    // Never destroyed: windows and controllers may outlive static teardown order.
    static Application* app = new Application();
    return *app;
}

Application::Application() = default;

void Application::finishLaunching() {
    if (delegate_) {
        delegate_->didFinishLaunching();
    }
}

void Application::sendWillTerminate() {
    if (delegate_) {
        delegate_->willTerminate();
    }
}

Window* Application::window() {
    if (window_) {
        return window_.get();
    }
    if (auto* key = Window::keyWindow()) {
        return key;
    }
    if (!Window::allWindows().empty()) {
        return Window::allWindows().back();
    }
    // The member owns this window, so later calls reuse it and the raw pointer stays valid until
    // resetForTesting drops it.
    if (!fallbackWindow_) {
        fallbackWindow_ = std::make_shared<Window>();
    }
    return fallbackWindow_.get();
}

bool Application::isOpenableURL(const std::string& url) {
    std::string lower;
    for (char c : url) {
        // tolower takes only unsigned char values or EOF, so a char that may be negative is
        // converted first.
        auto u = static_cast<unsigned char>(c);
        // No blanks or control characters: the URL goes to another program.
        if (u <= 0x20 || u == 0x7f) {
            return false;
        }
        lower.push_back(static_cast<char>(std::tolower(u)));
    }
    auto hasHost = [&](std::size_t prefix) { return lower.size() > prefix; };
    return (lower.rfind("http://", 0) == 0 && hasHost(7)) ||
           (lower.rfind("https://", 0) == 0 && hasHost(8));
}

bool Application::openWithDesktop(const std::string& url) {
    if (!isOpenableURL(url)) {
        return false;
    }
    // Comes after the URL check, so a refused URL answers false even when headless.
    if (!shared().desktopOpenAllowed()) {
        foundation::log("Opening " + url + " is left to the desktop, which is not available");
        return true;
    }
    reapOpeners();
    // argv wants writable char pointers, hence the local copies, which must outlive the spawn
    // call.
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number rather than -1, so anything but zero means failure.
    if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        foundation::log("Could not start xdg-open");
        return false;
    }
    openerChildren().push_back(pid);
    return true;
}

bool Application::openURL(const std::string& url) {
    bool answer = opener_ ? opener_(url) : openWithDesktop(url);
    opened_.push_back(OpenedURL{url, answer});
    return answer;
}

void Application::registerForRemoteNotifications(unsigned types) {
    // Without a backend this default stays as the answer: ok is false, so the delegate hears a
    // failure.
    PushRegistration answer;
    if (push_) {
        answer = push_(types);
    }
    foundation::RunLoop::main().post(*lifetime_, [this, answer] {
        // enabledTypes_ changes only on success, so a failed attempt keeps the earlier types. It
        // is stored before the delegate check and so is updated even without a delegate.
        if (answer.ok) {
            enabledTypes_ = answer.enabledTypes;
        }
        if (!delegate_) {
            return;
        }
        if (answer.ok) {
            delegate_->didRegisterForRemoteNotifications(answer.tokenBytes);
        } else {
            delegate_->didFailToRegisterForRemoteNotifications(answer.error);
        }
    });
}

void Application::deliverRemoteNotification(foundation::Value payload) {
    foundation::RunLoop::main().post(*lifetime_, [this, payload = std::move(payload)] {
        if (delegate_) {
            delegate_->didReceiveRemoteNotification(payload);
        }
    });
}

void Application::terminate(int status) {
    // Recorded first, so a hook can already read it. With a hook set, this method returns to its
    // caller.
    lastTerminate_ = status;
    if (terminate_) {
        terminate_(status);
        return;
    }
    std::exit(status);
}

void Application::resetForTesting() {
    // The assignment destroys the old Lifetime, which drops posts still queued under it; later
    // posts use the new one.
    lifetime_ = std::make_unique<foundation::Lifetime>();
    delegate_.reset();
    window_.reset();
    fallbackWindow_.reset();
    badge_ = 0;
    opener_ = nullptr;
    opened_.clear();
    desktopOpen_ = false;
    push_ = nullptr;
    enabledTypes_ = 0;
    terminate_ = nullptr;
    lastTerminate_ = -1;
}

} // namespace zarvo::platform::ui
