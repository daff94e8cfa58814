/*
 * Shows one offer taken from dictSalida and carries out what the user decides about it. The flags
 * callRea and callRec must be set before the view loads, because the visible buttons, the captions
 * and the scripts depend on them. A press copies the offer into the answer fields, then opens
 * either the answer panel or a confirmation sheet whose dismissal sends the request. Replies come
 * back through requestFinished, which stores them in dict and routes them by tag, while dictSalida
 * keeps the offer untouched. The resulting alert leads to VolverAction, whose reply goes to the
 * list before this screen pops.
 */
#include "market/OfertasDetalleViewController.h"

#include "common/AppContext.h"
#include "common/FailureAlert.h"
#include "common/PositionGroups.h"
#include "common/ReplyEnvelope.h"
#include "common/ServerRequest.h"
#include "common/Texts.h"
#include "market/MarketFormat.h"
#include "market/OfertasListaViewController.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"

#include <algorithm>

namespace zarvo::market {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

// Its requests log their body with their tag.
common::RequestOptions requestOptions() {
    common::RequestOptions options;
    options.bodyLog = common::BodyLog::PostWithTag;
    return options;
}

} // namespace

// The constructor is protected, so std::make_shared could not reach it; a static member can call
// new and hand over shared ownership at once.
std::shared_ptr<OfertasDetalleViewController> OfertasDetalleViewController::make() {
    return std::shared_ptr<OfertasDetalleViewController>(new OfertasDetalleViewController());
}

OfertasDetalleViewController::OfertasDetalleViewController()
    : Screen("OfertasDetalle", requestOptions()) {}

void OfertasDetalleViewController::viewDidLoad() {
    // Equal to the frame of viewDetalle in the layout. Against the 354-high scroll view this gives
    // 166 of travel, enough to bring the end of the comments page into view.
    svDetalle->setContentSize({310, 520});
    // Loaded before anything else reads them: the comment box takes its text from this section two
    // lines on.
    textosMercado = Texts::section("mercado");
    textosComun = Texts::section("comun");
    comentarios.setUp(view(), Texts::text(textosMercado, "comenta"));
    comentarios.add(*txt_comentariosPost, lifetime());
    comentarios.add(*txt_comentOferRec, lifetime());
    // The buttons follow the list the offer came from, not the offer.
    btnEliminar->setHidden(callRea == 0);
    btnSeguir->setHidden(false);
    btnAceptarOfer->setHidden(callRec == 0);
    btnRechazarOfer->setHidden(callRec == 0);
    // In place before viewWillAppear asks for the comments page, so that load too is put to
    // shouldStartLoad.
    wvComentarios->setDelegate(this, lifetime());
    // Back never pops alone: it fetches the list first.
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = callRea != 0 ? "mer_ofer_rea_det" : "mer_ofer_rec_det",
             .consejos = "mercado",
             .onBack = [this] { VolverAction(); }});
}

void OfertasDetalleViewController::viewWillAppear(bool) {
    svDetalle->addSubview(viewDetalle);
    // Runs at every appearance, so the labels are written again and the comments page is requested
    // again, from the same dictSalida.
    cargarDatos();
    // Once for the screen's life, on the comment view of the offer's kind.
    comentarios.observe(callRea != 0 ? txt_comentariosPost : txt_comentOferRec, lifetime());
}

// Gives a pointer, not a copy, so it must not be kept beyond the reply in dictSalida. It does not
// look in dict, which is reset before each request.
const fd::Value* OfertasDetalleViewController::oferta() const {
    return fd::lookup(dictSalida, "salida", "oferta");
}

