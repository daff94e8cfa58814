#pragma once

#include "platform/foundation/Error.h"
#include "platform/foundation/Lifetime.h"
#include "platform/foundation/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::platform::ui {

class Window;

// What the application tells the app delegate.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual void didFinishLaunching() {}
    virtual void willTerminate() {}
    // The raw token bytes.
    virtual void didRegisterForRemoteNotifications(const std::string& /*tokenBytes*/) {}
    virtual void didFailToRegisterForRemoteNotifications(const foundation::Error& /*error*/) {}
    virtual void didReceiveRemoteNotification(const foundation::Value& /*payload*/) {}
};

namespace RemoteNotificationType {
enum : unsigned { None = 0, Badge = 1, Sound = 2, Alert = 4 };
}

// The answer of a push backend to a registration.
struct PushRegistration {
    bool ok = false;
    std::string tokenBytes;
    foundation::Error error = foundation::Error::make(foundation::Error::Kind::Other,
                                                      "remote notifications are not available");
    unsigned enabledTypes = 0;
};

// The process-wide application object.
class Application {
public:
    static Application& shared();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void setDelegate(std::shared_ptr<ApplicationDelegate> d) { delegate_ = std::move(d); }
    ApplicationDelegate* delegate() const { return delegate_.get(); }
    template <class T> T* delegateAs() const { return dynamic_cast<T*>(delegate_.get()); }
    // Sends didFinishLaunching / willTerminate to the delegate.
    void finishLaunching();
    void sendWillTerminate();

    // The window set here; else the key window; else the newest live one;
    // else a plain window made on first need.
    Window* window();
    void setWindow(std::shared_ptr<Window> w) { window_ = std::move(w); }

    int iconBadgeNumber() const { return badge_; }
    void setIconBadgeNumber(int n) { badge_ = n; }

    // Opening URLs. Every call is recorded with its answer.
    using URLOpener = std::function<bool(const std::string& url)>;
    bool openURL(const std::string& url);
    void setURLOpener(URLOpener opener) { opener_ = std::move(opener); }
    struct OpenedURL {
        std::string url;
        bool answer = false;
    };
    const std::vector<OpenedURL>& openedURLs() const { return opened_; }
    // The default opener: only http and https, handed to xdg-open (argument
    // vector, no shell) when the desktop host allows it; headless it answers
    // yes without spawning anything.
    static bool openWithDesktop(const std::string& url);
    static bool isOpenableURL(const std::string& url);
    void setDesktopOpenAllowed(bool allowed) { desktopOpen_ = allowed; }
    bool desktopOpenAllowed() const { return desktopOpen_; }

    // Push registration: the backend answers at once, the delegate hears it on a later turn.
    using PushBackend = std::function<PushRegistration(unsigned types)>;
    void setPushBackend(PushBackend backend) { push_ = std::move(backend); }
    void registerForRemoteNotifications(unsigned types);
    unsigned enabledRemoteNotificationTypes() const { return enabledTypes_; }
    // An incoming payload reaches the delegate on a later turn.
    void deliverRemoteNotification(foundation::Value payload);

    // Ends the process by default; tests replace it.
    using TerminateHook = std::function<void(int status)>;
    void setTerminateHook(TerminateHook hook) { terminate_ = std::move(hook); }
    void terminate(int status);
    // The status of the last terminate call, -1 when none.
    int lastTerminateStatus() const { return lastTerminate_; }

    // Back to the state of a fresh process; pending answers are dropped.
    void resetForTesting();

private:
    Application();

    std::shared_ptr<ApplicationDelegate> delegate_;
    std::shared_ptr<Window> window_;
    std::shared_ptr<Window> fallbackWindow_;
    int badge_ = 0;
    URLOpener opener_;
    std::vector<OpenedURL> opened_;
    bool desktopOpen_ = false;
    PushBackend push_;
    unsigned enabledTypes_ = 0;
    TerminateHook terminate_;
    int lastTerminate_ = -1;
    std::unique_ptr<foundation::Lifetime> lifetime_ = std::make_unique<foundation::Lifetime>();
};

} // namespace zarvo::platform::ui
