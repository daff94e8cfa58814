/*
 * Feeds a table of players grouped by position, passing what the screen decides to the functions
 * in its Rules. Section and row from the table pick the player, who is then handed to the screen's
 * cell or select function.
 */
#include "common/GroupedPlayerTable.h"

#include "common/ScreenTable.h"
#include "platform/foundation/WiringFault.h"

namespace zarvo::common {

namespace ui = platform::ui;

void GroupedPlayerTable::attach(ui::TableView& table, const platform::foundation::Lifetime& owner,
                                float rowHeight, Rules rules) {
    // The cell rule is the one that must be set, because cellForRow calls it untested; rowHeight
    // and select are checked at each use and may be left out.
    platform::foundation::checkWiring(rules.cell != nullptr, "a player table without its cell");
    rules_ = std::move(rules);
    setUpScreenTable(table, *this, *this, owner, rowHeight);
}

int GroupedPlayerTable::numberOfRows(ui::TableView&, int section) {
    return static_cast<int>(PositionGroups::numberOfRows(section));
}

std::shared_ptr<ui::TableViewCell> GroupedPlayerTable::cellForRow(ui::TableView& table,
                                                                  ui::IndexPath path) {
    return rules_.cell(table, path, player(path.section, static_cast<std::size_t>(path.row)));
}

std::optional<float> GroupedPlayerTable::heightForRow(ui::TableView&, ui::IndexPath path) {
    if (rules_.rowHeight) {
        return rules_.rowHeight(path);
    }
    return std::nullopt;
}

void GroupedPlayerTable::didSelectRow(ui::TableView&, ui::IndexPath path) {
    if (rules_.select) {
        rules_.select(path, player(path.section, static_cast<std::size_t>(path.row)));
    }
}

} // namespace zarvo::common
