/*
 * Derives a network status from the machine's interfaces, or from a process-wide forced value that
 * takes precedence, and posts a notification when it differs from the last one seen. A started
 * monitor repeats the comparison on a main run loop timer; setStatus runs the same comparison at
 * once through the list of weak pointers kept here. The forced value and that list are shared,
 * while the last status belongs to each monitor, so one change is posted separately for each.
 */
#include "platform/services/ConnectionMonitor.h"

#include "platform/foundation/NotificationCenter.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace zarvo::platform::services {

namespace fd = platform::foundation;

namespace {

std::optional<NetworkStatus>& forced() {
    static std::optional<NetworkStatus> status;
    return status;
}

// Started monitors, so a forced change reaches each of them.
std::vector<std::weak_ptr<ConnectionMonitor>>& started() {
    static std::vector<std::weak_ptr<ConnectionMonitor>> list;
    return list;
}

bool isLoopbackHost(const std::string& host) {
    const std::string name =
        host.substr(0, host.rfind(':') == std::string::npos ? host.size() : host.rfind(':'));
    return name.rfind("127.", 0) == 0 || name == "localhost" || name == "[::1]";
}

bool startsWith(const char* s, const char* prefix) {
    return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

} // namespace

std::shared_ptr<ConnectionMonitor> ConnectionMonitor::forInternetConnection(std::string host) {
    std::shared_ptr<ConnectionMonitor> monitor(new ConnectionMonitor(std::move(host)));
    monitor->last_ = monitor->currentStatus();
    return monitor;
}

NetworkStatus ConnectionMonitor::probeInterfaces(const std::string& host) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return NetworkStatus::NotReachable;
    }
    const bool loopbackHost = !host.empty() && isLoopbackHost(host);
    NetworkStatus status = NetworkStatus::NotReachable;
    for (ifaddrs* i = list; i; i = i->ifa_next) {
        if (!i->ifa_addr || !(i->ifa_flags & IFF_UP)) {
            continue;
        }
        const bool loopback = (i->ifa_flags & IFF_LOOPBACK) != 0;
        if (loopback && !loopbackHost) {
            continue;
        }
        const char* name = i->ifa_name ? i->ifa_name : "";
        if (!loopback &&
            (startsWith(name, "wwan") || startsWith(name, "ppp") || startsWith(name, "rmnet"))) {
            // Mobile only fills an empty result, and the branch below overwrites it, so the order
            // of the interfaces does not matter: rmnet0 and eth0 both up give ReachableViaWiFi
            // either way.
            if (status == NetworkStatus::NotReachable) {
                status = NetworkStatus::ReachableViaWWAN;
            }
        } else {
            status = NetworkStatus::ReachableViaWiFi;
        }
    }
    freeifaddrs(list);
    return status;
}

NetworkStatus ConnectionMonitor::currentStatus() const {
    if (forced()) {
        return *forced();
    }
    return probeInterfaces(host_);
}

void ConnectionMonitor::startNotifier() {
    if (started_) {
        return;
    }
    started_ = true;
    // Taken afresh, so a change between creation and start is not posted as news.
    last_ = currentStatus();
    started().push_back(weak_from_this());
    timer_ = fd::RunLoop::main().scheduleTimer(lifetime_, 2.0, true, [this] { check(); });
}

void ConnectionMonitor::stopNotifier() {
    started_ = false;
    timer_.invalidate();
}

void ConnectionMonitor::check() {
    const NetworkStatus now = currentStatus();
    if (now == last_) {
        return;
    }
    // Stored before posting, so a check made from inside a handler does not post the same change
    // again.
    last_ = now;
    fd::NotificationCenter::defaultCenter().post(kChangedNotification, this, {});
}

void ConnectionMonitor::setForcedStatus(std::optional<NetworkStatus> status) {
    // Posts nothing itself; a running monitor notices at its next timer check.
    forced() = status;
}

void ConnectionMonitor::setStatus(NetworkStatus status) {
    forced() = status;
    auto& list = started();
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }),
               list.end());
    // A copy, because a handler may start another monitor and so grow the list during the loop.
    for (const auto& weak : std::vector<std::weak_ptr<ConnectionMonitor>>(list)) {
        if (auto monitor = weak.lock()) {
            monitor->check();
        }
    }
}

void ConnectionMonitor::resetForTesting() {
    forced().reset();
    started().clear();
}

} // namespace zarvo::platform::services
