// The "TableCellVG" layout file: one piece of equipment, 60 points high.
#include "common/Look.h"
#include "common/RowLayout.h"
#include "matches/Challenge.h"
#include "matches/LanzarRetoViewController.h"
#include "matches/TableCellVG.h"
#include "platform/ui/Layout.h"

namespace zarvo::matches {

namespace ui = platform::ui;
namespace row = common::row;

void buildTableCellVGLayout(LanzarRetoViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellVG::make("tblCellVGView"));
    cell->setFrame({0, 0, 300, 60});
    cell->setBackgroundColor(ui::Color::whiteColor());
    const auto& c = cell->contentView();
    // Centred in the row, 6 + 48 + 6 = 60; the texts start at 62, 8 points after it.
    cell->imgVG = row::icon(layout, c, "imgVG", {6, 6, 48, 48});
    cell->lblDesc = row::text(layout, c, "lblDesc", {62, 4, 232, 18}, ui::Font::boldSystem(13));
    // Fixed picture, so no outlet keeps it, and the defence icon is handled the same way. Icon and
    // figure share the centre line y 32: 25 + 7 = 24 + 8.
    row::icon(layout, c, "icoAtaque", {62, 25, 14, 14}, "ico_ataque.png");
    cell->lblAtaque = row::text(layout, c, "lblAtaque", {80, 24, 50, 16}, ui::Font::boldSystem(12));
    row::icon(layout, c, "icoDefensa", {136, 25, 14, 14}, "ico_defensa.png");
    cell->lblDefensa =
        row::text(layout, c, "lblDefensa", {154, 24, 50, 16}, ui::Font::boldSystem(12));
    // The lines it boosts: goalkeepers, defenders, midfielders, forwards.
    addLineIcons(layout, c, 62, 42, {&cell->icoP1, &cell->icoP2, &cell->icoP3, &cell->icoP4});
    // Kept by the file, never filled.
    cell->lblEF = row::text(layout, c, "lblEF", {214, 24, 40, 16});
    cell->txtPosicion = row::text(layout, c, "txtPosicion", {214, 42, 80, 14});
    // The same controller receives its match event cell in `tblCell`; this second field keeps the
    // two tables' cells from replacing each other.
    owner.tblCell2 = cell;
}

} // namespace zarvo::matches
