/*
 * Runs the talks for one player as a chain of three requests, each started by a button and
 * continued by its reply in requestFinished. A seller's row asks for the personal terms, which
 * open the first panel; the proposed years and wage are posted next, and that reply opens the
 * second panel for the fee or the clause. The identifiers, years and wage stored in the first step
 * are sent again in the later ones, so the steps must run in this order. Sending the offer closes
 * both panels and pops the screen, while a refusal shows its message and leaves the current panel
 * up.
 */
#include "market/NegociarViewController.h"

#include "common/AppContext.h"
#include "common/FailureAlert.h"
#include "common/PositionGroups.h"
#include "common/ReplyEnvelope.h"
#include "common/ScreenTable.h"
#include "common/Texts.h"
#include "market/MarketFormat.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"

#include <algorithm>

namespace zarvo::market {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

// The years as the personal-terms reply shows them, and as the steppers do.
std::string aniosRespuesta(int years) {
    // Differs from aniosPaso below one: 0 gives "0 año" here and "0 años" there. The steppers
    // never go under 1, so the two agree on every value they both show.
    return std::to_string(years) + (years < 2 ? " año" : " años");
}
std::string aniosPaso(int years) {
    return std::to_string(years) + (years == 1 ? " año" : " años");
}

} // namespace

std::shared_ptr<NegociarViewController> NegociarViewController::make() {
    // Built with new because the constructor is protected and std::make_shared could not reach it.
    return std::shared_ptr<NegociarViewController>(new NegociarViewController());
}

NegociarViewController::NegociarViewController() : Screen("Negociar") {}

void NegociarViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaJugUsu, *this);
    // The texts must be loaded before the comment box is set up, since its "comenta" text comes
    // from this section.
    textosNegociar = Texts::section("mercado");
    textosComun = Texts::section("comun");
    comentarios.setUp(view(), Texts::text(textosNegociar, "comenta"));
    comentarios.add(*txt_comentariosPost, lifetime());
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "mercado_fichaje",
             .consejos = "mercado"});
}

void NegociarViewController::viewWillAppear(bool) {
    // Runs on each appearance, so the player's figures and the rows are rebuilt from the stored
    // reply when the screen comes back.
    cargarDatos();
    // Once for the screen's life: a second observer would clear and raise twice.
    comentarios.observe(txt_comentariosPost, lifetime());
}

void NegociarViewController::cargarDatos() {
    if (dictSalida) {
        const fd::Value* salida = fd::find(*dictSalida, "salida");
        // Emptied before the list is checked, so a reply without sellers leaves an empty table and
        // not the previous rows.
        vendedores.clear();
        if (const fd::Value* list = fd::find(salida, "vendedores"); fd::isList(list)) {
            vendedores.assign(list->begin(), list->end());
        }
        const int posicion = fd::intValue(fd::find(salida, "posicion"));
        // Any other position shows no new icon.
        if (const auto* pos = common::positionFor(posicion)) {
            icoPosicion->setImage(ui::Image::named(pos->colourImage));
        }
        lblNombreJug->setText(fd::textValue(fd::find(salida, "nombre")));
        lblPtsPartido->setText(fd::textValue(fd::find(salida, "ptos_partido")));
        lblPtsTotales->setText(fd::textValue(fd::find(salida, "ptos_totales")));
        lblAtaque->setText(fd::textValue(fd::find(salida, "ataque")) + "%");
        lblDefensa->setText(fd::textValue(fd::find(salida, "defensa")) + "%");
        // The portrait depends on id_jug, which comes from setId_jug and not from the reply, so it
        // must be set before the screen appears. Position 1 is passed as a separate case.
        icoRetrato->setImage(ui::Image::named(retrato(id_jug, posicion == 1)));
    }
    // Outside the check above: with no reply stored, the table and the texts are still refreshed.
    tablaJugUsu->reloadData();
    cargaTextosPantalla();
}

