// The "OfertasDetalle" layout file: the offer in a scroll view between the club
// header and the foot bar (the figures, the buttons, then the comments page
// that runs on below), and the answer laid over the screen.
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/ScreenBar.h"
#include "market/OfertasDetalleViewController.h"
#include "market/StepperLayout.h"
#include "platform/ui/Layout.h"

namespace zarvo::market {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

// A caption at the left of the detail and its figure at the right.
void line(ui::Layout& layout, const ui::ViewPtr& parent, float y, const char* caption,
          ui::LabelPtr& txt, const char* value, ui::LabelPtr& lbl) {
    // The strings passed for caption and value are outlet names, not shown text;
    // cargaTextosPantalla and cargarDatos write the words and figures later. The caption takes y +
    // 2 to y + 18 and the figure y to y + 20, so both are centred on y + 10.
    txt = layout.add(parent, caption,
                     look::label({8, y + 2, 150, 16}, look::body(), look::secondaryText()));
    // The figure starts where the caption ends, at 158, and runs to 302, leaving 8 free at the
    // right of the 310-wide detail.
    lbl = layout.add(parent, value, look::label({158, y, 144, 20}, ui::Font::boldSystem(15)));
    lbl->setTextAlignment(ui::TextAlignment::Right);
}

} // namespace