void OfertasDetalleViewController::cargarDatos() {
    if (dictSalida) {
        const fd::Value* offer = oferta();
        lblJugador->setText(fd::textValue(fd::find(offer, "nombre_jugador")));
        lblEquipo->setText(fd::textValue(fd::find(offer, "nom_equipo_real")));
        // The label names the other party: for an offer made the user it went to, for one received
        // the buyer. buttonMethod applies the same choice to the answer panel.
        lblUsuOfer->setText(
            fd::textValue(fd::find(offer, callRea != 0 ? "nombre_usuario" : "nombre_comprador")));
        lblClausula->setText(euros(fd::int64Value(fd::find(offer, "clausula_actual_jugador"))));
        // The field "oferta" inside the offer is the fee, though the offer object itself has the
        // same key one level up.
        lblOferClub->setText(euros(fd::int64Value(fd::find(offer, "oferta"))));
        lblOferJug->setText(euros(fd::int64Value(fd::find(offer, "sueldo"))));
        cargarComentarios(offer);
        // Any other position keeps the icon shown before.
        if (const auto* pos = common::positionFor(fd::intValue(fd::find(offer, "posicion")))) {
            icoPosicion->setImage(ui::Image::named(pos->toggleShownImage));
        }
    }
    // Outside the test, so the captions are written even when no offer was handed over.
    cargaTextosPantalla();
}

// Builds the request by hand instead of calling post, because the web view loads the answer itself
// and requestFinished plays no part. The offer's comments travel in the form body, and the page
// that comes back displays them.
void OfertasDetalleViewController::cargarComentarios(const fd::Value* offer) {
    fd::Request request;
    request.url = common::app().urlConexion() + "mercado_comentarios_iphone.php";
    request.method = "POST";
    request.headers.emplace_back("Content-Type", common::ServerRequest::kContentType);
    request.body =
        fd::FormBody().add("comentarios", fd::textValue(fd::find(offer, "comentarios"))).str();
    // The page comes from where it was asked, or not at all.
    request.redirects = fd::Redirects::None;
    // Recorded before the load starts, since shouldStartLoad compares against it, and before the
    // move on the next line, after which request.url can no longer be relied on.
    comentariosURL_ = request.url;
    wvComentarios->loadRequest(std::move(request));
}

bool OfertasDetalleViewController::shouldStartLoad(ui::WebView&, const fd::Request& request,
                                                   ui::WebNavigationType type) {
    // All four conditions must hold. A followed link fails on the type, a GET to the same address
    // fails on the method, and before the first request the empty address refuses everything.
    return type == ui::WebNavigationType::Other && request.method == "POST" &&
           !comentariosURL_.empty() && request.url == comentariosURL_;
}

void OfertasDetalleViewController::cargaTextosPantalla() {
    // A section that came back empty leaves its captions as they were instead of blanking them.
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        btnRechazarOfer->setTitle(Texts::text(textosComun, "rechazar"));
        btnAceptarOfer->setTitle(Texts::text(textosComun, "btn_aceptar"));
        btnEliminar->setTitle(Texts::text(textosComun, "btn_eliminar"));
        btnCancelarOferta->setTitle(Texts::text(textosComun, "btn_cancelar"));
        txtSueldoNeg->setText(Texts::text(textosComun, "sueldo"));
    }
    if (!textosMercado.empty()) {
        btnSeguir->setTitle(Texts::text(textosMercado, "seg_neg"));
        txtTituloPantalla->setText(Texts::text(textosMercado, "tit_ofertas"));
        txtClausula->setText(Texts::text(textosMercado, "clausula_actual") + ":");
        txtJugador->setText(Texts::text(textosMercado, "jug_tramite") + ":");
        // The same captions serve both kinds: with callRea 1 the fee reads from "tu_ofer_club",
        // with 0 from "ofer_club".
        const bool made = callRea != 0;
        txtUsuOferta->setText(Texts::text(textosMercado, made ? "usu_rec_ofer" : "usu_ofer_rec") +
                              ":");
        txtOferClub->setText(Texts::text(textosMercado, made ? "tu_ofer_club" : "ofer_club") + ":");
        txtOferJug->setText(Texts::text(textosMercado, made ? "tu_ofer_jug" : "ofer_jug") + ":");
        // Same key as the caption in the detail but without the colon, as this one stands above
        // its figure and not beside it.
        txtClausulaNeg->setText(Texts::text(textosMercado, made ? "tu_ofer_club" : "ofer_club"));
        btnRealizarOferta->setTitle(Texts::text(textosMercado, "realizar_oferta"));
        btnEnviarOferRec->setTitle(Texts::text(textosMercado, "realizar_oferta"));
    }
}

// ---- The four buttons -------------------------------------------------------------

