/*
 * Fills and runs a team card from one reply: cargarDatos takes the data out of that reply and
 * reloads the table, and the fill methods turn it into rows section by section. A one-second timer
 * counts down by writing a lowered counter into dictAux, a working copy of the reply, and calling
 * cargarDatos again, so a tick and a fresh showing share one path. updatingTime tells those two
 * apart, while updateData decides whether building the top row may start a timer. Challenges and
 * the board shop go out as tagged requests, and requestFinished uses the tag to choose which
 * screen to push.
 */
#include "matches/FichaEquipoViewController.h"

#include "club/DirectivaViewController.h"
#include "common/AppContext.h"
#include "common/BoardShopOpener.h"
#include "common/FailureAlert.h"
#include "common/MoneyText.h"
#include "common/PortraitRule.h"
#include "common/PositionGroups.h"
#include "common/ReplyEnvelope.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "matches/LanzarRetoViewController.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"

#include <algorithm>

namespace zarvo::matches {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

// The order here is the order on screen, and the values 0 to 6 must match the seven sections the
// table reports. Sections that don't apply keep their number and simply have no rows.
enum Section {
    kTop,
    kTitEstimulos,
    kEstimulos,
    kTitEquipamiento,
    kEquipamiento,
    kTitPlantilla,
    kPlantilla
};

// Ties a layout file to the identifier its cells are reused under and to the row height, so the
// height can be answered before a cell exists. The identifier must match the one given to the cell
// in its layout, or no cell is found for reuse.
struct RowFile {
    const char* file;
    const char* reuse;
    float height;
};
constexpr RowFile kTopFile{"TableCellFichaEquipoTop", "tblCellFETopView", 355};
constexpr RowFile kTitFile{"TableCellFichaEquipoTit", "tblCellFETitView", 42};
constexpr RowFile kVGFile{"TableCellFichaEquipoVG", "tblCellFEVGView", 70};
constexpr RowFile kPlayerFile{"TableCellFichaEquipo", "tblCellFEView", 70};

// Stimuli and equipment share one file, and so one pool of reusable cells: a cell can come back
// from the other section, and both fill methods have to reset what the other one sets. The three
// title sections fall to the default.
const RowFile& fileOf(int section) {
    switch (section) {
    case kTop:
        return kTopFile;
    case kEstimulos:
    case kEquipamiento:
        return kVGFile;
    case kPlantilla:
        return kPlayerFile;
    default:
        return kTitFile;
    }
}

// The editions with club shirts of their own.
const char* clubShirtPrefix(int juego) {
    // The null for other editions makes fillPlayer leave the shirt image as the cell already has
    // it.
    switch (juego) {
    case 1:
        return "vq_";
    case 2:
        return "kal_";
    case 22:
        return "wub_";
    default:
        return nullptr;
    }
}

// Null views are skipped, so an outlet that a layout leaves unset does no harm here.
void show(const std::initializer_list<ui::ViewPtr>& views, bool shown) {
    for (const auto& v : views) {
        if (v) {
            v->setHidden(!shown);
        }
    }
}

// Integer division drops the fraction, so the three shares may not add up to 100: one win, one
// draw and one loss give 33 each. A team without challenges gets 0 instead of a division by zero.
int percent(int count, int total) {
    return total >= 1 ? count * 100 / total : 0;
}

// "(%02dh %02dm %02ds)" below a day, "(%d%@ %02dh %02dm %02ds)" from one on.
std::string countdownText(int seconds, const std::string& dias) {
    // Negative input counts as zero. For example, 86399 gives "(23h 59m 59s)", while 90061 leaves
    // d = 1 and r = 3661, which gives one day, 01h 01m 01s.
    const int t = std::max(0, seconds);
    const int d = t / 86400;
    const int r = t % 86400;
    const int h = r / 3600, m = (r % 3600) / 60, s = r % 60;
    if (t < 86400) {
        return fd::format("(%02dh %02dm %02ds)", h, m, s);
    }
    return fd::format("(%d%s %02dh %02dm %02ds)", d, dias.c_str(), h, m, s);
}

} // namespace

