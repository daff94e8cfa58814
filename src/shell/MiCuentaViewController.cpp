/*
 * Runs the account screen: it shows the stored user record and sends changes of name and language
 * to the server. cargarDatos fills the labels from the record, not from dict, which supplies the
 * language list. Both changes post to the same page under different tags, and requestFinished
 * hands each reply to its own handler, which patches the stored record once the server has agreed.
 * The texts must be loaded first, which viewDidLoad sees to. The flag subida and the swapped
 * action of btnMod1 carry the state of a name edit from one event to the next.
 */
#include "shell/MiCuentaViewController.h"

#include "common/FailureAlert.h"
#include "common/PickerSheet.h"
#include "common/ReplyEnvelope.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Animation.h"
#include "shell/ZarvoAppDelegate.h"

namespace zarvo::shell {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::SessionStore;
using common::Texts;

namespace {

// Points the view rises while the name is typed; moveView takes it with a minus sign to raise and
// plain to lower.
constexpr float kRaise = 140;

} // namespace

std::shared_ptr<MiCuentaViewController> MiCuentaViewController::make() {
    return std::shared_ptr<MiCuentaViewController>(new MiCuentaViewController());
}

MiCuentaViewController::MiCuentaViewController() : Screen("MiCuenta"), BannerHost(*this, {44, 0}) {}

void MiCuentaViewController::viewDidLoad() {
    textosMiCuenta = Texts::section("mi_cuenta");
    textosComun = Texts::section("comun");
    auto* app = ZarvoAppDelegate::shared();
    app->showClubHeader();
    wireBar({.back = btnAtras, .home = btnHome});
    // The action is registered by name because EditarNombre later removes it by that same name.
    btnMod1->addTarget(this, "EditarNombre", ui::ControlEvent::TouchUpInside, lifetime(),
                       [this](ui::Control& sender) { EditarNombre(sender); });
    txtNewNombre->setDelegate(this, lifetime());
}

void MiCuentaViewController::viewWillAppear(bool) {
    cargarDatos();
    attachBannerIfAllowed();
}

void MiCuentaViewController::cargarDatos() {
    auto* app = ZarvoAppDelegate::shared();
    const fd::Value record = SessionStore::record();
    if (!record.empty()) {
        lblId->setText(fd::textValue(fd::find(record, "user_vq")));
        lblNombre->setText(fd::textValue(fd::find(record, "nombre")));
        lblNombre->setHidden(false);
        txtNewNombre->setHidden(true);
        txtNewNombre->setPlaceholder(fd::textValue(fd::find(record, "nombre")));
        lblIdioma->setText(Texts::text(textosMiCuenta, fd::textValue(fd::find(record, "idioma"))));
    }
    const int idFb = fd::intValue(fd::find(record, "id_fb"));
    const int userVq = fd::intValue(fd::find(record, "user_vq"));
    // This method runs on every appearance and after a rename, so old targets go first; otherwise
    // one tap could fire twice, or both log out and delete. With id_fb 5 the button logs out, with
    // id_fb 0 and user_vq 7 it deletes the account, and with a negative id_fb it is left as it is.
    if (idFb >= 1 || (userVq != 0 && idFb == 0)) {
        btnMod3->removeTarget(app, "bajaUsu", ui::ControlEvent::TouchUpInside);
        btnMod3->removeTarget(app, "logoff", ui::ControlEvent::TouchUpInside);
    }
    if (idFb >= 1) {
        lblLogoutDelete->setText(Texts::text(textosMiCuenta, "logout_cuenta"));
        // The target is the app delegate, so its lifetime guards the handler, not that of this
        // screen.
        btnMod3->addTarget(app, "logoff", ui::ControlEvent::TouchUpInside, app->lifetime(),
                           [app](ui::Control&) { app->logoff(); });
        btnMod3->setTitle(Texts::text(textosComun, "cerrar_ses"));
    } else if (userVq != 0 && idFb == 0) {
        lblLogoutDelete->setText(Texts::text(textosMiCuenta, "borrar_cuenta"));
        btnMod3->addTarget(app, "bajaUsu", ui::ControlEvent::TouchUpInside, app->lifetime(),
                           [app](ui::Control&) { app->bajaUsu(); });
        btnMod3->setTitle(Texts::text(textosComun, "borrar_part"));
    }
    // The JSON goes through redactLine before it is logged, and a null dict is not dereferenced.
    fd::logf("Dict: %s", dict ? fd::redactLine(fd::writeJson(*dict)).c_str() : "(null)");
    // Only a list replaces the languages; null or anything else keeps them.
    if (const fd::Value* idiomas = fd::lookup(dict, "salida", "idiomas"); fd::isList(idiomas)) {
        arrayIdiomas = *idiomas;
    }
    cargaTextosPantalla();
}

void MiCuentaViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        txtTituloPantalla->setText(Texts::text(textosComun, "cab_cuenta"));
    }
    if (!textosMiCuenta.empty()) {
        txtTit1->setText(Texts::text(textosMiCuenta, "mi_cuenta_id"));
        txtTit2->setText(Texts::text(textosMiCuenta, "entrenado"));
        txtTit3->setText(Texts::text(textosMiCuenta, "idioma_juego"));
        btnMod1->setTitle(Texts::text(textosMiCuenta, "cambiar"));
        btnMod2->setTitle(Texts::text(textosMiCuenta, "cambiar"));
    }
}

