/*
 * Runs the board shop: three tabs of offers, purchases paid with crests or money, and the return
 * to the screen that opened it. Listings and purchases go out under one tag, "adquirir"; the reply
 * lands in dictInst, cargarDatos unpacks it into mutDictDir and the held lists, and the table
 * draws from arrayDir. indScroll, indScrollVolver, estimulos and equipamiento steer the opening
 * tab, the row scrolled to and the way back. Drawing a timed row starts a one-second timer that
 * rewrites arrayDir and calls cargarDatos again, with updatingTime telling such a tick from a
 * fresh reply.
 */
#include "club/DirectivaViewController.h"

#include "common/AppContext.h"
#include "common/CellOf.h"
#include "common/FailureAlert.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Log.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace zarvo::club {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::BoardHandBack;
using common::SessionStore;
using common::Texts;
using fd::Value;

namespace {

constexpr const char* kScriptDirectiva = "junta_directiva_iphone.php";
constexpr const char* kScriptEquipamiento = "junta_equipamiento_iphone.php";
constexpr const char* kScriptEstimulos = "junta_estimulos_iphone.php";

int number(const Value* row, const char* key) {
    return fd::intValue(fd::find(row, key));
}

// "fecha_limited" seconds as the row shows them; days only from one day on.
std::string tiempoEdicion(int s) {
    // For example 3725 gives "01h 02m 05s", and 90061 gives "01d 01h 01m 01s". The caller passes 1
    // or more, so no part is negative.
    const int d = s / 86400, h = (s % 86400) / 3600, m = (s % 3600) / 60, x = s % 60;
    char out[48];
    if (s < 86400) {
        std::snprintf(out, sizeof out, "%02dh %02dm %02ds", h, m, x);
    } else {
        std::snprintf(out, sizeof out, "%02dd %02dh %02dm %02ds", d, h, m, x);
    }
    return out;
}

// The script the return fetches for each kind it hands back; its tag is the
// script's name without "_iphone.php".
struct Vuelta {
    BoardHandBack kind;
    const char* tag;
    const char* script;
};
// volver posts with a row's tag and requestFinished looks the same row up to recognise the answer.
// A kind without a row is handed back at once, with no data.
constexpr Vuelta kVueltas[] = {
    {BoardHandBack::Trabajos, "trabajos", "trabajos_iphone.php"},
    {BoardHandBack::Partidos, "partidos", "partidos_iphone.php"},
    {BoardHandBack::Socios, "socios", "socios_iphone.php"},
    {BoardHandBack::Plantilla, "plantilla", "plantilla_iphone.php"},
    {BoardHandBack::Mercado, "mercado", "mercado_iphone.php"},
    {BoardHandBack::Ranking, "ranking", "ranking_iphone.php"},
    {BoardHandBack::Instalaciones, "instalaciones", "instalaciones_iphone.php"},
    {BoardHandBack::FichaEquipo, "ficha_equipo", "ficha_equipo_iphone.php"},
};

const Vuelta* vueltaOf(BoardHandBack kind) {
    for (const auto& v : kVueltas) {
        if (v.kind == kind) {
            return &v;
        }
    }
    return nullptr; // the challenge result's flags: nothing fetched
}

} // namespace

std::shared_ptr<DirectivaViewController> DirectivaViewController::make() {
    return std::shared_ptr<DirectivaViewController>(new DirectivaViewController());
}

// 246 is also the height buildDirectivaLayout gives tablaDirectiva.
DirectivaViewController::DirectivaViewController()
    : Screen("Directiva"), BannerHost(*this, {44, 246}) {}

// Takes a tab index or a board row's tipo_limited, since buttonMethod uses both with the same
// numbering. Other values fall back to the board script.
const char* DirectivaViewController::scriptOfTab(int t) {
    switch (t) {
    case kTabEquipamiento:
        return kScriptEquipamiento;
    case kTabEstimulos:
        return kScriptEstimulos;
    default:
        return kScriptDirectiva;
    }
}

// A missing control or an index outside the known tabs reads as the board tab, so callers get one
// of three values.
int DirectivaViewController::tab() const {
    const int t = scTienda ? scTienda->selectedSegmentIndex() : kTabDirectiva;
    return t == kTabEquipamiento || t == kTabEstimulos ? t : kTabDirectiva;
}

// ---- Loading and appearing --------------------------------------------------------

void DirectivaViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaDirectiva, *this, 176);
    tablaDirectiva->setBackgroundColor(ui::Color::whiteColor());
    textosDirectiva = Texts::section("directiva");
    textosComun = Texts::section("comun");
    textosPubli = Texts::section("publicaciones");
    const Value escudos = Texts::section("escudos");
    txtTienes->setText(Texts::text(escudos, "tienes"));
    btnComprarEscudos->setTitle(Texts::text(escudos, "consigue_mas"));
    // Without a session record the label keeps its layout text until UpdateEscudos writes it.
    if (SessionStore::hasRecord()) {
        lblEscudos->setText(std::to_string(SessionStore::integer("escudos")));
    }
    // Gives the cargarDatos call in viewWillAppear something to read before any request of this
    // screen has answered.
    dictInst = dict;

    // The header is left as the opener had it (the squad-building screen keeps
    // its compact one). Back is the way back the appearance chose.
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "directiva",
             .consejos = "directiva",
             .onBack = [this] {
                 // Read at the moment of the tap, so a later appearance that changes atrasVuelve_
                 // needs no new wiring. The plain branch stops the timer itself because it does
                 // not pass through volverAction, which does so for the other.
                 if (atrasVuelve_) {
                     volver();
                 } else {
                     killAnimationTimers();
                     common::AppContext::current()->goBack();
                 }
             }});
    bannerTable = tablaDirectiva;
}

void DirectivaViewController::viewWillAppear(bool) {
    // Both resets come before cargarDatos: with updatingTime still set it would skip dictInst and
    // stop after the redraw, and with updateData still 1 no drawn row could start a new countdown.
    killAnimationTimers();
    updatingTime = false;
    cargarDatos();
    // Chosen before the opening tab rewrites the flags it reads.
    setUpBackButton();
    // Taken after setUpBackButton, which may just have turned indScroll into -1; that value also
    // switches off the animation below.
    const int fila = rowOfOffer(indScroll);
    tablaDirectiva->reloadData();
    cargaTextosPantalla();
    // An empty table has no row 0 to scroll to.
    if (numberOfRows(*tablaDirectiva, 0) > 0) {
        tablaDirectiva->scrollToRow({0, fila}, ui::TableViewScrollPosition::Top, indScroll != -1);
    }
    // A mark left by an earlier purchase would make cambiarTipo swallow the tab action of the
    // opening selection.
    tipo_limited = -1;
    selectOpeningTab();
    attachBannerIfAllowed();
}

void DirectivaViewController::cargaTextosPantalla() {
    // An empty section leaves its labels as they are instead of blanking them.
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        btnCancelX->setTitle(Texts::text(textosComun, "btn_cancelar"));
        btnMasX->setTitle(Texts::text(textosComun, "btn_aceptar"));
        txtSinX2->setText(Texts::text(textosComun, "consigue_mas"));
    }
    if (!textosDirectiva.empty()) {
        txtTituloPantalla->setText(Texts::text(textosDirectiva, "tit_pantalla"));
        scTienda->setTitle(Texts::text(textosDirectiva, "junta_dire"), kTabDirectiva);
        scTienda->setTitle(Texts::text(textosDirectiva, "junta_equip"), kTabEquipamiento);
        scTienda->setTitle(Texts::text(textosDirectiva, "junta_estim"), kTabEstimulos);
    }
}

void DirectivaViewController::setUpBackButton() {
    // Sets what the back button does for this appearance. With indScroll 0 and none of these
    // flags, indScroll becomes -1 and back is a plain step; with indScroll 1 or more, or one of
    // the flags, back goes through volver.
    if (estimulos == 1 || estimulos == 3 || equipamiento == 1) {
        atrasVuelve_ = true;
    } else if (indScroll < 1) {
        // Nothing to refresh: one screen back, also after a later purchase.
        indScroll = -1;
        atrasVuelve_ = false;
    } else {
        atrasVuelve_ = true;
    }
}

void DirectivaViewController::selectOpeningTab() {
    // The rewritten flags feed the default case of volver: 3 leaves equipamiento at 1, which leads
    // to FichaEquipo, while 1 becomes 2, which leads to Partidos. Testing 3 first, in an else-if
    // chain, keeps the 1 it leaves from turning into 2 in the same pass.
    if (estimulos == 3) {
        scTienda->setSelectedSegmentIndex(kTabEstimulos);
        equipamiento = 1;
        estimulos = 1;
    } else if (estimulos == 1) {
        scTienda->setSelectedSegmentIndex(kTabEstimulos);
        estimulos = 2;
    } else if (equipamiento == 1) {
        scTienda->setSelectedSegmentIndex(kTabEquipamiento);
    }
}

// ---- Reading a reply --------------------------------------------------------------

