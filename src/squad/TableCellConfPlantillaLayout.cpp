// The "TableCellConfPlantilla" layout file: one player of the first squad, 60 points high.
#include "platform/ui/Layout.h"
#include "squad/ConfeccionarPlantillaViewController.h"
#include "squad/TableCellConfPlantilla.h"

namespace zarvo::squad {

namespace ui = platform::ui;

void buildTableCellConfPlantillaLayout(ConfeccionarPlantillaViewController& owner,
                                       ui::Layout& layout) {
    auto cell = layout.top(TableCellConfPlantilla::make("tblCellConfPlantilla"));
    addConfPlayerCellViews(*cell, layout);
    owner.tblCell = cell;
}

} // namespace zarvo::squad
