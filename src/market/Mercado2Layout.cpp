// The "Mercado2" layout file: the player shop under the club header (the
// countdown to the next offer with its reload, the five section buttons, the
// players owned against the limit with the extra place), the table, the foot
// bar, and the alert panel, the sale popup and the wall-post panel laid over it.
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/PositionGroups.h"
#include "common/ScreenBar.h"
#include "market/Mercado2ViewController.h"
#include "platform/ui/Layout.h"

namespace zarvo::market {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

ui::ImageViewPtr icon(ui::Layout& layout, const ui::ViewPtr& parent, const char* name,
                      ui::Rect frame, const char* image = nullptr) {
    auto v = ui::ImageView::make(frame);
    if (image) {
        v->setImage(ui::Image::named(image));
    }
    return layout.add(parent, name, v);
}

// The five section buttons, each titled by its section's name (kept
// invisible: the picture says it) and wired to fold it.
void addSectionButtons(Mercado2ViewController& owner, ui::Layout& layout,
                       const ui::ViewPtr& parent) {
    struct Seccion {
        const char *name, *title, *image;
        ui::ButtonPtr* button;
    };
    const auto& pos = common::positions();
    const Seccion secciones[] = {
        {"btnLE", "LE", "limited3.png", &owner.btnLE},
        {"btnGK", pos[0].toggleTitle.data(), pos[0].toggleShownImage.data(), &owner.btnGK},
        {"btnDF", pos[1].toggleTitle.data(), pos[1].toggleShownImage.data(), &owner.btnDF},
        {"btnME", pos[2].toggleTitle.data(), pos[2].toggleShownImage.data(), &owner.btnME},
        {"btnFW", pos[3].toggleTitle.data(), pos[3].toggleShownImage.data(), &owner.btnFW},
    };
    float x = 8;
    for (const Seccion& s : secciones) {
        auto b = ui::Button::make({x, 120, 44, 30});
        b->setTitle(s.title);
        b->setTitleColor(ui::Color::clear());
        b->setImage(s.image);
        *s.button = layout.add(parent, s.name, b);
        layout.connect(*s.button, owner, "mostrarOcultarJugadores", [&owner](ui::Control& sender) {
            owner.mostrarOcultarJugadores(static_cast<ui::Button&>(sender));
        });
        x += 48;
    }
}

// The refusal panel: a picture, the server's message and, when more crests
// are offered, the caption and the button that shows how to get them.
void addAlertView(Mercado2ViewController& owner, ui::Layout& layout) {
    auto box = look::overlayPanel(layout, "AlertView", owner.AlertView, {20, 100, 280, 252});
    owner.imgAlert = icon(layout, box, "imgAlert", {108, 14, 64, 64});
    owner.txtDesc1 =
        layout.add(box, "txtDesc1", look::centredLabel({12, 84, 256, 58}, look::body(), 3));
    owner.txtDesc2 = layout.add(
        box, "txtDesc2", look::centredLabel({12, 144, 256, 40}, ui::Font::boldSystem(14), 2));
    owner.btnAlertAceptar =
        layout.add(box, "btnAlertAceptar", look::filledButton({85, 194, 110, 44}, look::accent()));
    owner.btnAlertCerrrar = layout.add(box, "btnAlertCerrrar", ui::Button::make({236, 0, 44, 44}));
    owner.btnAlertCerrrar->setImage("boton_cerrar_panel.png");
    layout.connect(owner.btnAlertAceptar, owner, "MasX", [&owner](ui::Control&) { owner.MasX(); });
    layout.connect(owner.btnAlertCerrrar, owner, "cerrarSinX",
                   [&owner](ui::Control&) { owner.cerrarSinX(); });
}

// The money purchase: the player bought and his price, two slots for own
// players sold in part payment, and the amount left to pay.
void addPopupView(Mercado2ViewController& owner, ui::Layout& layout) {
    // Below the club header, over the foot bar.
    auto box = look::overlayPanel(layout, "PopupView", owner.PopupView, {12, 66, 296, 346});
    owner.imgPopupRetrato = icon(layout, box, "imgPopupRetrato", {12, 10, 56, 56});
    owner.imgPopupCamiseta = icon(layout, box, "imgPopupCamiseta", {12, 70, 26, 26});
    owner.icoPopupPos = icon(layout, box, "icoPopupPos", {44, 72, 22, 22});
    owner.txtPopupDesc =
        layout.add(box, "txtPopupDesc", look::label({76, 8, 172, 34}, look::caption()));
    owner.txtPopupDesc->setNumberOfLines(2);
    owner.lblPopupNomJug =
        layout.add(box, "lblPopupNomJug", look::label({76, 42, 208, 22}, look::title()));
    owner.lblPopupPrecio =
        layout.add(box, "lblPopupPrecio", look::label({76, 64, 208, 26}, look::bigNumber()));
    owner.btnPopupCerrar2 = layout.add(box, "btnPopupCerrar2", ui::Button::make({252, 0, 44, 44}));
    owner.btnPopupCerrar2->setImage("boton_cerrar_panel.png");

    struct Slot {
        const char *icono, *desplegable, *precio;
        int tag;
        ui::ImageViewPtr* ico;
        ui::ButtonPtr* btn;
        ui::LabelPtr* lbl;
    };
    const Slot slots[] = {
        {"icoPopupPos1", "btnPopupDesplegable1", "lblPopupPrecio1", 1, &owner.icoPopupPos1,
         &owner.btnPopupDesplegable1, &owner.lblPopupPrecio1},
        {"icoPopupPos2", "btnPopupDesplegable2", "lblPopupPrecio2", 2, &owner.icoPopupPos2,
         &owner.btnPopupDesplegable2, &owner.lblPopupPrecio2},
    };
    float y = 100;
    for (const Slot& s : slots) {
        *s.ico = icon(layout, box, s.icono, {12, y + 13, 18, 18});
        *s.btn =
            layout.add(box, s.desplegable, look::filledButton({36, y, 134, 44}, look::header()));
        (*s.btn)->setTag(s.tag);
        (*s.btn)->setTitleFont(ui::Font::boldSystem(13));
        layout.connect(*s.btn, owner, "createPicker",
                       [&owner](ui::Control& sender) { owner.createPicker(sender); });
        *s.lbl =
            layout.add(box, s.precio, look::label({174, y, 110, 44}, ui::Font::boldSystem(14)));
        (*s.lbl)->setTextAlignment(ui::TextAlignment::Right);
        y += 48;
    }

    owner.lblPopupFinal =
        layout.add(box, "lblPopupFinal", look::centredLabel({12, 198, 272, 20}, look::body()));
    owner.lblPopupPrecioFinal = layout.add(
        box, "lblPopupPrecioFinal", look::centredLabel({12, 218, 272, 28}, look::bigNumber()));
    owner.txtPopupAsterisco = layout.add(
        box, "txtPopupAsterisco", look::centredLabel({12, 248, 272, 30}, look::caption(), 2));
    owner.btnPopupAceptar =
        layout.add(box, "btnPopupAceptar", look::filledButton({12, 290, 130, 44}, look::accent()));
    owner.btnPopupCerrar =
        layout.add(box, "btnPopupCerrar", look::filledButton({154, 290, 130, 44}, look::header()));
    layout.connect(owner.btnPopupAceptar, owner, "CompraVentaJugadores",
                   [&owner](ui::Control&) { owner.CompraVentaJugadores(); });
    for (const auto& b : {owner.btnPopupCerrar, owner.btnPopupCerrar2}) {
        layout.connect(b, owner, "closePopup", [&owner](ui::Control&) { owner.closePopup(); });
    }
}

} // namespace

