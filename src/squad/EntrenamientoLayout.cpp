// The "Entrenamiento" layout file: the training and psychologist screen, its
// no-energy panel and its result panel.
#include "common/GroupToggleLayout.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"
#include "squad/EntrenamientoViewController.h"

namespace zarvo::squad {

namespace ui = platform::ui;

void buildEntrenamientoLayout(EntrenamientoViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Entrenamiento");
    // The service's ground; the screen picks its picture by mode.
    owner.fndoEntrenamiento =
        layout.add(root, "fndoEntrenamiento", ui::ImageView::make(root->bounds()));
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    const auto& content = owner.contentView;

    // Under the club header: the four group toggles, each with its name and count.
    common::addGroupToggles(layout, content, 66, owner);

    owner.tablaJugadores =
        layout.add(content, "tablaJugadores", ui::TableView::make({0, 126, 320, 290}));

    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
    // The two kinds of treatment; never shown.
    owner.btnEF = ui::Button::make({});
    owner.btnCO = ui::Button::make({});

    // No energy: recharge at the board shop, or give up; then the treatment's result.
    const auto b =
        addTreatmentPanels(layout, owner, {"btnAceptarJD", "btnAceptar", "btnAceptarEnt"});
    owner.btnAceptarJD = b.recharge;
    owner.btnAceptar = b.giveUp;
    owner.btnAceptarEnt = b.close;
}

} // namespace zarvo::squad
