// The "Mercado" layout file: the filters under the club header, the players on
// the market, the foot bar, and the agent's two panels laid over the screen.
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/ScreenBar.h"
#include "market/MercadoViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::market {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

// Adds a centred label to the parent under the outlet's name and returns it for the owner to keep.
// The signed-player panel asks for 2 lines where a player's name is joined to a phrase.
ui::LabelPtr centred(ui::Layout& layout, const ui::ViewPtr& parent, const char* name,
                     ui::Rect frame, ui::Font font, int lines = 1) {
    return layout.add(parent, name, look::centredLabel(frame, std::move(font), lines));
}

} // namespace

// Builds the controls and stores them in the owner's outlets. It has to run before viewDidLoad,
// which uses tablaJugadores and the filter labels without a null check. The handlers hold the
// owner by reference, so it must live as long as the controls can send events.
void buildMercadoLayout(MercadoViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Mercado");

    // Position and real team, each choice under its segment; the agents switch beside them.
    owner.scFiltro =
        layout.add(root, "scFiltro", ui::SegmentedControl::make({8, 66, 200, 30}, {"", ""}));
    // Both segment titles start empty; cargaTextosPantalla gives index 0 the position and index 1
    // the team, the order createPicker relies on.
    owner.scFiltro->setTintColor(look::header());
    layout.connect(
        owner.scFiltro, owner, "createPicker",
        [&owner](ui::Control& sender) {
            owner.createPicker(static_cast<ui::SegmentedControl&>(sender));
        },
        ui::ControlEvent::ValueChanged);
    // Two equal segments share 200 points from x = 8, so the first spans 8 to 108 and the second
    // 108 to 208. The labels take the same spans and must move with scFiltro.
    owner.lblPosicion =
        centred(layout, root, "lblPosicion", {8, 98, 100, 16}, ui::Font::boldSystem(12));
    owner.lblEquipo =
        centred(layout, root, "lblEquipo", {108, 98, 100, 16}, ui::Font::boldSystem(12));
    owner.txtRepresentantes =
        centred(layout, root, "txtRepresentantes", {212, 64, 104, 16}, look::caption());
    owner.switchRepresentantes =
        layout.add(root, "switchRepresentantes", ui::Switch::make({218, 84, 94, 27}));
    layout.connect(
        owner.switchRepresentantes, owner, "switchChanged",
        [&owner](ui::Control& sender) { owner.switchChanged(static_cast<ui::Switch&>(sender)); },
        ui::ControlEvent::ValueChanged);

    owner.tablaJugadores =
        layout.add(root, "tablaJugadores", ui::TableView::make({0, 118, 320, 298}));
    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);

    // The agent's terms: who asks what for the player.
    auto terms = look::overlayPanel(layout, "NegociacionFicharView", owner.NegociacionFicharView,
                                    {16, 80, 288, 280});
    // The children are placed within the panel: 12 + 264 + 12 = 288, its width. The panel is not
    // given root as its parent; FicharViewAction adds it to the view once the labels are filled.
    owner.txtFicharNegPor =
        layout.add(terms, "txtFicharNegPor",
                   look::label({12, 12, 264, 16}, look::caption(), look::secondaryText()));
    owner.lblFicharNombre =
        centred(layout, terms, "lblFicharNombre", {12, 30, 264, 22}, look::title());
    owner.lblFicharEquipo =
        layout.add(terms, "lblFicharEquipo",
                   look::label({12, 52, 264, 16}, look::body(), look::secondaryText()));
    // The centred helper takes no colour, so a label in the secondary colour is made with
    // look::label and centred here.
    owner.lblFicharEquipo->setTextAlignment(ui::TextAlignment::Center);
    owner.txtFicharMiCliente =
        layout.add(terms, "txtFicharMiCliente", look::label({12, 82, 264, 18}, look::body()));
    owner.txtFicharSolicita =
        layout.add(terms, "txtFicharSolicita", look::label({12, 102, 264, 18}, look::body()));
    owner.lblFicharClausula =
        centred(layout, terms, "lblFicharClausula", {12, 126, 264, 28}, look::bigNumber());
    owner.lblFicharSueldo =
        centred(layout, terms, "lblFicharSueldo", {12, 158, 264, 20}, ui::Font::boldSystem(15));
    // The two buttons share the panel's width: 12 + 126 = 138, a gap of 12, then 150 + 126 = 276,
    // which leaves 12 at the right.
    owner.btnFichar =
        layout.add(terms, "btnFichar", look::button({12, 220, 126, 44}, look::accent()));
    layout.connect(owner.btnFichar, owner, "Fichar", [&owner](ui::Control&) { owner.Fichar(); });
    owner.btnFicharCancelar =
        layout.add(terms, "btnFicharCancelar", look::button({150, 220, 126, 44}));
    layout.connect(owner.btnFicharCancelar, owner, "CloseViewFichar",
                   [&owner](ui::Control&) { owner.CloseViewFichar(); });

    // The signed player.
    auto fin = look::overlayPanel(layout, "NegociacionFicharFinView",
                                  owner.NegociacionFicharFinView, {16, 80, 288, 280});
    // This panel has the same frame as the terms panel, so it covers it exactly;
    // CloseViewFicharFin later removes both.
    owner.txtFicharFin1 = centred(layout, fin, "txtFicharFin1", {12, 12, 264, 22}, look::title());
    owner.txtFicharFin2 = centred(layout, fin, "txtFicharFin2", {12, 40, 264, 40}, look::body(), 2);
    owner.txtFicharFin3 = centred(layout, fin, "txtFicharFin3", {12, 82, 264, 36}, look::body(), 2);
    owner.txtFicharFin4 =
        centred(layout, fin, "txtFicharFin4", {12, 124, 264, 16}, look::caption());
    owner.lblFicharFinClausula =
        centred(layout, fin, "lblFicharFinClausula", {12, 142, 264, 28}, look::bigNumber());
    owner.lblFicharFinSueldo =
        centred(layout, fin, "lblFicharFinSueldo", {12, 174, 264, 20}, ui::Font::boldSystem(15));
    owner.btnFichaFinAceptar =
        layout.add(fin, "btnFichaFinAceptar", look::button({82, 220, 124, 44}, look::accent()));
    layout.connect(owner.btnFichaFinAceptar, owner, "CloseViewFicharFin",
                   [&owner](ui::Control&) { owner.CloseViewFicharFin(); });
}

} // namespace zarvo::market
