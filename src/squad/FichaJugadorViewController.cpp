/*
 * Shows one player as a three-section table: his values, his physical training and his dismissal.
 * The squad screen supplies dictPlayer and id_jug before the push; the first appearance copies the
 * player's data into datosJugador, which the cells are drawn from and which a training then
 * updates. Cell buttons arrive in buttonMethod, which starts a training or asks about a dismissal.
 * Requests are posted under a tag, and requestFinished uses that tag to pick the method that
 * handles the reply. Leaving by back or by dismissal ends in backToSquad, which hands over
 * dictPlantilla before it pops the screen.
 */
#include "squad/FichaJugadorViewController.h"

#include "common/AppContext.h"
#include "common/FailureAlert.h"
#include "common/Mood.h"
#include "common/PlayerRecord.h"
#include "common/PortraitRule.h"
#include "common/PositionGroups.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Log.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/NavigationController.h"
#include "squad/PlantillaViewController.h"

namespace zarvo::squad {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::app;
using common::PlayerRecord;
using common::Texts;

namespace {

constexpr int kVolverAFicha = 2;

// What the table needs to know about one section: the name its cell layout is registered under,
// the reuse identifier, the row height and the background shown while selected.
struct Row {
    const char* file;
    const char* reuse;
    float height;
    const char* selection;
};
// Indexed by section number, so the order is fixed: cellForRow and buttonMethod take section 1 as
// training and section 2 as dismissal. The count of 3 is repeated in numberOfSections,
// numberOfRows, heightForRow and the clamp in cellForRow; a new section has to change them all.
const Row kRows[3] = {
    {"TableCellInfoJugador", "tblCellViewInfoJugador", 160, "fondo_ficha.png"},
    {"TableCellEntFisico", "tblCellViewEntrenamiento", 89, "entrenar_jugador.png"},
    {"TableCellDespedir", "tblCellViewDespedir", 89, "vender_jugador.png"},
};

// Gives a null image when the configuration has no such key, so no lookup is made without a name.
ui::ImagePtr configImage(std::string_view key) {
    const auto name = app().configValue(std::string(key));
    return name ? ui::Image::named(*name) : nullptr;
}

// The failure alert is shown by requestFailed, after a training's animation is gone.
common::RequestOptions requestOptions() {
    common::RequestOptions options;
    // The overlay covers the requests of this screen except the training one, which has its own
    // animation.
    options.overlay = common::OverlayPolicy::AllButTags;
    options.overlayTags = {std::string(fisico().tag)};
    options.failureAlert = false;
    return options;
}

} // namespace

// The constructor is protected, out of reach of std::make_shared, so the object is created with
// new inside the class.
std::shared_ptr<FichaJugadorViewController> FichaJugadorViewController::make() {
    return std::shared_ptr<FichaJugadorViewController>(new FichaJugadorViewController());
}

FichaJugadorViewController::FichaJugadorViewController()
    : Screen("FichaJugador", requestOptions()), BannerHost(*this, {44, 342}),
      TreatmentPanels(*this, kVolverAFicha) {}

void FichaJugadorViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaOperaciones, *this);
    // Both sections are read before the first viewWillAppear, which puts their texts on the labels
    // and buttons.
    textosPantalla = Texts::section("plantilla");
    textosComun = Texts::section("comun");
    // Back is the layout's: it asks for the squad first.
    wireBar({.home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "ficha_jug",
             .consejos = "plantilla"});
    bannerTable = tablaOperaciones;
}

void FichaJugadorViewController::viewWillAppear(bool) {
    // Runs at each appearance, also when a screen above this one is closed; the method itself sees
    // to it that the player's data is copied once.
    cargarDatosJugador();
    tablaOperaciones->reloadData();
    attachBannerIfAllowed();
}

void FichaJugadorViewController::cargarDatosJugador() {
    // datosInicio turns 1 after the first copy. Without this check a later appearance would bring
    // back the old dictPlayer values over the co and ef that a training wrote into datosJugador.
    // While dictPlayer is empty the flag stays 0, so the copy can still happen later.
    if (dictPlayer && datosInicio != 1) {
        const fd::Value* datos = fd::lookup(dictPlayer, "datosJugador");
        // A missing or malformed datosJugador becomes an empty object, so that the keyed writes
        // after a training still have an object to write to.
        datosJugador = datos && datos->is_object() ? *datos : fd::Value::object();
        fd::logf("DJ: %s", fd::describe(datosJugador).c_str());
        datosInicio = 1;
    }
    cargaTextosPantalla();
}