void DirectivaViewController::cargarDatos() {
    fd::logf("DICT TIENDA: %s", dictInst ? fd::describe(&*dictInst).c_str() : "(null)");
    // With no reply held, for instance while a request is out or after an unreadable one, the
    // lists stay as they are and the table is just redrawn.
    if (dictInst) {
        // On a tick updateTime has already put the counted-down rows in mutDictDir; copying
        // dictInst again would bring back the old seconds.
        if (!updatingTime) {
            const Value* salida = fd::find(*dictInst, "salida");
            mutDictDir = fd::isDictionary(salida) ? *salida : Value::object();
        }
        const int error = number(&mutDictDir, "error");
        if (error == 1) {
            common::showFailureAlert(fd::textValue(fd::find(mutDictDir, "error_txt")),
                                     requestAcceptTitle(), this);
        } else if (error == 2) {
            // Both answers to error 2 end in cambiarTipo, which asks for the listing again: on the
            // equipment tab when cerrarPubli closes the panel, elsewhere after one second.
            if (tab() == kTabEquipamiento) {
                openPubli();
            } else {
                performAfter("cambiarTipo", 1.0, [this] { cambiarTipo(); });
                common::showFailureAlert(
                    fd::textValue(fd::lookup(mutDictDir, "error_txt", "texto")),
                    requestAcceptTitle(), this);
            }
        }
        // A list the reply leaves out, sends as null or sends unchanged keeps the one held.
        const std::pair<const char*, Value*> lists[] = {{"datos_directiva", &arrayDir},
                                                        {"array_repesca", &arrayRepescas},
                                                        {"array_paises", &arrayPaises},
                                                        {"array_inst", &arrayInst}};
        for (const auto& [key, held] : lists) {
            const Value* list = fd::find(mutDictDir, key);
            if (fd::isList(list) && *list != *held) {
                *held = *list;
            }
        }
    }
    tablaDirectiva->reloadData();
    // A tick ends with the redraw. Going on would refresh the header every second and, with
    // indScroll at -1, pull the table back to the top under the player's finger.
    if (updatingTime) {
        return;
    }
    // The limited rows' pictures go into the image cache before the rows are drawn.
    auto* app = common::AppContext::current();
    for (const auto& row : arrayDir) {
        if (number(&row, "limited") != 0) {
            app->getImageNaty(fd::textValue(fd::find(row, "imagen")), "jpg");
        }
    }
    app->datosCabecera();
    if (indScroll == -1 && !arrayDir.empty()) {
        tablaDirectiva->scrollToRow({0, 0}, ui::TableViewScrollPosition::Top, false);
    }
    performAfter("UpdateEscudos", 1.5, [this] { UpdateEscudos(); });
}

void DirectivaViewController::UpdateEscudos() {
    // Read from the session record, not from the reply, so it shows what the record holds once the
    // delay is over.
    lblEscudos->setText(std::to_string(SessionStore::integer("escudos")));
}

int DirectivaViewController::rowOfOffer(int id) const {
    // The club:: prefix is needed: inside the class the bare name finds this member and hides the
    // free function.
    return club::rowOfOffer(arrayDir, id);
}

void DirectivaViewController::scrollToOffer(int id, bool animated) {
    if (!arrayDir.empty()) {
        tablaDirectiva->scrollToRow({0, rowOfOffer(id)}, ui::TableViewScrollPosition::Top,
                                    animated);
    }
}

void DirectivaViewController::gotoScroll() {
    scrollToOffer(kOfertaPresupuesto, true);
}

void DirectivaViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    if (tag == "adquirir") {
        // The tag is the same for listings and purchases, so this flag alone tells which one came
        // back. It is cleared at once so that it cannot colour the next reply.
        const bool compra = compraEnCurso_;
        compraEnCurso_ = false;
        dictInst = reply;
        // A running countdown leaves updatingTime set. Clearing it makes cargarDatos read the new
        // reply, and stopping the timer lets the new rows start their own.
        updatingTime = false;
        killAnimationTimers();
        // A purchase nobody can read is no purchase made; a list keeps the one shown.
        if (!reply && compra) {
            common::showReadFailureAlert(this);
        }
        cargarDatos();
        return;
    }
    // An empty vuelta_ means no way back is waiting, so a late reply must not close the screen.
    if (!vuelta_) {
        return;
    }
    const Vuelta* v = vueltaOf(*vuelta_);
    if (!v || tag != v->tag) {
        return;
    }
    // Copied before the reset empties vuelta_. With vuelta_ empty, another tap on back starts the
    // fetch afresh.
    const BoardHandBack kind = *vuelta_;
    vuelta_.reset();
    if (!reply) {
        // Handing it on would empty the opener's data: stay, back tries again.
        common::showReadFailureAlert(this);
        return;
    }
    // home is false because volver sets it only when there is no kind, and then nothing is
    // fetched.
    volverAction(kind, false, reply);
}

