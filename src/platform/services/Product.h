#pragma once

#include <string>

namespace zarvo::platform::services {

// One article of the in-app store as a products request returns it.
struct Product {
    std::string identifier;
    std::string localizedTitle;
    std::string localizedDescription;
    double price = 0.0;
    // The locale the price is shown in ("es_ES", "en_US").
    std::string priceLocale;
};

} // namespace zarvo::platform::services
