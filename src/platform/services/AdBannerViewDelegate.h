#pragma once

#include "platform/foundation/Error.h"
#include "platform/foundation/Lifetime.h"

namespace zarvo::platform::services {

class AdBannerView;

// What the banner tells the screen that holds it. The banner keeps the
// delegate weakly: once the delegate is gone (its Lifetime here ends with it),
// nothing reaches it.
class AdBannerViewDelegate {
public:
    AdBannerViewDelegate() = default;
    virtual ~AdBannerViewDelegate() = default;
    AdBannerViewDelegate(const AdBannerViewDelegate&) = delete;
    AdBannerViewDelegate& operator=(const AdBannerViewDelegate&) = delete;

    virtual void didLoadAd(AdBannerView& /*banner*/) {}
    virtual void didFailToReceiveAd(AdBannerView& /*banner*/, const foundation::Error& /*error*/) {}
    // Answering false keeps the ad action from starting.
    virtual bool actionShouldBegin(AdBannerView& /*banner*/, bool /*willLeaveApplication*/) {
        return true;
    }
    virtual void actionDidFinish(AdBannerView& /*banner*/) {}

private:
    friend class AdBannerView;
    foundation::Lifetime bannerDelegateLifetime_;
};

} // namespace zarvo::platform::services
