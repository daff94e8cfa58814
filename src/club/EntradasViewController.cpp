/*
 * Shows a stadium reply as a table of stands and lets one stand's next price be stepped and sent.
 * The reply held in dict is copied into arrayEntradas, which feeds both the rows and the change
 * panel. Opening the panel fixes the stand and its starting price, the stepper moves precio_new,
 * and accepting posts both. The answer becomes the new dict, from which the list is redrawn before
 * the panel closes. A null answer leaves list and panel as they were.
 */
#include "club/EntradasViewController.h"

#include "common/AppContext.h"
#include "common/CellOf.h"
#include "common/FailureAlert.h"
#include "common/ReplyEnvelope.h"
#include "common/ScreenTable.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Locale.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NumberFormatter.h"
#include "platform/foundation/Text.h"
#include "platform/ui/Image.h"

#include <climits>

namespace zarvo::club {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

std::string text(const fd::Value& v, const char* key) {
    return fd::textValue(fd::find(v, key));
}

// A reply's list as the server ordered it; anything but a list is none.
std::vector<fd::Value> copyOf(const fd::Value* list) {
    // The entries are copied so that the rows outlive the reply: cerrarEntradasFin drops dict
    // while the table still shows them.
    if (!fd::isList(list)) {
        return {};
    }
    return std::vector<fd::Value>(list->begin(), list->end());
}

// "precio" may carry "." between digit groups ("1.500").
int precioDe(const fd::Value& stand) {
    // The separators go before parsing, so "1.500" becomes "1500" and then 1500; a value that is
    // not a string is read as a number directly.
    const fd::Value* precio = fd::find(stand, "precio");
    if (precio && precio->is_string()) {
        return fd::intFromText(fd::removeAll(precio->get<std::string>(), "."));
    }
    return fd::intValue(precio);
}

// The stepper's figures keep the locale's own group separator.
std::string decimal(int n) {
    // For display only: the result is never parsed back, as the price itself stays an int in
    // precio_new.
    return fd::NumberFormatter::decimal(fd::Locale::current()).format(n);
}

} // namespace

std::shared_ptr<EntradasViewController> EntradasViewController::make() {
    return std::shared_ptr<EntradasViewController>(new EntradasViewController());
}

EntradasViewController::EntradasViewController()
    : Screen("Entradas",
             common::RequestOptions{
                 common::OverlayPolicy::Always, {}, true, common::BodyLog::PhpUrlPost}) {}

// The text sections are loaded here because cargaTextosPantalla, run on each appearance, reads
// them.
void EntradasViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaEntradas, *this, kRowHeight);
    textosEntradas = Texts::section("instalaciones");
    textosComun = Texts::section("comun");
    common::app().showClubHeader();
    wireBar({.back = btnAtras, .home = btnHome, .info = btnInfo, .seccion = "entradas"});
}

void EntradasViewController::viewWillAppear(bool) {
    cargarDatos();
}

// With no dict, as while a price is being sent, the lists and the date stay as they are, and only
// the table and the texts are refreshed.
void EntradasViewController::cargarDatos() {
    fd::logf("DICT INST NUEVAS: %s", dict ? fd::describe(*dict).c_str() : "(null)");
    if (dict) {
        const fd::Value* salida = fd::lookup(dict, "salida");
        // A null list keeps the one shown; a missing one empties it.
        if (const fd::Value* entradas = fd::find(salida, "entradas"); !fd::isNull(entradas)) {
            arrayEntradas = copyOf(entradas);
        }
        if (const fd::Value* total = fd::find(salida, "total"); !fd::isNull(total)) {
            arrayTotal = copyOf(total);
        }
        txtFecha->setText(Texts::text(textosEntradas, "gest_para") + ": " +
                          fd::textValue(fd::find(salida, "fecha")));
    }
    tablaEntradas->reloadData();
    cargaTextosPantalla();
}

void EntradasViewController::cargaTextosPantalla() {
    // An empty section leaves the titles already on screen untouched.
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        btnAceptarMod->setTitle(Texts::text(textosComun, "btn_aceptar"));
        btnCancelarMod->setTitle(Texts::text(textosComun, "btn_cancelar"));
    }
    if (!textosEntradas.empty()) {
        txtTituloPantalla->setText(Texts::text(textosEntradas, "tit_pantalla"));
        txtPrecioProx->setText(Texts::text(textosEntradas, "precio_ent_prox"));
        txtPrecioProxMod->setText(Texts::text(textosEntradas, "precio_ent_prox"));
    }
}

// ---- Rows ---------------------------------------------------------------------

int EntradasViewController::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(arrayEntradas.size());
}