void FichaJugadorViewController::cargaTextosPantalla() {
    // An empty text section leaves the titles as the layout set them.
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        btnAceptar->setTitle(Texts::text(textosComun, "btn_aceptar"));
        btnAceptarSin->setTitle(Texts::text(textosComun, "btn_aceptar"));
        btnCancelarSin->setTitle(Texts::text(textosComun, "btn_cancelar"));
    }
    if (!textosPantalla.empty()) {
        txtTituloPantalla->setText(Texts::text(textosPantalla, "titulo_pantalla"));
        txtSinEnergia1->setText(Texts::text(textosPantalla, "estas_cansado"));
        txtSinEnergia2->setText(Texts::text(textosPantalla, "no_suficiente_energia"));
        txtSinEnergia3->setText(Texts::text(textosPantalla, "recarga_ahora"));
    }
}

int FichaJugadorViewController::numberOfRows(ui::TableView&, int section) {
    // With one row per section, the section number alone tells which cell is meant, and the row
    // number is not looked at.
    return section >= 0 && section < 3 ? 1 : 0;
}

std::optional<float> FichaJugadorViewController::heightForRow(ui::TableView&, ui::IndexPath path) {
    if (path.section < 0 || path.section >= 3) {
        return std::nullopt;
    }
    return kRows[path.section].height;
}

std::shared_ptr<ui::TableViewCell> FichaJugadorViewController::cellForRow(ui::TableView& table,
                                                                          ui::IndexPath path) {
    // The clamp keeps the index inside kRows: section 5, for example, reads entry 2.
    const Row& row = kRows[std::clamp(path.section, 0, 2)];
    auto cell = common::reusableCell<TableCellFichaJugador>(table, row.reuse, row.file, *this);
    cell->selectionBackground = ui::Image::named(row.selection);
    if (path.section == 0) {
        fillInfo(*cell);
    } else if (path.section == 1) {
        fillTraining(*cell);
    } else {
        cell->txtDespedirJugador->setText(Texts::text(textosPantalla, "vender"));
        cell->txtFormula->setText(PlayerRecord(datosJugador).text("texto_venta"));
    }
    return cell;
}

void FichaJugadorViewController::fillInfo(TableCellFichaJugador& cell) {
    const PlayerRecord p(datosJugador);
    cell.lblNombre->setText(p.nombre());
    cell.lblEquipo->setText(p.text("equipo"));
    cell.txtEstFisico->setText(Texts::text(textosPantalla, "estado_fisico") + ":");
    cell.lblEstFisico->setText(p.text("ef") + "%");
    cell.txtConfianza->setText(Texts::text(textosComun, "confianza") + ":");
    cell.lblConfianza->setText(p.text("co") + "%");
    cell.lblAtaque->setText(Texts::text(textosComun, "ataque") + ":");
    cell.lblDefensa->setText(Texts::text(textosComun, "defensa") + ":");
    cell.lblEstAtaque->setText(p.ataque());
    cell.lblEstDefensa->setText(p.defensa());
    cell.lblActualiza->setText(Texts::text(textosComun, "actualizado") + " " + p.fechaAct());
    cell.txtPtsJornada->setText(Texts::text(textosPantalla, "puntos_jornada") + ":");
    cell.lblPtsJornada->setText(p.text("puntos"));
    cell.txtPtsTotales->setText(Texts::text(textosPantalla, "puntos_totales") + ":");
    cell.lblPtsTotales->setText(p.text("puntos_tot"));
    const common::Position* pos = common::positionFor(p.posicion());
    if (pos) {
        // imgPosicion changes just when the position is known. If the first posicion seen is
        // unknown, it is still empty and the icon is cleared.
        imgPosicion = std::string(pos->colourImage);
    }
    cell.icoPosicion->setImage(imgPosicion.empty() ? nullptr : ui::Image::named(imgPosicion));
    // Position 1 wears the goalkeeper's shirt; any other value, known or not, gets the official
    // one.
    cell.icoCamiseta->setImage(
        configImage(p.posicion() == 1 ? "camiseta_portero" : "camiseta_oficial"));
    cell.icoRetrato->setImage(
        ui::Image::named(common::portraitImageName(id_jug, p.text("id_equipo"))));
    common::showMoods(p, cell.icoSmile1.get(), cell.barraEF.get(), cell.icoSmile2.get(),
                      cell.barraCO.get());
    const std::string_view marker = p.lineUpMarkerImage();
    // Set in both directions, because a reused cell keeps the state of its last fill. With an
    // empty marker the old image may stay, as the view is hidden.
    cell.marcaAliBan->setHidden(marker.empty());
    if (!marker.empty()) {
        cell.marcaAliBan->setImage(ui::Image::named(marker));
    }
}

