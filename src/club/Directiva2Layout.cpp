// The "Directiva2" layout file: the squad-building board shop under the
// compact header: the crests the player has and the way to more, the
// offers, the foot bar.
#include "club/Directiva2ViewController.h"
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;

void buildDirectiva2Layout(Directiva2ViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Directiva2");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    const auto& content = owner.contentView;

    // The compact header covers the top 92 points.
    owner.txtTienes = layout.add(content, "txtTienes", look::label({8, 96, 96, 44}, look::body()));
    owner.lblEscudos =
        layout.add(content, "lblEscudos", look::label({104, 96, 64, 44}, look::bigNumber()));
    owner.btnComprarEscudos = layout.add(content, "btnComprarEscudos",
                                         look::filledButton({172, 96, 140, 44}, look::header()));
    owner.btnComprarEscudos->setTitleFont(ui::Font::boldSystem(13));
    layout.connect(owner.btnComprarEscudos, owner, "masEscudos",
                   [&owner](ui::Control&) { owner.masEscudos(); });

    // The banner takes its height off the table.
    owner.tablaDirectiva = layout.add(
        content, "tablaDirectiva",
        ui::TableView::make({0, 146, 320, Directiva2ViewController::kBanner.tableHeight}));
    common::takeScreenBar(common::addScreenBar(layout, root, false), owner);
}

} // namespace zarvo::club
