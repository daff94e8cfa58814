/*
 * Turns a line-up into a formation key, picks the matching pitch view and writes the players'
 * names into its tagged labels, then does the same for the bench. The counts per position choose
 * the pitch; the order of the lists decides which label each player gets. Optional callbacks run
 * after each name is written, so a screen can add its own details on top.
 */
#include "common/Formation.h"

#include <initializer_list>

namespace zarvo::common {

namespace fd = platform::foundation;
namespace ui = platform::ui;

std::string formationKey(std::size_t porteros, std::size_t defensas, std::size_t medios,
                         std::size_t delanteros) {
    // One goalkeeper, four defenders, four midfielders and two forwards give "1442".
    return std::to_string(porteros) + std::to_string(defensas) + std::to_string(medios) +
           std::to_string(delanteros);
}

int formationIndex(std::string_view key) {
    for (int i = 0; i < pitch::kFormationCount; ++i) {
        if (pitch::kFormationKeys[static_cast<std::size_t>(i)] == key) {
            return i;
        }
    }
    return -1;
}

std::shared_ptr<ui::View> FormationPitch::pitchView(int formation) const {
    // These numbers must agree with the indices the layout builds the pitches with: 3 is campo1442
    // in both.
    switch (formation) {
    case 0:
        return campo1343;
    case 1:
        return campo1352;
    case 2:
        return campo1433;
    case 3:
        return campo1442;
    case 4:
        return campo1451;
    case 5:
        return campo1532;
    case 6:
        return campo1541;
    default:
        return nullptr;
    }
}

void FormationPitch::posicionaJugadores(const PlayerList& porteros, const PlayerList& defensas,
                                        const PlayerList& medios, const PlayerList& delanteros,
                                        const PlayerList& suplentes,
                                        const PitchAdditions& additions) {
    const int formation = formationIndex(
        formationKey(porteros.size(), defensas.size(), medios.size(), delanteros.size()));
    // The old pitch comes off before campoSel may change, otherwise it would stay visible under
    // the new one; an unmatched key puts the same view back below.
    if (campoSel) {
        campoSel->removeFromSuperview();
    }
    if (formation >= 0) {
        campoSel = pitchView(formation);
    }

    // Over an unmatched key the previous pitch is written from tag 1 again, so
    // its higher tags keep the names of the layout before.
    int slot = 1;
    // One count runs across all four lists: for "1442" the goalkeeper is 1, defenders 2 to 5,
    // midfielders 6 to 9 and forwards 10 and 11.
    for (const PlayerList* list : {&porteros, &defensas, &medios, &delanteros}) {
        for (const fd::Value& player : *list) {
            // Still null when no key has matched yet; nothing is written then, but the bench below
            // is still filled.
            if (campoSel) {
                changeTextOfLabelWithTag(slot, PlayerRecord(player).nombre(), campoSel.get());
                if (additions.starter) {
                    additions.starter(*campoSel, slot, player);
                }
            }
            ++slot;
        }
    }
    if (campoSel && campoView) {
        campoView->addSubview(campoSel);
    }

    if (!banquilloView) {
        return;
    }
    for (int place = 1; place <= kBenchPlaces; ++place) {
        // Place 1 is tag 12 and index 0, place 6 is tag 17 and index 5.
        const int tag = kFirstBenchTag + place - 1;
        const auto index = static_cast<std::size_t>(place - 1);
        if (index < suplentes.size()) {
            const fd::Value& player = suplentes[index];
            const std::string text =
                additions.benchText ? additions.benchText(place, player)
                                    : std::to_string(place) + "º\n" + PlayerRecord(player).nombre();
            changeTextOfLabelWithTag(tag, text, banquilloView.get());
            if (additions.benchPlace) {
                additions.benchPlace(*banquilloView, place, &player);
            }
        } else {
            // Clears the name a longer bench may have left from an earlier call.
            changeTextOfLabelWithTag(tag, "", banquilloView.get());
            if (additions.benchPlace) {
                additions.benchPlace(*banquilloView, place, nullptr);
            }
        }
    }
}

} // namespace zarvo::common
