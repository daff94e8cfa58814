#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/foundation/WiringFault.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <optional>
#include <string_view>

namespace zarvo::common {

// A screen's table as the screens set it up: no separators, a see-through
// ground, the screen its data source and delegate, for the screen's lifetime.
// Rows are `rowHeight` high, or as the delegate says when there is none.
inline void setUpScreenTable(platform::ui::TableView& table,
                             platform::ui::TableViewDataSource& source,
                             platform::ui::TableViewDelegate& delegate,
                             const platform::foundation::Lifetime& owner,
                             std::optional<float> rowHeight = std::nullopt) {
    table.setSeparatorStyle(platform::ui::TableViewSeparatorStyle::None);
    if (rowHeight) {
        table.setRowHeight(*rowHeight);
    }
    table.setBackgroundColor(platform::ui::Color::clear());
    table.setDataSource(&source, owner);
    table.setDelegate(&delegate, owner);
}
template <typename Owner>
void setUpScreenTable(platform::ui::TableView& table, Owner& owner,
                      std::optional<float> rowHeight = std::nullopt) {
    setUpScreenTable(table, owner, owner, owner.lifetime(), rowHeight);
}

// A cell the table has to reuse under `reuse`, or else a new one from the
// layout file `file`, which hands it over through the owner's `tblCell` (a
// file that hands none is a wiring fault).
template <typename Cell, typename Owner>
std::shared_ptr<Cell> reusableCell(platform::ui::TableView& table, std::string_view reuse,
                                   std::string_view file, Owner& owner) {
    auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCell(std::string(reuse)));
    if (!cell) {
        platform::ui::loadLayout(file, owner);
        cell = std::move(owner.tblCell);
        platform::foundation::checkWiring(cell != nullptr,
                                          "Layout \"" + std::string(file) + "\" handed no cell");
    }
    return cell;
}

} // namespace zarvo::common