void NegociarViewController::cargaTextosPantalla() {
    // Each section is guarded on its own, so when one is missing its labels keep what they had and
    // the other section is still applied.
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        txtSueldo->setText(Texts::text(textosComun, "sueldo"));
        txtClausulaActual->setText(Texts::text(textosComun, "clausula"));
        btnCancelarOfertaP1->setTitle(Texts::text(textosComun, "btn_cancelar"));
        btnCancelarOfertaP2->setTitle(Texts::text(textosComun, "btn_cancelar"));
        txtAtaque->setText(Texts::text(textosComun, "ataque"));
        txtDefensa->setText(Texts::text(textosComun, "defensa"));
    }
    if (!textosNegociar.empty()) {
        txtTituloPantalla->setText(Texts::text(textosNegociar, "nego_otros"));
        txtPtsPartido->setText(Texts::text(textosNegociar, "ptos_partido"));
        txtPtsTotales->setText(Texts::text(textosNegociar, "ptos_totales"));
        txtContrato->setText(Texts::text(textosNegociar, "contrato"));
        txtActual->setText(Texts::text(textosNegociar, "actual"));
        txtPropuesta->setText(Texts::text(textosNegociar, "propuesta"));
        txtTuOferta->setText(Texts::text(textosNegociar, "tu_oferta"));
        btnRealizarOfertaP1->setTitle(Texts::text(textosNegociar, "realizar_oferta"));
        btnRealizarOfertaP2->setTitle(Texts::text(textosNegociar, "realizar_oferta"));
        btnPagarClausula->setTitle(Texts::text(textosNegociar, "pagar_clausula"));
    }
}

// ---- Sellers ------------------------------------------------------------------

int NegociarViewController::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(vendedores.size());
}

std::shared_ptr<ui::TableViewCell> NegociarViewController::cellForRow(ui::TableView& table,
                                                                      ui::IndexPath path) {
    auto cell = common::reusableCell<TableCellNegociar>(table, "tblCellViewNegociar",
                                                        "TableCellNegociar", *this);
    // Uses at(), so a row beyond the list throws instead of reading past its end. Rows and sellers
    // stay in step because cargarDatos reloads the table after replacing the list.
    const fd::Value& vendedor = vendedores.at(static_cast<std::size_t>(path.row));
    cell->lblNombreUsu->setText(fd::textValue(fd::find(vendedor, "nombre_usuario")));
    // The colons are added here because the same texts serve without one elsewhere, such as the
    // wage caption in the terms panel.
    cell->txtNombreUsu->setText(Texts::text(textosNegociar, "plantilla_de") + ":");
    cell->txtSueldo->setText(Texts::text(textosComun, "sueldo") + ":");
    cell->txtClausula->setText(Texts::text(textosComun, "clausula") + ":");
    cell->lblSueldo->setText(euros(fd::int64Value(fd::find(vendedor, "sueldo"))));
    cell->lblClausula->setText(euros(fd::int64Value(fd::find(vendedor, "clausula"))));
    cell->btnNegociar->setTitle(Texts::text(textosComun, "negociar"));
    // Set for every row, even ones white and odd ones grey, because a reused cell may still carry
    // the colour of its former row.
    cell->setBackgroundColor(path.row % 2 == 0 ? ui::Color::whiteColor()
                                               : ui::Color::rgb255(242, 242, 247));
    return cell;
}

void NegociarViewController::didSelectRow(ui::TableView&, ui::IndexPath path) {
    // Selecting a row just clears the highlight; the talks start in buttonMethod, from a control
    // inside the cell.
    performAfter("deselect", 0.0, [this, path] { tablaJugUsu->deselectRow(path, true); });
}

// ---- Personal terms -------------------------------------------------------------

