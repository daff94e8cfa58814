#pragma once

#include "common/PlayerRecord.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ProgressView.h"

#include <string_view>

namespace zarvo::common {

// The face and bar tint that rate a physical state ("ef") or a confidence
// ("co") against the player's own thresholds.
struct Mood {
    std::string_view face;
    platform::ui::Color tint;
};

// v <= inf is bad, else v <= sup normal, else good; with inf >= sup nothing is normal.
Mood moodFor(int value, int inf, int sup);
// The bar's fill: value / 100, as the bar clamps it.
float moodProgress(int value);

// Face, bar tint and fill for one value; either view may be missing.
void showMood(platform::ui::ImageView* face, platform::ui::ProgressView* bar, int value, int inf,
              int sup);
// "ef" on the first face and barraEF, "co" on the second face and barraCO.
void showMoods(const PlayerRecord& player, platform::ui::ImageView* icoSmile1,
               platform::ui::ProgressView* barraEF, platform::ui::ImageView* icoSmile2,
               platform::ui::ProgressView* barraCO);

} // namespace zarvo::common
