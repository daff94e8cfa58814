// The "TableCellCPBusJug" layout file: one player found, the squad-building row.
#include "platform/ui/Layout.h"
#include "squad/CPBuscarJugadoresViewController.h"
#include "squad/TableCellCPBusJug.h"

namespace zarvo::squad {

namespace ui = platform::ui;

void buildTableCellCPBusJugLayout(CPBuscarJugadoresViewController& owner, ui::Layout& layout) {
    auto cell = layout.top(TableCellCPBusJug::make("tblCellCPBusJug"));
    addConfPlayerCellViews(*cell, layout);
    owner.tblCell = cell;
}

} // namespace zarvo::squad
