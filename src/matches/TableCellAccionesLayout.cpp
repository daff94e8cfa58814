// The "TableCellAcciones" layout file: one event of the match, 35 points high,
// the name at the left, then the challenger's column and the rival's.
#include "common/Look.h"
#include "common/RowLayout.h"
#include "matches/LanzarRetoViewController.h"
#include "matches/TableCellAcciones.h"
#include "platform/ui/Layout.h"

namespace zarvo::matches {

namespace ui = platform::ui;
namespace row = common::row;

void buildTableCellAccionesLayout(LanzarRetoViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellAcciones::make("tblCellAccionesView"));
    cell->setFrame({0, 0, 304, 35});
    cell->setBackgroundColor(ui::Color::whiteColor());
    const auto& c = cell->contentView();
    cell->lblNombre = row::text(layout, c, "lblNombre", {8, 0, 146, 35}, ui::Font::boldSystem(12));
    cell->icoAccion1 = row::icon(layout, c, "icoAccion1", {160, 9, 18, 18});
    cell->lblAccion1 = row::text(layout, c, "lblAccion1", {182, 0, 50, 35});
    cell->icoAccion2 = row::icon(layout, c, "icoAccion2", {236, 9, 18, 18});
    cell->lblAccion2 = row::text(layout, c, "lblAccion2", {258, 0, 46, 35});
    owner.tblCell = cell;
}

} // namespace zarvo::matches