void OfertasDetalleViewController::buttonMethod(ui::Control& sender) {
    // The answer starts afresh from the offer at every press.
    const fd::Value* offer = oferta();
    contrato_new = fd::intValue(fd::find(offer, "contrato"));
    // The old value is the fixed baseline and the new one moves with the stepper. Both start
    // equal, so an untouched answer has a difference of zero.
    sueldo_new = sueldo_old = fd::int64Value(fd::find(offer, "sueldo"));
    // Despite the name, these hold the fee offered, not the player's clause. The clause goes into
    // clausula_tope as the ceiling for the plus button.
    clausula_new = clausula_old = fd::int64Value(fd::find(offer, "oferta"));
    clausula_tope = fd::int64Value(fd::find(offer, "clausula_actual_jugador"));
    lblNombreJugNeg->setText(fd::textValue(fd::find(offer, "nombre_jugador")));
    lblNombreUsuNeg->setText(
        fd::textValue(fd::find(offer, callRea != 0 ? "nombre_usuario" : "nombre_comprador")));
    lblClausulaNeg->setText(euros(clausula_new));
    lblSueldo->setText(euros(sueldo_new));
    lblEquipoNeg->setText(fd::textValue(fd::find(offer, "nom_equipo_real")));
    if (const auto* pos = common::positionFor(fd::intValue(fd::find(offer, "posicion")))) {
        icoPosicion->setImage(ui::Image::named(pos->toggleShownImage));
    }
    // Emptied because MasMenos fills them at a press; otherwise differences from an abandoned
    // answer would still show.
    lblSueldoMod->setText("");
    lblClausulaMod->setText("");
    // Copied for every button, not just for the answer: enviar sends the offer and player ids
    // after the sheet closes, and realizarOferta sends them with the seller's id.
    identificadorPost = fd::textValue(fd::find(offer, "id"));
    idUsuNegPost = fd::textValue(fd::find(offer, "id_vendedor"));
    id_jugPost = fd::textValue(fd::find(offer, "id_jugador"));
    // Used when answering an offer received, where it goes out as "id_com".
    idCompNeg = fd::textValue(fd::find(offer, "id_comprador"));

    // The sender is compared by address with the outlets; a control that matches none has reset
    // the answer fields and nothing more.
    if (&sender == btnSeguir.get()) {
        // An answer to an offer received is a comment; one to an offer made, a new offer.
        const bool received = callRea == 0;
        btnEnviarOferRec->setHidden(!received);
        txt_comentOferRec->setHidden(!received);
        btnRealizarOferta->setHidden(received);
        txt_comentariosPost->setHidden(received);
        // closeNegociacion takes the panel off again; the owner's pointer keeps it alive in
        // between, so it can be added as often as needed.
        view()->addSubview(NegociacionView);
    } else if (&sender == btnEliminar.get()) {
        // didDismiss learns which button closed the sheet but not which question it asked, so
        // exactly one of the three flags is left set to tell it.
        btnEliminarTouch = 1;
        btnAceptarOferTouch = btnRechazarOferTouch = 0;
        preguntar("eliminar_oferta", "Eliminar");
    } else if (&sender == btnAceptarOfer.get()) {
        btnAceptarOferTouch = 1;
        btnEliminarTouch = btnRechazarOferTouch = 0;
        preguntar("aceptar_oferta", "Aceptar");
    } else if (&sender == btnRechazarOfer.get()) {
        btnRechazarOferTouch = 1;
        btnEliminarTouch = btnAceptarOferTouch = 0;
        preguntar("rechazar_oferta", "Rechazar");
    }
}

void OfertasDetalleViewController::preguntar(const char* textKey, const char* destructive) {
    // No separator is added between the text and the player's name, so the stored text has to end
    // with its own space.
    const std::string pregunta = Texts::text(textosMercado, textKey) +
                                 fd::textValue(fd::find(oferta(), "nombre_jugador")) + "?";
    // Passing this as the delegate is what brings the choice back to didDismiss, where the request
    // is sent. Nothing has gone to the server at this point.
    auto sheet = ui::ActionSheet::make("\n" + pregunta, this, "Cancelar", destructive);
    sheet->showInView(view().get());
}

