/*
 * Runs one player screen in two modes, physical training and psychologist, and carries a treatment
 * from the row's button to the updated squad. A tap stores the player in pos_sel and id_jug_sel,
 * checks the energy, marks the kind in a button title and posts the request. The reply comes back
 * by tag, is read into the result panel, and changes the squad only when that panel is closed with
 * a non-zero estado_ret. The mode is worked out afresh at each use, so titles, rows and background
 * follow whichever mode is set at that moment.
 */
#include "squad/EntrenamientoViewController.h"

#include "common/AppContext.h"
#include "common/FailureAlert.h"
#include "common/Mood.h"
#include "common/PlayerRecord.h"
#include "common/PortraitRule.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

namespace zarvo::squad {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::app;
using common::PlayerRecord;
using common::Texts;

namespace {

// The board shop comes back to this screen.
constexpr int kVolverAEntrenamiento = 3;
constexpr float kRowHeight = 111;

// The failure alert is shown by requestFailed, after the animation is gone.
common::RequestOptions requestOptions() {
    common::RequestOptions options;
    options.overlay = common::OverlayPolicy::Never;
    options.failureAlert = false;
    return options;
}

} // namespace

// Uses plain new because the constructor is protected, which std::make_shared could not reach.
std::shared_ptr<EntrenamientoViewController> EntrenamientoViewController::make() {
    return std::shared_ptr<EntrenamientoViewController>(new EntrenamientoViewController());
}

// 290 is also the height the layout gives tablaJugadores, so a change to one has to be made to the
// other.
EntrenamientoViewController::EntrenamientoViewController()
    : Screen("Entrenamiento", requestOptions()), BannerHost(*this, {44, 290}),
      TreatmentPanels(*this, kVolverAEntrenamiento) {}

void EntrenamientoViewController::viewDidLoad() {
    // The callbacks are bound here, before viewWillAppear does the first load, so the first reload
    // can already build rows.
    groups.attach(*tablaJugadores, *this, kRowHeight, &EntrenamientoViewController::cellForRow,
                  &EntrenamientoViewController::didSelectRow);
    groups.setButtons(btnGK, btnDF, btnME, btnFW);
    groups.setCountLabels(lblGK, lblDF, lblME, lblFW);
    textosPantalla = Texts::section("plantilla");
    textosPlantillaEntrena = textosPantalla;
    textosPantalla2 = Texts::section("comun");
    auto* ctx = &app();
    ctx->showClubHeader();
    // Both modes share the physical training's help and tips.
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "ent_fisico",
             .consejos = "ent_fisico"});
    bannerTable = tablaJugadores;
}

void EntrenamientoViewController::viewWillAppear(bool) {
    // A treatment whose request went with the screen off the stack leaves
    // nothing behind over the table.
    if (!requestInFlight() && imgAnimacion) {
        removeAnimation();
        clearKindTitles();
    }
    // Reloaded on every appearance because the mode may have changed since the last one, and it
    // decides the cell type, the screen title and the background.
    cargarDatosJugadores();
    muestraNumJugadores(common::PositionGroups::kAllGroups);
    fndoEntrenamiento->setImage(
        ui::Image::named(psicologo() ? "fondo_psico.png" : "fondo_fisico.png"));
    attachBannerIfAllowed();
}

void EntrenamientoViewController::didReceiveMemoryWarning() {
    fd::logf("MemoryWarning EntrenamientoViewController");
}

// Refills the groups from dictPlantilla and redraws. With no reply held, the groups keep what they
// had. It also runs after a successful treatment, so groups the manager had folded open again
// then.
void EntrenamientoViewController::cargarDatosJugadores() {
    if (dictPlantilla) {
        groups.load(&*dictPlantilla);
    }
    tablaJugadores->reloadData();
    cargaTextosPantalla();
    muestraNumJugadores(common::PositionGroups::kAllGroups);
    // Any reload shows every group again.
    groups.showAllGroups();
    // The reload above ran before showAllGroups; this one draws the groups that it opened.
    tablaJugadores->reloadData();
}

