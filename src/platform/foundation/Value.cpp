/*
 * Reads loosely typed JSON nodes without the caller checking their kind first. The find overloads
 * reach a node or give nullptr, and the conversions take that pointer as it comes, null included,
 * so lookups and reads can be chained. Numbers are clamped to the integer type wanted, and texts
 * read as numbers go through int64FromText or doubleFromText. Nodes with no sensible number read
 * as zero. The only state kept between calls is one C locale object, made on first use.
 */
#include "platform/foundation/Value.h"

#include "platform/foundation/Json.h"
#include "platform/foundation/Text.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace zarvo::platform::foundation {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::size_t skipBlanks(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return i;
}

// Texts and byte objects both read as text.
std::optional<std::string_view> textOf(const Value& v) {
    if (v.is_string())
        return std::string_view(v.get_ref<const Value::string_t&>());
    if (v.is_binary()) {
        const auto& bytes = v.get_binary();
        return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    return std::nullopt;
}

template <typename Int> Int saturate(double d) {
    if (std::isnan(d))
        return 0;
    // Both limits are powers of two, so the comparisons are exact.
    constexpr double top = -static_cast<double>(std::numeric_limits<Int>::min());
    // For int the limit is 2147483648.0: 2147483647.9 passes and is cut to 2147483647, while
    // 2147483648.0 and above give the maximum. Casting an out-of-range double is undefined, so
    // both tests must come before the cast.
    if (d >= top)
        return std::numeric_limits<Int>::max();
    if (d < -top)
        return std::numeric_limits<Int>::min();
    return static_cast<Int>(d); // truncates toward zero
}

template <typename Int> Int fromNumber(const Value& v) {
    // is_number_integer is also true for unsigned numbers, so these are taken first; read as
    // int64_t, one above that range would turn negative.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<Int>::max());
        return u > max ? std::numeric_limits<Int>::max() : static_cast<Int>(u);
    }
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if (i > std::numeric_limits<Int>::max())
            return std::numeric_limits<Int>::max();
        if (i < std::numeric_limits<Int>::min())
            return std::numeric_limits<Int>::min();
        return static_cast<Int>(i);
    }
    return saturate<Int>(v.get<double>());
}

template <typename Int> Int intOf(const Value* v) {
    if (v == nullptr)
        return 0;
    if (v->is_number())
        return fromNumber<Int>(*v);
    if (v->is_boolean())
        return v->get<bool>() ? 1 : 0;
    if (auto text = textOf(*v)) {
        // Texts are parsed at 64 bits and then clamped: "3000000000" read as int gives 2147483647.
        std::int64_t n = int64FromText(*text);
        if (n > std::numeric_limits<Int>::max())
            return std::numeric_limits<Int>::max();
        if (n < std::numeric_limits<Int>::min())
            return std::numeric_limits<Int>::min();
        return static_cast<Int>(n);
    }
    return 0;
}

locale_t cLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

} // namespace

const Value* find(const Value& v, std::string_view key) {
    if (!v.is_object())
        return nullptr;
    const auto& members = v.get_ref<const Value::object_t&>();
    // An ordered_json object is a vector of pairs, so this walks the members in their order, and
    // comparing with the view avoids building a std::string for the key.
    for (const auto& member : members) {
        if (member.first == key)
            return &member.second;
    }
    return nullptr;
}

const Value* find(const Value& v, std::size_t index) {
    if (!v.is_array())
        return nullptr;
    const auto& items = v.get_ref<const Value::array_t&>();
    return index < items.size() ? &items[index] : nullptr;
}

const Value* find(const Value* v, std::string_view key) {
    return v ? find(*v, key) : nullptr;
}
const Value* find(const Value* v, std::size_t index) {
    return v ? find(*v, index) : nullptr;
}

int intValue(const Value* v) {
    return intOf<int>(v);
}
std::int64_t int64Value(const Value* v) {
    return intOf<std::int64_t>(v);
}

double doubleValue(const Value* v) {
    if (v == nullptr)
        return 0.0;
    if (v->is_number())
        return v->get<double>();
    if (v->is_boolean())
        return v->get<bool>() ? 1.0 : 0.0;
    if (auto text = textOf(*v))
        return doubleFromText(*text);
    return 0.0;
}

float floatValue(const Value* v) {
    double d = doubleValue(v);
    // Out-of-range doubles saturate to infinity instead of an undefined cast.
    if (d > static_cast<double>(std::numeric_limits<float>::max()))
        return std::numeric_limits<float>::infinity();
    if (d < -static_cast<double>(std::numeric_limits<float>::max()))
        return -std::numeric_limits<float>::infinity();
    // NaN fails both comparisons above and comes through as a float NaN.
    return static_cast<float>(d);
}