std::shared_ptr<ui::TableViewCell> EntradasViewController::cellForRow(ui::TableView& table,
                                                                      ui::IndexPath path) {
    auto cell = common::reusableCell<TableCellEntradas>(table, "tblCellEntradas",
                                                        "TableCellEntradas", *this);
    const auto index = static_cast<std::size_t>(path.row);
    // A row past the end gets its cell back unfilled. A negative row is caught too, since the cast
    // turns it into a huge index.
    if (index >= arrayEntradas.size()) {
        return cell;
    }
    const fd::Value& stand = arrayEntradas[index];
    cell->imgTipo->setImage(ui::Image::named(text(stand, "imagen")));
    cell->txtTipo->setText(text(stand, "nombre"));
    cell->lblAforoMax->setText(text(stand, "asientos"));
    cell->lblVendidas->setText(text(stand, "asis_anterior"));
    cell->lblPvpAnterior->setText(text(stand, "prec_anterior") + "€");
    cell->lblPvpSiguiente->setText(text(stand, "precio") + "€");
    return cell;
}

// ---- The change panel -----------------------------------------------------------

void EntradasViewController::buttonMethod(ui::Control& sender) {
    // The row is looked up from the cell holding the button at the moment of the press, so a
    // reused cell still leads to the stand it shows.
    auto cell = common::cellOf(sender);
    const auto path = cell ? tablaEntradas->indexPathForCell(cell.get()) : std::nullopt;
    if (!path || static_cast<std::size_t>(path->row) >= arrayEntradas.size()) {
        return;
    }
    fd::logf("%d - %d", path->section, path->row);
    // Stands are numbered from 1, so row 0 is sent as 1. This relies on arrayEntradas keeping the
    // server's order.
    id_entrada = path->row + 1;
    const fd::Value& stand = arrayEntradas[static_cast<std::size_t>(path->row)];
    imgTipoMod->setImage(ui::Image::named(text(stand, "imagen")));
    txtTipoMod->setText(text(stand, "nombre"));
    txtAforoTotalMod->setText(Texts::text(textosEntradas, "aforo_total") + ":");
    lblAforoTotalMod->setText(text(stand, "asientos") + " " +
                              Texts::text(textosEntradas, "espectadores"));
    // An attendance of 1200 with a percentage of 60 reads "1200(60%)".
    lblAsisMod->setText(text(stand, "asis_anterior") + "(" + text(stand, "%_asis_anterior") + "%)");
    lblAsisMedia->setText(text(stand, "media") + "(" + text(stand, "%_media") + "%)");
    lblRecaMod->setText(text(stand, "reca_anterior") + "€");
    lblRecaMedia->setText("-");
    lblPrecioMod->setText(text(stand, "prec_anterior") + "€");
    lblPrecio->setText("-");
    lblPrecioProx->setText(text(stand, "precio") + "€");
    lblPrecioInc->setText("");
    // Both start equal, which matches the blank change label; accepting without a step sends the
    // current price again.
    precio_new = precioDe(stand);
    precio_old = precio_new;
    // Added only once its fields are filled, so the previous stand's figures are not seen.
    view()->addSubview(ModEntradasView);
}

void EntradasViewController::MasMenos(ui::Control& sender) {
    if (&sender == btnPrecioMenos.get()) {
        // The price stops at 0.
        precio_new = precio_new > 0 ? precio_new - 1 : 0;
    } else if (&sender == btnPrecioMas.get()) {
        // No bound but the number's own.
        precio_new = precio_new < INT_MAX ? precio_new + 1 : INT_MAX;
    } else {
        return;
    }
    lblPrecioProx->setText(decimal(precio_new) + "€");
    // Widened before subtracting, so that no pair of int prices can overflow.
    const long long d = static_cast<long long>(precio_new) - precio_old;
    const std::string inc = fd::NumberFormatter::decimal(fd::Locale::current()).format(d);
    // From 20, a price of 22 shows "+2€", 20 shows nothing and 18 shows "-2€"; the formatter
    // supplies the minus but not the plus.
    lblPrecioInc->setText(d >= 1 ? "+" + inc + "€" : d == 0 ? std::string() : inc + "€");
}

void EntradasViewController::cerrarEntradasFin() {
    // The old reply is dropped before sending; requestFinished stores the new one.
    dict.reset();
    post("fin_entradas", "estadio_iphone.php",
         fd::FormBody().add("precioMod", precio_new).add("entrada", id_entrada));
}

// Needs the new reply in dict already, since cargarDatos reads the list from there.
void EntradasViewController::cerrarEntradasFinAction() {
    cargarDatos();
    tablaEntradas->reloadData();
    common::app().datosCabecera();
    ModEntradasView->removeFromSuperview();
}

void EntradasViewController::cerrarEntradasMod() {
    // The stepped price is left in precio_new, but the next opening overwrites it.
    ModEntradasView->removeFromSuperview();
}

void EntradasViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    fd::logf("%s", reply ? fd::describe(*reply).c_str() : "(null)");
    dict = reply;
    if (tag != "fin_entradas") {
        return;
    }
    if (!reply) {
        // Whether the price was taken is unknown: the panel stays for another try.
        common::showReadFailureAlert(this);
        return;
    }
    // An error reply is still an answer: after the alert the screen is redrawn from it and the
    // panel closes, unlike the null case above.
    if (common::envelope::salidaError(reply) != 0) {
        common::showFailureAlert(common::envelope::salidaErrorTxt(reply),
                                 Texts::text(textosComun, "btn_aceptar"), this);
    }
    cerrarEntradasFinAction();
}

} // namespace zarvo::club
