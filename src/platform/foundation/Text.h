#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::platform::foundation {

// Every occurrence of `from` replaced by `to`, left to right; an empty `from`
// leaves the text as it is.
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);

// Splits on every separator, without trimming: "a,,b" gives three parts and ""
// gives one empty part. An empty separator gives the whole text.
std::vector<std::string> split(std::string_view s, std::string_view sep);

// Case-insensitive for ASCII and for the accented Latin letters (é / É).
bool containsIgnoreCase(std::string_view haystack, std::string_view needle);

// Without leading and trailing blanks, tabs and line breaks.
std::string trim(std::string_view s);

// Every occurrence of `what` removed ("1.250.000" without "." is "1250000").
std::string removeAll(std::string_view s, std::string_view what);

// Two lower-case hex digits per byte.
std::string hexLower(std::string_view bytes);
std::string hexLower(std::span<const std::uint8_t> bytes);

// Form and query value encoding: every byte outside A-Z a-z 0-9 - . _ ~ as %XX
// (upper-case hex), so the result is plain ASCII ("+" -> %2B, blank -> %20).
std::string percentEncode(std::string_view s);
// The inverse; a malformed escape is kept as it stands. With plusAsSpace a "+"
// reads as a blank, as in form bodies written by others.
std::string percentDecode(std::string_view s, bool plusAsSpace = false);

// printf-style formatting. Always in the C locale: the process never changes
// LC_NUMERIC, so "%.2f" writes "0.50" whatever the desktop's language is.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// "%@" of a floating number: integral values without decimals ("2"), others in
// their shortest round-trip form ("1.5", "0.1", "1e+300").
std::string numberText(double d);

} // namespace zarvo::platform::foundation
