/*
 * Rates a value against two thresholds and paints the result on a face and a bar. Both display
 * functions end in moodFor, so a face and its bar cannot disagree.
 */
#include "common/Mood.h"

#include "platform/ui/Image.h"

namespace zarvo::common {

namespace ui = platform::ui;

// Both limits belong to the lower band: with 40 and 70, 40 is bad, 41 to 70 normal and 71 good.
Mood moodFor(int value, int inf, int sup) {
    if (value <= inf) {
        return {"smile_mal.png", ui::Color::red()};
    }
    if (value <= sup) {
        return {"smile_normal.png", ui::Color::rgb255(158, 179, 216)};
    }
    return {"smile_bien.png", ui::Color::rgb255(150, 189, 13)};
}

// The cast comes before the division, so 55 gives 0.55 and not 0.
float moodProgress(int value) {
    return static_cast<float>(value) / 100.0f;
}

void showMood(ui::ImageView* face, ui::ProgressView* bar, int value, int inf, int sup) {
    const Mood mood = moodFor(value, inf, sup);
    if (face) {
        face->setImage(ui::Image::named(mood.face));
    }
    if (bar) {
        bar->setProgressTintColor(mood.tint);
        bar->setProgress(moodProgress(value));
    }
}

void showMoods(const PlayerRecord& player, ui::ImageView* icoSmile1, ui::ProgressView* barraEF,
               ui::ImageView* icoSmile2, ui::ProgressView* barraCO) {
    showMood(icoSmile1, barraEF, player.ef(), player.limiteInf(), player.limiteSup());
    showMood(icoSmile2, barraCO, player.co(), player.limiteInf(), player.limiteSup());
}

} // namespace zarvo::common
