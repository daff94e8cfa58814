// The "TableCellNegociar" layout file: one seller of the player, 70 points high.
#include "common/Look.h"
#include "common/RowLayout.h"
#include "market/NegociarViewController.h"
#include "market/TableCellNegociar.h"
#include "platform/ui/Layout.h"

namespace zarvo::market {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

// Lays out two columns of labels and one button, then hands the cell to the owner. The txt labels
// start at 8; the bold lbl labels start at 92 and end at 220, 8 points before the button.
void buildTableCellNegociarLayout(NegociarViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellNegociar::make("tblCellViewNegociar"));
    cell->setFrame({0, 0, 320, TableCellNegociar::kHeight});
    const auto& c = cell->contentView();
    cell->txtNombreUsu = row::text(layout, c, "txtNombreUsu", {8, 6, 84, 18});
    cell->lblNombreUsu =
        row::text(layout, c, "lblNombreUsu", {92, 6, 128, 18}, ui::Font::boldSystem(14));
    cell->txtSueldo = row::text(layout, c, "txtSueldo", {8, 28, 84, 16});
    cell->lblSueldo =
        row::text(layout, c, "lblSueldo", {92, 28, 128, 16}, ui::Font::boldSystem(12));
    cell->txtClausula = row::text(layout, c, "txtClausula", {8, 46, 84, 16});
    cell->lblClausula =
        row::text(layout, c, "lblClausula", {92, 46, 128, 16}, ui::Font::boldSystem(12));
    // Centred in the row: (70 - 44) / 2 = 13 points above and below, so a change of kHeight needs
    // a new y here.
    cell->btnNegociar =
        layout.add(c, "btnNegociar", look::button({228, 13, 84, 44}, look::accent()));
    cell->btnNegociar->setTag(1);
    cell->btnNegociar->setTitleFont(ui::Font::boldSystem(13));
    // The lambda refers to the owner without keeping it alive, so the owner must outlive the
    // button.
    layout.connect(cell->btnNegociar, owner, "buttonMethod",
                   [&owner](ui::Control& sender) { owner.buttonMethod(sender); });
    owner.tblCell = cell;
}

} // namespace zarvo::market
