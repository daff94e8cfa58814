// The "LanzarReto" layout file: the challenge result.
#include "common/ScreenBar.h"
#include "matches/LanzarRetoViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::matches {

namespace ui = platform::ui;

void buildLanzarRetoLayout(LanzarRetoViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "LanzarReto");
    const auto bar = common::addScreenBar(layout, root, false);
    owner.btnAtras = bar.btnAtras;
    owner.btnHome = bar.btnHome;
    owner.txtTituloPantalla = bar.txtTituloPantalla;
}

} // namespace zarvo::matches
