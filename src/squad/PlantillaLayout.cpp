// The "Plantilla" layout file: the season squad.
#include "common/GroupToggleLayout.h"
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"
#include "squad/PlantillaViewController.h"

namespace zarvo::squad {

namespace ui = platform::ui;
namespace look = common::look;

void buildPlantillaLayout(PlantillaViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Plantilla");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    const auto& content = owner.contentView;

    // Under the club header: the four group toggles, each with its name and count.
    common::addGroupToggles(layout, content, 66, owner);

    // The squad's size against its maximum, and the extra place offer.
    owner.lblFichas =
        layout.add(content, "lblFichas", look::label({8, 100, 40, 22}, look::bigNumber()));
    owner.lblFichas->setTextAlignment(ui::TextAlignment::Right);
    auto slash = layout.add(content, "lblFichasDe", look::label({50, 100, 10, 22}, look::body()));
    slash->setText("/");
    owner.lblFichasMax =
        layout.add(content, "lblFichasMax",
                   look::label({60, 100, 40, 22}, look::bigNumber(), look::secondaryText()));
    owner.btnFichasDisp = layout.add(content, "btnFichasDisp", ui::Button::make({268, 96, 44, 30}));
    owner.btnFichasDisp->setImage("boton_ficha_adicional.png");
    layout.connect(owner.btnFichasDisp, owner, "FichaAdicional",
                   [&owner](ui::Control&) { owner.FichaAdicional(); });

    owner.tablaJugadores =
        layout.add(content, "tablaJugadores", ui::TableView::make({0, 126, 320, 290}));

    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
}

} // namespace zarvo::squad
