/*
 * Builds the link to the game's store page from an id in the session record and asks the system to
 * open it.
 */
#include "common/StoreLink.h"

#include "common/SessionStore.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Application.h"

#include <algorithm>
#include <cctype>

namespace zarvo::common {

namespace {
const char* const kStoreHost = "apps.store.example";
}

std::string storeLink(const std::string& idItunes) {
    const bool digits =
        !idItunes.empty() && std::all_of(idItunes.begin(), idItunes.end(), [](char c) {
            // isdigit is undefined for negative values, which a plain char can hold, hence the
            // cast.
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
    // An id such as "12a4" is dropped whole, so the link ends in "id=".
    return std::string("itms-apps://") + kStoreHost +
           "/WebObjects/MZStore.woa/wa/viewSoftware?id=" + (digits ? idItunes : std::string());
}

void openStorePage() {
    const std::string link = storeLink(SessionStore::text("config_id_itunes"));
    if (!platform::ui::Application::shared().openURL(link)) {
        platform::foundation::logf("Failed to open url:%s", link.c_str());
    }
}

} // namespace zarvo::common
