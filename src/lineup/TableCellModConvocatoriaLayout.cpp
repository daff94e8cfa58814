// The "TableCellModConvocatoria" layout file: a player of the editor with his tick.
#include "lineup/ConvocatoriaRowLayout.h"
#include "lineup/ModificarConvocatoriaViewController.h"
#include "lineup/TableCellModConvocatoria.h"
#include "platform/ui/Layout.h"

namespace zarvo::lineup {

namespace ui = platform::ui;

void buildTableCellModConvocatoriaLayout(ModificarConvocatoriaViewController& owner,
                                         ui::Layout& layout) {
    auto cell = layout.top(TableCellModConvocatoria::make("tblCellModConvocatoriaView"));
    cell->setFrame({0, 0, 320, 65});
    cell->setBackgroundColor(ui::Color::whiteColor());
    // The points column is narrowed to 54 here: from 222 it ends at 276, six points clear of the
    // tick at 282.
    addConvocatoriaRow(layout, *cell, 0, 222, 54);
    // The tick is placed by the row's fixed height: 16 points above it and 17 below centre its 32
    // in the 65.
    cell->selectionImage =
        layout.add(cell->contentView(), "selectionImage", ui::ImageView::make({282, 16, 32, 32}));
    owner.tblCell = cell;
}

} // namespace zarvo::lineup
