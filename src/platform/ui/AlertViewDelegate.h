#pragma once

#include "platform/foundation/Lifetime.h"

namespace zarvo::platform::ui {

class AlertView;

// Every call passes the alert, so one delegate can answer several alerts.
// The alert holds the delegate weakly: once the delegate is gone (its
// Lifetime here ends with it), answers go nowhere.
class AlertViewDelegate {
public:
    AlertViewDelegate() = default;
    virtual ~AlertViewDelegate() = default;
    AlertViewDelegate(const AlertViewDelegate&) = delete;
    AlertViewDelegate& operator=(const AlertViewDelegate&) = delete;

    virtual void clickedButton(AlertView& /*alert*/, int /*index*/) {}
    virtual void willDismiss(AlertView& /*alert*/, int /*index*/) {}
    virtual void didDismiss(AlertView& /*alert*/, int /*index*/) {}

private:
    friend class AlertView;
    foundation::Lifetime alertDelegateLifetime_;
};

} // namespace zarvo::platform::ui
