// The layout files "OfertasRealizadas" and "OfertasRecibidas": the state
// filter under the club header, the column captions, the offers, the foot bar.
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "market/OfertasListaViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::market {

namespace ui = platform::ui;
namespace look = common::look;

void buildOfertasListaLayout(OfertasListaViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, owner.layoutName());

    owner.scFiltro = layout.add(root, "scFiltro",
                                ui::SegmentedControl::make({8, 66, 304, 30}, {"", "", "", ""}));
    owner.scFiltro->setTintColor(look::header());
    owner.scFiltro->setFont(ui::Font::boldSystem(11));
    // The list opens with every offer, which the last segment stands for; set
    // before the filter's action is wired, so opening asks nothing.
    owner.scFiltro->setSelectedSegmentIndex(3);
    layout.connect(
        owner.scFiltro, owner, "callFiltro",
        [&owner](ui::Control& sender) {
            owner.callFiltro(static_cast<ui::SegmentedControl&>(sender));
        },
        ui::ControlEvent::ValueChanged);

    owner.txtJugador =
        layout.add(root, "txtJugador",
                   look::label({40, 102, 124, 14}, look::caption(), look::secondaryText()));
    owner.txtTuOferta =
        layout.add(root, "txtTuOferta",
                   look::label({166, 102, 82, 14}, look::caption(), look::secondaryText()));
    owner.txtTuOferta->setTextAlignment(ui::TextAlignment::Right);
    owner.txtFecha = layout.add(
        root, "txtFecha", look::label({250, 102, 44, 14}, look::caption(), look::secondaryText()));
    owner.txtFecha->setTextAlignment(ui::TextAlignment::Center);

    owner.tablaOfertas = layout.add(root, "tablaOfertas", ui::TableView::make({0, 120, 320, 296}));
    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
    // "Ofertas recibidas" is wider than the bar's middle: two lines.
    owner.txtTituloPantalla->setFont(ui::Font::boldSystem(13));
    owner.txtTituloPantalla->setNumberOfLines(2);
    owner.txtTituloPantalla->setLineBreakMode(ui::LineBreak::WordWrap);
}

} // namespace zarvo::market