// ---- Rows -------------------------------------------------------------------------

int DirectivaViewController::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(arrayDir.size());
}

std::shared_ptr<ui::TableViewCell> DirectivaViewController::cellForRow(ui::TableView& table,
                                                                       ui::IndexPath path) {
    auto cell = common::reusableCell<TableCellDirectiva>(table, "tblCellDirectiva",
                                                         "TableCellDirectiva", *this);
    const Value* row = fd::find(arrayDir, path.row);
    const int last = static_cast<int>(arrayDir.size()) - 1;
    // Cells are reused, so all four edition labels are blanked first; a limited row then fills at
    // most one pair of them.
    for (const auto& l :
         {cell->lblUnidadesEd, cell->txtUnidadesEd, cell->lblTiempoEd, cell->txtTiempoEd}) {
        l->setText("");
    }
    // The last row may be a teaser of the level that unlocks more offers.
    const int nivel = number(fd::find(arrayDir, last), "nivel");
    if (nivel >= 1 && path.row == last) {
        cell->fondo->setImage(ui::Image::named("celda_tienda_locked.png"));
        cell->lblLocked->setText(Texts::text(textosDirectiva, "sigui_desblo") + " " +
                                 std::to_string(nivel));
        cell->txtTitulo->setText("");
        cell->lblDescripcion->setText("");
        cell->txtComprar->setText("");
        for (const auto& v : std::initializer_list<ui::ViewPtr>{
                 cell->btnEscudos, cell->btnCoste, cell->btnRepesca, cell->imgNuevo, cell->imgJD}) {
            v->setHidden(true);
        }
        cell->showBonus(false);
        return cell;
    }

    const bool limited = number(row, "limited") != 0;
    // Undoes what the locked branch hides, as this cell may have served as the teaser before.
    // btnRepesca is settled at the end of the method.
    for (const auto& v : std::initializer_list<ui::ViewPtr>{cell->btnEscudos, cell->btnCoste,
                                                            cell->imgNuevo, cell->imgJD}) {
        v->setHidden(false);
    }
    cell->lblLocked->setText("");
    cell->fondo->setImage(ui::Image::named(limited ? "celda_tienda_le.png" : "celda_tienda.png"));
    cell->showOffer(row, textosDirectiva, textosComun);

    if (limited) {
        const int unidades = number(row, "unidades");
        const int fecha = number(row, "fecha_limited");
        // Units win over time: a row with 3 units and 500 seconds shows the units and starts no
        // countdown. With both at 0 the labels stay blank.
        if (unidades >= 1) {
            cell->lblUnidadesEd->setText(std::to_string(unidades));
            cell->txtUnidadesEd->setText(Texts::text(textosComun, "unidades_restantes"));
        } else if (fecha >= 1) {
            // Called on each draw of a timed row; startCountdown ignores the call while the timer
            // runs.
            startCountdown();
            cell->lblTiempoEd->setText(tiempoEdicion(fecha));
            cell->txtTiempoEd->setText(Texts::text(textosComun, "tiempo_edicion"));
        }
    }

    // Ordinary board offers use png pictures. Limited ones use jpg, the same type cargarDatos asks
    // for when it fills the cache, so the two must stay in step.
    const bool tablero = tab() == kTabDirectiva && !limited;
    auto picture = common::AppContext::current()->getImageNaty(
        fd::textValue(fd::find(row, "imagen")), tablero ? "png" : "jpg");
    cell->imgJD->setImage(picture ? picture : ui::Image::named("oferta_generica.png"));

    // The id is compared with the board offers only under tablero; on the other tabs the same
    // field is an article number, sent as "vg" and not as "zona".
    const int id = number(row, "id");
    const bool conPicker =
        tablero && (id == kOfertaRepesca || id == kOfertaPais || id == kOfertaInstalaciones);
    cell->btnRepesca->setHidden(!conPicker);
    if (conPicker) {
        titlePickerButton(*cell->btnRepesca, id);
    }

    return cell;
}

void DirectivaViewController::didSelectRow(ui::TableView&, ui::IndexPath) {
    // The selection is looked up when the delay ends, not remembered from the tap, because the
    // table may have been reloaded meanwhile.
    performAfter("deselect", 1.0, [this] {
        if (auto sel = tablaDirectiva->indexPathForSelectedRow()) {
            tablaDirectiva->deselectRow(*sel, true);
        }
    });
}

