/*
 * Helpers for challenges between two users: reading values by key, building the request fields,
 * checking energy, and showing which lines a position covers. The animated overlay has an order of
 * its own: build makes its view, animacionPartidos attaches it with a new image, and remove
 * detaches it but keeps it for the next showing.
 */
#include "matches/Challenge.h"

#include "common/Look.h"
#include "common/LookViews.h"
#include "common/PlayerRecord.h"
#include "common/PositionGroups.h"
#include "common/SessionStore.h"
#include "platform/ui/Image.h"

#include <vector>

namespace zarvo::matches {

namespace fd = platform::foundation;
namespace ui = platform::ui;
namespace look = common::look;

namespace {

constexpr int kFrames = 4;
// Time for one pass through the four frames, about 0.075 seconds a frame.
constexpr double kCycle = 0.3;

} // namespace

std::string text(const fd::Value& v, const char* key) {
    return fd::textValue(fd::find(v, key));
}

int integer(const fd::Value& v, const char* key) {
    return fd::intValue(fd::find(v, key));
}

// A list that cannot be read comes back empty, so callers can loop over it without a check.
std::vector<fd::Value> listOf(const fd::Value* list) {
    return common::readPlayerList(list).value_or(common::PlayerList{});
}

fd::FormBody challengeFields(int idUsuario1, int idUsuario2, int juegoRival) {
    fd::FormBody fields;
    fields.add("id_usuario1", idUsuario1)
        .add("id_usuario2", idUsuario2)
        .add("juego_rival", juegoRival);
    return fields;
}

// Having exactly the cost is enough: 10 against a cost of 10 passes. It only compares and deducts
// nothing.
bool enoughEnergyForChallenge() {
    return common::SessionStore::integer("energia") >=
           common::SessionStore::integer("config_reto_coste_energia");
}

// Positions 1 to 4 light one icon, so 3 lights icons[2]; 5 lights all four, and other values dim
// them all. Null icons are skipped.
void lightLines(const std::array<ui::ImageView*, 4>& icons, int posicion) {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (icons[i]) {
            const bool lit = posicion == 5 || posicion == static_cast<int>(i) + 1;
            icons[i]->setAlpha(lit ? 1.0f : 0.3f);
        }
    }
}

// Icons 22 wide stand 26 apart; with x = 100 they start at 100, 126, 152 and 178. Each outlet
// pointer must be valid, since it is written through.
void addLineIcons(ui::Layout& layout, const ui::ViewPtr& parent, float x, float y,
                  const std::array<ui::ImageViewPtr*, 4>& outlets) {
    for (std::size_t i = 0; i < outlets.size(); ++i) {
        const std::string icon(common::positions()[i].smallIcon);
        auto v = ui::ImageView::make({x + 26.0f * static_cast<float>(i), y, 22, 14},
                                     ui::Image::named(icon));
        *outlets[i] = layout.add(parent, "icoP" + std::to_string(i + 1), v);
    }
}

void ChallengeAnimation::build(ui::Layout& layout) {
    AnimacionView = layout.top(ui::View::make({0, 0, 320, 460}));
    AnimacionView->setName("AnimacionView");
    AnimacionView->setBackgroundColor(look::dim());
    txtOk_wrong = layout.add(AnimacionView, "txtOk_wrong",
                             look::centredLabel({20, 222, 280, 44}, look::title(), 2));
}

// Needs build to have run, as it uses AnimacionView unchecked. The old image view is removed
// first, so repeated calls don't pile them up.
void ChallengeAnimation::animacionPartidos(ui::View& over) {
    over.addSubview(AnimacionView);
    if (imgAnimacion) {
        imgAnimacion->removeFromSuperview();
    }
    imgAnimacion = ui::ImageView::make({81, 52, 160, 160});
    imgAnimacion->setName("imgAnimacion");
    std::vector<ui::ImagePtr> frames;
    for (int i = 1; i <= kFrames; ++i) {
        frames.push_back(ui::Image::named("animacion_partidos" + std::to_string(i) + ".png"));
    }
    imgAnimacion->setAnimationImages(std::move(frames));
    imgAnimacion->setAnimationDuration(kCycle);
    imgAnimacion->setAnimationRepeatCount(0);
    AnimacionView->addSubview(imgAnimacion);
    imgAnimacion->startAnimating();
}

void ChallengeAnimation::remove() {
    if (AnimacionView) {
        AnimacionView->removeFromSuperview();
    }
}

// Read from the view tree rather than a flag, so it stays right if the overlay is detached
// elsewhere.
bool ChallengeAnimation::shown() const {
    return AnimacionView && AnimacionView->superview() != nullptr;
}

} // namespace zarvo::matches
