// The "Alineacion" layout file: the pitch, the bench strip, the averages and
// the modify button, under the club header.
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "lineup/AlineacionViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::lineup {

namespace ui = platform::ui;
namespace look = common::look;

void buildAlineacionLayout(AlineacionViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Alineacion");

    ui::loadLayout("CamposAlineacion", owner.pitch);
    owner.pitch.campoView = layout.add(root, "campoView", ui::View::make({8, 64, 304, 256}));

    // The bench is wider than the screen: it scrolls sideways.
    owner.scrollBanquillo =
        layout.add(root, "scrollBanquillo", ui::ScrollView::make({0, 324, 320, 50}));
    layout.add(owner.scrollBanquillo, "banquilloView", owner.pitch.banquilloView);

    owner.lblMediaAtaque =
        layout.add(root, "lblMediaAtaque", look::label({8, 376, 150, 19}, look::body()));
    owner.lblMediaDefensa =
        layout.add(root, "lblMediaDefensa", look::label({8, 395, 150, 19}, look::body()));
    owner.btnModAlineacion =
        layout.add(root, "btnModAlineacion", look::button({164, 376, 148, 38}, look::accent()));
    owner.btnModAlineacion->setTitleFont(ui::Font::boldSystem(13));
    layout.connect(owner.btnModAlineacion, owner, "modificarAlineacion",
                   [&owner](ui::Control& sender) { owner.modificarAlineacion(sender); });

    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
}

} // namespace zarvo::lineup
