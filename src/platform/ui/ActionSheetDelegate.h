#pragma once

#include "platform/foundation/Lifetime.h"

namespace zarvo::platform::ui {

class ActionSheet;

// Every call passes the sheet. The sheet holds the delegate weakly: once the
// delegate is gone (its Lifetime here ends with it), answers go nowhere.
class ActionSheetDelegate {
public:
    ActionSheetDelegate() = default;
    virtual ~ActionSheetDelegate() = default;
    ActionSheetDelegate(const ActionSheetDelegate&) = delete;
    ActionSheetDelegate& operator=(const ActionSheetDelegate&) = delete;

    virtual void clickedButton(ActionSheet& /*sheet*/, int /*index*/) {}
    virtual void willDismiss(ActionSheet& /*sheet*/, int /*index*/) {}
    virtual void didDismiss(ActionSheet& /*sheet*/, int /*index*/) {}

private:
    friend class ActionSheet;
    foundation::Lifetime sheetDelegateLifetime_;
};

} // namespace zarvo::platform::ui
