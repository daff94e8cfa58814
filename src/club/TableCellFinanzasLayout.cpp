// The "TableCellFinanzas" layout file: an item's concept and amount, 40 points
// high, on the row's picture.
#include "club/FinanzasViewController.h"
#include "club/TableCellFinanzas.h"
#include "common/Look.h"
#include "common/RowLayout.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace row = common::row;

// The row has no button, so the owner only lends its row height and takes the finished cell.
void buildTableCellFinanzasLayout(FinanzasViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellFinanzas::make("tblCellFinanzas"));
    cell->setFrame({0, 0, 320, FinanzasViewController::kRowHeight});
    const auto& c = cell->contentView();
    // Made before the labels so that it lies behind them. It follows kRowHeight, while the labels
    // keep a fixed height of 40.
    cell->imgFondo =
        row::icon(layout, c, "imgFondo", {0, 0, 320, FinanzasViewController::kRowHeight});
    cell->txtTipoIngGas =
        row::text(layout, c, "txtTipoIngGas", {12, 0, 196, 40}, ui::Font::boldSystem(14));
    cell->lblIngGas =
        row::text(layout, c, "lblIngGas", {208, 0, 100, 40}, ui::Font::boldSystem(14));
    // Amounts line up at x 308, 12 points from the edge, like the concept at the left.
    cell->lblIngGas->setTextAlignment(ui::TextAlignment::Right);
    owner.tblCell = cell;
}

} // namespace zarvo::club