// ---- The name ---------------------------------------------------------------

void MiCuentaViewController::EditarNombre(ui::Control&) {
    lblNombre->setHidden(true);
    txtNewNombre->setHidden(false);
    // Turns the button from edit into accept: with the first action left on, the next tap would
    // run both.
    btnMod1->removeTarget(this, "EditarNombre", ui::ControlEvent::TouchUpInside);
    btnMod1->addTarget(this, "CambiarNombre", ui::ControlEvent::TouchUpInside, lifetime(),
                       [this](ui::Control&) { CambiarNombre(); });
    btnMod1->setTitle(Texts::text(textosComun, "btn_aceptar"));
}

void MiCuentaViewController::CambiarNombre() {
    lblNombre->setHidden(false);
    txtNewNombre->setHidden(true);
    btnMod1->removeTarget(this, "CambiarNombre", ui::ControlEvent::TouchUpInside);
    btnMod1->addTarget(this, "EditarNombre", ui::ControlEvent::TouchUpInside, lifetime(),
                       [this](ui::Control& sender) { EditarNombre(sender); });
    btnMod1->setTitle(Texts::text(textosMiCuenta, "cambiar"));
    post("operar", "mi_cuenta_iphone.php",
         fd::FormBody().add("cambio_nombre", 1).add("new_nombre", txtNewNombre->text()));
}

void MiCuentaViewController::didBeginEditing(ui::TextField&) {
    // The flag stops a second raise: after Done the view is still up, and editing again would take
    // it to 280.
    if (!subida) {
        moveView(-kRaise);
        subida = true;
    }
}

void MiCuentaViewController::textFieldDoneEditing(ui::Control&) {
    // The view stays raised until a tap on the background.
    txtNewNombre->resignFirstResponder();
}

void MiCuentaViewController::backgroundTap(ui::Control&) {
    txtNewNombre->resignFirstResponder();
    // A tap while the view is down only drops the keyboard and sends nothing.
    if (subida) {
        moveView(kRaise);
        subida = false;
        CambiarNombre();
    }
}

void MiCuentaViewController::moveView(float by) {
    ui::Animation::animate(0.3, [this, by] {
        ui::Rect frame = view()->frame();
        // Position and height change by opposite amounts, so the bottom edge stays put: raising a
        // frame at y 0 with height 460 gives y -140 and height 600, still ending at 460.
        frame.origin.y += by;
        frame.size.height -= by;
        view()->setFrame(frame);
    });
}

