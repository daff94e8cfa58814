#pragma once

#include <cstddef>
#include <string_view>

namespace zarvo::platform::ui::utf8 {

inline bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Code points in s.
inline std::size_t length(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) {
        n += isContinuation(c) ? 0 : 1;
    }
    return n;
}

// Bytes taken by the last code point of s (0 when empty).
inline std::size_t lastCodePointBytes(std::string_view s) {
    if (s.empty()) {
        return 0;
    }
    std::size_t i = s.size() - 1;
    while (i > 0 && isContinuation(s[i])) {
        --i;
    }
    return s.size() - i;
}

} // namespace zarvo::platform::ui::utf8
