#pragma once

// Where the eleven places of each pitch view stand. The pitch builder and the
// image generator (tools/) both read it, so it needs nothing but the language.

#include <array>
#include <string_view>

namespace zarvo::common::pitch {

inline constexpr int kFormationCount = 7;
// The formation keys, in the order they are compared.
inline constexpr std::array<std::string_view, kFormationCount> kFormationKeys{
    "1343", "1352", "1433", "1442", "1451", "1532", "1541"};

inline constexpr int kWidth = 304;
inline constexpr int kHeight = 256;
inline constexpr int kMarkerRadius = 9;
inline constexpr int kLabelWidth = 58;
inline constexpr int kLabelHeight = 26;

struct Spot {
    int x = 0;
    int y = 0;
};

// Rows from the goal upwards: goalkeeper, defenders, midfielders, forwards.
inline constexpr std::array<int, 4> kRowY{214, 158, 100, 42};

// The centre of the marker of place `slot` (1 to 11, in tag order) of a
// formation; {-1, -1} for anything else. A row's players stand left to right.
constexpr Spot slotCentre(int formation, int slot) {
    if (formation < 0 || formation >= kFormationCount || slot < 1) {
        return {-1, -1};
    }
    const std::string_view key = kFormationKeys[static_cast<std::size_t>(formation)];
    int first = 1;
    for (std::size_t row = 0; row < 4; ++row) {
        const int n = key[row] - '0';
        if (slot < first + n) {
            const int i = slot - first;
            return {kWidth * (2 * i + 1) / (2 * n), kRowY[row]};
        }
        first += n;
    }
    return {-1, -1};
}

} // namespace zarvo::common::pitch