void MiCuentaViewController::operarAction(const common::Reply& reply) {
    if (!reply) {
        common::showReadFailureAlert(this);
        return;
    }
    // The server's message is shown for success and failure alike; only code 0 goes on.
    alert(common::envelope::salidaErrorTxt(reply));
    if (common::envelope::salidaError(reply) != 0) {
        return;
    }
    // Without the stored form of the name the record keeps the old one.
    const std::string nombre = fd::textValue(fd::lookup(reply, "salida", "new_name"));
    // The record takes the name as the server returns it, not as typed. If nothing could be
    // stored, the header is filled again from the record as it stands.
    if (nombre.empty() || !SessionStore::patch({{"nombre", nombre}})) {
        ZarvoAppDelegate::shared()->headerFillFromStoredRecord();
    }
    performAfter("cargarDatos", 0.5, [this] { cargarDatos(); });
}

// ---- The language -----------------------------------------------------------

std::string MiCuentaViewController::codeAt(int row) const {
    return fd::textValue(fd::find(arrayIdiomas, row));
}

void MiCuentaViewController::createPicker(ui::Control&) {
    auto sheet = common::makePickerSheet("How many?", this, this, this, this, lifetime(),
                                         [this] { closePicker(); });
    aac = sheet.sheet;
    pickerDateToolbar = sheet.toolbar;
    myPickerView = sheet.picker;
    // The last choice stays: Done on a reopened picker sends it again.
    if (numberOfRows(*myPickerView, 0) > 0) {
        myPickerView->selectRow(0, 0);
    }
    common::showPickerSheet(sheet, view().get());
}

int MiCuentaViewController::numberOfRows(ui::PickerView&, int) {
    return static_cast<int>(arrayIdiomas.size());
}

std::optional<std::string> MiCuentaViewController::titleForRow(ui::PickerView&, int row, int) {
    // Row 0 is shown as it came, not looked up as a text key, and closePicker refuses it as a
    // choice.
    if (row == 0) {
        return codeAt(0);
    }
    return Texts::text(textosMiCuenta, codeAt(row));
}

void MiCuentaViewController::didSelectRow(ui::PickerView&, int row, int) {
    id_idioma_sel = row;
    if (row != 0) {
        lblIdioma->setText(Texts::text(textosMiCuenta, codeAt(row)));
    }
}

void MiCuentaViewController::closePicker() {
    if (aac) {
        aac->dismissWithClickedButtonIndex(0, true);
    }
    if (id_idioma_sel == 0) {
        alert(Texts::text(textosMiCuenta, "idioma_ko"));
        return;
    }
    CambiarIdioma();
}

void MiCuentaViewController::CambiarIdioma() {
    // Kept apart from the index, since the picker may move and the list may be replaced before the
    // reply is handled.
    idiomaEnviado = codeAt(id_idioma_sel);
    post("operar_idioma", "mi_cuenta_iphone.php",
         fd::FormBody().add("cambio_idioma", 1).add("new_idioma", idiomaEnviado));
}

void MiCuentaViewController::operarIdiomaAction(const common::Reply& reply) {
    const int error = common::envelope::salidaError(reply);
    // The codes differ from those of a rename: 1 is a refusal with a message, 2 is the agreed
    // change, and other codes end without a word.
    if (error == 1) {
        alert(common::envelope::salidaErrorTxt(reply));
        return;
    }
    if (error != 2) {
        return;
    }
    alert(common::envelope::salidaErrorTxt(reply));
    if (!SessionStore::hasRecord()) {
        return;
    }
    if (const fd::Value* idiomas = fd::lookup(reply, "salida", "idiomas"); fd::isList(idiomas)) {
        arrayIdiomas = *idiomas;
    }
    // The code that was sent, not the row of the new list.
    SessionStore::patch({{"idioma", idiomaEnviado}});
    auto* app = ZarvoAppDelegate::shared();
    // The sections held here date from viewDidLoad, so both are read again after getTextosApp and
    // then written to the screen; otherwise the members would keep what they had.
    app->getTextosApp();
    textosMiCuenta = Texts::section("mi_cuenta");
    textosComun = Texts::section("comun");
    cargaTextosPantalla();
}

void MiCuentaViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    if (tag == "operar") {
        operarAction(reply);
    } else if (tag == "operar_idioma") {
        operarIdiomaAction(reply);
    }
}

void MiCuentaViewController::alert(const std::string& message) {
    common::showFailureAlert(message, Texts::text(textosComun, "btn_aceptar"), this);
}

} // namespace zarvo::shell
