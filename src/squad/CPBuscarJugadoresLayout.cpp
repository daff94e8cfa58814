// The "CPBuscarJugadores" layout file: the player search under the compact header, the results
// above the banner's place, the filters and the back bar below it.
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"
#include "squad/CPBuscarJugadoresViewController.h"

namespace zarvo::squad {

namespace ui = platform::ui;
namespace look = common::look;

void buildCPBuscarJugadoresLayout(CPBuscarJugadoresViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "CPBuscarJugadores");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    const auto& content = owner.contentView;

    // Below the compact header; the banner takes the table's last 50 points when it shows.
    owner.tablaJugadores =
        layout.add(content, "tablaJugadores", ui::TableView::make({0, 102, 320, 250}));

    owner.scFiltro = layout.add(content, "scFiltro",
                                ui::SegmentedControl::make({8, 356, 304, 30}, {"", "", ""}));
    owner.scFiltro->setTintColor(look::header());
    layout.connect(
        owner.scFiltro, owner, "createPicker",
        [&owner](ui::Control& sender) {
            owner.createPicker(static_cast<ui::SegmentedControl&>(sender));
        },
        ui::ControlEvent::ValueChanged);
    // Each filter's choice under its segment.
    ui::LabelPtr* choices[] = {&owner.lblPosicion, &owner.lblEquipo, &owner.lblCoste};
    const char* names[] = {"lblPosicion", "lblEquipo", "lblCoste"};
    for (int i = 0; i < 3; ++i) {
        auto l = look::label({8 + 101.33f * static_cast<float>(i), 388, 101, 18},
                             ui::Font::boldSystem(12));
        l->setTextAlignment(ui::TextAlignment::Center);
        *choices[i] = layout.add(content, names[i], l);
    }

    auto bar = layout.add(root, "barraPantalla", ui::View::make({0, 416, 320, look::kBarHeight}));
    bar->setBackgroundColor(look::header());
    owner.btnAtras = layout.add(bar, "btnAtras", look::button({4, 4, 64, 36}, look::accent()));
    owner.btnAtras->setTitleFont(ui::Font::boldSystem(13));
    layout.connect(owner.btnAtras, owner, "volver", [&owner](ui::Control&) { owner.volver(); });
    owner.txtBloqueados =
        layout.add(bar, "txtBloqueados", look::label({76, 0, 140, 44}, look::caption()));
    owner.txtBloqueados->setNumberOfLines(2);
    owner.txtBloqueados->setTextAlignment(ui::TextAlignment::Right);
    // Starts on, as the filter does.
    owner.switchBloqueados =
        layout.add(bar, "switchBloqueados", ui::Switch::make({222, 8, 94, 27}));
    owner.switchBloqueados->setOn(true);
    layout.connect(
        owner.switchBloqueados, owner, "switchChanged",
        [&owner](ui::Control& sender) { owner.switchChanged(static_cast<ui::Switch&>(sender)); },
        ui::ControlEvent::ValueChanged);
}

} // namespace zarvo::squad
