// The "FichaEquipo" layout file: the card's table under the club header, the
// foot bar and the animation panel of a challenge.
#include "common/ScreenBar.h"
#include "matches/FichaEquipoViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::matches {

namespace ui = platform::ui;

void buildFichaEquipoLayout(FichaEquipoViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "FichaEquipo");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    owner.tablaFE =
        layout.add(owner.contentView, "tablaFE", ui::TableView::make({0, 74, 320, 338}));
    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
    owner.animacion.build(layout);
}

} // namespace zarvo::matches