// Reads ef from the same datosJugador as fillInfo, so one reloadData after a training brings both
// sections up to date.
void FichaJugadorViewController::fillTraining(TableCellFichaJugador& cell) {
    const PlayerRecord p(datosJugador);
    cell.txtEstFisico->setText(Texts::text(textosComun, "fisico") + ":");
    cell.lblEstFisico->setText(p.text("ef") + "%");
    common::showMood(cell.icoSmile1.get(), cell.barraEF.get(), p.ef(), p.limiteInf(),
                     p.limiteSup());
    cell.txtEntFisico->setText(Texts::text(textosPantalla, "ent_fisico"));
    cell.txtRequiere->setText(Texts::text(textosPantalla, "requiere") + ":");
    cell.lblEnergia->setText(std::to_string(common::SessionStore::integer("energia_ent_requiere")));
}

void FichaJugadorViewController::didSelectRow(ui::TableView&, ui::IndexPath path) {
    // Selecting a row does nothing but clear the highlight again; the actions belong to the
    // buttons inside the cells.
    performAfter("deselect", 0.0, [this, path] { tablaOperaciones->deselectRow(path, true); });
}

// The button carries no identifier of its own: the cell around it gives the index path, and the
// section gives the action. A sender outside a cell, or a cell no longer in the table, is ignored,
// and section 0 has no action.
void FichaJugadorViewController::buttonMethod(ui::Control& sender) {
    auto cell = ui::TableViewCell::cellContaining(sender);
    const auto path = cell ? tablaOperaciones->indexPathForCell(cell.get()) : std::nullopt;
    if (!path) {
        return;
    }
    if (path->section == 1) {
        // Too little energy ends the action here, before a request is posted.
        if (!checkEnergy(*view(), fisico())) {
            return;
        }
        doEntrenamiento(*view(), fisico());
        Entrenamiento();
    } else if (path->section == 2) {
        preguntarDespido();
    }
}

// ---- Dismissal ----------------------------------------------------------------

void FichaJugadorViewController::preguntarDespido() {
    const PlayerRecord p(datosJugador);
    // The server supplies the price: a cantidad_venta of 500 gives the question text, the name and
    // "(500€)?". Nothing is sent until didDismiss gets the answer.
    const std::string pregunta = Texts::text(textosPantalla, "segu_vend") + " " + p.nombre() +
                                 " (" + p.text("cantidad_venta") + "€)";
    auto sheet =
        ui::ActionSheet::make("\n" + pregunta + "?", this, Texts::text(textosComun, "btn_cancelar"),
                              Texts::text(textosComun, "btn_aceptar"));
    sheet->showInView(view().get());
}

void FichaJugadorViewController::didDismiss(ui::ActionSheet& sheet, int index) {
    // The sheet has two buttons, so an index other than cancel means that the dismissal was
    // accepted.
    if (index == sheet.cancelButtonIndex()) {
        fd::log("Cancel");
        return;
    }
    // Drops a squad held from an earlier request, so that it cannot be taken for the result of
    // this one.
    dictPlantilla.reset();
    post("despedir", "despedir_jug_iphone.php", fd::FormBody().add("ident", id_jug));
}

void FichaJugadorViewController::DespedirAction(const common::Reply& reply) {
    const fd::Value* salida = fd::lookup(reply, "salida");
    if (!salida || !salida->is_object()) {
        // Nothing to go on: the card and the squad stay as they were.
        common::showReadFailureAlert(this);
        return;
    }
    const fd::Value* plantillaNueva = fd::find(salida, "plantilla");
    // The squad is nested inside salida here, unlike the reply to "volver", which is the squad
    // itself. Without it dictPlantilla stays empty, and that is what backToSquad hands over.
    dictPlantilla = plantillaNueva ? common::Reply(*plantillaNueva) : std::nullopt;
    fd::logf("DP: %s", fd::describe(plantillaNueva).c_str());
    // The server's message is shown on success as well as on refusal; the error number below
    // decides what happens next.
    common::showFailureAlert(fd::describe(fd::find(salida, "txt_error")),
                             Texts::text(textosComun, "btn_aceptar"), this);
    // Only 0 leaves the card. With another number the player is still in the squad, so the card
    // stays open under the message.
    if (fd::intValue(fd::find(salida, "error")) == 0) {
        app().datosCabecera();
        backToSquad();
    }
}

