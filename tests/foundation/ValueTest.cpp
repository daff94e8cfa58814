/*
 * Pins down how a dynamically typed Value reads as a number, a truth value, text or a description,
 * and how nested values are reached by key or index. One table sends its cases through the readers
 * by pointer, so an absent value takes the same path as a present one, as a null pointer. Single
 * tests then cover saturation, integer limits and the locale. The lookup tests walk a parsed reply
 * and check what they find with the same readers, so a broken conversion can fail them too.
 */
#include "platform/foundation/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale.h>
#include <optional>
#include <string>

namespace zarvo::platform::foundation {
namespace {

// Out-of-range numbers are expected to stop at these limits instead of wrapping: 5000000000 reads
// as kIntMax through intValue but comes back whole from int64Value.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();

// One row of the table: a value and what the readers must make of it. Rows are filled by position,
// so a field added in the middle shifts the expectations after it in all rows. The name becomes
// part of the test's name, so it must be unique and hold just letters, digits and underscores.
struct ConversionCase {
    const char* name;
    std::optional<Value> value; // std::nullopt: absent
    int i;
    std::int64_t i64;
    // Also gives the float expectation, narrowed in the test body.
    double d;
    // Not derivable from the numbers: the text "yes" is true though it reads as 0, and the text
    // "0.5" is false while the number 0.25 is true.
    bool b;
    const char* text;
    // Differs from the text for null, absent, arrays and objects, whose text is empty.
    const char* described;
};

class Conversions : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversions, MatchTheTable) {
    const ConversionCase& c = GetParam();
    // Points into the parameter itself, which outlives the test body, so nothing is copied and
    // absence becomes a null pointer.
    const Value* v = c.value ? &*c.value : nullptr;
    EXPECT_EQ(intValue(v), c.i);
    EXPECT_EQ(int64Value(v), c.i64);
    EXPECT_DOUBLE_EQ(doubleValue(v), c.d);
    EXPECT_FLOAT_EQ(floatValue(v), static_cast<float>(c.d));
    EXPECT_EQ(boolValue(v), c.b);
    EXPECT_EQ(textValue(v), c.text);
    EXPECT_EQ(describe(v), c.described);
}

// Number text is read after leading blanks and an optional sign, up to the first character that
// doesn't fit: "61.7kg" gives 61 and 61.7. Integers stop at a point or an exponent, so "1e3" is 1
// as an integer but 1000 as a double. A blank after the sign, as in "- 5", leaves no number and
// gives 0. Arrays and objects read as 0, false and empty text, but are described as JSON with
// their keys in the order they came, "b" before "a".
INSTANTIATE_TEST_SUITE_P(
    Table, Conversions,
    ::testing::Values(
        ConversionCase{"text12", Value("12"), 12, 12, 12.0, true, "12", "12"},
        ConversionCase{"text12_5", Value("12.5"), 12, 12, 12.5, true, "12.5", "12.5"},
        ConversionCase{"leadingBlank", Value(" 3"), 3, 3, 3.0, true, " 3", " 3"},
        ConversionCase{"leadingLineBreak", Value("\n\t7x"), 7, 7, 7.0, true, "\n\t7x", "\n\t7x"},
        ConversionCase{"negativeText", Value("-4"), -4, -4, -4.0, true, "-4", "-4"},
        ConversionCase{"plusText", Value("+6"), 6, 6, 6.0, true, "+6", "+6"},
        ConversionCase{"signThenBlank", Value("- 5"), 0, 0, 0.0, false, "- 5", "- 5"},
        ConversionCase{"letters", Value("abc"), 0, 0, 0.0, false, "abc", "abc"},
        ConversionCase{"decimalText", Value("1.234"), 1, 1, 1.234, true, "1.234", "1.234"},
        ConversionCase{"pointFirst", Value(".5"), 0, 0, 0.5, false, ".5", ".5"},
        ConversionCase{"exponentText", Value("1e3"), 1, 1, 1000.0, true, "1e3", "1e3"},
        ConversionCase{"trailingText", Value("61.7kg"), 61, 61, 61.7, true, "61.7kg", "61.7kg"},
        ConversionCase{"noHexForms", Value("0x10"), 0, 0, 0.0, false, "0x10", "0x10"},
        ConversionCase{"noInfinityText", Value("inf"), 0, 0, 0.0, false, "inf", "inf"},
        ConversionCase{"empty", Value(""), 0, 0, 0.0, false, "", ""},
        ConversionCase{"yes", Value("yes"), 0, 0, 0.0, true, "yes", "yes"},
        ConversionCase{"blankThenT", Value("  true"), 0, 0, 0.0, true, "  true", "  true"},
        ConversionCase{"no", Value("NO"), 0, 0, 0.0, false, "NO", "NO"},
        ConversionCase{"zeroText", Value("0"), 0, 0, 0.0, false, "0", "0"},
        ConversionCase{"zeroPointFive", Value("0.5"), 0, 0, 0.5, false, "0.5", "0.5"},
        ConversionCase{"null", Value(nullptr), 0, 0, 0.0, false, "", "<null>"},
        ConversionCase{"absent", std::nullopt, 0, 0, 0.0, false, "", "(null)"},
        ConversionCase{"true", Value(true), 1, 1, 1.0, true, "1", "1"},
        ConversionCase{"false", Value(false), 0, 0, 0.0, false, "0", "0"},
        ConversionCase{"integer", Value(5), 5, 5, 5.0, true, "5", "5"},
        ConversionCase{"zero", Value(0), 0, 0, 0.0, false, "0", "0"},
        ConversionCase{"float1_7", Value(1.7), 1, 1, 1.7, true, "1.7", "1.7"},
        ConversionCase{"floatMinus1_7", Value(-1.7), -1, -1, -1.7, true, "-1.7", "-1.7"},
        ConversionCase{"floatSmall", Value(0.25), 0, 0, 0.25, true, "0.25", "0.25"},
        ConversionCase{"floatTwo", Value(2.0), 2, 2, 2.0, true, "2", "2"},
        ConversionCase{"floatTenth", Value(0.1), 0, 0, 0.1, true, "0.1", "0.1"},
        ConversionCase{"hugeFloat", Value(1e20), kIntMax, kI64Max, 1e20, true, "1e+20", "1e+20"},
        ConversionCase{"hugeNegativeFloat", Value(-1e20), kIntMin, kI64Min, -1e20, true, "-1e+20",
                       "-1e+20"},
        ConversionCase{"int64Beyond32", Value(std::int64_t{5000000000}), kIntMax, 5000000000, 5e9,
                       true, "5000000000", "5000000000"},
        ConversionCase{"unsignedBeyond64", Value(std::uint64_t{18446744073709551615u}), kIntMax,
                       kI64Max, 18446744073709551615.0, true, "18446744073709551615",
                       "18446744073709551615"},
        ConversionCase{"hugeText", Value("99999999999999999999"), kIntMax, kI64Max, 1e20, true,
                       "99999999999999999999", "99999999999999999999"},
        ConversionCase{"hugeNegativeText", Value("-99999999999999999999"), kIntMin, kI64Min, -1e20,
                       true, "-99999999999999999999", "-99999999999999999999"},
        ConversionCase{"int64MinText", Value("-9223372036854775808"), kIntMin, kI64Min,
                       -9223372036854775808.0, true, "-9223372036854775808",
                       "-9223372036854775808"},
        ConversionCase{"array", Value::parse("[1,\"a\"]"), 0, 0, 0.0, false, "", "[1,\"a\"]"},
        ConversionCase{"object", Value::parse(R"({"b":1,"a":null})"), 0, 0, 0.0, false, "",
                       R"({"b":1,"a":null})"},
        ConversionCase{"emptyArray", Value::array(), 0, 0, 0.0, false, "", "[]"}),
    [](const ::testing::TestParamInfo<ConversionCase>& p) { return std::string(p.param.name); });

// Integers have no NaN, so 0 stands in for it. Floats go to infinity where integers would clamp:
// 1e300 is beyond float, 1e999 beyond double, and 1e-999 is too small and becomes 0.
TEST(ConversionEdges, NotANumberReadsAsZeroAndFloatsSaturate) {
    Value nan(std::nan(""));
    EXPECT_EQ(intValue(nan), 0);
    EXPECT_EQ(int64Value(nan), 0);
    EXPECT_TRUE(std::isinf(floatValue(Value(1e300))));
    EXPECT_LT(floatValue(Value(-1e300)), 0.0f);
    EXPECT_TRUE(std::isinf(doubleFromText("1e999")));
    EXPECT_EQ(doubleFromText("1e-999"), 0.0);
}

// Takes the last value that fits and the first that doesn't: 2147483647 is exact and 2147483648
// stays at the same limit. The fractions are dropped toward zero, so 2147483647.9 still ends at
// kIntMax.
TEST(ConversionEdges, IntegerBoundariesAreExact) {
    EXPECT_EQ(intFromText("2147483647"), kIntMax);
    EXPECT_EQ(intFromText("2147483648"), kIntMax);
    EXPECT_EQ(intFromText("-2147483648"), kIntMin);
    EXPECT_EQ(int64FromText("9223372036854775807"), kI64Max);
    EXPECT_EQ(int64FromText("9223372036854775808"), kI64Max);
    EXPECT_EQ(intValue(Value(2147483647.9)), kIntMax);
    EXPECT_EQ(intValue(Value(-2147483648.9)), kIntMin);
    EXPECT_EQ(intValue(Value(std::int64_t{-3000000000})), kIntMin);
}

// A zero may come as a number or as text, so comparing either the texts or the integers must give
// the same answer for both forms.
TEST(ConversionEdges, SalidaZeroAsNumberAndTextCompareEqual) {
    EXPECT_EQ(textValue(Value(0)), textValue(Value("0")));
    EXPECT_EQ(intValue(Value(0)), intValue(Value("0")));
}

TEST(ConversionEdges, DecimalTextReadsInTheCLocaleWhateverTheThreadLocale) {
    // Under a comma-decimal locale, a parser that follows the locale would stop at the point and
    // read "61.7" as 61.
    locale_t comma = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (comma == static_cast<locale_t>(nullptr))
        comma = newlocale(LC_ALL_MASK, "es_ES.UTF-8", static_cast<locale_t>(nullptr));
    if (comma == static_cast<locale_t>(nullptr))
        GTEST_SKIP() << "no comma-decimal locale installed";
    // uselocale changes this thread alone. The results are kept in locals and checked after the
    // old locale is back, so a failing check can't leave the comma locale set for later tests. The
    // switch back must also come before freelocale, as a locale in use must not be freed.
    locale_t old = uselocale(comma);
    double d = doubleFromText("61.7");
    double fromValue = doubleValue(Value("0.5"));
    uselocale(old);
    freelocale(comma);
    EXPECT_DOUBLE_EQ(d, 61.7);
    EXPECT_DOUBLE_EQ(fromValue, 0.5);
}

// A reply shaped like the server's envelope, with a null and an empty list.
class Lookup : public ::testing::Test {
protected:
    // Parsed anew for each test. The line break inside the raw string falls between two members,
    // where JSON allows white space.
    Reply reply =
        Value::parse(R"({"salida":{"error":{"error":2,"txterror":"no"},"lista":[10,{"id":"7"}],
                                   "vacio":null,"nada":[]}})");
};