void NegociarViewController::buttonMethod(ui::Control& sender) {
    // The sender carries no row number, so the row is found by going from the control to its cell
    // and from the cell to its index path.
    auto cell = ui::TableViewCell::cellContaining(sender);
    const auto path = cell ? tablaJugUsu->indexPathForCell(cell.get()) : std::nullopt;
    // Rejects a control with another tag, one outside a cell, a cell the table no longer places,
    // and a row outside the current sellers. The index below relies on this check.
    if (sender.tag() != 1 || !path || path->row < 0 ||
        static_cast<std::size_t>(path->row) >= vendedores.size()) {
        return;
    }
    const fd::Value& vendedor = vendedores[static_cast<std::size_t>(path->row)];
    // Dropped before the request so that the terms of an earlier seller cannot be taken for this
    // one's. The tag given to post must match a branch of requestFinished.
    dictP1.reset();
    post("negociar_p1", "mercado_negocio_iphone.php",
         fd::FormBody().add("busca", fd::textValue(fd::find(vendedor, "entrada"))));
}

// Opens the terms panel from the reply in dictP1. An unreadable reply and a non-zero "error" both
// return before any field of the deal changes, so the previous values stay.
void NegociarViewController::negociacionP1() {
    const fd::Value* salida = common::envelope::salida(dictP1);
    if (!salida) {
        common::showReadFailureAlert(this);
        return;
    }
    if (fd::intValue(fd::find(salida, "error")) != 0) {
        alerta(fd::textValue(fd::find(salida, "txt_error")));
        return;
    }
    const fd::Value* datos = fd::find(salida, "datos");
    const fd::Value* jugador = fd::find(salida, "datos_jugador");
    lblNombreJugNeg->setText(fd::textValue(fd::find(jugador, "nombre")));
    lblEquipo->setText(fd::textValue(fd::find(jugador, "equipo")));
    // These three identifiers go out again with the terms and with the final offer, so they must
    // belong to the seller whose panel is open.
    identificadorPost = fd::textValue(fd::find(datos, "entrada"));
    idUsuNegPost = fd::textValue(fd::find(datos, "id_usuario"));
    idJugPost = fd::textValue(fd::find(datos, "id_jugador"));
    // The old and new values start equal, which makes every difference zero until a stepper is
    // pressed. The old ones stay fixed as the base for the changes posted later.
    contrato_new = contrato_old = fd::intValue(fd::find(datos, "contrato"));
    sueldo_new = sueldo_old = amountWithoutDots(fd::find(datos, "sueldo"));
    lblContrato->setText(aniosRespuesta(contrato_new));
    lblContratoActual->setText(aniosRespuesta(contrato_old));
    lblSueldo->setText(euros(sueldo_new));
    lblSueldoActual->setText(euros(sueldo_old));
    // Cleared by hand because mostrarDiferencias runs only from MasMenos; otherwise the changes
    // from earlier talks would still show.
    lblContratoMod->setText("");
    lblSueldoMod->setText("");
    view()->addSubview(NegociacionViewP1);
}

// Posts each figure as proposed, as a change and as it was. Going from 2 years to 4 and from 50000
// to 53000 sends in_contrato 4, in_contrato_a 2 and contrato_usu 2, then in_sueldo 53000,
// in_sueldo_a 3000 and sueldo_usu 50000.
void NegociarViewController::realizarOfertaP1() {
    dictP2.reset();
    fd::FormBody body;
    body.add("identificador", identificadorPost)
        .add("id_jugador", idJugPost)
        .add("id_usuario", idUsuNegPost)
        .add("in_contrato", contrato_new)
        .add("in_contrato_a", contrato_new - contrato_old)
        .add("in_sueldo", sueldo_new)
        .add("in_sueldo_a", sueldo_new - sueldo_old)
        .add("contrato_usu", contrato_old)
        .add("sueldo_usu", sueldo_old);
    post("realizar_ofertaP1", "mercado_negocio_club_iphone.php", body);
}

