#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <string>

namespace zarvo::common {

// What screens need of the application object, without knowing the shell:
// the base URL, the loading overlay and the header refresh. The app delegate
// implements it and installs itself for the life of the process.
class AppContext {
public:
    virtual ~AppContext() = default;

    static AppContext* current();
    static void setCurrent(AppContext* context);

    // The base URL of every script, ending in "/".
    virtual std::string urlConexion() const = 0;

    // The loading overlay is laid on the current view.
    virtual void setCurrentView(const std::shared_ptr<platform::ui::View>& view) = 0;
    virtual void showLoadingView() = 0;
    virtual void stopLoadingView() = 0;

    // After a local patch of the session record: one header fill from the
    // stored record without a request, the next refresh asks the server again.
    virtual void headerFillFromStoredRecord() = 0;
};

} // namespace zarvo::common
