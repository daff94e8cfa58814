// The "TableCellSociosFB" layout file: a friend who plays, 70 points high: the
// photo's place at the left, then name, level and ranking position.
#include "club/SociosFBViewController.h"
#include "club/TableCellSocios.h"
#include "common/Look.h"
#include "common/RowLayout.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace row = common::row;

void buildTableCellSociosFBLayout(SociosFBViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellSocios::make("tblCellSociosFB"));
    cell->setFrame({0, 0, 320, SociosFBViewController::kRowHeight});
    cell->setBackgroundColor(ui::Color::whiteColor());
    const auto& c = cell->contentView();
    // Until the photo arrives the placeholder shows through.
    cell->foto = row::icon(layout, c, "foto", {8, 7, 56, 56}, "defaultp.png");
    cell->lblNombre = row::text(layout, c, "lblNombre", {74, 8, 238, 20}, ui::Font::boldSystem(14));
    cell->txtlNivel = row::text(layout, c, "txtlNivel", {74, 36, 60, 16});
    cell->lblNivel = row::text(layout, c, "lblNivel", {134, 34, 50, 20}, ui::Font::boldSystem(14));
    cell->txtRanking = row::text(layout, c, "txtRanking", {190, 36, 66, 16});
    cell->lblRanking =
        row::text(layout, c, "lblRanking", {256, 34, 56, 20}, ui::Font::boldSystem(14));
    owner.tblCell = cell;
}

} // namespace zarvo::club
