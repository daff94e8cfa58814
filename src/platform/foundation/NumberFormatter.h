#pragma once

#include "platform/foundation/Locale.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace zarvo::platform::foundation {

// Decimal style: no decimals, a leading "-", groups of three with the
// locale's symbol. Four-digit numbers are grouped too ("1.234" in Spanish),
// on purpose: the money text must read the same in every locale.
class NumberFormatter {
public:
    static NumberFormatter decimal(Locale locale);

    std::string format(std::int64_t number) const;
    // Currency style: two decimals with the locale's separators, a blank and
    // the code ("1,234.50 EUR").
    std::string formatCurrency(double amount, std::string_view currencyCode) const;

    const Locale& locale() const { return locale_; }

private:
    explicit NumberFormatter(Locale locale) : locale_(std::move(locale)) {}

    std::string grouped(std::string_view digits) const;

    Locale locale_ = Locale("en_US");
};

} // namespace zarvo::platform::foundation
