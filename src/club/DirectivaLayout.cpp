// The "Directiva" layout file: the board shop, its tabs, the crests the player
// has, the offers, and the not-enough and wall-post panels laid over it.
#include "club/DirectivaViewController.h"
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

// The not-enough panel, a top-level object added over the screen when needed.
void addSinXView(ui::Layout& layout, DirectivaViewController& owner) {
    owner.SinXView = layout.top(ui::View::make({0, 0, 320, 460}));
    owner.SinXView->setName("SinXView");
    owner.SinXView->setBackgroundColor(look::dim());
    auto box = layout.add(owner.SinXView, "SinXBox", ui::View::make({20, 110, 280, 230}));
    box->setBackgroundColor(look::panel());
    owner.imgSinX = layout.add(box, "imgSinX", ui::ImageView::make({108, 14, 64, 64}));
    owner.txtSinX1 =
        layout.add(box, "txtSinX1", look::centredLabel({10, 86, 260, 44}, look::title(), 2));
    owner.txtSinX2 =
        layout.add(box, "txtSinX2", look::centredLabel({10, 132, 260, 22}, look::body()));
    owner.btnMasX =
        layout.add(box, "btnMasX", look::filledButton({20, 170, 110, 44}, look::accent()));
    owner.btnCancelX =
        layout.add(box, "btnCancelX", look::filledButton({150, 170, 110, 44}, look::header()));
    layout.connect(owner.btnCancelX, owner, "cerrarSinX",
                   [&owner](ui::Control&) { owner.cerrarSinX(); });
}

} // namespace

void buildDirectivaLayout(DirectivaViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Directiva");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    const auto& content = owner.contentView;

    // Under the club header: the three tabs, then the crests and the way to more.
    owner.scTienda =
        layout.add(content, "scTienda", ui::SegmentedControl::make({8, 68, 304, 36}, {"", "", ""}));
    owner.scTienda->setSelectedSegmentIndex(0);
    layout.connect(
        owner.scTienda, owner, "cambiarTipo", [&owner](ui::Control&) { owner.cambiarTipo(); },
        ui::ControlEvent::ValueChanged);
    owner.txtTienes = layout.add(content, "txtTienes", look::label({8, 116, 96, 44}, look::body()));
    owner.lblEscudos =
        layout.add(content, "lblEscudos", look::label({104, 116, 64, 44}, look::bigNumber()));
    owner.btnComprarEscudos = layout.add(content, "btnComprarEscudos",
                                         look::filledButton({172, 116, 140, 44}, look::header()));
    owner.btnComprarEscudos->setTitleFont(ui::Font::boldSystem(13));
    layout.connect(owner.btnComprarEscudos, owner, "masEscudos",
                   [&owner](ui::Control&) { owner.masEscudos(); });

    // Two offers at a time; the banner takes its height off the table.
    owner.tablaDirectiva =
        layout.add(content, "tablaDirectiva", ui::TableView::make({0, 170, 320, 246}));

    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);

    addSinXView(layout, owner);
    owner.publi.build(layout, false);
    // The bought item's picture takes the place of the level-up one.
    owner.publi.imgPubli->removeFromSuperview();
    owner.publi.imgPubli2 =
        layout.add(owner.publi.FB_PubliView, "imgPubli2", ui::ImageView::make({112, 52, 96, 96}));
    layout.connect(owner.publi.btnSkip2, owner, "cerrarPubli",
                   [&owner](ui::Control&) { owner.cerrarPubli(); });
    layout.connect(owner.publi.btnPublicar, owner, "feedPublish",
                   [&owner](ui::Control&) { owner.feedPublish(); });
}

} // namespace zarvo::club