void NegociarViewController::realizarOfertaP1Action() {
    const fd::Value* salida = common::envelope::salida(dictP2);
    if (!salida) {
        common::showReadFailureAlert(this);
        return;
    }
    // The terms' message shows whatever the outcome.
    const std::string message = fd::textValue(fd::find(salida, "error_txt"));
    if (fd::intValue(fd::find(salida, "error")) != 0) {
        alerta(message);
        return;
    }
    const fd::Value* datos = fd::find(salida, "datos");
    lblNombreUsuNeg->setText(fd::textValue(fd::find(datos, "nombre_club")));
    txtComentarios->setText("");
    // The full clause is kept apart from the fee because paying it sends this exact amount. A
    // clause of 1250000 starts the fee and its ceiling at 1150000; one of 60000 starts both at 0.
    clausulaCompleta = fd::int64Value(fd::find(datos, "clausula"));
    lblClausulaActual->setText(euros(clausulaCompleta));
    // The fee starts just under the clause, never below nothing.
    clausula_new = clausula_old = std::max<std::int64_t>(0, clausulaCompleta - kPasoClausula);
    lblClausula->setText(euros(clausula_new));
    // MasMenos refreshes this label while the terms panel is in use too, from the fee of any
    // earlier talks, so it is cleared here.
    lblClausulaMod->setText("");
    // The terms panel is not removed first. Both stay attached until closeNegociacion takes them
    // down together.
    view()->addSubview(NegociacionViewP2);
    alerta(message);
}

// ---- Steppers -------------------------------------------------------------------

void NegociarViewController::MasMenos(ui::Control& sender) {
    if (&sender == btnContratoMenos.get()) {
        // Keeps the contract at 1 year or more: 3 goes to 2, 2 goes to 1, and 1 stays at 1.
        contrato_new = contrato_new - 1 < 2 ? 1 : contrato_new - 1;
        lblContrato->setText(aniosPaso(contrato_new));
    } else if (&sender == btnContratoMas.get()) {
        // Stops at 4 years: 3 goes to 4, and 4 stays there because 5 is cut back.
        contrato_new = contrato_new + 1 >= 4 ? 4 : contrato_new + 1;
        lblContrato->setText(aniosPaso(contrato_new));
    } else if (&sender == btnSueldoMenos.get()) {
        // A wage smaller than one step drops to 0 and not below: 400 less 1000 gives 0. Raising it
        // has no upper limit here.
        sueldo_new = std::max<std::int64_t>(0, sueldo_new - kPasoSueldo);
        lblSueldo->setText(euros(sueldo_new));
    } else if (&sender == btnSueldoMas.get()) {
        sueldo_new += kPasoSueldo;
        lblSueldo->setText(euros(sueldo_new));
    } else if (&sender == btnClausulaMenos.get()) {
        clausula_new = std::max<std::int64_t>(0, clausula_new - kPasoClausula);
        lblClausula->setText(euros(clausula_new));
    } else if (&sender == btnClausulaMas.get()) {
        clausula_new += kPasoClausula;
        // The ceiling is the starting fee, one step under the clause. With a ceiling of 1150000,
        // stepping up from 1050000 lands exactly on it and already shows the message; a further
        // press is cut back to the same amount.
        if (clausula_new >= clausula_old) {
            clausula_new = clausula_old;
            alerta(Texts::text(textosNegociar, "tope_oferta"));
        }
        lblClausula->setText(euros(clausula_new));
    }
    // All three differences are recomputed from the stored values after every press, so no branch
    // has to update its own change label.
    mostrarDiferencias();
}

void NegociarViewController::mostrarDiferencias() {
    const int years = contrato_new - contrato_old;
    // Blank when nothing changed. A negative number brings its own minus from to_string, so just
    // the plus is added.
    lblContratoMod->setText(years == 0 ? std::string()
                                       : (years > 0 ? "+" : "") + std::to_string(years) + " años");
    lblSueldoMod->setText(diferencia(sueldo_new - sueldo_old));
    lblClausulaMod->setText(diferencia(clausula_new - clausula_old));
}

