#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/foundation/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::platform::foundation {

struct Notification {
    std::string name;
    const void* object = nullptr;
    Value userInfo;
};

namespace detail {
struct ObserverRegistry;
}

// Keeps one observer registered. Destroying it, or remove(), unregisters it.
class ObserverToken {
public:
    ObserverToken() = default;
    ~ObserverToken();
    ObserverToken(ObserverToken&& other) noexcept;
    ObserverToken& operator=(ObserverToken&& other) noexcept;
    ObserverToken(const ObserverToken&) = delete;
    ObserverToken& operator=(const ObserverToken&) = delete;

    void remove();
    // Still registered (not removed, centre not reset, owner alive).
    bool active() const;

private:
    friend class NotificationCenter;
    ObserverToken(std::weak_ptr<detail::ObserverRegistry> registry, std::uint64_t id)
        : registry_(std::move(registry)), id_(id) {}
    std::weak_ptr<detail::ObserverRegistry> registry_;
    std::uint64_t id_ = 0;
};

// Synchronous, in-process notifications. Delivery happens inside post(), to
// observers in registration order.
class NotificationCenter {
public:
    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    static NotificationCenter& defaultCenter();
    // Drops every observer of the default centre.
    static void resetForTesting();

    // An empty name observes every name; a null filter accepts any object.
    [[nodiscard]] ObserverToken observe(std::string name, const void* objectFilter, Lifetime& owner,
                                        std::function<void(const Notification&)> fn);
    void post(std::string name, const void* object, Value userInfo = {});

    std::size_t observerCount() const;

private:
    std::shared_ptr<detail::ObserverRegistry> registry_;
};

} // namespace zarvo::platform::foundation
