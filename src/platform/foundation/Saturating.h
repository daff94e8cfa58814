#pragma once

#include <limits>
#include <type_traits>

namespace zarvo::platform::foundation {

// Sums, differences and products of numbers read from the server (intValue,
// int64Value) saturate to their type's range, as the reads themselves do: a
// hostile value shows as the largest figure, never as undefined behaviour.
template <typename T> constexpr T saturatingAdd(T a, T b) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    T r{};
    if (__builtin_add_overflow(a, b, &r)) {
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return r;
}

template <typename T> constexpr T saturatingSub(T a, T b) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    T r{};
    if (__builtin_sub_overflow(a, b, &r)) {
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return r;
}

template <typename T> constexpr T saturatingMul(T a, T b) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    T r{};
    if (__builtin_mul_overflow(a, b, &r)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    return r;
}

} // namespace zarvo::platform::foundation