// Each argument after the reply is one step down: text picks a key, a number picks a list index.
// The id found at index 1 is the text "7", which intValue turns into 7.
TEST_F(Lookup, WalksKeysAndIndexes) {
    EXPECT_EQ(intValue(lookup(reply, "salida", "error", "error")), 2);
    EXPECT_EQ(textValue(lookup(reply, "salida", "error", "txterror")), "no");
    EXPECT_EQ(intValue(lookup(reply, "salida", "lista", 0)), 10);
    EXPECT_EQ(intValue(lookup(reply, "salida", "lista", 1, "id")), 7);
    EXPECT_EQ(listSize(lookup(reply, "salida", "lista")), 2u);
    EXPECT_TRUE(isList(lookup(reply, "salida", "nada")));
    EXPECT_TRUE(isDictionary(lookup(reply, "salida")));
}

TEST_F(Lookup, MissingStepsGiveAbsentAndNeverThrow) {
    EXPECT_TRUE(isAbsent(lookup(reply, "salida", "nope", "error")));
    // The list has two entries, so 2 is the first index past its end; -1 must not wrap round to a
    // huge index.
    EXPECT_TRUE(isAbsent(lookup(reply, "salida", "lista", 2)));
    EXPECT_TRUE(isAbsent(lookup(reply, "salida", "lista", -1)));
    EXPECT_TRUE(isAbsent(lookup(reply, "salida", "lista", "0"))); // key into a list
    EXPECT_TRUE(isAbsent(lookup(reply, "salida", 0)));            // index into a dictionary
    EXPECT_TRUE(isAbsent(lookup(reply, "salida", "error", "error", "deeper"))); // into a number
    EXPECT_TRUE(isAbsent(lookup(reply, "salida", "vacio", "x")));               // through null
    EXPECT_EQ(describe(lookup(reply, "salida", "nope")), "(null)");
    EXPECT_EQ(listSize(lookup(reply, "salida", "nope")), 0u);
    EXPECT_EQ(listSize(lookup(reply, "salida", "error")), 0u); // a dictionary is not a list
    EXPECT_FALSE(isList(lookup(reply, "salida", "vacio")));
}

