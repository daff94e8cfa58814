/*
 * Shows a list of messages by tab and opens the one that is tapped. A list reply comes in through
 * setDict or from the request that a tab change posts; cargarDatos turns it into arrayMensajes,
 * from which the table callbacks read their rows. A tap posts a second request, and
 * requestFinished tells the two replies apart by tag, refreshing the table or pushing the detail
 * screen. The texts are loaded in viewDidLoad, so that must run before viewWillAppear.
 */
#include "shell/MensajesViewController.h"

#include "common/FailureAlert.h"
#include "common/ReplyEnvelope.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "shell/MensajesDetalleViewController.h"
#include "shell/ZarvoAppDelegate.h"

namespace zarvo::shell {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

// Text keys of the tabs, in segment order. The same index goes to the server as pestana, so tab 2
// is titled with finanzas and requested as 2.
const char* const kTabs[4] = {"tit_todos", "cab_sistema", "finanzas", "cab_partidos"};

// The icon of a row by its sender kind and read state.
std::string iconFor(int remitente, bool leido) {
    // Sender kind 3 on an unread row gives no_leido_3.png; a kind outside 1 to 3 gives the plain
    // no_leido.png.
    const std::string stem = leido ? "leido" : "no_leido";
    switch (remitente) {
    case 3:
        return stem + "_3.png";
    case 2:
        return stem + "_2.png";
    case 1:
        return stem + "_sis.png";
    default:
        return stem + ".png";
    }
}

} // namespace

std::shared_ptr<MensajesViewController> MensajesViewController::make() {
    return std::shared_ptr<MensajesViewController>(new MensajesViewController());
}

MensajesViewController::MensajesViewController()
    : Screen("Mensajes"), BannerHost(*this, {44, 302}) {}

void MensajesViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaMensajes, *this, 70);
    textosComun = Texts::section("comun");
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "mensajes",
             .consejos = "mensajes"});
    bannerTable = tablaMensajes;
}

void MensajesViewController::viewWillAppear(bool) {
    cargarDatos();
    tablaMensajes->reloadData();
    cargaTextosPantalla();
    attachBannerIfAllowed();
}

void MensajesViewController::cargaTextosPantalla() {
    if (textosComun.empty()) {
        return;
    }
    btnAtras->setTitle(Texts::text(textosComun, "atras"));
    txtTituloPantalla->setText(Texts::text(textosComun, "mensajes"));
    for (int i = 0; i < 4; ++i) {
        scMensajes->setTitle(Texts::text(textosComun, kTabs[i]), i);
    }
}

void MensajesViewController::cargarDatos() {
    // Without a reply the rows of the last one stay, which is the case while a tab change is under
    // way.
    if (!dict) {
        tablaMensajes->reloadData();
        return;
    }
    // Error 2 brings a message to show, but the list in the same reply is still read below.
    if (common::envelope::salidaError(dict) == 2) {
        common::showFailureAlert(common::envelope::salidaErrorTxt(dict),
                                 Texts::text(textosComun, "btn_aceptar"), this);
    }
    // Anything but a list (null, missing) gives no rows.
    const fd::Value* list = fd::lookup(dict, "salida", "mensajes");
    arrayMensajes = fd::isList(list) ? *list : fd::Value::array();
    tablaMensajes->reloadData();
}

int MensajesViewController::pestana() {
    view(); // the tabs come with the view
    return scMensajes ? scMensajes->selectedSegmentIndex() : 0;
}

int MensajesViewController::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(arrayMensajes.size());
}

std::shared_ptr<ui::TableViewCell> MensajesViewController::cellForRow(ui::TableView& table,
                                                                      ui::IndexPath path) {
    auto cell = common::reusableCell<TableCellMensajes>(table, "tblCellMensajes",
                                                        "TableCellMensajes", *this);
    const fd::Value* row = fd::find(arrayMensajes, path.row);
    cell->lblFecha->setText(fd::textValue(fd::find(row, "fecha")));
    cell->lblAsunto->setText(fd::textValue(fd::find(row, "titulo")));
    cell->lblDescCorta->setText(fd::textValue(fd::find(row, "desc")));
    cell->lblRemitente->setText(fd::textValue(fd::find(row, "remitente")));
    const bool leido = fd::intValue(fd::find(row, "leido")) != 0;
    const int remitente = fd::intValue(fd::find(row, "id_remitente"));
    // A cell may have served another row before, so its colour and images are set for both states.
    cell->setBackgroundView(ui::ImageView::make(
        cell->bounds(), ui::Image::named(leido ? "celda70.png" : "fondo_celda_mensajes_off.png")));
    cell->lblDescCorta->setTextColor(leido ? ui::Color::white(0.4f) : ui::Color::black());
    cell->imgNoRead->setImage(ui::Image::named(iconFor(remitente, leido)));
    return cell;
}

void MensajesViewController::didSelectRow(ui::TableView&, ui::IndexPath path) {
    const fd::Value* row = fd::find(arrayMensajes, path.row);
    const int remitente = fd::intValue(fd::find(row, "id_remitente"));
    fd::logf("IDREM: %d", remitente);
    // The highlight goes after one second, whether or not the reply has come.
    performAfter("deselect", 1.0, [this, path] { tablaMensajes->deselectRow(path, true); });
    // Drops the message opened before, so it cannot be taken for the one now asked for.
    dictMensajes.reset();
    post("mensaje_detalle", "mensajes_leer_iphone.php",
         fd::FormBody()
             .add("mensaje", fd::textValue(fd::find(row, "id")))
             .add("id_remitente", remitente)
             .add("pestana", pestana()));
}

void MensajesViewController::cambiarCategoria(ui::Control*) {
    // With dict empty, an appearance before the reply comes keeps the old rows instead of reading
    // the old reply again.
    dict.reset();
    post("filtrar", "mensajes_iphone.php", fd::FormBody().add("pestana", pestana()));
}

void MensajesViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    if (tag == "filtrar") {
        // A reply that cannot be read lists nothing.
        setDict(reply ? reply : common::Reply(fd::Value::object()));
        // The empty object gets past the early return in cargarDatos and so clears the rows.
        cargarDatos();
    } else if (tag == "mensaje_detalle") {
        dictMensajes = reply;
        leerMensajeAction();
    }
}

void MensajesViewController::leerMensajeAction() {
    auto detalle = MensajesDetalleViewController::make();
    detalle->setDict(dictMensajes);
    // The reply is handed over as it came, even if unreadable; without a navigation stack the new
    // screen is simply dropped.
    if (navigationController()) {
        navigationController()->push(detalle, true);
    }
}

} // namespace zarvo::shell
