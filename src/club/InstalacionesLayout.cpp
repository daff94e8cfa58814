// The "Instalaciones" layout file: the category control and the facilities
// table under the club header, the foot bar, and the panels laid over the
// screen: the catalogue of items, not enough money or crests, the wall post.
#include "club/InstalacionesViewController.h"
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;

void buildInstalacionesLayout(InstalacionesViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Instalaciones");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    owner.scInst = layout.add(owner.contentView, "scInst",
                              ui::SegmentedControl::make({8, 68, 304, 32}, {"1", "2", "3"}));
    owner.scInst->setSelectedSegmentIndex(0);
    layout.connect(
        owner.scInst, owner, "cambiarCategoria",
        [&owner](ui::Control&) { owner.cambiarCategoria(); }, ui::ControlEvent::ValueChanged);
    owner.tablaInst =
        layout.add(owner.contentView, "tablaInst", ui::TableView::make({0, 104, 320, 301}));
    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);

    // The catalogue: the items of the category, over the facilities.
    auto items = look::overlayPanel(layout, "viewItems", owner.viewItems, {0, 62, 320, 354});
    owner.tablaItems = layout.add(items, "tablaItems", ui::TableView::make({0, 4, 320, 296}));
    owner.btnCancelar = layout.add(items, "btnCancelar", look::button({90, 304, 140, 44}));
    layout.connect(owner.btnCancelar, owner, "closeViewItems",
                   [&owner](ui::Control&) { owner.closeViewItems(); });

    owner.sinX.build(layout);
    layout.connect(owner.sinX.btnCancelX, owner, "cerrarSinX",
                   [&owner](ui::Control&) { owner.cerrarSinX(); });

    owner.publi.build(layout, false);
    // The bought item's own picture, under the category's.
    owner.publi.imgPubli2 = layout.add(owner.publi.FB_PubliView, "imgPubli2",
                                       ui::ImageView::make({100, 236, 120, 120}));
    owner.publi.imgPubli2->setContentMode(ui::ContentMode::AspectFit);
    for (const auto& close : {owner.publi.btnSkip, owner.publi.btnSkip2}) {
        layout.connect(close, owner, "cerrarPubli",
                       [&owner](ui::Control&) { owner.cerrarPubli(); });
    }
    layout.connect(owner.publi.btnPublicar, owner, "feedPublish",
                   [&owner](ui::Control&) { owner.feedPublish(); });
}

} // namespace zarvo::club