// Goes from the control to its cell, to the cell's path, to the row; null if any step fails. The
// pointer leads into arrayDir, so use it before anything replaces that list, as cargarDatos can.
const Value* DirectivaViewController::rowFor(const ui::Control& sender) const {
    auto cell = common::cellOf(sender);
    const auto path = cell ? tablaDirectiva->indexPathForCell(cell.get()) : std::nullopt;
    return path ? fd::find(arrayDir, path->row) : nullptr;
}

// ---- Purchase ---------------------------------------------------------------------

void DirectivaViewController::buttonMethod(ui::Control& sender) {
    const Value* row = rowFor(sender);
    if (!row) {
        return;
    }
    // Balances come from the session record, so a shortfall opens the panel without a request.
    const int misEscudos = SessionStore::integer("escudos");
    const int miDinero = SessionStore::integer("presupuesto_actual_usuario");
    const int escudos = number(row, "escudos");
    const int coste = number(row, "coste");
    const int id = number(row, "id");
    const int t = tab();

    // The board tab checks crests only; the others money first, then crests.
    if (t == kTabDirectiva) {
        if (escudos > misEscudos) {
            openSinX(true);
            return;
        }
    } else if (coste >= 1) {
        // With coste 500, escudos 3 and 400 in money, the money panel opens and the crests are not
        // looked at. A row with both prices at 0 is not sent at all.
        if (coste > miDinero) {
            openSinX(false);
            return;
        }
    } else if (escudos >= 1) {
        if (escudos > misEscudos) {
            openSinX(true);
            return;
        }
    } else {
        return;
    }

    fd::FormBody body;
    body.add("envio", 1);
    // Any positive coste means paying with money, the same priority as in the checks above.
    auto formE = [&] { body.add("vg", id).add("modo_compra", coste > 0 ? "dinero" : "escudos"); };
    const char* script = scriptOfTab(t);
    if (t == kTabDirectiva) {
        const int tipo = number(row, "tipo_limited");
        // The row's own type picks the script, not the tab it is shown on: 0 is a board offer sent
        // as "zona", while an equipment or stimulus article shown on the board goes to its own
        // script with the fields formE adds.
        if (tipo == 0) {
            body.add("zona", id);
            switch (id) {
            // These need no field beyond "zona". They are listed to keep them out of the default
            // case, which rewrites indScroll.
            case kOfertaEnergia:
            case kOfertaPresupuesto:
            case kOfertaSocios:
            case 11:
            case kOfertaFichaAdicional:
                break;
            case kOfertaRepesca:
                body.add("par", id_rep_jug);
                break;
            case kOfertaInstalaciones:
                // Sends a row position in arrayInst, whereas the case above sends an id.
                body.add("par", filaInst());
                break;
            case kOfertaPais:
                body.add("pais", idPais);
                break;
            default:
                // An offer outside the known ones: leaving afterwards goes home.
                indScroll = 0;
                break;
            }
        } else if (tipo == kTabEquipamiento || tipo == kTabEstimulos) {
            script = scriptOfTab(tipo);
            formE();
        } else {
            return; // no script sells it
        }
        // Its tab is shown; the tab action this selection runs is swallowed.
        tipo_limited = tipo;
        scTienda->setSelectedSegmentIndex(tipo);
    } else {
        formE();
    }
    comprar(script, body);
}

void DirectivaViewController::comprar(const std::string& script, const fd::FormBody& body) {
    // Drops the previous reply so that its error is not acted on again while the purchase is out.
    dictInst.reset();
    post("adquirir", script, body);
    // Taken from the request state after the post, so if nothing is in flight no purchase is left
    // marked as pending.
    compraEnCurso_ = requestInFlight();
}

int DirectivaViewController::filaInst() const {
    // Until the picker sets idInst, id_rep_jug stands in as the row: with idInst at -1 and
    // id_rep_jug at 2 the result is 2.
    return idInst >= 0 ? idInst : id_rep_jug;
}

// ---- Not enough crests or money ---------------------------------------------------

