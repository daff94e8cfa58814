// The "Convocatoria" layout file: the call-up view.
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "lineup/ConvocatoriaViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::lineup {

namespace ui = platform::ui;
namespace look = common::look;

void buildConvocatoriaLayout(ConvocatoriaViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Convocatoria");

    // Under the club header: the one action of the screen.
    owner.btnModConvocatoria =
        layout.add(root, "btnModConvocatoria", look::button({8, 68, 304, 36}, look::accent()));
    owner.btnModConvocatoria->setTitleFont(ui::Font::boldSystem(15));
    layout.connect(owner.btnModConvocatoria, owner, "modificarConvocatoria",
                   [&owner](ui::Control&) { owner.modificarConvocatoria(); });

    owner.tablaJugadores =
        layout.add(root, "tablaJugadores", ui::TableView::make({0, 110, 320, 306}));

    const common::ScreenBar bar = common::addScreenBar(layout, root, true);
    // No tips: the title takes their place.
    bar.btnConsejos->removeFromSuperview();
    bar.txtTituloPantalla->setFrame({116, 0, 152, 44});
    common::takeScreenBar(bar, owner);
}

} // namespace zarvo::lineup
