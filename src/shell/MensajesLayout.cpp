// The "Mensajes" layout file: the inbox.
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"
#include "shell/MensajesViewController.h"

namespace zarvo::shell {

namespace ui = platform::ui;
namespace look = common::look;

// The outlets of the owner are filled here. The segment titles start empty; cargaTextosPantalla
// writes them on appearance, one for each of the four entries of kTabs.
void buildMensajesLayout(MensajesViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Mensajes");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    // Under the club header.
    owner.scMensajes = layout.add(owner.contentView, "scMensajes",
                                  ui::SegmentedControl::make({8, 70, 304, 36}, {"", "", "", ""}));
    owner.scMensajes->setSelectedSegmentIndex(0);
    owner.scMensajes->setTintColor(look::header());
    layout.connect(
        owner.scMensajes, owner, "cambiarCategoria",
        [&owner](ui::Control& sender) { owner.cambiarCategoria(&sender); },
        ui::ControlEvent::ValueChanged);
    // The table begins 8 points under the tabs, which end at 70 + 36 = 106, and runs to 114 + 302
    // = 416.
    owner.tablaMensajes =
        layout.add(owner.contentView, "tablaMensajes", ui::TableView::make({0, 114, 320, 302}));

    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
}

} // namespace zarvo::shell
