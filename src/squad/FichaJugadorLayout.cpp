// The "FichaJugador" layout file: the player card, its no-energy panel and its
// training result panel.
#include "common/Look.h"
#include "common/ScreenBar.h"
#include "platform/ui/Layout.h"
#include "squad/FichaJugadorViewController.h"

namespace zarvo::squad {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

// A panel over the whole card (its outlet) and the box its controls sit in.
ui::ViewPtr panel(ui::Layout& layout, const char* name, ui::ViewPtr& outlet) {
    outlet = layout.top(ui::View::make({0, 0, 320, 460}));
    outlet->setName(name);
    outlet->setBackgroundColor(look::dim());
    auto box = layout.add(outlet, std::string(name) + "Box", ui::View::make({20, 90, 280, 250}));
    box->setBackgroundColor(look::panel());
    return box;
}

ui::LabelPtr centred(ui::Layout& layout, const ui::ViewPtr& parent, const char* name,
                     ui::Rect frame, ui::Font font) {
    auto l = layout.add(parent, name, look::label(frame, std::move(font)));
    l->setTextAlignment(ui::TextAlignment::Center);
    l->setNumberOfLines(2);
    return l;
}

} // namespace

void buildFichaJugadorLayout(FichaJugadorViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "FichaJugador");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    owner.tablaOperaciones =
        layout.add(owner.contentView, "tablaOperaciones", ui::TableView::make({0, 74, 320, 342}));

    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);
    layout.connect(owner.btnAtras, owner, "volver", [&owner](ui::Control&) { owner.volver(); });
    // The physical training's kind; never shown.
    owner.btnEF = ui::Button::make({});

    // No energy: give up, or recharge at the board shop.
    auto sin = panel(layout, "SinEnergiaView", owner.SinEnergiaView);
    owner.txtSinEnergia1 = centred(layout, sin, "txtSinEnergia1", {10, 20, 260, 40}, look::title());
    owner.txtSinEnergia2 = centred(layout, sin, "txtSinEnergia2", {10, 70, 260, 40}, look::body());
    owner.txtSinEnergia3 =
        centred(layout, sin, "txtSinEnergia3", {10, 120, 260, 40}, ui::Font::boldSystem(14));
    owner.btnAceptarSin =
        layout.add(sin, "btnAceptarSin", look::button({20, 186, 110, 44}, look::accent()));
    owner.btnCancelarSin = layout.add(sin, "btnCancelarSin", look::button({150, 186, 110, 44}));
    layout.connect(owner.btnAceptarSin, owner, "RecargaEnergia",
                   [&owner](ui::Control&) { owner.RecargaEnergia(); });
    layout.connect(owner.btnCancelarSin, owner, "closeSinEnergia",
                   [&owner](ui::Control&) { owner.closeSinEnergia(); });

    // The training's result.
    auto ent = panel(layout, "EntrenamientoView", owner.EntrenamientoView);
    owner.imgOk_wrong = layout.add(ent, "imgOk_wrong", ui::ImageView::make({100, 10, 80, 80}));
    owner.txtOk_wrong = centred(layout, ent, "txtOk_wrong", {10, 92, 260, 40}, look::body());
    owner.imgEF = layout.add(ent, "imgEF", ui::ImageView::make({40, 140, 24, 24}));
    owner.imgEF->setImage(ui::Image::named("ico_ef.png"));
    owner.imgCO = layout.add(ent, "imgCO", ui::ImageView::make({40, 140, 24, 24}));
    owner.imgCO->setImage(ui::Image::named("ico_co.png"));
    owner.lblEfCo = layout.add(ent, "lblEfCo", look::label({70, 140, 60, 24}, look::bigNumber()));
    owner.lblEnergia =
        layout.add(ent, "lblEnergia", look::label({150, 140, 60, 24}, look::bigNumber()));
    owner.lblExperiencia =
        layout.add(ent, "lblExperiencia", look::label({214, 140, 56, 24}, look::bigNumber()));
    owner.btnAceptar =
        layout.add(ent, "btnAceptar", look::button({85, 190, 110, 44}, look::accent()));
    layout.connect(owner.btnAceptar, owner, "closeEntrenamiento",
                   [&owner](ui::Control&) { owner.closeEntrenamiento(); });
}

} // namespace zarvo::squad