// Has to run before viewDidLoad, which dereferences the outlets assigned here. The handlers below
// capture the owner by reference, so the controls must not fire once it is gone.
void buildOfertasDetalleLayout(OfertasDetalleViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "OfertasDetalle");
    owner.svDetalle = layout.add(root, "svDetalle", ui::ScrollView::make({5, 62, 310, 354}));
    // Taller than the 354 the scroll view shows. Its size is written again as the content size in
    // viewDidLoad, so change both together.
    owner.viewDetalle =
        layout.add(owner.svDetalle, "viewDetalle", ui::View::make({0, 0, 310, 520}));
    const auto& d = owner.viewDetalle;

    owner.icoPosicion = layout.add(d, "icoPosicion", ui::ImageView::make({8, 10, 40, 20}));
    owner.txtJugador = layout.add(
        d, "txtJugador", look::label({56, 4, 246, 14}, look::caption(), look::secondaryText()));
    owner.lblJugador = layout.add(d, "lblJugador", look::label({56, 18, 246, 22}, look::title()));
    owner.lblEquipo = layout.add(
        d, "lblEquipo", look::label({56, 40, 246, 16}, look::body(), look::secondaryText()));
    // The four rows step by 24 (64, 88, 112, 136); the last ends at 156, ten above the first
    // buttons at 166.
    line(layout, d, 64, "txtUsuOferta", owner.txtUsuOferta, "lblUsuOfer", owner.lblUsuOfer);
    line(layout, d, 88, "txtClausula", owner.txtClausula, "lblClausula", owner.lblClausula);
    line(layout, d, 112, "txtOferClub", owner.txtOferClub, "lblOferClub", owner.lblOferClub);
    line(layout, d, 136, "txtOferJug", owner.txtOferJug, "lblOferJug", owner.lblOferJug);

    // Begins at 268 and ends at 512 of the 520. With 354 in view, the top 86 of the page show
    // before any scrolling.
    owner.wvComentarios = layout.add(d, "wvComentarios", ui::WebView::make({8, 268, 294, 244}));
    owner.wvComentarios->setBackgroundColor(ui::Color::whiteColor());
    owner.wvComentarios->setAutoresizingMask(ui::Autoresizing::FlexibleLeftMargin);
    owner.wvComentarios->setAutoresizesSubviews(true);

    // All four buttons share one action, which tells them apart by comparing the sender with the
    // outlets. So each outlet must hold its own button.
    auto detailButton = [&](const char* name, ui::ButtonPtr& outlet, ui::Rect frame,
                            ui::Color ground) {
        outlet = layout.add(d, name, look::button(frame, ground));
        outlet->setTitleFont(ui::Font::boldSystem(15));
        layout.connect(outlet, owner, "buttonMethod",
                       [&owner](ui::Control& sender) { owner.buttonMethod(sender); });
    };
    const ui::Color red = ui::Color::rgb255(200, 40, 40);
    // Lies over the same strip as the accept and reject pair below: 143 + 8 + 143 makes the same
    // 294. viewDidLoad hides one or the other by the kind of offer.
    detailButton("btnEliminar", owner.btnEliminar, {8, 166, 294, 44}, red);
    detailButton("btnAceptarOfer", owner.btnAceptarOfer, {8, 166, 143, 44},
                 ui::Color::rgb255(40, 150, 70));
    detailButton("btnRechazarOfer", owner.btnRechazarOfer, {159, 166, 143, 44}, red);
    detailButton("btnSeguir", owner.btnSeguir, {8, 216, 294, 44}, look::accent());

    // The back button, the screen title and the other bar outlets are not assigned anywhere else
    // in this function, yet viewDidLoad and cargaTextosPantalla use them.
    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);

    // The answer: the wage and the fee stepped from the offer, and a comment.
    auto box =
        look::overlayPanel(layout, "NegociacionView", owner.NegociacionView, {8, 66, 304, 348});
    owner.lblNombreJugNeg =
        layout.add(box, "lblNombreJugNeg", look::centredLabel({8, 8, 288, 22}, look::title()));
    owner.lblEquipoNeg =
        layout.add(box, "lblEquipoNeg", look::centredLabel({8, 30, 288, 16}, look::body()));
    owner.lblNombreUsuNeg = layout.add(
        box, "lblNombreUsuNeg", look::centredLabel({8, 48, 288, 16}, ui::Font::boldSystem(13)));
    // One handler serves the four stepper buttons. MasMenos recognises them by the owner's
    // outlets, so the copies from each FeeStepper below are needed for a press to do anything.
    auto mas = [&owner](ui::Control& sender) { owner.MasMenos(sender); };
    owner.txtSueldoNeg = layout.add(
        box, "txtSueldoNeg", look::label({8, 72, 288, 14}, look::caption(), look::secondaryText()));
    const FeeStepper sueldo =
        addFeeStepper(layout, owner, box, 88,
                      {"btnSueldoMenos", "lblSueldo", "btnSueldoMas", "lblSueldoMod"}, mas);
    owner.btnSueldoMenos = sueldo.minus;
    owner.lblSueldo = sueldo.value;
    owner.btnSueldoMas = sueldo.plus;
    owner.lblSueldoMod = sueldo.change;
    // The fee block repeats the wage block 80 lower: caption 72 and 152, stepper 88 and 168.
    owner.txtClausulaNeg =
        layout.add(box, "txtClausulaNeg",
                   look::label({8, 152, 288, 14}, look::caption(), look::secondaryText()));
    const FeeStepper fee = addFeeStepper(
        layout, owner, box, 168,
        {"btnClausulaMenos", "lblClausulaNeg", "btnClausulaMas", "lblClausulaMod"}, mas);
    owner.btnClausulaMenos = fee.minus;
    owner.lblClausulaNeg = fee.value;
    owner.btnClausulaMas = fee.plus;
    owner.lblClausulaMod = fee.change;
    // One comment view and send button per kind of offer, in the same place.
    owner.txt_comentariosPost =
        layout.add(box, "txt_comentariosPost", ui::TextView::make({8, 230, 288, 60}));
    // Shares the frame of the view above, so exactly one of the two should be visible;
    // buttonMethod sets the hidden flags before it shows the panel.
    owner.txt_comentOferRec =
        layout.add(box, "txt_comentOferRec", ui::TextView::make({8, 230, 288, 60}));
    // Both send buttons run the same call. realizarOferta picks the script by the kind of offer,
    // not by the button pressed.
    auto enviar = [&owner](ui::Control&) { owner.realizarOferta(); };
    owner.btnRealizarOferta =
        layout.add(box, "btnRealizarOferta", look::button({8, 298, 140, 44}, look::accent()));
    layout.connect(owner.btnRealizarOferta, owner, "realizarOferta", enviar);
    owner.btnEnviarOferRec =
        layout.add(box, "btnEnviarOferRec", look::button({8, 298, 140, 44}, look::accent()));
    layout.connect(owner.btnEnviarOferRec, owner, "realizarOferta", enviar);
    // Stays in place for both kinds: the send button ends at 148, this one runs from 156 to 296,
    // and 8 remain of the 304-wide panel.
    owner.btnCancelarOferta =
        layout.add(box, "btnCancelarOferta", look::button({156, 298, 140, 44}));
    // Closing sends nothing, and the stepped figures are dropped at the next press of a detail
    // button, when buttonMethod reads the offer again.
    layout.connect(owner.btnCancelarOferta, owner, "closeNegociacion",
                   [&owner](ui::Control&) { owner.closeNegociacion(); });
}

} // namespace zarvo::market