void DirectivaViewController::openSinX(bool crests) {
    imgSinX->setImage(ui::Image::named(crests ? "alert_escudo.png" : "alert_presupuesto.png"));
    txtSinX1->setText(crests ? Texts::text(textosComun, "no_suficientes") + " " +
                                   Texts::text(textosComun, "escudos")
                             : Texts::text(textosComun, "no_suficiente") + " " +
                                   Texts::text(textosComun, "presupuesto"));
    // Exactly one of the two actions.
    btnMasX->removeTarget(this, "masEscudos", ui::ControlEvent::TouchUpInside);
    btnMasX->removeTarget(this, "MasX", ui::ControlEvent::TouchUpInside);
    if (crests) {
        btnMasX->addTarget(this, "masEscudos", ui::ControlEvent::TouchUpInside, lifetime(),
                           [this](ui::Control&) { masEscudos(); });
    } else {
        btnMasX->addTarget(this, "MasX", ui::ControlEvent::TouchUpInside, lifetime(),
                           [this](ui::Control&) { MasX(); });
    }
    view()->addSubview(SinXView);
}

void DirectivaViewController::cerrarSinX() {
    // The member still holds the panel, so openSinX can add the same one again.
    SinXView->removeFromSuperview();
}

void DirectivaViewController::masEscudos() {
    // Also reached from btnComprarEscudos, when the panel may not be on screen.
    cerrarSinX();
    // Crests are sold only by the new version of the game.
    if (auto tops = ui::loadLayout("DescatalogedView", *this); !tops.empty()) {
        descatalogedView = tops.back();
        view()->addSubview(descatalogedView);
    }
}

void DirectivaViewController::MasX() {
    cerrarSinX();
    scTienda->setSelectedSegmentIndex(kTabDirectiva);
    // With indScroll no longer -1, a reply arriving after the tab change does not scroll to the
    // top. It also makes volver a plain step back, unless estimulos or equipamiento says
    // otherwise.
    indScroll = kOfertaPresupuesto;
    performAfter("gotoScroll", 0.5, [this] { gotoScroll(); });
}

// ---- Pickers ----------------------------------------------------------------------

const Value& DirectivaViewController::pickerList() const {
    switch (pickerOferta) {
    case kOfertaRepesca:
        return arrayRepescas;
    case kOfertaPais:
        return arrayPaises;
    default:
        return arrayInst;
    }
}

void DirectivaViewController::createPicker(ui::Control& sender) {
    const Value* row = rowFor(sender);
    if (!row) {
        return;
    }
    // Set before the sheet is made, because the picker's row count and titles come from
    // pickerList, which depends on it.
    pickerOferta = number(row, "id");
    pickerButton_ = std::dynamic_pointer_cast<ui::Button>(sender.shared_from_this());
    picker = common::makePickerSheet("How many?", this, this, this, this, lifetime(),
                                     [this] { closePicker(); });
    int start = 0;
    if (pickerOferta == kOfertaInstalaciones) {
        // The stored position may lie outside the current list; the sheet then opens on row 0.
        if (fd::find(arrayInst, filaInst())) {
            start = filaInst();
        }
    } else if (pickerOferta == kOfertaPais) {
        // Opening the country sheet forgets the earlier choice, so it starts on row 0.
        idPais = -1;
    } else if (pickerOferta == kOfertaRepesca) {
        // Here the stored value is an id, so its row has to be searched for; if an id appears
        // twice, the last one wins.
        for (std::size_t i = 0; i < arrayRepescas.size(); ++i) {
            if (number(fd::find(arrayRepescas, i), "id") == id_rep_jug) {
                start = static_cast<int>(i);
            }
        }
    }
    fd::logf("InstArray: %s", fd::describe(&arrayInst).c_str());
    if (!pickerList().empty()) {
        picker.picker->selectRow(start, 0);
    }
    common::showPickerSheet(picker, view().get());
}

int DirectivaViewController::numberOfRows(ui::PickerView&, int) {
    return static_cast<int>(pickerList().size());
}

std::optional<std::string> DirectivaViewController::titleForRow(ui::PickerView&, int row, int) {
    const Value* e = fd::find(pickerList(), row);
    // Repesca entries are objects with a "nombre"; countries and installations are plain texts.
    return fd::textValue(pickerOferta == kOfertaRepesca ? fd::find(e, "nombre") : e);
}

void DirectivaViewController::didSelectRow(ui::PickerView&, int row, int) {
    const Value* e = fd::find(pickerList(), row);
    if (!e) {
        return;
    }
    std::string title;
    // Repesca stores the entry's id, the other two the row's position. buttonMethod sends them in
    // that form and titlePickerButton looks them up the same way.
    if (pickerOferta == kOfertaRepesca) {
        id_rep_jug = number(e, "id");
        title = fd::textValue(fd::find(e, "nombre"));
    } else {
        (pickerOferta == kOfertaPais ? idPais : idInst) = row;
        title = fd::textValue(e);
    }
    // The button may have gone with its cell while the sheet was open. The choice is stored by
    // then, and the next draw of the row takes its title from it.
    if (auto button = pickerButton_.lock()) {
        button->setTitle(title);
    }
}