// ---- Back ---------------------------------------------------------------------

void FichaJugadorViewController::volver() {
    // The card is not popped yet: that waits for the reply. If the request fails, the alert is
    // shown and the card stays open.
    dictPlantilla.reset();
    post("volver", "plantilla_iphone.php");
}

void FichaJugadorViewController::volverAction() {
    backToSquad();
}

void FichaJugadorViewController::backToSquad() {
    // The pointer is weak, so the squad screen may be gone; it must also still be on the
    // navigation stack to receive the data. The pop below happens either way.
    if (auto squad = plantilla.lock(); squad && navigationController()) {
        const auto& stack = navigationController()->viewControllers();
        if (std::find(stack.begin(), stack.end(), squad) != stack.end()) {
            // Has to come before the pop, since the squad screen reads its data when it appears
            // again.
            squad->setDictPlantilla(dictPlantilla);
        }
    }
    if (navigationController()) {
        navigationController()->pop(true);
    }
}

// ---- Replies ------------------------------------------------------------------

void FichaJugadorViewController::requestFinished(const std::string& tag,
                                                 const common::Reply& reply) {
    fd::logf("%s", fd::redactLine(reply ? fd::describe(*reply) : "(null)").c_str());
    if (tag == "volver") {
        // Stored first, because volverAction takes no argument and backToSquad reads the member.
        dictPlantilla = reply;
        volverAction();
    } else if (tag == "despedir") {
        DespedirAction(reply);
    } else if (tag == "ent_fisico") {
        // The tag tested here has to equal fisico().tag, under which Entrenamiento posts; if they
        // differ, the reply is dropped without a word.
        dictEnt = reply;
        EntrenamientoAction();
    } else if (tag == "junta_directiva") {
        dictJD = reply;
        RecargaEnergiaAction();
    }
}

void FichaJugadorViewController::requestFailed(const std::string& tag, const common::Error& error) {
    // The animation goes first, so the alert is not shown under it.
    if (tag == fisico().tag) {
        removeAnimation();
    }
    // requestOptions switches the built-in alert off, so this one reports the failure for each
    // tag. Player data and squad are left untouched.
    common::showFailureAlert(error.localizedDescription, requestAcceptTitle(), this);
}

// ---- Training -----------------------------------------------------------------

void FichaJugadorViewController::Entrenamiento() {
    // Cleared so that the result of an earlier training is not read as this one's.
    dictEnt.reset();
    post(std::string(fisico().tag), std::string(fisico().script),
         fd::FormBody().add("jugador", id_jug));
}

void FichaJugadorViewController::EntrenamientoAction() {
    const fd::Value* salida = fd::lookup(dictEnt, "salida");
    // The values are taken as text, and "(null)" stands for a key the reply does not have.
    const std::string ganancia = fd::describe(fd::find(salida, "new_ef_co"));
    const std::string co = fd::describe(fd::find(salida, "co"));
    const std::string ef = fd::describe(fd::find(salida, "ef"));
    // Must run before estado_ret is tested, here and in closeEntrenamiento.
    readResult(dictEnt, fisico());
    // The card takes the new values from the reply at once.
    if (estado_ret != 0) {
        // Comes before the writes: if the copy from dictPlayer has not been made yet, it is made
        // now and cannot overwrite the new values later.
        cargarDatosJugador();
        // A value missing from the reply keeps its old figure. With ef 85 and no co, the card
        // shows 85% for the physical state and leaves the confidence as it was.
        if (co != "(null)") {
            datosJugador["co"] = co;
        }
        if (ef != "(null)") {
            datosJugador["ef"] = ef;
        }
        tablaOperaciones->reloadData();
        lblEfCo->setText("+ " + ganancia);
    }
    // Shown for a training without effect too; only the update above depends on estado_ret.
    showResult(*view(), fisico());
}

void FichaJugadorViewController::closeEntrenamiento() {
    if (estado_ret != 0) {
        // Energy is spent when the result panel is closed, not when the reply arrives, and not at
        // all if estado_ret is 0.
        spendEnergy(fisico());
    }
    EntrenamientoView->removeFromSuperview();
}

// ---- Help ---------------------------------------------------------------------

void FichaJugadorViewController::showHelp2() {
    showHelp(*btnInfo);
}

} // namespace zarvo::squad
