// The squad table's two cell files: "TableCellEnfrentamiento", a player's row
// 35 high, and "TableCellEnfrentamientoBottom", the 58-high closing row that
// opens the scoring legend.
#include "common/Look.h"
#include "common/RowLayout.h"
#include "matches/EnfrentamientoViewController.h"
#include "matches/TableCellEnfrentamiento.h"
#include "platform/ui/Layout.h"

namespace zarvo::matches {

namespace ui = platform::ui;
namespace look = common::look;
namespace row = common::row;

namespace {

// Both rows wire their button here, so they end in the same owner method. The handler keeps a
// reference to the owner and not a share of it, so the controller must still exist whenever the
// button fires.
void connectLegend(EnfrentamientoViewController& owner, ui::Layout& layout,
                   const ui::ButtonPtr& button) {
    layout.connect(button, owner, "tablaPuntuacionesAction",
                   [&owner](ui::Control& sender) { owner.tablaPuntuacionesAction(sender); });
}

} // namespace

void buildTableCellEnfrentamientoLayout(EnfrentamientoViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellEnfrentamiento::make("tblCellEnfrentamientosView"));
    cell->setFrame({0, 0, 320, 35});
    const auto& c = cell->contentView();
    // The icons and the button share a centre line at y 17: 5 + 12 here, 8 + 9 for the faces, 4 +
    // 13 for the button. Changing the row's height of 35 means moving them all.
    cell->icoPosicion = row::icon(layout, c, "icoPosicion", {6, 5, 24, 24});
    cell->lblNombre = row::text(layout, c, "lblNombre", {36, 0, 126, 35}, ui::Font::boldSystem(13));
    cell->lblPts1 = row::text(layout, c, "lblPts1", {162, 0, 34, 35});
    cell->lblPts1->setTextAlignment(ui::TextAlignment::Center);
    cell->lblPts2 = row::text(layout, c, "lblPts2", {198, 0, 34, 35}, ui::Font::boldSystem(14));
    cell->lblPts2->setTextAlignment(ui::TextAlignment::Center);
    cell->icoSmile1 = row::icon(layout, c, "icoSmile1", {238, 8, 18, 18});
    cell->icoSmile2 = row::icon(layout, c, "icoSmile2", {262, 8, 18, 18});
    // Runs from 284 to 320, flush with the cell's right edge, and starts 4 points after the second
    // face, which ends at 280.
    auto legendButton = ui::Button::make({284, 4, 36, 26});
    legendButton->setImage("boton_info_fila.png");
    cell->btnPuntuaciones = layout.add(c, "btnPuntuaciones", legendButton);
    connectLegend(owner, layout, cell->btnPuntuaciones);
    // Both builders deliver through this one field, so the next build replaces the cell left here;
    // take it before building another.
    owner.tblCell = cell;
}

// Fills the button alone; the labels and icons of this cell stay unset, so code that fills a
// player's row must not be run on it.
void buildTableCellEnfrentamientoBottomLayout(EnfrentamientoViewController& owner,
                                              ui::Layout& layout) {
    auto cell = layout.top(TableCellEnfrentamiento::make("tblCellEnfrentamientosBottom"));
    cell->setFrame({0, 0, 320, 58});
    cell->setBackgroundColor(ui::Color::clear());
    const auto& c = cell->contentView();
    // Centred across the row: 60 + 200 + 60 = 320.
    cell->btnPuntuaciones =
        layout.add(c, "btnPuntuaciones", look::button({60, 8, 200, 44}, look::accent()));
    cell->btnPuntuaciones->setTitleFont(ui::Font::boldSystem(14));
    connectLegend(owner, layout, cell->btnPuntuaciones);
    owner.tblCell = cell;
}

} // namespace zarvo::matches
