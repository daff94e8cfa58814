/*
 * Keeps the four position lists of a screen in step with their buttons and count labels. The table
 * in positions() drives everything: its row index is also the table section, the slot in groups_
 * and the place of a label or button in the setters. load fills both copies of a list, and
 * toggling empties or refills the shown copy from the full one, so hiding loses no data. load
 * leaves the switches alone, so showAllGroups comes after it, and muestraNumJugadores after that,
 * once the shown lists are settled.
 */
#include "common/PositionGroups.h"

#include "common/AppContext.h"
#include "common/Texts.h"

#include <string>

namespace zarvo::common {

namespace fd = platform::foundation;
namespace ui = platform::ui;

// Row i must hold posicion i + 1, because positionFor indexes by posicion - 1 and the groups by
// row. Moving a row would pair a section with another position's list, button and images.
const std::array<Position, kPositionCount>& positions() {
    static const std::array<Position, kPositionCount> table{{
        {1, "porteros", "gk", "gk", "posicion_gk_peq.png", "cat_verde.png", "cat_verde_i.png",
         "portero3.png", "portero3_off.png", "camiseta_portero"},
        {2, "defensas", "df", "df", "posicion_df_peq.png", "cat_amarillo.png", "cat_amarillo_i.png",
         "defensa3.png", "defensa3_off.png", "camiseta_oficial"},
        // The midfielders' label text is "me" while their button is titled "md".
        {3, "medios", "me", "md", "posicion_md_peq.png", "cat_azul.png", "cat_azul_i.png",
         "medio3.png", "medio3_off.png", "camiseta_oficial"},
        {4, "delanteros", "fw", "fw", "posicion_fw_peq.png", "cat_rojo.png", "cat_rojo_i.png",
         "delantero3.png", "delantero3_off.png", "camiseta_oficial"},
    }};
    return table;
}

const Position* positionFor(int posicion) {
    return posicion >= 1 && posicion <= kPositionCount ? &positions()[posicion - 1] : nullptr;
}

// Matches toggleTitle, not groupTextKey: "md" gives 2, while "me" gives -1.
int sectionForToggleTitle(std::string_view title) {
    for (int i = 0; i < kPositionCount; ++i) {
        if (positions()[i].toggleTitle == title) {
            return i;
        }
    }
    return -1;
}

ui::ImagePtr shirtImage(int section) {
    // Sections count from 0 and posicion from 1, so section 2 looks up posicion 3, the
    // midfielders. Section -1 becomes 0 and finds no position, which ends in a null image.
    const Position* pos = positionFor(section + 1);
    auto* app = AppContext::current();
    const auto name =
        app && pos ? app->configValue(std::string(pos->shirtConfigKey)) : std::nullopt;
    return name ? ui::Image::named(*name) : nullptr;
}

void showGroupNames(const fd::Value& texts, const ui::LabelPtr& gk, const ui::LabelPtr& df,
                    const ui::LabelPtr& me, const ui::LabelPtr& fw) {
    // Pointers to the caller's label pointers, in the row order of positions(), so that index i
    // picks both the label and its text key.
    const ui::LabelPtr* labels[kPositionCount] = {&gk, &df, &me, &fw};
    for (int i = 0; i < kPositionCount; ++i) {
        if (*labels[i]) {
            (*labels[i])->setText(Texts::text(texts, std::string(positions()[i].groupTextKey)));
        }
    }
}

void PositionGroups::setButtons(const std::shared_ptr<ui::Button>& gk,
                                const std::shared_ptr<ui::Button>& df,
                                const std::shared_ptr<ui::Button>& me,
                                const std::shared_ptr<ui::Button>& fw) {
    groups_[0].button = gk;
    groups_[1].button = df;
    groups_[2].button = me;
    groups_[3].button = fw;
}

void PositionGroups::setCountLabels(const std::shared_ptr<ui::Label>& gk,
                                    const std::shared_ptr<ui::Label>& df,
                                    const std::shared_ptr<ui::Label>& me,
                                    const std::shared_ptr<ui::Label>& fw) {
    groups_[0].count = gk;
    groups_[1].count = df;
    groups_[2].count = me;
    groups_[3].count = fw;
}

void PositionGroups::load(const fd::Value* reply) {
    for (int i = 0; i < kPositionCount; ++i) {
        Group& g = groups_[i];
        // New lists, never the old ones cleared in place: nothing else may
        // share what a screen shows.
        g.shown = readPlayerList(fd::find(reply, positions()[i].listKey)).value_or(PlayerList{});
        // The full list is what a hidden group is refilled from, so it has to be set on every
        // load. Otherwise the next showing would bring back the earlier reply's players.
        g.full = g.shown;
    }
}

void PositionGroups::showAllGroups() {
    for (int i = 0; i < kPositionCount; ++i) {
        if (!groups_[i].on) {
            // The locked pointer lives until the call returns, so the raw button stays valid
            // inside it. A button that is gone gives null, and the group is still switched on.
            toggleGroup(i, groups_[i].button.lock().get());
        }
    }
}

int PositionGroups::toggle(ui::Button& sender) {
    const int section = sectionForToggleTitle(sender.currentTitle());
    if (section < 0) {
        sender.setSelected(!sender.selected());
        return -1;
    }
    toggleGroup(section, &sender);
    return section;
}

// Precondition: section is 0 to 3, which both callers ensure, as it indexes without a check. The
// button's selected state is flipped, not set from the switch. A button that starts unselected on
// a shown group becomes selected with the hidden image on the first call, and unselected with the
// shown image on the second.
void PositionGroups::toggleGroup(int section, ui::Button* sender) {
    Group& g = groups_[section];
    const Position& p = positions()[section];
    if (sender) {
        sender->setSelected(!sender->selected());
    }
    if (g.on) {
        g.shown = PlayerList{};
        g.on = false;
        if (sender) {
            sender->setImage(p.toggleHiddenImage, ui::ControlState::Selected);
        }
    } else {
        g.shown = g.full;
        g.on = true;
        if (sender) {
            sender->setImage(p.toggleShownImage, ui::ControlState::Normal);
        }
    }
}

void PositionGroups::muestraNumJugadores(int group) const {
    for (int i = 0; i < kPositionCount; ++i) {
        // With group 2 just the midfielders' label is written; with kAllGroups, 9, valid is false
        // and no label is skipped. The number is the shown size, so a group hidden at that moment
        // reads 0.
        if (valid(group) && group != i) {
            continue;
        }
        if (auto label = groups_[i].count.lock()) {
            label->setText(std::to_string(groups_[i].shown.size()));
        }
    }
}

std::size_t PositionGroups::numberOfRows(int section) const {
    return valid(section) ? groups_[section].shown.size() : 0;
}

// The pointer goes into the shown list. Don't keep it across load or a toggle, which assign that
// list anew.
const fd::Value* PositionGroups::player(int section, std::size_t row) const {
    if (!valid(section) || row >= groups_[section].shown.size()) {
        return nullptr;
    }
    return &groups_[section].shown[row];
}

const PlayerList& PositionGroups::shown(int section) const {
    // The result is a reference, so the empty list has to outlive the call.
    static const PlayerList none;
    return valid(section) ? groups_[section].shown : none;
}

const PlayerList& PositionGroups::full(int section) const {
    static const PlayerList none;
    return valid(section) ? groups_[section].full : none;
}

// Changes made through this pointer stay out of the full list, so hiding and showing the group
// again overwrites them.
PlayerList* PositionGroups::mutableShown(int section) {
    return valid(section) ? &groups_[section].shown : nullptr;
}

bool PositionGroups::isShown(int section) const {
    return valid(section) && groups_[section].on;
}

} // namespace zarvo::common
