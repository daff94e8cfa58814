// The "LanzarReto" layout file: the challenge result.
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "matches/LanzarRetoViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::matches {

namespace ui = platform::ui;
namespace look = common::look;

void buildLanzarRetoLayout(LanzarRetoViewController& owner, ui::Layout& layout) {
    auto root = layout.top(ui::View::make({0, 0, 320, 460}));
    root->setName("LanzarReto");
    root->setBackgroundColor(look::pitch());
    const auto bar = common::addScreenBar(layout, root, false);
    owner.btnAtras = bar.btnAtras;
    owner.btnHome = bar.btnHome;
    owner.txtTituloPantalla = bar.txtTituloPantalla;
}

} // namespace zarvo::matches