void DirectivaViewController::closePicker() {
    if (picker.sheet) {
        picker.sheet->dismissWithClickedButtonIndex(0, true);
    }
}

void DirectivaViewController::titlePickerButton(ui::Button& button, int oferta) const {
    // Stays as the title when the stored choice matches nothing in the list, as with idPais at -1.
    std::string title = Texts::text(textosDirectiva, "selec");
    if (oferta == kOfertaInstalaciones) {
        if (const Value* e = fd::find(arrayInst, filaInst())) {
            title = fd::textValue(e);
        }
    } else if (oferta == kOfertaPais) {
        if (const Value* e = fd::find(arrayPaises, idPais)) {
            title = fd::textValue(e);
        }
    } else {
        for (const auto& e : arrayRepescas) {
            if (number(&e, "id") == id_rep_jug) {
                title = fd::textValue(fd::find(e, "nombre"));
            }
        }
    }
    button.setTitle(title);
}

// ---- Tabs, the wall post, the countdown -------------------------------------------

void DirectivaViewController::cambiarTipo() {
    // The mark is good for one call: the selection made by a purchase uses it up, and the next tab
    // change fetches again.
    if (tipo_limited != -1) {
        tipo_limited = -1;
        return;
    }
    dictInst.reset();
    // This request is a listing, so an unreadable reply must not be reported as a failed purchase.
    compraEnCurso_ = false;
    post("adquirir", scriptOfTab(tab()));
}

void DirectivaViewController::cambiarTipoFromCountdown() {
    // If two rows run out on one tick, updateTime calls this twice; the second call finds the
    // first one's request out and does nothing. A purchase under way is left alone in the same
    // way.
    if (!requestInFlight()) {
        cambiarTipo();
    }
}

void DirectivaViewController::openPubli() {
    auto* app = common::AppContext::current();
    // Reads the reply cargarDatos has just put in mutDictDir, so it has to run after that copy.
    publi.txtPubli1->setText(fd::textValue(fd::find(mutDictDir, "titulo_fb")));
    publi.txtPubli2->setText(fd::textValue(fd::find(mutDictDir, "msg_fb")) + " - \"" +
                             fd::textValue(fd::find(mutDictDir, "concepto_fb")) + "\"");
    publi.titleButtons(textosComun);
    // Posting is switched off: only the accept button is offered.
    publi.btnPublicar->setHidden(true);
    publi.btnSkip->setHidden(true);
    publi.btnSkip2->setHidden(false);
    publi.imgPubli2->setImage(
        app->getImageNaty(fd::textValue(fd::find(mutDictDir, "imagen_fb")), "jpg"));
    view()->addSubview(publi.FB_PubliView);
}

void DirectivaViewController::cerrarPubli() {
    publi.cerrarPubli();
    cambiarTipo();
}

void DirectivaViewController::feedPublish() {
    // Passes the post to AppContext and sends nothing itself. The caption is the same text
    // cargarDatos shows in its alert for error 2.
    const std::string titulo = Texts::text(textosPubli, "tit_comprar_equipamiento");
    const std::string caption = fd::textValue(fd::lookup(mutDictDir, "error_txt", "texto"));
    const std::string imagen = fd::textValue(fd::find(mutDictDir, "imagen_fb"));
    common::AppContext::current()->setWallPost(titulo, caption, imagen);
    fd::logf("%s - %s - %s", titulo.c_str(), caption.c_str(), imagen.c_str());
}

void DirectivaViewController::startCountdown() {
    // updateData is 1 while a timer runs, which keeps several timed rows from starting one each
    // and counting several seconds at a time.
    if (updateData != 0) {
        return;
    }
    updatingTime = true;
    one_timer = scheduleTimer(1.0, true, [this] { updateTime(); });
    updateData = 1;
}

void DirectivaViewController::killAnimationTimers() {
    // Going back to 0 lets the next timed row start a timer. updatingTime is not touched here, so
    // a caller about to read a fresh reply must clear it too.
    updateData = 0;
    one_timer.invalidate();
}

