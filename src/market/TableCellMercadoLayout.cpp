// The "TableCellMercado" layout file: one player on the market, 124 points
// high: who he is, then the agent's line and the owners' line, each with its button.
#include "common/Look.h"
#include "common/RowLayout.h"
#include "market/MercadoViewController.h"
#include "market/TableCellMercado.h"
#include "platform/ui/Layout.h"

namespace zarvo::market {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

// Fills the cell's outlets from top to bottom and then hands the cell to the owner. The agent's
// block and the owners' block repeat one pattern: icon at 76, texts from 110, button at 228.
void buildTableCellMercadoLayout(MercadoViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellMercado::make("tblCellMercadoView"));
    // The height comes from the controller while the positions below are fixed; the lowest button
    // ends at 84 + 34 = 118, so a shorter row would cut it.
    cell->setFrame({0, 0, 320, MercadoViewController::kRowHeight});
    const auto& c = cell->contentView();
    cell->icoRetrato = row::icon(layout, c, "icoRetrato", {8, 8, 60, 60});
    cell->icoPosicion = row::icon(layout, c, "icoPosicion", {8, 74, 24, 24});
    cell->lblNombre = row::text(layout, c, "lblNombre", {76, 6, 236, 20}, ui::Font::boldSystem(14));
    cell->lblEquipo = row::text(layout, c, "lblEquipo", {76, 26, 160, 16});
    // Right-aligned to end at 236 + 48 = 284, so the figure stays 2 points from its caption at 286
    // however many digits it has.
    cell->lblPtsTotales =
        row::text(layout, c, "lblPtsTotales", {236, 26, 48, 16}, ui::Font::boldSystem(13));
    cell->lblPtsTotales->setTextAlignment(ui::TextAlignment::Right);
    cell->txtPtsTotales = row::text(layout, c, "txtPtsTotales", {286, 27, 30, 14}, look::caption());

    // The agent.
    cell->icoRepresentante = row::icon(layout, c, "icoRepresentante", {76, 50, 28, 28});
    cell->txtRepresentante =
        row::text(layout, c, "txtRepresentante", {110, 48, 112, 14}, look::caption());
    cell->txtEstadoRep =
        row::text(layout, c, "txtEstadoRep", {110, 62, 112, 18}, ui::Font::boldSystem(13));
    // Stands 4 points above the second button: this one ends at 46 + 34 = 80 and the other starts
    // at 84.
    cell->btnNeg1Cell =
        layout.add(c, "btnNeg1Cell", look::button({228, 46, 84, 34}, look::accent()));
    // The tag is how the shared handler knows the agent's button (1) from the owners' (2).
    cell->btnNeg1Cell->setTag(1);

    // The managers who own him.
    cell->icoOtrosJug = row::icon(layout, c, "icoOtrosJug", {76, 88, 28, 28}, "ico_otros_jug.png");
    cell->txtOtrosJug = row::text(layout, c, "txtOtrosJug", {110, 86, 112, 14}, look::caption());
    cell->icoClausula = row::icon(layout, c, "icoClausula", {110, 102, 14, 14}, "ico_clausula.png");
    cell->lblClausula =
        row::text(layout, c, "lblClausula", {126, 100, 96, 18}, ui::Font::boldSystem(13));
    cell->btnNeg2Cell =
        layout.add(c, "btnNeg2Cell", look::button({228, 84, 84, 34}, look::header()));
    cell->btnNeg2Cell->setTag(2);

    // One handler serves both buttons and holds the owner by reference, so the owner must outlive
    // the cell's buttons.
    for (const auto& b : {cell->btnNeg1Cell, cell->btnNeg2Cell}) {
        b->setTitleFont(ui::Font::boldSystem(12));
        layout.connect(b, owner, "buttonMethod",
                       [&owner](ui::Control& sender) { owner.buttonMethod(sender); });
    }
    owner.tblCell = cell;
}

} // namespace zarvo::market
