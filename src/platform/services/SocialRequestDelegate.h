#pragma once

#include "platform/foundation/Error.h"
#include "platform/foundation/Lifetime.h"
#include "platform/foundation/Value.h"

namespace zarvo::platform::services {

// The answer to a graph request, on the run loop. Held weakly by the client.
class SocialRequestDelegate {
public:
    SocialRequestDelegate() = default;
    virtual ~SocialRequestDelegate() = default;
    SocialRequestDelegate(const SocialRequestDelegate&) = delete;
    SocialRequestDelegate& operator=(const SocialRequestDelegate&) = delete;

    virtual void didLoad(const foundation::Value& /*result*/) {}
    virtual void didFail(const foundation::Error& /*error*/) {}

private:
    friend class SocialClient;
    foundation::Lifetime socialRequestLifetime_;
};

} // namespace zarvo::platform::services
