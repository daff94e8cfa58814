/*
 * Turns integers and money amounts into text with a locale's separators. Both formatters first
 * reduce the number to a string of bare digits, pass that through one grouping routine and put the
 * sign in front afterwards, so grouping never has to deal with a minus.
 */
#include "platform/foundation/NumberFormatter.h"

#include <cmath>
#include <cstdio>
#include <locale.h>
#include <utility>

namespace zarvo::platform::foundation {

NumberFormatter NumberFormatter::decimal(Locale locale) {
    return NumberFormatter(std::move(locale));
}

std::string NumberFormatter::grouped(std::string_view digits) const {
    std::string_view sep = locale_.groupingSeparator();
    std::string out;
    // The leading group takes the remainder: 1234567 has 7 digits, so first is 1 and separators go
    // before indices 1 and 4. A remainder of 0 means a full group of three, otherwise index 0
    // would get a separator too.
    std::size_t first = digits.size() % 3;
    if (first == 0)
        first = 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i >= first && (i - first) % 3 == 0)
            out += sep;
        out += digits[i];
    }
    return out;
}

std::string NumberFormatter::format(std::int64_t number) const {
    // The magnitude in unsigned arithmetic, so the most negative value works.
    std::uint64_t magnitude =
        number < 0 ? ~static_cast<std::uint64_t>(number) + 1 : static_cast<std::uint64_t>(number);
    std::string digits = std::to_string(magnitude);
    return (number < 0 ? "-" : "") + grouped(digits);
}

std::string NumberFormatter::formatCurrency(double amount, std::string_view currencyCode) const {
    if (!std::isfinite(amount))
        amount = 0;
    double cents = std::round(std::fabs(amount) * 100.0);
    // Decided after rounding, so -0.001 comes to 0 cents and prints without a minus.
    bool negative = amount < 0 && cents > 0;
    char buf[400];
    // printf-style output is always in the C locale.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    locale_t old = c ? uselocale(c) : static_cast<locale_t>(nullptr);
    std::snprintf(buf, sizeof buf, "%.0f", cents);
    if (c)
        uselocale(old);
    std::string digits(buf);
    // Three digits leave at least one in front of the decimals: 5 cents becomes 005, then whole 0
    // and decimals 05.
    while (digits.size() < 3)
        digits.insert(digits.begin(), '0');
    std::string whole = digits.substr(0, digits.size() - 2);
    std::string out = negative ? "-" : "";
    out += grouped(whole);
    out += locale_.decimalSeparator();
    out += digits.substr(digits.size() - 2);
    out += ' ';
    out += currencyCode;
    return out;
}

} // namespace zarvo::platform::foundation
