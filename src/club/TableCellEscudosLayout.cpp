// The "TableCellEscudos" layout file: one crest pack, 50 points high, its buy
// button in the cell's content view.
#include "club/TableCellEscudos.h"
#include "club/TiendaEscudosViewController.h"
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/RowLayout.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

// Builds one crest pack's cell and leaves it in owner.tblCell; the texts, the price and the
// button's title are not set here.
void buildTableCellEscudosLayout(TiendaEscudosViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellEscudos::make("tblCellEscudos"));
    // With a height of 50, the 44 point buy button keeps 3 points above and below.
    cell->setFrame({0, 0, 320, TableCellEscudos::kHeight});
    const auto& c = cell->contentView();
    cell->lblEscudos = row::text(layout, c, "lblEscudos", {12, 6, 60, 38}, look::bigNumber());
    // The number ends at x 72 and the caption starts at 78, so the gap between them stays the same
    // for 5 crests or 500.
    cell->lblEscudos->setTextAlignment(ui::TextAlignment::Right);
    cell->txtEscudos = row::text(layout, c, "txtEscudos", {78, 16, 84, 18}, look::body());
    cell->lblPrecio =
        row::text(layout, c, "lblPrecio", {164, 14, 66, 22}, ui::Font::boldSystem(14));
    cell->lblPrecio->setTextAlignment(ui::TextAlignment::Right);
    cell->btnBuy = layout.add(c, "btnBuy", look::filledButton({238, 3, 76, 44}, look::accent()));
    cell->btnBuy->setTitleFont(ui::Font::boldSystem(13));
    // The button passes itself as the sender; the owner is held by reference and has to outlive
    // it.
    layout.connect(cell->btnBuy, owner, "buttonMethod",
                   [&owner](ui::Control& sender) { owner.buttonMethod(sender); });
    owner.tblCell = cell;
}

} // namespace zarvo::club
