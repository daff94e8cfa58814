#pragma once

#include "common/PitchSlots.h"
#include "common/PlayerRecord.h"
#include "common/TagViews.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Layout.h"
#include "platform/ui/View.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zarvo::common {

// "%d%d%d%d" of the starters per position, goalkeepers first; no padding, so a
// count of ten or more gives a key that matches no pitch.
std::string formationKey(std::size_t porteros, std::size_t defensas, std::size_t medios,
                         std::size_t delanteros);
// The key's place in pitch::kFormationKeys, or -1 when it matches none.
int formationIndex(std::string_view key);

// What a screen adds to the rule (points, shirts); all optional.
struct PitchAdditions {
    // After the starter's name went to the label tagged `slot` (from 1) of the chosen pitch.
    std::function<void(platform::ui::View& pitch, int slot, const platform::foundation::Value&)>
        starter;
    // The text of bench place 1 to 6; by default "%dº\n%@" of the place and "nombre".
    std::function<std::string(int place, const platform::foundation::Value&)> benchText;
    // After bench place 1 to 6 (labels tagged 11 + place) was written; no player for a free place.
    std::function<void(platform::ui::View& bench, int place, const platform::foundation::Value*)>
        benchPlace;
};

// A line-up laid onto one of the seven pitch views and a bench of six places.
// A screen that shows a line-up holds one and loads the layout file
// "CamposAlineacion" into it (the seven pitch views, then the bench), then
// places the bench and sets campoView itself:
//
//   ui::loadLayout("CamposAlineacion", owner.pitch);
//   owner.pitch.campoView = layout.add(root, "campoView", ui::View::make({8, 90, 304, 256}));
//   layout.add(owner.scrollBanquillo, "banquilloView", owner.pitch.banquilloView);
//
// Each pitch view has eleven name labels tagged 1 to 11 as direct subviews
// (standing where pitch::slotCentre says), the bench six labels tagged 12 to 17.
// A match pitch loads "CamposPartido" instead: only the seven pitch views,
// whose places also hold a shirt image view tagged 1 to 11 and a label tagged
// 20 to 30 above it; the screen builds its own bench.
class FormationPitch : public platform::ui::LayoutOwner {
public:
    std::shared_ptr<platform::ui::View> campo1343, campo1352, campo1433, campo1442, campo1451,
        campo1532, campo1541;
    // The pitch view of the last key that matched; none before the first.
    std::shared_ptr<platform::ui::View> campoSel;
    // Where the chosen pitch view is shown.
    std::shared_ptr<platform::ui::View> campoView;
    std::shared_ptr<platform::ui::View> banquilloView;

    // By the index of pitch::kFormationKeys; null outside.
    std::shared_ptr<platform::ui::View> pitchView(int formation) const;

    // Chooses the pitch by the formation key (a key that matches none keeps
    // the previous one), writes the starters' names from tag 1 in the order
    // goalkeepers, defenders, midfielders, forwards, shows the pitch in
    // campoView and fills the bench. Names past the eleventh and substitutes
    // past the sixth are not shown; free bench places are emptied.
    void posicionaJugadores(const PlayerList& porteros, const PlayerList& defensas,
                            const PlayerList& medios, const PlayerList& delanteros,
                            const PlayerList& suplentes, const PitchAdditions& additions = {});

    static constexpr int kBenchPlaces = 6;
    static constexpr int kFirstBenchTag = 12;
};

} // namespace zarvo::common
