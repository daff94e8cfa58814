/*
 * Formats a whole number for the device's locale, then evens out the separator.
 */
#include "common/MoneyText.h"

#include "platform/foundation/Locale.h"
#include "platform/foundation/NumberFormatter.h"

#include <algorithm>

namespace zarvo::common {

namespace fd = platform::foundation;

std::string getformatedNumber(std::int64_t number) {
    std::string text = fd::NumberFormatter::decimal(fd::Locale::current()).format(number);
    // Commas alone are replaced, so a locale that groups with another sign keeps it.
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

} // namespace zarvo::common
