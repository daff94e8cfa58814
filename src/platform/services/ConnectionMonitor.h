#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/foundation/RunLoop.h"

#include <memory>
#include <optional>
#include <string>

namespace zarvo::platform::services {

enum class NetworkStatus { NotReachable, ReachableViaWiFi, ReachableViaWWAN };

// Watches whether the game's host can be reached. The state comes from the
// network interfaces, checked every 2 s: a loopback host needs only the
// loopback interface; any other host needs a non-loopback interface that is up
// and has an address (wwan*, ppp*, rmnet* count as the mobile network). Each
// change posts "ConnectionMonitorChanged" with the monitor as object.
class ConnectionMonitor : public std::enable_shared_from_this<ConnectionMonitor> {
public:
    static constexpr const char* kChangedNotification = "ConnectionMonitorChanged";

    // The monitor for the internet connection; `host` is the host the app
    // talks to ("127.0.0.1:8080"), empty for any.
    static std::shared_ptr<ConnectionMonitor> forInternetConnection(std::string host = "");

    void startNotifier();
    void stopNotifier();
    NetworkStatus currentStatus() const;
    bool connectionRequired() const { return false; }

    // Forces the state of every monitor (tests, --offline); nullopt goes back
    // to the interfaces. The starting state of monitors made afterwards.
    static void setForcedStatus(std::optional<NetworkStatus> status);
    // Changes the forced state and posts the change at once from every
    // started monitor.
    static void setStatus(NetworkStatus status);
    static void resetForTesting();

    // Reads the interfaces once.
    static NetworkStatus probeInterfaces(const std::string& host);

private:
    explicit ConnectionMonitor(std::string host) : host_(std::move(host)) {}
    void check();

    std::string host_;
    NetworkStatus last_ = NetworkStatus::NotReachable;
    foundation::TimerHandle timer_;
    foundation::Lifetime lifetime_;
    bool started_ = false;
};

} // namespace zarvo::platform::services