// Each text section is tested on its own; an empty one leaves its labels and buttons as they were.
// The title depends on the mode, so this has to run again when the mode changes.
void EntrenamientoViewController::cargaTextosPantalla() {
    if (!textosPantalla2.empty()) {
        btnAtras->setTitle(Texts::text(textosPantalla2, "atras"));
        btnAceptar->setTitle(Texts::text(textosPantalla2, "btn_cancelar"));
        btnAceptarJD->setTitle(Texts::text(textosPantalla2, "btn_aceptar"));
        btnAceptarEnt->setTitle(Texts::text(textosPantalla2, "btn_aceptar"));
    }
    if (!textosPantalla.empty()) {
        common::showGroupNames(textosPantalla, txtGK, txtDF, txtME, txtFW);
        txtTituloPantalla->setText(
            Texts::text(textosPantalla, psicologo() ? "trata_psico" : "entr_fisi"));
    }
    if (!textosPlantillaEntrena.empty()) {
        txtSinEnergia1->setText(Texts::text(textosPlantillaEntrena, "estas_cansado"));
        txtSinEnergia2->setText(Texts::text(textosPlantillaEntrena, "no_suficiente_energia"));
        txtSinEnergia3->setText(Texts::text(textosPlantillaEntrena, "recarga_ahora"));
    }
}

void EntrenamientoViewController::mostrarOcultarJugadores(ui::Button& sender) {
    groups.toggle(sender);
    tablaJugadores->reloadData();
}

// ---- Rows ---------------------------------------------------------------------

std::shared_ptr<ui::TableViewCell>
EntrenamientoViewController::cellForRow(ui::TableView& table, ui::IndexPath path,
                                        const fd::Value* player) {
    // Each mode has its own reuse name. The table outlives a change of mode, and with one shared
    // name a cell built from the training layout could come back as a psychologist row.
    const char* reuse = psicologo() ? "tblCellPsicoView" : "tblCellEntView";
    auto cell = common::reusableCell<TableCellEntrenamiento>(
        table, reuse, psicologo() ? "TableCellPsicologo" : "TableCellEntrenamiento", *this);
    fillRow(*cell, path.section, player);
    return cell;
}

void EntrenamientoViewController::fillRow(TableCellEntrenamiento& cell, int section,
                                          const fd::Value* record) {
    const PlayerRecord p(record);
    // Table sections count from 0 and positions from 1, so section 2 asks for position 3.
    const common::Position* pos = common::positionFor(section + 1);
    cell.lblNombre->setText(p.nombre());
    cell.lblEquipo->setText(p.equipoReal());
    cell.lblEstFisico->setText(p.text("ef") + "%");
    cell.lblConfianza->setText(p.text("co"));
    cell.txtRequiere->setText(Texts::text(textosPantalla, "requiere"));
    cell.icoPosicion->setImage(pos ? ui::Image::named(pos->colourImageInverse) : nullptr);
    cell.icoRetrato->setImage(
        ui::Image::named(common::portraitImageName(p.idJugador(), p.idEquipoReal())));
    cell.icoCamiseta->setImage(common::shirtImage(section));
    cell.lblEnergiaCell->setText(p.text(kind().requirementKey));
    // Only the mode's value gets a face and a bar; the other face stays empty.
    if (psicologo()) {
        common::showMood(cell.icoSmile2.get(), cell.barraCO.get(), p.co(), p.limiteInf(),
                         p.limiteSup());
        cell.icoSmile1->setImage(nullptr);
    } else {
        common::showMood(cell.icoSmile1.get(), cell.barraEF.get(), p.ef(), p.limiteInf(),
                         p.limiteSup());
        cell.icoSmile2->setImage(nullptr);
    }
    const std::string_view marker = p.lineUpMarkerImage();
    // Set for both outcomes, since a reused cell still has the marker state of the player it
    // showed before.
    cell.marcaAliBan->setHidden(marker.empty());
    if (!marker.empty()) {
        cell.marcaAliBan->setImage(ui::Image::named(marker));
    }
    cell.selectionBackground = ui::Image::named("fondo_celda_70off.png");
    cell.icoComExt->setImage(ui::Image::named(p.nationalityImage()));
}

void EntrenamientoViewController::didSelectRow(ui::IndexPath path, const fd::Value*) {
    // A row tap starts nothing; the row's button does.
    performAfter("deselect", 0.0, [this, path] { tablaJugadores->deselectRow(path, true); });
}

// ---- Treatment ----------------------------------------------------------------

