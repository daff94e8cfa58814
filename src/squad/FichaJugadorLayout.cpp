// The "FichaJugador" layout file: the player card, its no-energy panel and its
// training result panel.
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"
#include "squad/FichaJugadorViewController.h"

namespace zarvo::squad {

namespace ui = platform::ui;

void buildFichaJugadorLayout(FichaJugadorViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "FichaJugador");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    owner.tablaOperaciones =
        layout.add(owner.contentView, "tablaOperaciones", ui::TableView::make({0, 74, 320, 342}));

    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
    layout.connect(owner.btnAtras, owner, "volver", [&owner](ui::Control&) { owner.volver(); });
    // The physical training's kind; never shown.
    owner.btnEF = ui::Button::make({});

    // No energy: recharge at the board shop, or give up; then the training's result.
    const auto b =
        addTreatmentPanels(layout, owner, {"btnAceptarSin", "btnCancelarSin", "btnAceptar"});
    owner.btnAceptarSin = b.recharge;
    owner.btnCancelarSin = b.giveUp;
    owner.btnAceptar = b.close;
}

} // namespace zarvo::squad
