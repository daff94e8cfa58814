// The mood indicator: face and bar tint by the player's own thresholds.
#include "common/Mood.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

namespace zarvo::common {
namespace {

namespace ui = platform::ui;
using platform::foundation::Value;

// The tints are compared exactly, so a colour changed in the mood code has to be changed here too.
const ui::Color kRed = ui::Color::rgb255(255, 0, 0);
const ui::Color kNormal = ui::Color::rgb255(158, 179, 216);
const ui::Color kGood = ui::Color::rgb255(150, 189, 13);

// The low test comes first and takes in its limit: 40 with limits 40 and 70 is bad, 70 is still
// normal, 71 is good. With 60 and 50 swapped round, 60 is bad and 61 good, as the low test wins.
TEST(Mood, ThresholdsAreTestedLowFirstAndInclusive) {
    const struct {
        int v, inf, sup;
        const char* face;
        ui::Color tint;
    } cases[] = {
        {40, 40, 70, "smile_mal.png", kRed},
        {41, 40, 70, "smile_normal.png", kNormal},
        {70, 40, 70, "smile_normal.png", kNormal},
        {71, 40, 70, "smile_bien.png", kGood},
        {0, 40, 70, "smile_mal.png", kRed},
        {-5, 0, 0, "smile_mal.png", kRed},
        // Thresholds the wrong way round: nothing is normal.
        {60, 60, 50, "smile_mal.png", kRed},
        {55, 50, 50, "smile_bien.png", kGood},
        {61, 60, 50, "smile_bien.png", kGood},
    };
    for (const auto& c : cases) {
        const Mood m = moodFor(c.v, c.inf, c.sup);
        EXPECT_EQ(m.face, c.face) << c.v << " in " << c.inf << ".." << c.sup;
        EXPECT_EQ(m.tint, c.tint) << c.v << " in " << c.inf << ".." << c.sup;
    }
}

TEST(Mood, FacesAndBarsOfARowFollowFitnessAndConfidence) {
    ASSERT_TRUE(platform::render::Renderer::installHooks());
    // The values mix text and numbers on purpose, since both forms must give the same moods.
    const Value record = Value::parse(R"({"ef":"100","co":0,"limite_inf":"40","limite_sup":"70"})");
    auto smile1 = ui::ImageView::make();
    auto smile2 = ui::ImageView::make();
    auto barEF = ui::ProgressView::make();
    auto barCO = ui::ProgressView::make();
    // The first face and bar follow ef, the second pair co, both against the same limits: 100 is
    // above 70, 0 is below 40.
    showMoods(PlayerRecord(record), smile1.get(), barEF.get(), smile2.get(), barCO.get());
    EXPECT_EQ(smile1->visibleImageName(), "smile_bien.png");
    EXPECT_EQ(barEF->progressTintColor(), kGood);
    EXPECT_FLOAT_EQ(barEF->progress(), 1.0f);
    EXPECT_EQ(smile2->visibleImageName(), "smile_mal.png");
    EXPECT_EQ(barCO->progressTintColor(), kRed);
    EXPECT_FLOAT_EQ(barCO->progress(), 0.0f);

    // Half a bar, and a value past 100 fills it without running over.
    showMood(nullptr, barEF.get(), 55, 40, 70);
    // A null face is allowed and just the bar is updated: 55 of 100 gives 0.55, and 55 lies
    // between 40 and 70.
    EXPECT_FLOAT_EQ(barEF->progress(), 0.55f);
    EXPECT_EQ(barEF->progressTintColor(), kNormal);
    showMood(smile1.get(), barEF.get(), 140, 40, 70);
    // 140 would give 1.4, so the fraction is held at 1.
    EXPECT_FLOAT_EQ(barEF->progress(), 1.0f);
}

} // namespace
} // namespace zarvo::common
