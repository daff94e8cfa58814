/*
 * Shows one inbox message in full and lets the player delete it or open the match it refers to.
 * Each appearance reads dict into the labels and into the ids that later requests send. A request
 * goes out under a tag, and requestFinished stores the reply by that tag before the matching step
 * goes on. Going back asks the server for the list again, hands it to the inbox and pops to it;
 * closing the alert of an accepted deletion takes the same way.
 */
#include "shell/MensajesDetalleViewController.h"

#include "common/FailureAlert.h"
#include "common/ReplyEnvelope.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "matches/LanzarRetoViewController.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/ui/NavigationController.h"
#include "shell/MensajesViewController.h"
#include "shell/ZarvoAppDelegate.h"

namespace zarvo::shell {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

// The inbox's place on the stack: the home desk 0, the inbox 1, this screen 2.
constexpr int kInboxIndex = 1;

} // namespace

// Plain new inside a static member can reach a non-public constructor, which std::make_shared
// could not.
std::shared_ptr<MensajesDetalleViewController> MensajesDetalleViewController::make() {
    return std::shared_ptr<MensajesDetalleViewController>(new MensajesDetalleViewController());
}

MensajesDetalleViewController::MensajesDetalleViewController()
    : Screen("MensajesDetalle"), BannerHost(*this, {44, 0}) {}

void MensajesDetalleViewController::viewDidLoad() {
    textosMensajes = Texts::section("mensajes");
    textosComun = Texts::section("comun");
    // Back runs volver, so the screen does not close on the tap itself but once the list request
    // has been answered.
    wireBar({.back = btnAtras, .home = btnHome, .onBack = [this] { volver(); }});
    btnInfo->setHidden(true);
    btnConsejos->setHidden(true);
    svDescripcion->setContentSize({275, 175});
}

// Runs at each appearance, so coming back from the match screen fills the labels again from the
// same dict.
void MensajesDetalleViewController::viewWillAppear(bool) {
    cargarDatos();
    cargaTextosPantalla();
    attachBannerIfAllowed();
}

// A section that could not be loaded leaves its titles as they are rather than blanking them.
void MensajesDetalleViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        btnEliminar->setTitle(Texts::text(textosComun, "btn_eliminar"));
        txtTituloPantalla->setText(Texts::text(textosComun, "mensajes"));
    }
    if (!textosMensajes.empty()) {
        txtRemitente->setText(Texts::text(textosMensajes, "remitente") + ": ");
        txtFecha->setText(Texts::text(textosMensajes, "fecha"));
        btnVerPartido->setTitle(Texts::text(textosMensajes, "ver_reto"));
    }
}

void MensajesDetalleViewController::cargarDatos() {
    fd::logf("DICT MENSAJE DET: %s", dict ? fd::writeJson(*dict).c_str() : "(null)");
    // Cleared first, so that a message without a match does not keep the id of one shown earlier.
    id_partido = 0;
    const fd::Value* salida = fd::lookup(dict, "salida");
    if (fd::isDictionary(salida)) {
        lblRemitente->setText(fd::textValue(fd::find(salida, "remitente")));
        lblFecha->setText(fd::textValue(fd::find(salida, "fecha")));
        lblAsunto->setText(fd::textValue(fd::find(salida, "titulo")));
        lblDescripcion->setText(fd::textValue(fd::find(salida, "desc")));
        // Measures the text at a fixed width of 275, with 9999 as a ceiling for the height. If it
        // needs 400 points, label and content size both become 400 and the 222-point scroll view
        // can scroll through the remaining 178.
        const ui::Size need = lblDescripcion->font().sizeForText(
            lblDescripcion->text(), {275, 9999}, lblDescripcion->lineBreakMode());
        ui::Rect frame = lblDescripcion->frame();
        frame.size.height = need.height;
        lblDescripcion->setFrame(frame);
        svDescripcion->setContentSize({275, need.height});
    }
    // Only a "partido" parameter carries a match id. idMen is read here alone, as it is used only
    // when that match is opened.
    if (fd::textValue(fd::find(salida, "param_name")) == "partido") {
        id_partido = fd::intValue(fd::find(salida, "param_valor"));
        idMen = fd::intValue(fd::find(salida, "id"));
    }
    idRem = fd::intValue(fd::find(salida, "id_remitente"));
    idPest = fd::intValue(fd::find(salida, "pestana"));
    // Messages whose sender id is 1 cannot be deleted from this screen.
    btnEliminar->setHidden(idRem == 1);
    // A param_valor of 57 shows the button; 0, or a parameter of another kind, leaves id_partido
    // below 1 and hides it.
    btnVerPartido->setHidden(id_partido < 1);
}

