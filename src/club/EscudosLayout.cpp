// The layout files "Escudos" and "Escudos2": the crests the player has, the
// packs on sale, the foot bar. The squad-building store sits under the
// compact header and has no help buttons of its own.
#include "club/TiendaEscudosViewController.h"
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;

void buildEscudosLayout(TiendaEscudosViewController& owner, ui::Layout& layout) {
    const bool squad = owner.kind().squadBuilding;
    // Below the compact header (92) or the club header (62).
    const float top = squad ? 96 : 66;
    auto root = common::addScreenRoot(layout, owner.layoutName());

    owner.txtTienes = layout.add(root, "txtTienes", look::label({8, top, 76, 44}, look::body()));
    owner.lblEscudos =
        layout.add(root, "lblEscudos", look::label({84, top, 70, 44}, look::bigNumber()));
    owner.txtComprarMas =
        layout.add(root, "txtComprarMas", look::label({158, top, 154, 44}, look::caption()));
    owner.txtComprarMas->setNumberOfLines(2);
    owner.txtComprarMas->setLineBreakMode(ui::LineBreak::WordWrap);

    const float tableTop = top + 50;
    owner.tablaEscudos =
        layout.add(root, "tablaEscudos", ui::TableView::make({0, tableTop, 320, 416 - tableTop}));
    common::takeScreenBar(common::addScreenBar(layout, root, !squad), owner);
}

} // namespace zarvo::club