void OfertasDetalleViewController::didDismiss(ui::ActionSheet& sheet, int index) {
    // The first test matters when a sheet has no destructive button: if both indexes were -1, the
    // comparison alone would match and send the request.
    if (sheet.destructiveButtonIndex() < 0 || index != sheet.destructiveButtonIndex()) {
        return;
    }
    // Reads the flags buttonMethod left. The tags passed here must stay among those
    // requestFinished routes to resultadoAction, or the reply would be stored and never shown.
    if (btnEliminarTouch != 0) {
        enviar("eliminar_oferta", "mercado_eliminar_oferta_iphone.php", "id_oferta_elimina",
               "id_jugador_elimina");
    } else if (btnAceptarOferTouch != 0) {
        enviar("aceptar_oferta", "mercado_aceptar_oferta_iphone.php", "id_oferta_aceptar",
               "id_jugador_aceptar");
    } else if (btnRechazarOferTouch != 0) {
        enviar("rechazar_oferta", "mercado_rechazar_oferta_iphone.php", "id_oferta_rechazar",
               "id_jugador_rechazar");
    }
}

// The three scripts take the same two ids under different field names, which is why the names are
// parameters.
void OfertasDetalleViewController::enviar(const std::string& tag, const std::string& script,
                                          const char* offerField, const char* playerField) {
    // Drops the previous reply, so nothing can take it for the answer to this request while that
    // is on its way.
    dict.reset();
    post(tag, script,
         fd::FormBody().add(offerField, identificadorPost).add(playerField, id_jugPost));
}

// ---- The answer -------------------------------------------------------------------

void OfertasDetalleViewController::MasMenos(ui::Control& sender) {
    if (&sender == btnSueldoMenos.get()) {
        // Stops at zero: from 500, a step of 1000 down gives 0 and not -500. The plus button has
        // no upper limit for the wage.
        sueldo_new = std::max<std::int64_t>(0, sueldo_new - kPasoSueldo);
        lblSueldo->setText(euros(sueldo_new));
    } else if (&sender == btnSueldoMas.get()) {
        sueldo_new += kPasoSueldo;
        lblSueldo->setText(euros(sueldo_new));
    } else if (&sender == btnClausulaMenos.get()) {
        // Also floored at zero, so 50000 less a step of 100000 gives 0.
        clausula_new = std::max<std::int64_t>(0, clausula_new - kPasoClausula);
        lblClausulaNeg->setText(euros(clausula_new));
    } else if (&sender == btnClausulaMas.get()) {
        // Never above the player's clause, and without a word.
        clausula_new = std::min(clausula_new + kPasoClausula, clausula_tope);
        // Shows the capped value. With a clause of 1000000 and a fee of 950000, plus gives
        // 1000000, and a minus after that gives 900000, so the steps need not line up with the
        // offer again.
        lblClausulaNeg->setText(euros(clausula_new));
    }
    mostrarDiferencias();
}

void OfertasDetalleViewController::mostrarDiferencias() {
    // Measured from the original offer, not from the last press: a wage of 20000 raised twice
    // gives 2000, and lowering it twice brings the difference back to 0.
    lblSueldoMod->setText(diferencia(sueldo_new - sueldo_old));
    lblClausulaMod->setText(diferencia(clausula_new - clausula_old));
}

void OfertasDetalleViewController::realizarOferta() {
    dict.reset();
    fd::FormBody body;
    // These three fields go with both kinds; the branches below add the rest to the same body.
    body.add("identificador", identificadorPost)
        .add("id_jugador", id_jugPost)
        .add("id_usuario", idUsuNegPost);
    // A new offer carries both the full fee and its signed change: 500000 raised by one step sends
    // "in_clausula" 600000 and "in_clausula_a" 100000.
    if (callRea != 0) {
        // The placeholder goes as the comment when the box was never edited.
        body.add("in_clausula", clausula_new)
            .add("in_clausula_a", clausula_new - clausula_old)
            .add("sueldo", sueldo_new)
            .add("contrato", contrato_new)
            .add("comentarios", txt_comentariosPost->text())
            .add("origen", kOrigen);
        post("realizar_oferta", "mercado_enviar_oferta_iphone.php", body);
    } else {
        // The stepped wage and fee are not sent here; an offer received is answered with ids and a
        // comment.
        body.add("id_com", idCompNeg).add("comentarios", txt_comentOferRec->text());
        // Same tag as the branch above though the script differs, so both replies end in
        // realizarOfertaAction.
        post("realizar_oferta", "mercado_negociar_oferta_iphone.php", body);
    }
}