bool boolValue(const Value* v) {
    if (v == nullptr)
        return false;
    if (v->is_boolean())
        return v->get<bool>();
    // Tested before the integer path, where 0.5 would be truncated to 0 and read as false.
    if (v->is_number_float())
        return v->get<double>() != 0.0;
    if (v->is_number())
        return int64Value(v) != 0;
    if (auto text = textOf(*v)) {
        std::size_t i = skipBlanks(*text);
        if (i < text->size()) {
            // After blanks the first letter alone can decide, so "yes" and "true" are true. Other
            // texts go by their leading number: "10" is true, "no" and "0" are false.
            char c = (*text)[i];
            if (c == 'Y' || c == 'y' || c == 'T' || c == 't')
                return true;
        }
        return int64FromText(*text) != 0;
    }
    return false;
}

std::string textValue(const Value* v) {
    if (v == nullptr)
        return {};
    if (auto text = textOf(*v))
        return std::string(*text);
    if (v->is_boolean())
        return v->get<bool>() ? "1" : "0";
    if (v->is_number_unsigned())
        return std::to_string(v->get<std::uint64_t>());
    if (v->is_number_integer())
        return std::to_string(v->get<std::int64_t>());
    if (v->is_number_float())
        return numberText(v->get<double>());
    return {};
}

std::string describe(const Value* v) {
    // Absent and null have to be told apart before textValue, which gives an empty string for
    // both.
    if (v == nullptr)
        return "(null)";
    if (v->is_null())
        return "<null>";
    if (v->is_structured())
        return writeJson(*v);
    return textValue(v);
}

std::int64_t int64FromText(std::string_view s) {
    std::size_t i = skipBlanks(s);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Accumulate on the negative side, which holds one more value.
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    std::int64_t n = 0;
    bool saturated = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        int digit = s[i] - '0';
        if (saturated)
            continue;
        // The division truncates toward zero, so the bound is the lowest n that still has room for
        // the digit. At n = -922337203685477580 a digit 8 has the bound -922337203685477580 and
        // lands exactly on min, while a 9 has the bound -922337203685477579 and saturates.
        if (n < (min + digit) / 10) {
            saturated = true;
            n = min;
            continue;
        }
        n = n * 10 - digit;
    }
    if (negative)
        return n;
    // min has no positive counterpart, so negating it would overflow. It stands here both for the
    // text "9223372036854775808" and for a saturated one.
    if (n == min)
        return std::numeric_limits<std::int64_t>::max();
    return -n;
}

int intFromText(std::string_view s) {
    std::int64_t n = int64FromText(s);
    if (n > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (n < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(n);
}

double doubleFromText(std::string_view s) {
    std::size_t i = skipBlanks(s);
    std::size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    // Plain decimal text only: no "inf", "nan" or hex forms.
    bool digitAhead = i < s.size() && s[i] >= '0' && s[i] <= '9';
    bool pointDigit = i + 1 < s.size() && s[i] == '.' && s[i + 1] >= '0' && s[i + 1] <= '9';
    if (!digitAhead && !pointDigit)
        return 0.0;
    std::size_t end = i;
    while (end < s.size() && s[end] >= '0' && s[end] <= '9')
        ++end;
    if (end < s.size() && s[end] == '.') {
        ++end;
        while (end < s.size() && s[end] >= '0' && s[end] <= '9')
            ++end;
    }
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        // The exponent is scanned with its own index and joins the number only if it has a digit:
        // "2e5kg" gives 200000, "2e+x" gives 2.
        std::size_t e = end + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-'))
            ++e;
        if (e < s.size() && s[e] >= '0' && s[e] <= '9') {
            while (e < s.size() && s[e] >= '0' && s[e] <= '9')
                ++e;
            end = e;
        }
    }
    // Copied because a view need not end in the terminator that strtod_l relies on. Only the
    // scanned part is handed over, so "0x10" passes on "0" and is not read as hex.
    std::string number(s.substr(start, end - start));
    locale_t loc = cLocale();
    if (loc == static_cast<locale_t>(nullptr))
        return 0.0;
    // Overflow gives +-HUGE_VAL (infinity), underflow 0: both are fine here.
    return strtod_l(number.c_str(), nullptr, loc);
}

bool isList(const Value* v) {
    return v != nullptr && v->is_array();
}
bool isDictionary(const Value* v) {
    return v != nullptr && v->is_object();
}
std::size_t listSize(const Value* v) {
    // size() would also count the members of a dictionary, so the list test is what makes a
    // dictionary read as empty.
    return isList(v) ? v->size() : 0;
}

} // namespace zarvo::platform::foundation
