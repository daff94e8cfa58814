// The "Negociar" layout file: the player under the club header, his sellers,
// and the two panels of the talks laid over the screen.
#include "common/Look.h"
#include "common/LookViews.h"
#include "common/ScreenBar.h"
#include "market/NegociarViewController.h"
#include "market/StepperLayout.h"
#include "platform/ui/Layout.h"

namespace zarvo::market {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

// A figure of the player with its caption above it.
void figure(ui::Layout& layout, const ui::ViewPtr& root, float x, const char* caption,
            ui::LabelPtr& txt, const char* value, ui::LabelPtr& lbl) {
    // The two strings name the views in the layout; the words and numbers shown are set later by
    // cargaTextosPantalla and cargarDatos. Both labels go back to the caller through the reference
    // parameters, which end up as members of the owner. The caption ends at 88 + 14 = 102, exactly
    // where the value begins.
    txt = layout.add(root, caption,
                     look::label({x, 88, 58, 14}, look::caption(), look::secondaryText()));
    lbl = layout.add(root, value, look::label({x, 102, 58, 22}, ui::Font::boldSystem(16)));
}

} // namespace

// Fills the owner's view pointers, so it has to run before viewDidLoad, which dereferences the
// table and the comment box. The button handlers hold the owner by reference and are valid only
// while that screen lives.
void buildNegociarLayout(NegociarViewController& owner, ui::Layout& layout) {
    auto root = common::addScreenRoot(layout, "Negociar");

    owner.icoRetrato = layout.add(root, "icoRetrato", ui::ImageView::make({8, 68, 56, 56}));
    // Overlaps the lower right corner of the portrait: the portrait ends at 64 across and 124
    // down, while this icon starts at 46 and 106.
    owner.icoPosicion = layout.add(root, "icoPosicion", ui::ImageView::make({46, 106, 20, 20}));
    owner.lblNombreJug =
        layout.add(root, "lblNombreJug", look::label({74, 66, 238, 20}, look::title()));
    // Four columns 60 apart, each 58 wide, leave a gap of 2. The last one ends at 254 + 58 = 312,
    // which keeps a margin of 8 on a width of 320.
    figure(layout, root, 74, "txtPtsPartido", owner.txtPtsPartido, "lblPtsPartido",
           owner.lblPtsPartido);
    figure(layout, root, 134, "txtPtsTotales", owner.txtPtsTotales, "lblPtsTotales",
           owner.lblPtsTotales);
    figure(layout, root, 194, "txtAtaque", owner.txtAtaque, "lblAtaque", owner.lblAtaque);
    figure(layout, root, 254, "txtDefensa", owner.txtDefensa, "lblDefensa", owner.lblDefensa);

    owner.tablaJugUsu = layout.add(root, "tablaJugUsu", ui::TableView::make({0, 130, 320, 286}));
    common::takeScreenBar(common::addScreenBar(layout, root, true), owner);

    // One handler serves the plus and minus buttons of all three steppers, because MasMenos tells
    // them apart by comparing the sender with the owner's button pointers.
    auto mas = [&owner](ui::Control& sender) { owner.MasMenos(sender); };
    // Shared by both cancel buttons: closeNegociacion takes down both panels, so it need not know
    // which one was pressed.
    auto cerrar = [&owner](ui::Control&) { owner.closeNegociacion(); };

    // Personal terms: years and wage, now and proposed.
    auto p1 =
        look::overlayPanel(layout, "NegociacionViewP1", owner.NegociacionViewP1, {8, 70, 304, 300});
    // Positions from here on are relative to the panel: 8 + 288 + 8 fills its width of 304.
    // negociacionP1 puts the panel on the screen once the terms have arrived.
    owner.lblNombreJugNeg =
        layout.add(p1, "lblNombreJugNeg", look::centredLabel({8, 8, 288, 22}, look::title()));
    owner.lblEquipo = layout.add(
        p1, "lblEquipo", look::label({8, 30, 288, 16}, look::body(), look::secondaryText()));
    owner.lblEquipo->setTextAlignment(ui::TextAlignment::Center);
    owner.txtActual = layout.add(
        p1, "txtActual", look::label({88, 56, 76, 14}, look::caption(), look::secondaryText()));
    owner.txtActual->setTextAlignment(ui::TextAlignment::Center);
    owner.txtPropuesta =
        layout.add(p1, "txtPropuesta",
                   look::label({166, 56, 134, 14}, look::caption(), look::secondaryText()));
    owner.txtPropuesta->setTextAlignment(ui::TextAlignment::Center);
    // The names follow the order caption, current value, minus, proposed value, plus, change.
    // Swapping two of them would give a view the other's name.
    const Stepper contrato = addStepper(layout, owner, p1, 74,
                                        {"txtContrato", "lblContratoActual", "btnContratoMenos",
                                         "lblContrato", "btnContratoMas", "lblContratoMod"},
                                        mas);
    owner.txtContrato = contrato.caption;
    owner.lblContratoActual = contrato.now;
    // MasMenos compares the sender with this pointer and its five siblings. A button not copied to
    // the owner would still call the handler but match no branch, so its value would not move.
    owner.btnContratoMenos = contrato.minus;
    owner.lblContrato = contrato.value;
    owner.btnContratoMas = contrato.plus;
    owner.lblContratoMod = contrato.change;
    const Stepper sueldo = addStepper(layout, owner, p1, 144,
                                      {"txtSueldo", "lblSueldoActual", "btnSueldoMenos",
                                       "lblSueldo", "btnSueldoMas", "lblSueldoMod"},
                                      mas);
    owner.txtSueldo = sueldo.caption;
    owner.lblSueldoActual = sueldo.now;
    owner.btnSueldoMenos = sueldo.minus;
    owner.lblSueldo = sueldo.value;
    owner.btnSueldoMas = sueldo.plus;
    owner.lblSueldoMod = sueldo.change;
    // Two buttons of 140 with 8 before, between and after them fill the 304 of the panel.
    owner.btnRealizarOfertaP1 =
        layout.add(p1, "btnRealizarOfertaP1", look::button({8, 240, 140, 44}, look::accent()));
    layout.connect(owner.btnRealizarOfertaP1, owner, "realizarOfertaP1",
                   [&owner](ui::Control&) { owner.realizarOfertaP1(); });
    owner.btnCancelarOfertaP1 =
        layout.add(p1, "btnCancelarOfertaP1", look::button({156, 240, 140, 44}));
    layout.connect(owner.btnCancelarOfertaP1, owner, "closeNegociacion", cerrar);

    // The transfer fee, the comment, or the clause paid.
    auto p2 =
        look::overlayPanel(layout, "NegociacionViewP2", owner.NegociacionViewP2, {8, 66, 304, 344});
    owner.lblNombreUsuNeg =
        layout.add(p2, "lblNombreUsuNeg", look::centredLabel({8, 8, 288, 22}, look::title()));
    owner.txtClausulaActual =
        layout.add(p2, "txtClausulaActual",
                   look::label({8, 38, 140, 16}, look::body(), look::secondaryText()));
    owner.lblClausulaActual = layout.add(p2, "lblClausulaActual",
                                         look::label({148, 36, 148, 20}, ui::Font::boldSystem(15)));
    owner.lblClausulaActual->setTextAlignment(ui::TextAlignment::Right);
    owner.txtTuOferta = layout.add(
        p2, "txtTuOferta", look::label({8, 62, 288, 14}, look::caption(), look::secondaryText()));
    // This stepper has neither a caption nor a current value of its own, so the labels above it
    // supply them: txtTuOferta as the caption and lblClausulaActual as the amount to compare with.
    const FeeStepper fee =
        addFeeStepper(layout, owner, p2, 80,
                      {"btnClausulaMenos", "lblClausula", "btnClausulaMas", "lblClausulaMod"}, mas);
    owner.btnClausulaMenos = fee.minus;
    owner.lblClausula = fee.value;
    owner.btnClausulaMas = fee.plus;
    owner.lblClausulaMod = fee.change;
    owner.txtComentarios =
        layout.add(p2, "txtComentarios",
                   look::label({8, 142, 288, 14}, look::caption(), look::secondaryText()));
    // The owner hands this box to its CommentBox in viewDidLoad, and enviarOferta reads its text
    // when the offer is posted.
    owner.txt_comentariosPost =
        layout.add(p2, "txt_comentariosPost", ui::TextView::make({8, 158, 288, 78}));
    owner.btnRealizarOfertaP2 =
        layout.add(p2, "btnRealizarOfertaP2", look::button({8, 244, 140, 44}, look::accent()));
    layout.connect(owner.btnRealizarOfertaP2, owner, "realizarOfertaP2",
                   [&owner](ui::Control&) { owner.realizarOfertaP2(); });
    // Has its own action because it sends the whole clause and leaves out the comment, so neither
    // the stepper nor the text box affects it.
    owner.btnPagarClausula =
        layout.add(p2, "btnPagarClausula", look::button({156, 244, 140, 44}, look::header()));
    layout.connect(owner.btnPagarClausula, owner, "realizarOfertaP2Clausula",
                   [&owner](ui::Control&) { owner.realizarOfertaP2Clausula(); });
    owner.btnCancelarOfertaP2 =
        layout.add(p2, "btnCancelarOfertaP2", look::button({8, 296, 288, 40}));
    layout.connect(owner.btnCancelarOfertaP2, owner, "closeNegociacion", cerrar);
}

} // namespace zarvo::market