// The constructor is protected, so std::make_shared could not reach it; the object is created
// here, inside a member, instead.
std::shared_ptr<FichaEquipoViewController> FichaEquipoViewController::make() {
    return std::shared_ptr<FichaEquipoViewController>(new FichaEquipoViewController());
}

// The challenge request is the one tag excepted from the loading overlay, because LanzarReto puts
// its own animation over the view while it waits.
FichaEquipoViewController::FichaEquipoViewController()
    : Screen("FichaEquipo",
             common::RequestOptions{common::OverlayPolicy::AllButTags, {"lanzar_reto"}}),
      BannerHost(*this, {44, 338}) {}

// Only stores the new reply. It gets on screen through viewWillAppear, which clears updatingTime
// so that cargarDatos copies it into dictAux.
bool FichaEquipoViewController::takeFromBoardShop(common::BoardHandBack kind,
                                                  const common::Reply& reply) {
    if (kind != common::BoardHandBack::FichaEquipo) {
        return false;
    }
    setDict(reply);
    return true;
}

// The text sections are read before the first cargarDatos, which needs them for its titles. The
// closing killTimer leaves updateData at 0, so the first top row built may start the countdown.
void FichaEquipoViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaFE, *this);
    textosFE = Texts::section("ficha_equipo");
    textosComun = Texts::section("comun");
    textosPartido = Texts::section("enfrentamientos");
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "ficha_equipo",
             .consejos = "ficha_equipo"});
    btnConsejos->setHidden(true);
    bannerTable = tablaFE;
    killTimer();
}

// updatingTime has to be cleared before cargarDatos: if it stayed true from an earlier countdown,
// the old dictAux would be kept and a newly stored reply would not show.
void FichaEquipoViewController::viewWillAppear(bool) {
    updatingTime = false;
    cargarDatos();
    attachBannerIfAllowed();
}

// Without a reply the data from before is kept, but the table and titles are still refreshed.
// While updatingTime is true dictAux is left alone, so a reload caused by another request doesn't
// set the countdown back.
void FichaEquipoViewController::cargarDatos() {
    fd::logf("Dict Ficha Equipo: %s",
             fd::redactLine(dict ? fd::describe(*dict) : "(null)").c_str());
    if (dict) {
        if (!updatingTime) {
            // Each showing starts the countdown again from the reply held.
            dictAux = dict->is_object() ? *dict : fd::Value::object();
        }
        const fd::Value* salida = fd::find(dictAux, "salida");
        const fd::Value* datos = fd::find(salida, "datos");
        // Data that is missing or not an object becomes an empty object, so the row methods always
        // have an object to read from.
        dictDatos = datos && datos->is_object() ? *datos : fd::Value::object();
        tiempo = std::max(0, fd::intValue(fd::find(salida, "contador")));
        arrayPlantilla = listOf(fd::find(dictDatos, "plantilla"));
        arrayVG = listOf(fd::find(dictDatos, "VG"));
    }
    tablaFE->reloadData();
    cargaTextosPantalla();
}

void FichaEquipoViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        txtTituloPantalla->setText(Texts::text(textosComun, "cab_ficha"));
    }
    if (!textosPartido.empty()) {
        animacion.txtOk_wrong->setText(Texts::text(textosPartido, "txt_anim"));
    }
}

// Compares the stored user id with the id in the card's data. The answer decides which sections
// have rows and whether the challenge button is hidden.
bool FichaEquipoViewController::ownCard() const {
    return common::SessionStore::integer("user_vq") == integer(dictDatos, "id");
}

// ---- Table --------------------------------------------------------------------