// ---- The offer ------------------------------------------------------------------

void NegociarViewController::realizarOfertaP2() {
    // The change is measured from the starting fee, not from the clause, and is never positive
    // because of the ceiling: 950000 against 1150000 sends -200000.
    enviarOferta(clausula_new, clausula_new - clausula_old, true);
}

void NegociarViewController::realizarOfertaP2Clausula() {
    // The whole clause, whatever the fee stepper shows.
    enviarOferta(clausulaCompleta, 0, false);
}

// Common end of both ways to offer. The years and wage are those left by the terms panel, so they
// accompany the payment of the clause as well.
void NegociarViewController::enviarOferta(std::int64_t inClausula, std::int64_t inClausulaA,
                                          bool conComentario) {
    dict.reset();
    fd::FormBody body;
    body.add("identificador", identificadorPost)
        .add("id_jugador", idJugPost)
        .add("id_usuario", idUsuNegPost)
        .add("contrato", contrato_new)
        .add("sueldo", sueldo_new)
        .add("in_clausula", inClausula)
        .add("in_clausula_a", inClausulaA);
    // When the clause is paid the field is absent from the body, not sent empty.
    if (conComentario) {
        // The placeholder goes as the comment when the box was never edited.
        body.add("comentarios", txt_comentariosPost->text());
    }
    post("realizar_ofertaP2", "mercado_enviar_oferta_iphone.php", body);
}

void NegociarViewController::realizarOfertaP2Action() {
    const fd::Value* salida = common::envelope::salida(dict);
    if (!salida) {
        common::showReadFailureAlert(this);
        return;
    }
    // Copied into a string of its own, so it remains valid after the panels close and the screen
    // is popped.
    const std::string message = fd::textValue(fd::find(salida, "txt_error"));
    if (fd::intValue(fd::find(salida, "error")) != 0) {
        // The fee panel stays open with its values, so the manager can change the offer and send
        // it again.
        alerta(message);
        return;
    }
    // Popping may let this screen go; the alert belongs to the window.
    const auto keep = shared_from_this();
    // The panels come off before the pop. The pointer kept above holds this object alive through
    // the rest of the method, which still reads textosComun for the alert's button.
    closeNegociacion();
    if (navigationController()) {
        navigationController()->pop(true);
    }
    common::showFailureAlert(message, Texts::text(textosComun, "btn_aceptar"), nullptr);
    common::app().datosCabecera();
}

void NegociarViewController::closeNegociacion() {
    // Removes both panels whichever step the talks had reached. The deal's values are left as they
    // are; the next terms reply overwrites them.
    NegociacionViewP1->removeFromSuperview();
    NegociacionViewP2->removeFromSuperview();
}

void NegociarViewController::alerta(const std::string& message) {
    // Ties the alert to this screen, unlike the one shown after a sent offer, which must outlast
    // it.
    common::showFailureAlert(message, Texts::text(textosComun, "btn_aceptar"), this);
}

// ---- Replies --------------------------------------------------------------------

void NegociarViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    // The reply may be empty, so it is tested before being described, and the line is redacted
    // before it is logged.
    fd::logf("%s", fd::redactLine(reply ? fd::describe(*reply) : "(null)").c_str());
    // Each branch stores the reply in its own member before calling the step that reads it. A tag
    // that matches none of them is logged and otherwise ignored.
    if (tag == "realizar_ofertaP1") {
        dictP2 = reply;
        realizarOfertaP1Action();
    } else if (tag == "negociar_p1") {
        dictP1 = reply;
        negociacionP1();
    } else if (tag == "realizar_ofertaP2") {
        dict = reply;
        realizarOfertaP2Action();
    }
}

} // namespace zarvo::market