void buildMercado2Layout(Mercado2ViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Mercado2");
    owner.contentView = layout.add(root, "contentView", ui::View::make(root->bounds()));
    const auto& content = owner.contentView;

    // Under the club header: the time to the next offer, and the paid change now.
    owner.txtRecarga =
        layout.add(content, "txtRecarga",
                   look::label({8, 66, 180, 14}, look::caption(), look::secondaryText()));
    owner.lblCuentaAtras =
        layout.add(content, "lblCuentaAtras", look::label({8, 80, 180, 26}, look::bigNumber()));
    owner.btnRecarga =
        layout.add(content, "btnRecarga", look::filledButton({196, 66, 116, 44}, look::header()));
    owner.btnRecarga->setTitleFont(ui::Font::boldSystem(13));
    layout.connect(owner.btnRecarga, owner, "recargaEscudos",
                   [&owner](ui::Control&) { owner.recargaEscudos(); });

    addSectionButtons(owner, layout, content);

    // The players owned against the squad limit, and the extra place.
    owner.lblFichas =
        layout.add(content, "lblFichas", look::label({248, 116, 28, 18}, ui::Font::boldSystem(14)));
    owner.lblFichas->setTextAlignment(ui::TextAlignment::Right);
    auto slash = layout.add(content, "lblFichasDe", look::label({276, 116, 8, 18}, look::body()));
    slash->setText("/");
    owner.lblFichasMax = layout.add(
        content, "lblFichasMax",
        look::label({284, 116, 28, 18}, ui::Font::boldSystem(14), look::secondaryText()));
    owner.btnFichasDisp =
        layout.add(content, "btnFichasDisp", ui::Button::make({258, 136, 44, 30}));
    owner.btnFichasDisp->setImage("boton_ficha_adicional.png");
    layout.connect(owner.btnFichasDisp, owner, "FichaAdicional",
                   [&owner](ui::Control&) { owner.FichaAdicional(); });

    // Two players at a time; the banner takes its height off the table.
    owner.tablaJugadores =
        layout.add(content, "tablaJugadores", ui::TableView::make({0, 172, 320, 244}));

    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);

    addAlertView(owner, layout);
    addPopupView(owner, layout);
    owner.publi.build(layout, false);
    layout.connect(owner.publi.btnSkip2, owner, "cerrarPubli",
                   [&owner](ui::Control&) { owner.cerrarPubli(); });
}

} // namespace zarvo::market