int FichaEquipoViewController::numberOfRows(ui::TableView&, int section) {
    switch (section) {
    case kTop:
    case kTitPlantilla:
        return 1;
    case kTitEstimulos:
    case kEstimulos:
    case kTitEquipamiento:
        return ownCard() ? 1 : 0;
    case kEquipamiento:
        // The items, then the row that buys more.
        return ownCard() ? static_cast<int>(arrayVG.size()) + 1 : 0;
    case kPlantilla:
        return static_cast<int>(arrayPlantilla.size());
    default:
        return 0;
    }
}

std::optional<float> FichaEquipoViewController::heightForRow(ui::TableView&, ui::IndexPath path) {
    return fileOf(path.section).height;
}

std::shared_ptr<ui::TableViewCell> FichaEquipoViewController::cellForRow(ui::TableView& table,
                                                                         ui::IndexPath path) {
    const RowFile& file = fileOf(path.section);
    auto cell =
        std::dynamic_pointer_cast<TableCellFichaEquipo>(table.dequeueReusableCell(file.reuse));
    const bool firstLoad = !cell;
    // Loading the layout with this controller as owner delivers the new cell through tblCell.
    // Moving it out empties tblCell, so the controller doesn't keep hold of a cell that now
    // belongs to the table.
    if (firstLoad) {
        ui::loadLayout(file.file, *this);
        cell = std::move(tblCell);
    }
    switch (path.section) {
    case kTop:
        fillTop(*cell, firstLoad);
        break;
    case kTitEstimulos:
        cell->lblTitSec->setText(Texts::text(textosFE, "cab_estimulos"));
        break;
    case kTitEquipamiento:
        cell->lblTitSec->setText(Texts::text(textosComun, "equipamiento"));
        break;
    case kTitPlantilla:
        cell->lblTitSec->setText(Texts::text(textosFE, "jug_planti"));
        break;
    case kEstimulos:
        fillStimuli(*cell);
        break;
    case kEquipamiento:
        fillEquipment(*cell, path.row);
        break;
    default:
        fillPlayer(*cell, path.row);
        break;
    }
    return cell;
}

void FichaEquipoViewController::fillTop(TableCellFichaEquipo& cell, bool firstLoad) {
    // The challenge button's visibility is settled once, when the cell is first made; a reused top
    // cell keeps it.
    if (firstLoad && common::SessionStore::hasRecord()) {
        cell.btnJugar->setHidden(ownCard());
    }
    const int rango = integer(dictDatos, "rango");
    // A rank outside 1 to 5 has no picture to load, so the image already in the cell stays.
    if (rango >= 1 && rango <= 5) {
        cell.icoRango->setImage(ui::Image::named("level" + std::to_string(rango) + ".png"));
    }
    cell.lblNombreEq->setText(text(dictDatos, "nombre"));
    cell.btnJugar->setTitle(Texts::text(textosFE, "jugar_part"));
    cell.lblTit1->setText(Texts::text(textosFE, "datos_eq"));
    cell.lblTit2->setText(Texts::text(textosFE, "est_part"));
    cell.lblNivel->setText(Texts::text(textosComun, "nivel") + ": " + text(dictDatos, "nivel"));
    cell.lblPresupuesto->setText(
        common::getformatedNumber(fd::int64Value(fd::find(dictDatos, "presupuesto"))) + "€");

    // Shown again first, because an earlier pass without a wage may have hidden it in this same
    // reused cell.
    cell.lblCuentaAtras->setHidden(false);
    const std::int64_t sueldo = fd::int64Value(fd::find(dictDatos, "sueldo_semanal"));
    if (sueldo >= 1) {
        show({cell.lblSueldoPlant, cell.txtSueldoPlant}, true);
        cell.lblSueldoPlant->setText(common::getformatedNumber(sueldo) + " €/" +
                                     Texts::text(textosComun, "jor"));
        cell.txtSueldoPlant->setText(Texts::text(textosFE, "sueldo_plant"));
    } else {
        // No wage: nothing to count down to.
        show({cell.lblSueldoPlant, cell.txtSueldoPlant, cell.lblCuentaAtras}, false);
        // killTimer sets updateData to 0, which would let the block further down start a new timer
        // at once. Setting it to 1 afterwards prevents that, so the order of these lines matters.
        killTimer();
        updatingTime = false;
        updateData = 1;
    }
    cell.lblAtaquePlant->setText(text(dictDatos, "ataque") + " " + text(dictDatos, "vg_ataque"));
    cell.lblDefensaPlant->setText(text(dictDatos, "defensa") + " " + text(dictDatos, "vg_defensa"));
    cell.txtPresupuesto->setText(Texts::text(textosComun, "presupuesto"));
    cell.txtAtaquePlant->setText(Texts::text(textosComun, "ataque"));
    cell.txtDefensaPlant->setText(Texts::text(textosComun, "defensa"));
    cell.txtPG->setText(Texts::text(textosComun, "PG"));
    cell.txtPE->setText(Texts::text(textosFE, "PE"));
    cell.txtPP->setText(Texts::text(textosFE, "PP"));

    const int ganados = integer(dictDatos, "ret_ganados");
    const int empatados = integer(dictDatos, "ret_empatados");
    const int perdidos = integer(dictDatos, "ret_perdidos");
    const int total = ganados + empatados + perdidos;
    cell.lblPG->setText(fd::format("%d (%d%%)", ganados, percent(ganados, total)));
    cell.lblPE->setText(fd::format("%d (%d%%)", empatados, percent(empatados, total)));
    cell.lblPP->setText(fd::format("%d (%d%%)", perdidos, percent(perdidos, total)));

    // Each tick reloads the table and builds this row again. Setting updateData to 1 keeps those
    // rebuilds from scheduling a second timer, which would make the count run too fast.
    if (updateData == 0) {
        updatingTime = true;
        one_timer = scheduleTimer(1.0, true, [this] { updateTime(); });
        updateData = 1;
    }
    cell.lblCuentaAtras->setText(countdownText(tiempo, Texts::text(textosComun, "dias")));
}

