#pragma once

#include <functional>
#include <string>
#include <utility>

namespace zarvo::platform::foundation {

class Device {
public:
    static Device& current();
    // Drops the instance; the next current() reads the identifier again from
    // the current data folder.
    static void resetForTesting();

    // 40 random lower-case hex characters made on the first run and kept in
    // <data folder>/device_id (mode 0600). Never derived from the machine.
    std::string uniqueIdentifier();
    std::string name() const;
    std::string model() const { return "Desktop"; }
    std::string systemName() const { return "Linux"; }
    std::string systemVersion() const { return systemVersion_; }
    void setSystemVersion(std::string version) { systemVersion_ = std::move(version); }

    // Always portrait unless a test asks for landscape.
    bool isLandscape() const { return landscape_; }
    void setLandscapeForTesting(bool landscape) { landscape_ = landscape; }

    // Counts, then calls the hook (the desktop host flashes its window).
    void vibrate();
    int vibrationCount() const { return vibrations_; }
    void setVibrateHook(std::function<void()> hook) { vibrateHook_ = std::move(hook); }

private:
    Device() = default;

    std::string identifier_;
    std::string systemVersion_ = "5.0";
    bool landscape_ = false;
    int vibrations_ = 0;
    std::function<void()> vibrateHook_;
};

} // namespace zarvo::platform::foundation
