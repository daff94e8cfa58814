// The "TableCellEntradas" layout file: one stand, 70 points high: its picture
// and name, seats and tickets sold, the last price and the next one, and the
// change button at the right.
#include "club/EntradasViewController.h"
#include "club/TableCellEntradas.h"
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/RowLayout.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

// Builds one stand cell, wires its button to the owner and leaves it in owner.tblCell.
void buildTableCellEntradasLayout(EntradasViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellEntradas::make("tblCellEntradas"));
    // The height comes from the screen's constant, but the parts below have fixed positions: the
    // lowest label ends at y 65, so a smaller height would cut it.
    cell->setFrame({0, 0, 320, EntradasViewController::kRowHeight});
    cell->setBackgroundColor(ui::Color::whiteColor());
    const auto& c = cell->contentView();
    cell->imgTipo = row::icon(layout, c, "imgTipo", {8, 11, 48, 48});
    // Keeps the whole picture visible inside 48 by 48, whatever its proportions.
    cell->imgTipo->setContentMode(ui::ContentMode::AspectFit);
    cell->txtTipo = row::text(layout, c, "txtTipo", {64, 6, 124, 20}, ui::Font::boldSystem(14));
    // The three small icons get their picture here and need no outlet in the cell.
    row::icon(layout, c, "icoAforo", {64, 30, 14, 14}, "ico_aforo.png");
    cell->lblAforoMax = row::text(layout, c, "lblAforoMax", {80, 29, 60, 16});
    row::icon(layout, c, "icoVendidas", {140, 30, 14, 14}, "ico_asistencia.png");
    cell->lblVendidas = row::text(layout, c, "lblVendidas", {156, 29, 60, 16});
    row::icon(layout, c, "icoPvp", {64, 50, 14, 14}, "ico_precio.png");
    cell->lblPvpAnterior = row::text(layout, c, "lblPvpAnterior", {80, 49, 60, 16});
    cell->lblPvpSiguiente =
        row::text(layout, c, "lblPvpSiguiente", {188, 6, 76, 20}, ui::Font::boldSystem(14));
    // The price ends at x 264, 4 points before the button, however many digits it has.
    cell->lblPvpSiguiente->setTextAlignment(ui::TextAlignment::Right);
    cell->btnMas = layout.add(c, "btnMas", look::filledButton({268, 13, 44, 44}, look::accent()));
    cell->btnMas->setTitle("±");
    // The owner is captured by reference and has to outlive the button's connection.
    layout.connect(cell->btnMas, owner, "buttonMethod",
                   [&owner](ui::Control& sender) { owner.buttonMethod(sender); });
    owner.tblCell = cell;
}

} // namespace zarvo::club
