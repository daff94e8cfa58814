/*
 * Lets the user put the substitutes in order by dragging rows and saves that order on the server.
 * jugadoresB is the one list behind it: the table draws from it, moveRow rearranges it and
 * aceptarBanquillo sends its ids in sequence. The reply lands in dictAlineacion, and a successful
 * one is narrowed down to the saved line-up and handed to a newly pushed view; after a failure the
 * list is as the user left it. The list and the texts should be set before the screen loads, since
 * loading already shows them.
 */
#include "lineup/AjusteBanquilloViewController.h"

#include "common/AppContext.h"
#include "common/FailureAlert.h"
#include "common/Mood.h"
#include "common/PortraitRule.h"
#include "common/PositionGroups.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "lineup/AlineacionViewController.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/NavigationController.h"

namespace zarvo::lineup {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::PlayerRecord;
using common::Texts;

namespace {

// Gives null when there is no app context or the key has no value; cellForRow then clears the
// shirt instead of leaving another player's in a reused cell.
ui::ImagePtr configImage(const char* key) {
    auto* app = common::AppContext::current();
    const auto name = app ? app->configValue(key) : std::nullopt;
    return name ? ui::Image::named(*name) : nullptr;
}

} // namespace

std::shared_ptr<AjusteBanquilloViewController> AjusteBanquilloViewController::make() {
    return std::shared_ptr<AjusteBanquilloViewController>(new AjusteBanquilloViewController());
}

AjusteBanquilloViewController::AjusteBanquilloViewController()
    : LineupScreen("AjusteBanquillo"), BannerHost(*this, {89, 248}) {}

void AjusteBanquilloViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaJugadores, *this, 60);
    bannerTable = tablaJugadores;

    tablaJugadores->reloadData();
    cargaTextosPantalla();
    // Reordering for the screen's whole life.
    setEditing(true, true);
    tablaJugadores->setEditing(true, true);

    if (auto* app = common::AppContext::current()) {
        app->showClubHeader();
    }
    wireBar({.home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "ajuste_alineacion3",
             .consejos = kConsejos});
    btnConsejos->setHidden(true);
}

void AjusteBanquilloViewController::viewWillAppear(bool) {
    tablaJugadores->reloadData();
    cargaTextosPantalla();
    attachBannerIfAllowed();
}

void AjusteBanquilloViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
    }
    if (!textosAlineacion.empty()) {
        txtTituloPantalla->setText(Texts::text(textosAlineacion, "titulo_pantalla"));
        btnAceptarAlineacion->setTitle(Texts::text(textosAlineacion, "sig_paso"));
        txtSelecBanq->setText(Texts::text(textosAlineacion, "selec_orden_banquillo"));
    }
}

