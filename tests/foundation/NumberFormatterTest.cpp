/*
 * Checks how numbers turn into text for a given locale, and how the current locale is picked from
 * the environment. The locale supplies the separators, the formatter groups digits in threes, and
 * the currency form adds two decimals and the code. Expected texts are spelled out in full.
 */
#include "foundation/ScopedEnv.h"

#include "platform/foundation/Locale.h"
#include "platform/foundation/NumberFormatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace fd = zarvo::platform::foundation;
using zarvo::testing::ScopedEnv;

TEST(NumberFormatterTest, DecimalStyle) {
    struct Case {
        const char* locale;
        std::int64_t number;
        const char* text;
    };
    // es_ES groups four-digit numbers too, and fr_FR gets the same comma as en_US. The smallest
    // int64 has no positive counterpart, so negating it to print the digits would overflow.
    const Case cases[] = {
        {"en_US", 1200000, "1,200,000"},
        {"es_ES", 1200000, "1.200.000"},
        {"es_ES", 1234, "1.234"},
        {"en_US", 1234, "1,234"},
        {"es_ES", 999, "999"},
        {"es_ES", -5, "-5"},
        {"en_US", -1234567, "-1,234,567"},
        {"en_US", 0, "0"},
        {"es_ES", 100000, "100.000"},
        {"de_DE", 12345, "12.345"},
        {"fr_FR", 12345, "12,345"},
        {"en_US", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fd::NumberFormatter::decimal(fd::Locale(c.locale)).format(c.number), c.text)
            << c.locale << " " << c.number;
}

// Amounts are rounded to two decimals, 1.006 to 1.01, and padded, -2 to -2,00. An amount that
// rounds to zero loses its minus: -0.001 gives 0.00.
TEST(NumberFormatterTest, CurrencyStyle) {
    auto en = fd::NumberFormatter::decimal(fd::Locale("en_US"));
    auto es = fd::NumberFormatter::decimal(fd::Locale("es_ES"));
    EXPECT_EQ(en.formatCurrency(1234.5, "EUR"), "1,234.50 EUR");
    EXPECT_EQ(es.formatCurrency(1234.5, "EUR"), "1.234,50 EUR");
    EXPECT_EQ(en.formatCurrency(0.99, "USD"), "0.99 USD");
    EXPECT_EQ(en.formatCurrency(1.006, "USD"), "1.01 USD");
    EXPECT_EQ(es.formatCurrency(-2, "EUR"), "-2,00 EUR");
    EXPECT_EQ(en.formatCurrency(-0.001, "EUR"), "0.00 EUR");
}

TEST(NumberFormatterTest, CurrentLocaleFromEnvironment) {
    struct Case {
        const char* lcAll;
        const char* lcNumeric;
        const char* lang;
        const char* id;
    };
    // LC_ALL wins over LC_NUMERIC, which wins over LANG. Encoding and modifier suffixes are cut
    // off, and "C" or no setting at all gives en_US.
    const Case cases[] = {
        {nullptr, nullptr, "es_ES.UTF-8", "es_ES"}, {nullptr, "de_DE@euro", "es_ES", "de_DE"},
        {"en_GB.UTF-8", "es_ES", "es_ES", "en_GB"}, {nullptr, nullptr, "C", "en_US"},
        {nullptr, nullptr, nullptr, "en_US"},
    };
    for (const auto& c : cases) {
        // Made anew in each round, with all three variables set, so no case depends on the one
        // before.
        ScopedEnv env;
        env.set("LC_ALL", c.lcAll);
        env.set("LC_NUMERIC", c.lcNumeric);
        env.set("LANG", c.lang);
        EXPECT_EQ(fd::Locale::current().identifier(), c.id);
    }
    // A hyphen in the identifier works like the underscore.
    EXPECT_EQ(fd::Locale("es-ES").groupingSeparator(), ".");
}