// One match left uses the singular text, two or more put the number between two texts, and zero or
// less says there are no stimuli.
void FichaEquipoViewController::fillStimuli(TableCellFichaEquipo& cell) {
    const int n = integer(dictDatos, "manten_ef");
    std::string lasting;
    if (n == 1) {
        lasting = Texts::text(textosComun, "dura_estimulo");
    } else if (n >= 2) {
        lasting = Texts::text(textosComun, "dura_estimulos") + " " + std::to_string(n) + " " +
                  Texts::text(textosComun, "cab_partidos");
    } else {
        lasting = Texts::text(textosComun, "sin_estimulos");
    }
    cell.lblEstimulos->setHidden(false);
    cell.lblEstimulos->setText(lasting);
    // The cell may have shown an equipment item before, so the item's views are hidden here and
    // the background of a buying row is cleared below.
    show({cell.lblNombreVG, cell.lblAtaque, cell.lblDefensa, cell.icoP1, cell.icoP2, cell.icoP3,
          cell.icoP4, cell.icoAtaque, cell.icoDefensa},
         false);
    cell.icoVG->setImage(ui::Image::named("estimulos_fe.png"));
    cell.setBackgroundView(nullptr);
}

// One flag drives both looks: an item shows its name, values and line icons and hides the message
// label, and the buying row does the reverse. Both directions are set each time because cells are
// reused.
void FichaEquipoViewController::fillEquipment(TableCellFichaEquipo& cell, int row) {
    const auto index = static_cast<std::size_t>(row);
    const bool item = index < arrayVG.size();
    show({cell.lblNombreVG, cell.lblAtaque, cell.lblDefensa, cell.icoP1, cell.icoP2, cell.icoP3,
          cell.icoP4, cell.icoAtaque, cell.icoDefensa},
         item);
    cell.lblEstimulos->setHidden(item);
    if (!item) {
        cell.lblEstimulos->setText(Texts::text(textosFE, "adquirir_new_equipa"));
        cell.icoVG->setImage(ui::Image::named("plus.png"));
        auto ground =
            ui::ImageView::make(cell.bounds(), ui::Image::named("ficha_equipo_celda3_off.png"));
        cell.setBackgroundView(ground);
        return;
    }
    // A reused acquire row would otherwise keep its ground.
    cell.setBackgroundView(nullptr);
    const fd::Value& vg = arrayVG[index];
    cell.lblNombreVG->setText(text(vg, "nombre"));
    cell.lblAtaque->setText("+" + text(vg, "ataque"));
    cell.lblDefensa->setText("+" + text(vg, "defensa"));
    lightLines({cell.icoP1.get(), cell.icoP2.get(), cell.icoP3.get(), cell.icoP4.get()},
               integer(vg, "posicion"));
    auto* app = common::AppContext::current();
    cell.icoVG->setImage(app ? app->getImageNaty(text(vg, "imagen"), "jpg") : nullptr);
}