void MensajesDetalleViewController::volver() {
    // Drops the previous list before asking for the message's tab, so volverAction can only hand
    // over what this request brings.
    dictMensajes.reset();
    post("mensajes", "mensajes_iphone.php", fd::FormBody().add("pestana", idPest));
}

void MensajesDetalleViewController::volverAction() {
    auto nav = navigationController();
    if (!nav) {
        return;
    }
    const auto& stack = nav->viewControllers();
    // The size is checked before indexing: a stack of one gives 1 > 1, false, and no inbox. The
    // cast also yields null when another kind of screen stands at that place.
    auto inbox = stack.size() > kInboxIndex
                     ? std::dynamic_pointer_cast<MensajesViewController>(stack[kInboxIndex])
                     : nullptr;
    if (!inbox) {
        // Not over the inbox: nothing to hand the list to.
        nav->pop(true);
        return;
    }
    // Set before popping, so the inbox already holds the new list when it comes back into view.
    inbox->setDict(dictMensajes);
    nav->popToIndex(kInboxIndex, true);
}

void MensajesDetalleViewController::eliminarMensaje(ui::Control&) {
    // Read from dict and not from idMen, which is filled only for messages about a match.
    const std::string id = fd::textValue(fd::lookup(dict, "salida", "id"));
    dictDelete.reset();
    post("eliminar", "mensajes_eliminar_iphone.php", fd::FormBody().add("id_mensajes", id));
}

void MensajesDetalleViewController::eliminarMensajeAction() {
    if (!dictDelete) {
        showUnreadable();
        return;
    }
    // Shown on refusal and on success alike, with the text the server sent. This screen is the
    // delegate, so closing the alert leads to clickedButton.
    common::showFailureAlert(common::envelope::salidaErrorTxt(dictDelete),
                             Texts::text(textosComun, "btn_aceptar"), this);
    // Only an error code of 1 counts as a refusal here, whereas opening a match treats any code
    // but 0 as a failure. Otherwise the flag is raised, and the return to the inbox waits until
    // the alert is closed.
    if (common::envelope::salidaError(dictDelete) != 1) {
        btnEliminarTouch = 1;
    }
}

void MensajesDetalleViewController::verReto(ui::Control&) {
    dictPartido.reset();
    post("ver_partido", "partidos_resultado_iphone.php", fd::FormBody().add("partido", id_partido));
}

// Expects dictPartido to hold a readable reply with error code 0, which requestFinished checks
// before calling. Without a navigation controller the new screen is simply dropped.
void MensajesDetalleViewController::verRetoAction() {
    auto reto = matches::LanzarRetoViewController::make();
    reto->setDictSalida(dictPartido);
    reto->setCallMensajes(1);
    reto->setError_ret(0);
    reto->setIdMensaje(idMen);
    reto->setIdRemitente(idRem);
    if (auto nav = navigationController()) {
        nav->push(reto, true);
    }
}

// Each reply is stored before its handler runs, because the handlers read the member and take no
// argument. A tag that matches none of the three is ignored.
void MensajesDetalleViewController::requestFinished(const std::string& tag,
                                                    const common::Reply& reply) {
    if (tag == "mensajes") {
        dictMensajes = reply;
        volverAction();
    } else if (tag == "eliminar") {
        dictDelete = reply;
        eliminarMensajeAction();
    } else if (tag == "ver_partido") {
        dictPartido = reply;
        if (!dictPartido) {
            showUnreadable();
        } else if (common::envelope::salidaError(dictPartido) != 0) {
            common::showFailureAlert(common::envelope::salidaErrorTxt(dictPartido),
                                     Texts::text(textosComun, "btn_aceptar"), this);
        } else {
            verRetoAction();
        }
    }
}

void MensajesDetalleViewController::showUnreadable() {
    // The server did answer: the alert says its reply could not be read.
    common::showReadFailureAlert(this);
}

// Answers for every alert that names this screen as delegate. Button 0 goes back only after an
// accepted deletion; after a refusal with code 1, say, the flag is still down and the player stays
// on the message.
void MensajesDetalleViewController::clickedButton(ui::AlertView&, int index) {
    if (index == 0 && btnEliminarTouch == 1) {
        volver();
    } else {
        fd::log("cancel");
    }
}

} // namespace zarvo::shell