void EntrenamientoViewController::buttonMethod(ui::Control& sender) {
    // Finds the player from the place of the tapped button: its cell, that cell's index path, then
    // the record in the group. If any step gives nothing, the tap ends before the stored selection
    // is touched.
    auto cell = ui::TableViewCell::cellContaining(sender);
    const auto path = cell ? tablaJugadores->indexPathForCell(cell.get()) : std::nullopt;
    const fd::Value* player =
        path ? groups.player(path->section, static_cast<std::size_t>(path->row)) : nullptr;
    if (!player) {
        return;
    }
    pos_sel = path->section + 1;
    id_jug_sel = PlayerRecord(player).idJugador();
    // A failed check ends the tap here, with no title set and nothing posted.
    if (!checkEnergy(*view(), kind())) {
        return;
    }
    ui::Button& button = kindButton();
    // Must come before Entrenamiento, which learns the kind of treatment from this title, as do
    // the reply's handlers later.
    button.setTitle(std::string(kind().tag));
    doEntrenamiento(*view(), kind());
    Entrenamiento(button);
}

void EntrenamientoViewController::Entrenamiento(ui::Button& button) {
    const TreatmentKind* k = treatmentKindFor(button.currentTitle());
    if (!k) {
        return;
    }
    // Drops the previous treatment's reply, so dict stays empty until this request is answered.
    dict.reset();
    // The kind's tag doubles as the request tag, which is how requestFinished and requestFailed
    // recognise a treatment.
    post(std::string(k->tag), std::string(k->script), fd::FormBody().add("jugador", id_jug_sel));
}

void EntrenamientoViewController::requestFinished(const std::string& tag,
                                                  const common::Reply& reply) {
    // The reply's tag picks the button, not the current mode, so the result is read as the kind
    // that was requested.
    if (tag == fisico().tag) {
        dict = reply;
        EntrenamientoAction(*btnEF);
    } else if (tag == psico().tag) {
        dict = reply;
        EntrenamientoAction(*btnCO);
    } else if (tag == "junta_directiva") {
        dictJD = reply;
        RecargaEnergiaAction();
    }
}

void EntrenamientoViewController::requestFailed(const std::string& tag,
                                                const common::Error& error) {
    // The animation goes first, so the manager can go on after the alert.
    if (treatmentKindFor(tag)) {
        removeAnimation();
        clearKindTitles();
    }
    common::showFailureAlert(error.localizedDescription, requestAcceptTitle(), this);
}

void EntrenamientoViewController::EntrenamientoAction(ui::Button& button) {
    const TreatmentKind* k = treatmentKindFor(button.currentTitle());
    // Without a recognised title, the current mode's kind is used. This goes before the test
    // below, which needs this reply's outcome.
    readResult(dict, k ? *k : kind());
    // The treated value is brought to 100 when the panel is closed.
    if (estado_ret != 0) {
        lblEfCo->setText("100%");
    }
    stopEntrenamiento(button);
}

void EntrenamientoViewController::stopEntrenamiento(ui::Button& button) {
    // The kind is looked up before clearKindTitles, because that call wipes the very title the
    // lookup reads.
    const TreatmentKind* k = treatmentKindFor(button.currentTitle());
    clearKindTitles();
    showResult(*view(), k ? *k : kind());
}

void EntrenamientoViewController::clearKindTitles() {
    btnEF->setTitle("");
    btnCO->setTitle("");
}

void EntrenamientoViewController::closeEntrenamiento() {
    // With estado_ret at 0 the panel just closes: no value changes and no energy is spent.
    if (estado_ret != 0) {
        applySuccess();
        spendEnergy(kind());
    }
    EntrenamientoView->removeFromSuperview();
}

// Writes the new value into the group's list, then copies that list into dictPlantilla. The copy
// is needed because cargarDatosJugadores reloads the groups from dictPlantilla, and the old value
// would return without it. pos_sel counts from 1 and the lists from 0: a player in section 2 has
// pos_sel 3 and is found in list 2.
void EntrenamientoViewController::applySuccess() {
    const common::Position* pos = common::positionFor(pos_sel);
    common::PlayerList* list = groups.mutableShown(pos_sel - 1);
    if (!pos || !list) {
        return;
    }
    for (fd::Value& record : *list) {
        if (PlayerRecord(record).idJugador() == id_jug_sel) {
            record[std::string(kind().valueKey)] = "100";
        }
    }
    if (dictPlantilla && dictPlantilla->is_object()) {
        // The position's whole list is rebuilt and replaced under its key; the other positions in
        // the reply stay untouched.
        fd::Value stored = fd::Value::array();
        for (const fd::Value& record : *list) {
            stored.push_back(record);
        }
        (*dictPlantilla)[std::string(pos->listKey)] = std::move(stored);
    }
    cargarDatosJugadores();
    tablaJugadores->reloadData();
}

} // namespace zarvo::squad