int AjusteBanquilloViewController::numberOfRows(ui::TableView&, int section) {
    return section == 0 ? static_cast<int>(jugadoresB.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> AjusteBanquilloViewController::cellForRow(ui::TableView& table,
                                                                             ui::IndexPath path) {
    auto cell = common::reusableCell<TableCellModAlineacion>(
        table, TableCellModAlineacion::kReuseIdentifier, "TableCellModSuplentes", *this);
    const auto row = static_cast<std::size_t>(path.row);
    // A row past the end of the list yields a record on a null player rather than a read out of
    // bounds.
    const PlayerRecord p(row < jugadoresB.size() ? &jugadoresB[row] : nullptr);

    // The first six rows are the bench.
    if (path.row < kBenchPlaces) {
        cell->imageView()->setImage(ui::Image::named("fondo_celda_banquillo60.png"));
        // Rows count from 0 and places from 1, so row 5 shows "6º"; row 6 is the first without a
        // number.
        cell->lblOrden_banquillo->setText(std::to_string(path.row + 1) + "º");
    } else {
        cell->imageView()->setImage(ui::Image::named("fondo_celda_60.png"));
        // Has to be cleared, since a reused cell may still carry a bench number.
        cell->lblOrden_banquillo->setText("");
    }
    if (auto ground = std::dynamic_pointer_cast<ui::ImageView>(cell->backgroundView())) {
        ground->setImage(cell->imageView()->image());
    }
    cell->barraCO->setProgress(0);

    cell->lblNombre->setText(p.nombre());
    cell->lblEstFisico->setText(p.text("ef") + "%");
    cell->lblAtaque->setText(p.ataque());
    cell->lblDefensa->setText(p.defensa());
    // Here the record's own position says which icon and shirt.
    const common::Position* pos = common::positionFor(p.posicion());
    cell->icoPosicion->setImage(pos ? ui::Image::named(pos->smallIcon) : nullptr);
    cell->icoRetrato->setImage(
        ui::Image::named(common::portraitImageName(p.idJugador(), p.idEquipoReal())));
    // Position 1 picks "camiseta_portero"; any other value, even one without an entry in
    // positionFor, takes "camiseta_oficial".
    cell->icoCamiseta->setImage(
        configImage(p.posicion() == 1 ? "camiseta_portero" : "camiseta_oficial"));
    common::showMood(cell->icoSmile1.get(), cell->barraEF.get(), p.ef(), p.limiteInf(),
                     p.limiteSup());
    cell->selectionBackground = ui::Image::named("fondo_celda_banquillo60off.png");
    return cell;
}

// Takes the player out first and then inserts him, so to.row counts in the shortened list: moving
// row 0 to row 2 in A, B, C, D leaves B, C, D and then gives B, C, A, D. A negative source row
// turns into a huge unsigned number and is turned away along with rows past the end.
void AjusteBanquilloViewController::moveRow(ui::TableView&, ui::IndexPath from, ui::IndexPath to) {
    const auto source = static_cast<std::size_t>(from.row);
    if (source >= jugadoresB.size()) {
        return;
    }
    fd::Value moved = std::move(jugadoresB[source]);
    jugadoresB.erase(jugadoresB.begin() + from.row);
    // The target is held between 0 and the shortened length, where the length itself means the end
    // of the list.
    const auto at = std::min(static_cast<std::size_t>(std::max(to.row, 0)), jugadoresB.size());
    jugadoresB.insert(jugadoresB.begin() + static_cast<std::ptrdiff_t>(at), std::move(moved));
    // The numbers and grounds follow the new order a moment later.
    performAfter("reloadData", 0.5, [this] { tablaJugadores->reloadData(); });
}

void AjusteBanquilloViewController::didSelectRow(ui::TableView&, ui::IndexPath) {
    tablaJugadores->reloadData();
}

void AjusteBanquilloViewController::volver(ui::Control&) {
    if (auto nav = navigationController()) {
        nav->pop(true);
    }
}

void AjusteBanquilloViewController::aceptarBanquillo(ui::Control&) {
    // Every player in the order shown, each id in the JSON type it came in.
    fd::Value ids = fd::Value::array();
    for (const auto& player : jugadoresB) {
        // A player without an id still adds an empty value, so the places of those after him don't
        // shift.
        const fd::Value* id = PlayerRecord(player).value("id_jugador");
        ids.push_back(id ? *id : fd::Value());
    }
    dictAlineacion.reset();
    post("aceptar_banquillo", "alineacion_mod_iphone.php",
         fd::FormBody().add("suplentes", fd::writeJson(ids)));
}

// When the request delivers no decoded reply, the raw text is trimmed and decoded once more; if
// that gives nothing either, dictAlineacion is empty and the action reports a read failure.
void AjusteBanquilloViewController::requestFinished(const std::string& tag,
                                                    const common::Reply& reply) {
    // White space and line ends around the object are no part of the reply.
    dictAlineacion =
        reply ? reply : common::ServerRequest::decode(fd::trim(request().serverData()));
    if (tag == "aceptar_banquillo") {
        aceptarBanquilloAction();
    }
}

void AjusteBanquilloViewController::aceptarBanquilloAction() {
    // The loading overlay is stopped before the alert goes up, so that it doesn't compete with the
    // message.
    if (!dictAlineacion) {
        // Not the server's yes: the order stays and can be sent again.
        request().stopOverlayNow();
        common::showReadFailureAlert(this);
        return;
    }
    // A nonzero "error" is a refusal that brings its own text; returning here keeps the list and
    // the screen as they are.
    if (fd::intValue(fd::find(*dictAlineacion, "error")) != 0) {
        common::showFailureAlert(fd::describe(fd::lookup(dictAlineacion, "salida", "txt_error")),
                                 Texts::text(textosComun, "btn_aceptar"), this, "Error!");
        return;
    }
    const fd::Value* saved = fd::lookup(dictAlineacion, "salida", "plantilla");
    // saved points into dictAlineacion, so the record is copied into a new reply before the
    // assignment replaces the object it lies in. Without a "plantilla" the next view is given an
    // empty reply.
    dictAlineacion = saved ? common::Reply(fd::Value(*saved)) : std::nullopt;
    auto alineacion = AlineacionViewController::make();
    alineacion->setDictAlineacion(dictAlineacion);
    if (auto nav = navigationController()) {
        nav->push(alineacion, true);
    }
}

} // namespace zarvo::lineup
