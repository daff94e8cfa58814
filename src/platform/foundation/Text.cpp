/*
 * Turns views of text or bytes into new strings: replacing, splitting, trimming, hex and percent
 * coding, printf formatting and number text. Text is handled as bytes, and only the case folding
 * behind containsIgnoreCase looks at UTF-8 pairs. The functions share nothing but constant tables
 * and small helpers, so they can be called in any order.
 */
#include "platform/foundation/Text.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace zarvo::platform::foundation {

namespace {

constexpr char kHexLower[] = "0123456789abcdef";
constexpr char kHexUpper[] = "0123456789ABCDEF";

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Gives 0 to 15, or -1 for a character that is no hex digit; percentDecode relies on the negative
// value to tell a malformed escape from a zero digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Lower-case fold of ASCII letters and of the two-byte Latin-1 capitals
// (U+00C0-U+00DE except U+00D7), which keeps byte lengths unchanged.
std::string foldCase(std::string_view s) {
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // The second byte of the pair decides: É is C3 89 and becomes C3 A9, é. 0x97 is the
            // multiplication sign, which has no lower case.
            auto n = static_cast<unsigned char>(out[i + 1]);
            if (n >= 0x80 && n <= 0x9E && n != 0x97)
                out[i + 1] = static_cast<char>(n + 0x20);
            ++i;
        }
    }
    return out;
}

} // namespace

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
    // find reports an empty pattern at the position it starts from, so without this return the
    // loop would never move forward.
    if (from.empty())
        return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = s.find(from, pos);
        if (hit == std::string_view::npos)
            break;
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        // The search goes on behind the match in the source, so text put in by `to` is not
        // searched again: "aaa" with "aa" replaced by "b" gives "ba".
        pos = hit + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::vector<std::string> split(std::string_view s, std::string_view sep) {
    std::vector<std::string> parts;
    if (sep.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = s.find(sep, pos);
        if (hit == std::string_view::npos)
            break;
        parts.emplace_back(s.substr(pos, hit - pos));
        pos = hit + sep.size();
    }
    parts.emplace_back(s.substr(pos));
    return parts;
}

bool containsIgnoreCase(std::string_view haystack, std::string_view needle) {
    return foldCase(haystack).find(foldCase(needle)) != std::string::npos;
}

std::string trim(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return std::string(s.substr(b, e - b));
}

std::string removeAll(std::string_view s, std::string_view what) {
    return replaceAll(s, what, "");
}

std::string hexLower(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        out.push_back(kHexLower[c >> 4]);
        out.push_back(kHexLower[c & 0x0F]);
    }
    return out;
}

std::string hexLower(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t c : bytes) {
        out.push_back(kHexLower[c >> 4]);
        out.push_back(kHexLower[c & 0x0F]);
    }
    return out;
}

std::string percentEncode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHexUpper[c >> 4]);
            out.push_back(kHexUpper[c & 0x0F]);
        }
    }
    return out;
}

std::string percentDecode(std::string_view s, bool plusAsSpace) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // An escape needs two hex digits within the text: "%2B" gives 2 * 16 + 11 = 43, a "+",
        // while for "%4" or "%zz" the percent sign is copied as it is.
        if (c == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2])));
            // Skips both digits, so decoded output is not decoded a second time: "%2541" gives
            // "%41".
            i += 2;
        } else if (c == '+' && plusAsSpace) {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string format(const char* fmt, ...) {
    if (fmt == nullptr)
        return {};
    va_list args;
    va_start(args, fmt);
    va_list again;
    // vsnprintf uses up its argument list, so the second pass for long results needs this copy,
    // taken before the first pass.
    va_copy(again, args);
    char small[256];
    // n is the length the whole text needs, without the terminator, even when the text was cut to
    // fit; a negative n is a formatting error and gives an empty string.
    int n = std::vsnprintf(small, sizeof small, fmt, args);
    va_end(args);
    std::string out;
    if (n < 0) {
        va_end(again);
        return out;
    }
    if (static_cast<std::size_t>(n) < sizeof small) {
        out.assign(small, static_cast<std::size_t>(n));
    } else {
        out.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), fmt, again);
        out.resize(static_cast<std::size_t>(n));
    }
    va_end(again);
    return out;
}

std::string numberText(double d) {
    if (std::isnan(d))
        return "nan";
    if (std::isinf(d))
        return d < 0 ? "-inf" : "inf";
    // Integral values within the exact range of a double print as integers,
    // never as "1e+02".
    if (d == std::trunc(d) && std::fabs(d) < 9007199254740992.0) {
        // The bound, 2 to the 53rd, also keeps the cast within the range of long long; negative
        // zero prints as "0".
        return std::to_string(static_cast<long long>(d));
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general);
    return std::string(buf, res.ptr);
}

} // namespace zarvo::platform::foundation
