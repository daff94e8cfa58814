/*
 * Runs the building of the first squad: it fetches the players, lists them by position, removes
 * one, has the server generate a squad, and confirms the result. Requests go out through post with
 * a tag; requestFinished stores the reply in the member for that tag and then calls the method
 * that handles it. Generation and confirmation share dictGen, and prizes and board share dictCP,
 * so a handler sees the latest reply of its pair. The server's list decides: a removal or a
 * generation is followed by a new load. Confirmation sets campeonato_fin to 1, after which closing
 * an alert or the publishing panel leads out of the screen.
 */
#include "squad/ConfeccionarPlantillaViewController.h"

#include "club/Directiva2ViewController.h"
#include "club/Premios2ViewController.h"
#include "common/AppContext.h"
#include "common/FailureAlert.h"
#include "common/MoneyText.h"
#include "common/PlayerRecord.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Saturating.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/NavigationController.h"
#include "squad/CPBuscarJugadoresViewController.h"

namespace zarvo::squad {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::app;
using common::PlayerRecord;
using common::SessionStore;
using common::Texts;

namespace {

// "%d" of a typed number: the integer at the start of the text, 0 when there is none.
int leadingInteger(const std::string& text) {
    return fd::intValue(fd::Value(text));
}

} // namespace

std::shared_ptr<ConfeccionarPlantillaViewController> ConfeccionarPlantillaViewController::make() {
    return std::shared_ptr<ConfeccionarPlantillaViewController>(
        new ConfeccionarPlantillaViewController());
}

ConfeccionarPlantillaViewController::ConfeccionarPlantillaViewController()
    : Screen("ConfeccionarPlantilla"), BannerHost(*this, kBanner) {}

// The repeating timer's callback captures this, so it must be stopped before the object is gone.
ConfeccionarPlantillaViewController::~ConfeccionarPlantillaViewController() {
    timerStop();
}

// ---- Life cycle -----------------------------------------------------------------

void ConfeccionarPlantillaViewController::viewDidLoad() {
    auto& a = app();
    btnLogoff->addTarget(this, "logoff", ui::ControlEvent::TouchUpInside, lifetime(),
                         [&a](ui::Control&) { a.logoff(); });
    // The compact header's buttons can be wired only while there is a header, hence the test; the
    // rest of the setup does not depend on it.
    if (const auto header = a.compactHeader()) {
        for (const auto& b : {header.btnDirectiva2, header.btnMasMill2}) {
            b->addTarget(this, "directivaView", ui::ControlEvent::TouchUpInside, lifetime(),
                         [this](ui::Control&) { directivaView(); });
        }
        header.btnPremios2->addTarget(this, "premiosView", ui::ControlEvent::TouchUpInside,
                                      lifetime(), [this](ui::Control&) { premiosView(); });
        wireBar({.info = header.btnInfo21,
                 .tips = header.btnConsejos,
                 .seccion = "plantilla_conf",
                 .consejos = "plantilla_conf"});
    }
    // From here on the table's rows and taps come through groups, which passes cellForRow and
    // didSelectRow the player record along with the index path.
    groups.attach(*tablaJugadores, *this, 60, &ConfeccionarPlantillaViewController::cellForRow,
                  &ConfeccionarPlantillaViewController::didSelectRow);
    groups.setButtons(btnGK, btnDF, btnME, btnFW);
    groups.setCountLabels(lblGK, lblDF, lblME, lblFW);
    bannerTable = tablaJugadores;
    // While this is 0, dismissing an alert just closes it; crearPlantillaAction sets it to 1.
    campeonato_fin = 0;
    textosPantalla = Texts::section("plantilla_conf");
    textosPantalla2 = Texts::section("comun");
    textosPublicaciones = Texts::section("publicaciones");
    // The tips of the section open at once, the first time only.
    if (const auto header = a.compactHeader()) {
        showHelp(*header.btnConsejos);
    }
    startTime();
}

// Runs on each return to the screen, not just the first showing, so a player signed in the search
// appears through the new load. Until that reply arrives, the table shows the lists already held.
void ConfeccionarPlantillaViewController::viewWillAppear(bool) {
    auto& a = app();
    // This screen shows the compact header in place of the club header.
    a.hideClubHeader();
    a.attachCompactHeader();
    cargarDatosJugadores(0);
    groups.showAllGroups();
    tablaJugadores->reloadData();
    muestraNumJugadores(common::PositionGroups::kAllGroups);
    if (const auto header = a.compactHeader()) {
        // Which header buttons show is set again at each appearance, so the result does not depend
        // on how they were left.
        for (const auto& b : {header.btnAtras2, header.btnInfo22, header.btnInfoDirectiva,
                              header.btnInfoPremios, header.btnInfoEscudos}) {
            b->setHidden(true);
        }
        for (const auto& b : {header.btnDirectiva2, header.btnMasMill2, header.btnPremios2,
                              header.btnInfo21, header.btnConsejos}) {
            b->setHidden(false);
        }
    }
    attachBannerIfAllowed();
}

// ---- Requests -------------------------------------------------------------------

void ConfeccionarPlantillaViewController::cargarDatosJugadores(int del) {
    // Loads the squad, and with del other than 0 also removes the player held in auxRowDelete: a
    // fourth entry of "381" sends del=1 and jug=381. One request does both, so the reply handled
    // by cargarDatos refreshes the lists after a removal too. Without four entries it is a plain
    // load.
    dict.reset();
    fd::FormBody extra;
    if (del != 0 && auxRowDelete.size() == 4) {
        extra.add("del", 1).add("jug", leadingInteger(auxRowDelete[3]));
    }
    post("cargar_datos", "plantilla_conf_iphone.php", extra, "PostConf: ");
}

void ConfeccionarPlantillaViewController::requestFinished(const std::string& tag,
                                                          const common::Reply& reply) {
    // The reply is stored first and dispatched afterwards, because the handlers take no argument
    // and read the member. A tag not named here is ignored.
    if (tag == "junta_directiva" || tag == "premios") {
        dictCP = reply;
    } else if (tag == "cargar_datos") {
        dict = reply;
        // The reply goes through redactLine before it reaches the log; new log lines for replies
        // should do the same.
        fd::logf("Conf: %s", fd::redactLine(reply ? fd::describe(&*reply) : "(null)").c_str());
    } else if (tag == "generar_plantilla" || tag == "crear_plantilla") {
        dictGen = reply;
        fd::logf("dict-Gen: %s", fd::redactLine(reply ? fd::describe(&*reply) : "(null)").c_str());
    }
    if (tag == "cargar_datos") {
        cargarDatos();
    } else if (tag == "generar_plantilla") {
        generaPlantillaAction();
    } else if (tag == "crear_plantilla") {
        crearPlantillaAction();
    } else if (tag == "premios") {
        premiosAction();
    } else if (tag == "junta_directiva") {
        directivaAction();
    }
}

// ---- The lists ------------------------------------------------------------------

void ConfeccionarPlantillaViewController::cargarDatos() {
    // Without a reply the groups keep their present players, while the counts, table and texts
    // below are still refreshed.
    if (dict) {
        SessionStore::replaceFromSquadReply(dict);
        groups.load(&*dict);
    }
    std::size_t total = 0;
    for (int s = 0; s < common::kPositionCount; ++s) {
        // The total is taken from the full lists, so hiding a group does not lower it: 2, 5, 5 and
        // 3 players give 15 even with one group switched off.
        total += groups.full(s).size();
    }
    lblFichas->setText(std::to_string(total));
    // The limit is the sum of two session numbers, for example 15 and 2 giving 17. The saturating
    // sum stops at the end of the integer range instead of overflowing. The session is updated
    // from the reply above, before these are read.
    lblFichasMax->setText(std::to_string(fd::saturatingAdd(
        SessionStore::integer("maximo_jug"), SessionStore::integer("max_jug_plantilla"))));
    tablaJugadores->reloadData();
    cargaTextosPantalla();
    muestraNumJugadores(common::PositionGroups::kAllGroups);
}

void ConfeccionarPlantillaViewController::cargaTextosPantalla() {
    const auto header = app().compactHeader();
    header.showRecord();
    if (!textosPantalla2.empty()) {
        header.showTitles(textosPantalla2);
        if (header) {
            header.txtEscudos2->setText(Texts::text(textosPantalla2, "escudos"));
        }
        btnAceptar->setTitle(Texts::text(textosPantalla2, "btn_aceptar"));
        bntCancelar->setTitle(Texts::text(textosPantalla2, "btn_cancelar"));
    }
    if (!textosPantalla.empty()) {
        btnBuscarJugador->setTitle(Texts::text(textosPantalla, "buscar_jug"));
        btnSiguiente->setTitle(Texts::text(textosPantalla, "siguiente_paso"));
        bool empty = true;
        for (int s = 0; s < common::kPositionCount; ++s) {
            // One group with a row is enough to clear the message. cargarDatos loads the groups
            // before calling this, so the test sees the new lists. Toggling a group does not come
            // through here and leaves the message as it was.
            empty = empty && groups.numberOfRows(s) == 0;
        }
        txtNojugadores1->setText(empty ? Texts::text(textosPantalla, "no_jugadores1") : "");
        txtNojugadores2->setText("");
        btnInfoWizard->setHidden(true);
    }
}

void ConfeccionarPlantillaViewController::datosJugadores(ui::Button& sender) {
    groups.toggle(sender);
    tablaJugadores->reloadData();
}

std::shared_ptr<ui::TableViewCell>
ConfeccionarPlantillaViewController::cellForRow(ui::TableView& table, ui::IndexPath path,
                                                const fd::Value* player) {
    auto cell = common::reusableCell<TableCellConfPlantilla>(table, "tblCellConfPlantilla",
                                                             "TableCellConfPlantilla", *this);
    const PlayerRecord p(player);
    fillConfPlayerCell(*cell, p, textosPantalla, textosPantalla2);
    // Sections count from 0 and positions from 1, so section 0 asks for position 1. When no
    // position matches, the cell's picture is left alone.
    if (const auto* pos = common::positionFor(path.section + 1)) {
        cell->imgPosicion->setImage(ui::Image::named(pos->toggleShownImage));
    }
    return cell;
}

// ---- Removing a player ------------------------------------------------------------

void ConfeccionarPlantillaViewController::didSelectRow(ui::IndexPath path,
                                                       const fd::Value* record) {
    // The selection is looked up when the second has passed, not captured now, since the table may
    // have been reloaded or another row chosen meanwhile. Scheduling it before the record test
    // also clears the highlight of a row without a player.
    performAfter("deselect", 1.0, [this] {
        if (auto sel = tablaJugadores->indexPathForSelectedRow()) {
            tablaJugadores->deselectRow(*sel, true);
        }
    });
    if (!record) {
        return;
    }
    const PlayerRecord p(record);
    // Keeps the pending removal while the sheet is open, numbers as text: name, section, row and
    // id, as in {"Name", "2", "0", "381"}. didDismiss and cargarDatosJugadores both check for
    // these four entries.
    auxRowDelete = {p.nombre(), std::to_string(path.section), std::to_string(path.row),
                    p.idJugador()};
    // The server's text marks the place of the name with "$$$".
    const std::string pregunta =
        fd::replaceAll(Texts::text(textosPantalla, "eliminar_i"), "$$$", p.nombre());
    auto sheet =
        ui::ActionSheet::make("\n" + pregunta, this, Texts::text(textosPantalla2, "btn_cancelar"),
                              Texts::text(textosPantalla2, "btn_eliminar"));
    sheet->showInView(view().get());
}

void ConfeccionarPlantillaViewController::didDismiss(ui::ActionSheet& sheet, int index) {
    if (index == sheet.cancelButtonIndex() || auxRowDelete.size() != 4) {
        return;
    }
    const int section = std::atoi(auxRowDelete[1].c_str());
    const int row = std::atoi(auxRowDelete[2].c_str());
    // The row is dropped only while it still holds the player asked about.
    common::PlayerList* shown = groups.mutableShown(section);
    // A load may finish while the sheet is open and shift the rows, so the index is checked
    // against the list and the id against the player found there.
    if (shown && row >= 0 && static_cast<std::size_t>(row) < shown->size() &&
        PlayerRecord((*shown)[static_cast<std::size_t>(row)]).idJugador() == auxRowDelete[3]) {
        // The list shrinks before the table is told, because the table expects its row count to
        // match the deletion.
        shown->erase(shown->begin() + row);
        tablaJugadores->deleteRows({{section, row}}, ui::TableViewRowAnimation::Right);
    }
    // Sent even when the row was no longer found: the request goes by id, and its reply rebuilds
    // the lists.
    cargarDatosJugadores(1);
    bool hidden = false;
    for (int s = 0; s < common::kPositionCount; ++s) {
        // True as soon as one group is switched off; all groups are then shown again and the table
        // redrawn.
        hidden = hidden || !groups.isShown(s);
    }
    if (hidden) {
        groups.showAllGroups();
        tablaJugadores->reloadData();
    }
}

// ---- The wizard -----------------------------------------------------------------

void ConfeccionarPlantillaViewController::showWizard() {
    // Each opening starts with both fields empty, while the switch keeps the position it was left
    // in.
    txtFieldPresupuesto->setPlaceholder(Texts::text(textosPantalla, "presu_max_i"));
    txtFieldPresupuesto->setText("");
    txtMEuro->setText(Texts::text(textosPantalla2, "m_euro"));
    txtFieldNumJugadores->setPlaceholder(Texts::text(textosPantalla, "num_juga_i"));
    txtFieldNumJugadores->setText("");
    txtlimite->setText("(15 - 17)");
    txtMantener->setText(Texts::text(textosPantalla, "mante_juga"));
    txtFieldPresupuesto->becomeFirstResponder();
    if (const auto header = app().compactHeader()) {
        header.cabeceraNoData->setHidden(true);
    }
    view()->addSubview(viewWizard);
}

void ConfeccionarPlantillaViewController::generaPlantilla() {
    fd::FormBody extra;
    // Both numbers go out as typed: "25" is sent as 25 with no conversion, and an empty field as
    // 0.
    extra.add("mantener", switchMantener->isOn() ? 1 : 0)
        .add("presupuesto", leadingInteger(txtFieldPresupuesto->text()))
        .add("jugadores", leadingInteger(txtFieldNumJugadores->text()));
    post("generar_plantilla", "plantilla_conf_wizard_iphone.php", extra);
}

void ConfeccionarPlantillaViewController::generaPlantillaAction() {
    const fd::Value* salida = fd::lookup(dictGen, "salida");
    // An error shows the server's text but does not end the method: the squad is loaded again
    // either way, so the screen shows what the server now holds.
    if (fd::intValue(fd::find(salida, "error")) == 1) {
        common::showFailureAlert(fd::textValue(fd::find(salida, "error_txt")),
                                 Texts::text(textosPantalla2, "btn_aceptar"), this);
    }
    cargarDatosJugadores(0);
    groups.showAllGroups();
    tablaJugadores->reloadData();
}

// Undoes showWizard for both Cancel and Accept: it brings back the header part hidden there and
// sends the keyboard away.
void ConfeccionarPlantillaViewController::closeWizard() {
    if (const auto header = app().compactHeader()) {
        header.cabeceraNoData->setHidden(false);
    }
    viewWizard->removeFromSuperview();
    txtFieldPresupuesto->resignFirstResponder();
    txtFieldNumJugadores->resignFirstResponder();
}

// ---- Confirmation -----------------------------------------------------------------

void ConfeccionarPlantillaViewController::crearPlantilla() {
    post("crear_plantilla", "plantilla_conf_confirmar_iphone.php", {}, "POST:");
}

void ConfeccionarPlantillaViewController::crearPlantillaAction() {
    if (!dictGen) {
        // Nothing says the server agreed: the squad is not taken as confirmed.
        common::showReadFailureAlert(this);
        return;
    }
    // The session takes the reply before the error test, so a refusal updates it too.
    SessionStore::replaceFromSquadReply(dictGen);
    if (fd::intValue(fd::find(*dictGen, "error")) != 0) {
        common::showFailureAlert(fd::textValue(fd::find(*dictGen, "texto")),
                                 Texts::text(textosPantalla2, "btn_aceptar"), this);
        return;
    }
    auto& a = app();
    a.setUpdateHeader(1);
    a.datosCabecera();
    // Reached only after both early returns, so the alert of a failed or refused confirmation
    // leaves the user here to change the squad.
    campeonato_fin = 1;
    publi.showOffer(fd::textValue(fd::find(*dictGen, "titulo_fb")),
                    fd::describe(fd::find(*dictGen, "msg_fb")), textosPantalla2, view());
    if (const auto header = a.compactHeader()) {
        header.cabeceraNoData->setHidden(true);
    }
}

void ConfeccionarPlantillaViewController::feedPublish() {
    // The title comes from the screen texts, the caption and picture from the confirmation reply
    // still held in dictGen.
    const std::string titulo = Texts::text(textosPublicaciones, "tit_publicar_plantilla");
    const std::string caption = fd::describe(fd::lookup(dictGen, "texto"));
    const std::string imagen = fd::describe(fd::lookup(dictGen, "imagen_fb"));
    fd::logf("%s - %s - %s", titulo.c_str(), caption.c_str(), imagen.c_str());
    app().setWallPost(titulo, caption, imagen);
}

void ConfeccionarPlantillaViewController::cerrarPubli() {
    publi.cerrarPubli();
    empezarCampeonato();
}

void ConfeccionarPlantillaViewController::empezarCampeonato() {
    auto& defaults = fd::UserDefaults::standard();
    // The flag is written to the stored defaults before the screen is left, so it outlasts this
    // object.
    defaults.set("aparece_zuk", "1");
    defaults.synchronize();
    // The compact header was attached by viewWillAppear and has to come off before the pop, or it
    // would stay over the root screen.
    app().detachCompactHeader();
    if (navigationController()) {
        navigationController()->popToRoot(true);
    }
}

void ConfeccionarPlantillaViewController::clickedButton(ui::AlertView&, int index) {
    // Once the squad is confirmed, any alert of this screen leads to the championship.
    if (campeonato_fin == 1 && index != 1) {
        empezarCampeonato();
    } else {
        fd::log("cancel");
    }
}

// ---- Prizes, board, search ----------------------------------------------------------

void ConfeccionarPlantillaViewController::premiosView() {
    // Clears the reply shared with the board, so neither screen is given the other's data.
    dictCP.reset();
    post("premios", "premios_iphone.php");
}

void ConfeccionarPlantillaViewController::premiosAction() {
    // The prizes screen is made on the first visit and kept for later ones.
    if (!premiosController) {
        premiosController = club::Premios2ViewController::make();
    }
    // Every visit shows the prizes just fetched.
    premiosController->setDict(dictCP);
    if (navigationController()) {
        navigationController()->push(premiosController, true);
    }
}

void ConfeccionarPlantillaViewController::directivaView() {
    dictCP.reset();
    post("junta_directiva", "junta_directiva_iphone.php", {}, "POST:");
}

void ConfeccionarPlantillaViewController::directivaAction() {
    // Only the first visit passes the reply on. Later visits set cargado to true and push the same
    // controller without giving it dictCP, unlike the prizes above.
    if (!directivaController) {
        directivaController = club::Directiva2ViewController::make();
        directivaController->setCargado(false);
        directivaController->setDict(dictCP);
    } else {
        directivaController->setCargado(true);
    }
    if (navigationController()) {
        navigationController()->push(directivaController, true);
    }
}

void ConfeccionarPlantillaViewController::buscarJugadores() {
    // The search screen is made once and pushed again on later visits. It reports nothing back
    // directly; viewWillAppear loads the squad when the user returns.
    if (!cpbuscarJugadoresViewController) {
        cpbuscarJugadoresViewController = CPBuscarJugadoresViewController::make();
    }
    if (auto nav = navigationController()) {
        nav->push(cpbuscarJugadoresViewController, true);
        nav->setNavigationBarHidden(true, true);
    }
}

// ---- Help, tips, banner ---------------------------------------------------------------

void ConfeccionarPlantillaViewController::showHelp(ui::Control& sender) {
    // The help and tips lie over the compact header, not the club header.
    app().hideClubHeader();
    Screen::showHelp(sender);
}

void ConfeccionarPlantillaViewController::startTime() {
    // Stopping first keeps a second call from leaving two timers running.
    timerStop();
    thetimer = scheduleTimer(1.0, true, [this] { checkiAdReady(); });
}

void ConfeccionarPlantillaViewController::checkiAdReady() {
    // With the tips open the timer is left running, so the test repeats each second. The first
    // tick after they close stops it and places the banner: tips closed after 3.4 seconds are
    // noticed at about 4.
    if (app().tipsShown()) {
        return;
    }
    timerStop();
    if (common::bannerAllowed()) {
        layoutForCurrentOrientation(true);
    }
}

void ConfeccionarPlantillaViewController::timerStop() {
    // Can be called repeatedly or with no timer started: only a valid one is invalidated, and the
    // handle is emptied each time.
    if (thetimer.isValid()) {
        thetimer.invalidate();
    }
    thetimer = {};
}

void ConfeccionarPlantillaViewController::layoutForCurrentOrientation(bool animated) {
    // While the tips are open the banner stays out of sight.
    placeSharedBanner(animated, !app().tipsShown());
}

} // namespace zarvo::squad