void FichaEquipoViewController::fillPlayer(TableCellFichaEquipo& cell, int row) {
    const auto index = static_cast<std::size_t>(row);
    // Leaves the cell untouched if the row lies beyond the squad list, rather than reading past
    // its end.
    if (index >= arrayPlantilla.size()) {
        return;
    }
    const common::PlayerRecord p(arrayPlantilla[index]);
    cell.lblNombreJug->setText(p.text("nombre"));
    cell.lblEquipoReal->setText(p.text("equipo_real"));
    cell.lblSueldo->setText(common::getformatedNumber(fd::int64Value(p.value("sueldo"))) + " €/" +
                            Texts::text(textosComun, "jor"));
    // A position outside 1 to 4 keeps the icon chosen last.
    if (const common::Position* pos = common::positionFor(p.posicion())) {
        imgPosicion = std::string(pos->colourImageInverse);
    }
    cell.icoPosicion->setImage(imgPosicion.empty() ? nullptr : ui::Image::named(imgPosicion));
    cell.icoRetrato->setImage(
        ui::Image::named(common::portraitImageName(p.idJugador(), p.idEquipoReal())));
    // The edition comes from the team, the shirt from the player: edition 2 with position 1 gives
    // "kal_portero.png", and other positions give "kal_oficial.png".
    if (const char* prefix = clubShirtPrefix(integer(dictDatos, "juego"))) {
        cell.icoCamiseta->setImage(ui::Image::named(
            std::string(prefix) + (p.posicion() == 1 ? "portero" : "oficial") + ".png"));
    }
}

// Both requests go to the same script and differ by tag, which requestFinished later uses to pick
// the shop's tab. Item rows and the other sections only lose their highlight, a tenth of a second
// after the tap.
void FichaEquipoViewController::didSelectRow(ui::TableView&, ui::IndexPath path) {
    performAfter("deselect", 0.1, [this] { deselect(); });
    if (path.section == kEstimulos) {
        dictDir.reset();
        post("junta_directiva_estimulos", "junta_directiva_iphone.php");
    } else if (path.section == kEquipamiento &&
               static_cast<std::size_t>(path.row) == arrayVG.size()) {
        dictDir.reset();
        post("junta_equipamiento", "junta_directiva_iphone.php");
    }
}

void FichaEquipoViewController::deselect() {
    // This runs after a delay, when the selection may already be gone, so it is looked up anew.
    if (auto selected = tablaFE->indexPathForSelectedRow()) {
        tablaFE->deselectRow(*selected, true);
    }
}

// ---- The countdown ------------------------------------------------------------

void FichaEquipoViewController::updateTime() {
    const int c = fd::intValue(fd::lookup(dictAux, "salida", "contador")) - 1;
    const fd::Value* salida = fd::lookup(dict, "salida");
    fd::Value copy = salida && salida->is_object() ? *salida : fd::Value::object();
    copy["contador"] = std::to_string(c);
    dictAux["salida"] = copy;
    if (c >= 0) {
        updatingTime = true;
        cargarDatos();
    } else {
        killTimer();
    }
}