// The number and text readers give 0 and "" for both, so isNull, isAbsent and describe are what
// tell a null from a missing key. Neither check covers the other.
TEST_F(Lookup, NullIsPresentAndDistinctFromAbsent) {
    const Value* vacio = lookup(reply, "salida", "vacio");
    EXPECT_TRUE(isNull(vacio));
    EXPECT_FALSE(isAbsent(vacio));
    EXPECT_EQ(describe(vacio), "<null>");
    const Value* missing = lookup(reply, "salida", "missing");
    EXPECT_TRUE(isAbsent(missing));
    EXPECT_FALSE(isNull(missing));
}

TEST(LookupNoDictionary, ReadsLikeAnAbsentKey) {
    // With no content at all, the first step already fails, and the readers fall back to the same
    // defaults as for a missing key.
    Reply none;
    EXPECT_TRUE(isAbsent(lookup(none, "salida", "error")));
    EXPECT_EQ(intValue(lookup(none, "salida", "error")), 0);
    EXPECT_EQ(describe(lookup(none, "salida")), "(null)");
    const Value* nothing = nullptr;
    EXPECT_EQ(find(nothing, "a"), nullptr);
    EXPECT_EQ(find(nothing, 0), nullptr);
    // Text has no keys and a number has no entries, so neither step finds anything.
    EXPECT_EQ(find(Value("text"), "a"), nullptr);
    EXPECT_EQ(find(Value(3), std::size_t{0}), nullptr);
}

} // namespace
} // namespace zarvo::platform::foundation
