// The layout files "TableCellOferRea" and "TableCellOferRec": one offer, 50
// points high; only the offers made show the wage under the amount.
#include "common/Look.h"
#include "common/RowLayout.h"
#include "market/OfertasListaViewController.h"
#include "market/TableCellOferta.h"
#include "platform/ui/Layout.h"

namespace zarvo::market {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

// Serves both offer cell files: the owner's kind decides the reuse identifier and whether there is
// a wage line, so the owner must have its kind before the cell is built.
void buildTableCellOfertaLayout(OfertasListaViewController& owner, ui::Layout& layout) {
    const bool conSueldo = owner.kind().realizadas;
    auto cell = layout.top(TableCellOferta::make(owner.kind().reuse));
    cell->setFrame({0, 0, 320, TableCellOferta::kHeight});
    const auto& c = cell->contentView();
    cell->icoPosicion = row::icon(layout, c, "icoPosicion", {4, 17, 32, 16});
    cell->lblNomJug = row::text(layout, c, "lblNomJug", {40, 6, 124, 18}, ui::Font::boldSystem(13));
    cell->lblNomUsu = row::text(layout, c, "lblNomUsu", {40, 26, 124, 16}, look::caption());
    // Without a wage the amount is centred in the 50-point row: 16 + 18 / 2 = 25. With one it
    // moves up to 6 and ends at 24, leaving room for the wage at 26.
    cell->lblOferta = row::text(layout, c, "lblOferta", {166, conSueldo ? 6.0f : 16.0f, 82, 18},
                                ui::Font::boldSystem(12));
    cell->lblOferta->setTextAlignment(ui::TextAlignment::Right);
    // For offers received lblSueldo stays null, so code that fills a row must check it or the kind
    // before use.
    if (conSueldo) {
        cell->lblSueldo = row::text(layout, c, "lblSueldo", {166, 26, 82, 16}, look::caption());
        cell->lblSueldo->setTextAlignment(ui::TextAlignment::Right);
    }
    cell->lblFecha = row::text(layout, c, "lblFecha", {250, 17, 44, 16}, ui::Font::system(10));
    cell->lblFecha->setTextAlignment(ui::TextAlignment::Center);
    cell->icoEstado = row::icon(layout, c, "icoEstado", {296, 15, 20, 20});
    owner.tblCell = cell;
}

} // namespace zarvo::market