// Besides stopping the timer, this sets updateData to 0, so the next top row built starts a new
// one. A caller that wants no countdown must set updateData to 1 afterwards, as fillTop does.
void FichaEquipoViewController::killTimer() {
    updateData = 0;
    if (one_timer.isValid()) {
        one_timer.invalidate();
    }
    one_timer = {};
}

void FichaEquipoViewController::btnKiller(ui::Control&) {
    killTimer();
}

// ---- Challenge ----------------------------------------------------------------

void FichaEquipoViewController::Jugar(ui::Control&) {
    // Without a stored record there is no own user id to send as the challenger.
    if (!common::SessionStore::hasRecord()) {
        return;
    }
    LanzarReto(common::SessionStore::integer("user_vq"), integer(dictDatos, "id"),
               integer(dictDatos, "juego"));
}

// The animation goes up before the request is sent and stays until closeAnimacion, which runs on
// success, refusal and failure alike. The old result is dropped first so that it can't be taken
// for the new one.
void FichaEquipoViewController::LanzarReto(int idUsuario1, int idUsuario2, int juegoRival) {
    animacionPartidos();
    dictReto.reset();
    post("lanzar_reto", kChallengeScript, challengeFields(idUsuario1, idUsuario2, juegoRival),
         "POST LR: ");
}

void FichaEquipoViewController::animacionPartidos() {
    animacion.animacionPartidos(*view());
}

void FichaEquipoViewController::closeAnimacion() {
    animacion.remove();
}

// Takes the animation down before pushing, so it isn't still on the card when the player comes
// back. The result screen is given dictReto, which requestFinished has to fill beforehand.
void FichaEquipoViewController::LanzarRetoAction() {
    closeAnimacion();
    auto reto = LanzarRetoViewController::make();
    reto->setDictSalida(dictReto);
    reto->setCallMensajes(0);
    reto->setError_ret(0);
    reto->setCallFromView("ficha_equipo");
    if (auto nav = navigationController()) {
        nav->push(reto, true);
    }
}

// ---- Board shop ---------------------------------------------------------------

void FichaEquipoViewController::openBoardShop(bool equipment) {
    auto directiva = club::DirectivaViewController::make();
    directiva->setDict(dictDir);
    if (equipment) {
        directiva->setEquipamiento(1);
    } else {
        directiva->setEstimulos(3);
    }
    directiva->setIndScroll(-1);
    directiva->setOpener(common::BoardShopOpener::of(*this));
    if (auto nav = navigationController()) {
        nav->push(directiva, true);
    }
    killTimer();
}

// ---- Replies ------------------------------------------------------------------

void FichaEquipoViewController::requestFinished(const std::string& tag,
                                                const common::Reply& reply) {
    if (tag == "lanzar_reto") {
        dictReto = reply;
        if (!reply) {
            // No match to show: the card stays as it was.
            closeAnimacion();
            common::showReadFailureAlert(this);
        } else if (common::envelope::salidaError(reply) != 0) {
            common::showFailureAlert(common::envelope::salidaErrorTxt(reply),
                                     Texts::text(textosComun, "btn_aceptar"), this);
            closeAnimacion();
            if (auto* app = common::AppContext::current()) {
                app->datosCabecera();
            }
        } else {
            LanzarRetoAction();
        }
    }
    cargarDatos();
    if (tag == "junta_equipamiento" || tag == "junta_directiva_estimulos") {
        // Must be stored before openBoardShop, which passes dictDir on to the shop.
        dictDir = reply;
        openBoardShop(tag == "junta_equipamiento");
    }
}

// Only the challenge puts up an animation, so it is the only tag with something to take down here.
void FichaEquipoViewController::requestFailed(const std::string& tag, const common::Error&) {
    if (tag == "lanzar_reto") {
        closeAnimacion();
    }
}

} // namespace zarvo::matches