void DirectivaViewController::updateTime() {
    // Every row counts down, also those without a countdown (they never reach 0 again).
    int ceros = 0;
    bool otras = false;
    for (auto& row : arrayDir) {
        if (!row.is_object()) {
            continue;
        }
        // Worked out in 64 bits and held at the int minimum, so that the subtraction cannot
        // overflow and number can read the result back.
        const std::int64_t nuevo = std::max<std::int64_t>(
            std::int64_t{number(&row, "fecha_limited")} - 1, std::numeric_limits<int>::min());
        row["fecha_limited"] = std::to_string(nuevo);
        // A row at 1 reaches 0 and counts as run out; one already at 0 goes to -1 and counts among
        // the others, so each expiry is seen on a single tick.
        if (nuevo == 0) {
            ++ceros;
        } else {
            otras = true;
        }
    }
    // Keeps mutDictDir equal to arrayDir, so cargarDatos finds the list unchanged instead of
    // restoring old seconds.
    mutDictDir["datos_directiva"] = arrayDir;
    // Left in place, the error of the last reply would bring its alert or panel back every second.
    mutDictDir.erase("error");
    // When every row runs out together there is no redraw here, just the request for a new listing
    // below.
    if (otras) {
        updatingTime = true;
        cargarDatos();
    }
    for (int i = 0; i < ceros; ++i) {
        cambiarTipoFromCountdown();
    }
}

// ---- The way back -------------------------------------------------------------------

void DirectivaViewController::volver() {
    // indScroll says which offer the shop was opened for, and the case picks what the opener gets
    // back. Leaving the switch with no kind means a plain step back; returning from inside it
    // means the tap does nothing.
    std::optional<BoardHandBack> kind;
    bool home = false;
    switch (indScroll) {
    case kOfertaEnergia:
        // Several screens open the shop for this offer, and indScrollVolver tells them apart: 4,
        // for example, fetches "partidos" and hands the reply back as Partidos.
        switch (indScrollVolver) {
        case 1:
            kind = BoardHandBack::Trabajos;
            break;
        case 2:
        case 3:
            break; // the card and the training screen take nothing back
        case 4:
            kind = BoardHandBack::Partidos;
            break;
        case 5:
            kind = BoardHandBack::VolverDirectiva;
            break;
        default:
            return;
        }
        break;
    case kOfertaSocios:
        kind = BoardHandBack::Socios;
        break;
    case kOfertaRepesca:
        kind = BoardHandBack::Plantilla;
        break;
    case kOfertaFichaAdicional:
        if (indScrollVolver == 1) {
            kind = BoardHandBack::Plantilla;
        } else if (indScrollVolver == 2) {
            kind = BoardHandBack::Mercado;
        } else {
            return;
        }
        break;
    case kOfertaPais:
        kind = BoardHandBack::Ranking;
        break;
    case kOfertaInstalaciones:
        kind = BoardHandBack::Instalaciones;
        break;
    default:
        // The flags are tested before indScroll, so a shop opened for a stimulus or for equipment
        // still returns its data after MasX has changed indScroll.
        if (estimulos == 2) {
            kind = BoardHandBack::Partidos;
        } else if (equipamiento == 1) {
            kind = BoardHandBack::FichaEquipo;
        } else if (indScroll == kOfertaPresupuesto) {
            break;
        } else if (indScroll == 0) {
            home = true;
        } else {
            return;
        }
        break;
    }

    // With nothing to fetch the screen leaves at once; otherwise it stays until requestFinished
    // gets the reply and calls volverAction.
    const Vuelta* v = kind ? vueltaOf(*kind) : nullptr;
    if (!v) {
        volverAction(kind, home, std::nullopt);
        return;
    }
    fd::FormBody extra;
    if (*kind == BoardHandBack::Instalaciones) {
        // For this way back id_rep_jug is sent as the category, not as a player's id.
        extra.add("id_categoria", id_rep_jug);
    }
    // Set before the post so that the reply finds it, and taken back if the post does not start,
    // so no later reply is mistaken for this one.
    vuelta_ = kind;
    if (!post(v->tag, v->script, extra)) {
        vuelta_.reset();
    }
}

void DirectivaViewController::volverAction(std::optional<BoardHandBack> kind, bool home,
                                           const common::Reply& reply) {
    // The countdown stops before anything else, so no tick redraws or requests a listing while the
    // screen is leaving.
    updatingTime = false;
    killAnimationTimers();
    auto nav = navigationController();
    if (!nav) {
        return;
    }
    if (kind) {
        // The hand-back comes first, so the opener shows the fresh data when it appears.
        opener.handBack(*nav, *kind, reply);
        // What has been handed back is cleared, so a later volver on this same screen does not
        // return it a second time.
        if (*kind == BoardHandBack::Partidos && estimulos == 2) {
            estimulos = 0;
        } else if (*kind == BoardHandBack::FichaEquipo) {
            equipamiento = 0;
        }
    }
    auto* app = common::AppContext::current();
    if (home) {
        app->goHome();
    } else {
        app->goBack();
    }
}

} // namespace zarvo::club
