#pragma once

#include "platform/foundation/Lifetime.h"

namespace zarvo::platform::services {

// Outcomes of logging in and out of the social network, on the run loop.
// Held weakly by the client: a destroyed delegate hears nothing.
class SocialSessionDelegate {
public:
    SocialSessionDelegate() = default;
    virtual ~SocialSessionDelegate() = default;
    SocialSessionDelegate(const SocialSessionDelegate&) = delete;
    SocialSessionDelegate& operator=(const SocialSessionDelegate&) = delete;

    virtual void didLogin() {}
    // cancelled: the person closed the dialog (rather than a failure).
    virtual void didNotLogin(bool /*cancelled*/) {}
    virtual void didLogout() {}

private:
    friend class SocialClient;
    foundation::Lifetime socialSessionLifetime_;
};

} // namespace zarvo::platform::services
