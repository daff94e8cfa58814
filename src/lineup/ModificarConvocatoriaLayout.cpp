// The "ModificarConvocatoria" layout file: the call-up editor.
#include "common/GroupToggleLayout.h"
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "lineup/ModificarConvocatoriaViewController.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"

namespace zarvo::lineup {

namespace ui = platform::ui;
namespace look = common::look;

void buildModificarConvocatoriaLayout(ModificarConvocatoriaViewController& owner,
                                      ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "ModificarConvocatoria");

    // Under the club header: the group toggles with the ticks of each group.
    common::addGroupToggles(layout, root, 66, owner);

    // The ticks in all, and the accept.
    auto tick = layout.add(root, "icoJugSel", ui::ImageView::make({8, 102, 26, 26}));
    tick->setImage(ui::Image::named("select_on.png"));
    owner.lblJugSel =
        layout.add(root, "lblJugSel", look::label({40, 100, 60, 30}, look::bigNumber()));
    owner.btnAceptarConvocatoria = layout.add(root, "btnAceptarConvocatoria",
                                              look::button({152, 100, 160, 32}, look::accent()));
    owner.btnAceptarConvocatoria->setTitleFont(ui::Font::boldSystem(15));
    layout.connect(owner.btnAceptarConvocatoria, owner, "aceptarConvocatoria",
                   [&owner](ui::Control&) { owner.aceptarConvocatoria(); });

    owner.tablaJugadores =
        layout.add(root, "tablaJugadores", ui::TableView::make({0, 138, 320, 278}));

    const common::ScreenBar bar = common::addScreenBar(layout, root, true);
    // No tips: the title takes their place.
    bar.btnConsejos->removeFromSuperview();
    bar.txtTituloPantalla->setFrame({116, 0, 152, 44});
    common::takeScreenBar(bar, owner);
}

} // namespace zarvo::lineup