void OfertasDetalleViewController::closeNegociacion() {
    NegociacionView->removeFromSuperview();
}

void OfertasDetalleViewController::realizarOfertaAction() {
    const fd::Value* salida = common::envelope::salida(dict);
    if (!salida) {
        // The answer stays open: nothing says it was sent.
        common::showReadFailureAlert(this);
        return;
    }
    // A refusal leaves the panel open behind the alert. The message comes from "txt_error" in both
    // cases, so that field also carries the text for success.
    if (fd::intValue(fd::find(salida, "error")) == 0) {
        closeNegociacion();
    }
    alerta(fd::textValue(fd::find(salida, "txt_error")));
}

void OfertasDetalleViewController::resultadoAction() {
    const fd::Value* salida = common::envelope::salida(dict);
    if (!salida) {
        common::showReadFailureAlert(this);
        return;
    }
    // The title alone sets a refusal apart: "Error!" when the error field is not zero, empty
    // otherwise.
    alerta(fd::textValue(fd::find(salida, "txt_error")),
           fd::intValue(fd::find(salida, "error")) != 0 ? "Error!" : "");
}

void OfertasDetalleViewController::alerta(const std::string& message, const std::string& title) {
    // With this as the delegate, the alert's button reaches clickedButton and so starts the way
    // back.
    common::showFailureAlert(message, Texts::text(textosComun, "btn_aceptar"), this, title);
}

// ---- The way back -----------------------------------------------------------------

void OfertasDetalleViewController::clickedButton(ui::AlertView&, int index) {
    if (index == 0) {
        VolverAction();
    }
}

void OfertasDetalleViewController::VolverAction() {
    // Clears the earlier answer, which ofertaActualizadaAction would otherwise have in dict
    // alongside its own null test.
    dict.reset();
    // Asks the script for the kind of offer with estado -1, whatever filter is chosen on the list.
    // The pop waits for the reply.
    post("ofer_actualizada",
         callRea != 0 ? "mercado_ofer_rea_iphone.php" : "mercado_ofer_rec_iphone.php",
         fd::FormBody().add("estado", -1));
}

void OfertasDetalleViewController::ofertaActualizadaAction() {
    if (!dict) {
        // The list keeps what it showed; its alert asks again.
        common::showReadFailureAlert(this);
        return;
    }
    auto nav = navigationController();
    // The list is held weakly and may be gone by now, so it is locked first; the lock keeps it
    // alive during the hand-over.
    if (auto list = lista.lock(); list && nav) {
        const auto& stack = nav->viewControllers();
        // A list that still exists but has left the navigation stack gets nothing.
        if (std::find(stack.begin(), stack.end(), list) != stack.end()) {
            list->recibirListaActualizada(dict);
        }
    }
    // Popping comes after the hand-over, so the list already has the new reply when it appears. It
    // happens even when no list took the reply.
    if (nav) {
        nav->pop(true);
    }
}

void OfertasDetalleViewController::requestFinished(const std::string& tag,
                                                   const common::Reply& reply) {
    // A null reply is tested before it is dereferenced and logged as "(null)".
    fd::logf("%s", fd::redactLine(reply ? fd::describe(*reply) : "(null)").c_str());
    // Stored before the routing because the action methods read dict, not the parameter. A null
    // reply is routed as well, and each action raises its own read failure alert.
    dict = reply;
    if (tag == "ofer_actualizada") {
        ofertaActualizadaAction();
    } else if (tag == "realizar_oferta") {
        realizarOfertaAction();
    } else if (tag == "eliminar_oferta" || tag == "aceptar_oferta" || tag == "rechazar_oferta") {
        resultadoAction();
    }
}

} // namespace zarvo::market
