#include "club/PremiosViewController.h"

#include "common/Texts.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace ui = platform::ui;

std::shared_ptr<PremiosViewController> PremiosViewController::make() {
    return std::shared_ptr<PremiosViewController>(new PremiosViewController());
}

void PremiosViewController::viewDidLoad() {
    PremiosListaViewController::viewDidLoad();
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "premios",
             .consejos = "premios"});
    btnConsejos->setHidden(true);
    // Its title stays the bar's own; back reads as on every screen.
    btnAtras->setTitle(common::Texts::text(textosComun, "atras"));
}

void PremiosViewController::viewWillAppear(bool) {
    // One notice at a time, laid again at each showing.
    if (changeVersionView) {
        changeVersionView->removeFromSuperview();
    }
    if (auto tops = ui::loadLayout("ChangeVersionView", *this); !tops.empty()) {
        changeVersionView = tops.back();
        view()->bringSubviewToFront(toolBar.get());
        view()->insertSubviewBelow(changeVersionView, toolBar.get());
    }
    tablaPremios->reloadData();
}

} // namespace zarvo::club
