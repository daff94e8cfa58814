/*
 * Runs the player shop: it shows a catalogue sent by the server as one limited section and four
 * position sections, counts its times down each second, and sends purchases and paid reloads. A
 * reply is stored in dict, and cargarDatosJugadores copies it into the lists, labels and
 * countdown. The two update flags tell that method whether it runs for a new catalogue or for a
 * timer tick, so code that brings in a new one must clear both first. A tap on a cell button fills
 * the selection fields, a sheet or popup confirms it, and requestFinished chooses between a
 * refusal panel and a rebuilt shop.
 */
#include "market/Mercado2ViewController.h"

#include "club/DirectivaViewController.h"
#include "common/AppContext.h"
#include "common/BoardShopOpener.h"
#include "common/FailureAlert.h"
#include "common/MoneyText.h"
#include "common/PortraitRule.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "market/MarketFormat.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Text.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PickerView.h"

#include <cstdio>
#include <cstdlib>

namespace zarvo::market {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::SessionStore;
using common::Texts;
using fd::Value;

namespace {

// Serves both the paid reload and the purchases; the form fields and the request tag tell them
// apart.
constexpr const char* kScript = "mercado_iphone.php";

// The section buttons' titles name their sections; the limited one is ours,
// the four positions' are the position groups'.
constexpr const char* kTituloLE = "LE";
// The first picture goes with the open limited section, the second with the folded one.
constexpr const char* kLimitedImage = "limited3.png";
constexpr const char* kLimitedOffImage = "limited3_off.png";

// Days, hours, minutes and seconds left; below a day without the days. The
// market countdown writes the days as they come, a limited edition with two digits.
std::string cuentaAtras(int t, bool diasDosCifras) {
    // Each unit is taken from what the larger one leaves: 93784 seconds give 1 day, 2 hours, 3
    // minutes and 4 seconds, written "1d 02h 03m 04s", or "01d 02h 03m 04s" with two-digit days.
    // Callers pass zero or more, so no part comes out negative.
    const int d = t / 86400, h = (t % 86400) / 3600, m = (t % 3600) / 60, s = t % 60;
    char out[64];
    // The days appear from exactly 86400 on: that value reads "1d 00h 00m 00s", while 86399 reads
    // "23h 59m 59s".
    if (t >= 86400) {
        std::snprintf(out, sizeof out,
                      diasDosCifras ? "%02dd %02dh %02dm %02ds" : "%dd %02dh %02dm %02ds", d, h, m,
                      s);
    } else {
        std::snprintf(out, sizeof out, "%02dh %02dm %02ds", h, m, s);
    }
    return out;
}

// "%@ €", the popup's own form of an amount, with a space.
std::string eurosConEspacio(std::int64_t amount) {
    return common::getformatedNumber(amount) + " €";
}

// A text of the server's with every "$$$" replaced by the player's name.
std::string conNombre(const Value& texts, const char* key, const std::string& nombre) {
    return fd::replaceAll(Texts::text(texts, key), "$$$", nombre);
}

// The portrait and shirt of a shop row. A portrait among the resources of a
// team the session accepts shows with the club shirt of the three clubs that
// have one; any other accepted team shows its placeholder in the shirt's
// place; otherwise the placeholder takes the portrait's place.
struct Retrato {
    std::string retrato, camiseta;
};
// With a picture for id 57 and an accepted team 1, a goalkeeper gives "57.png" and
// "vq_portero.png", anyone else "57.png" and "vq_oficial.png". An accepted team 5 gives no
// portrait and "default_5.png" as the shirt. If the picture is absent or the team is not accepted,
// "default_5.png" is the portrait and the shirt is empty.
Retrato retratoDe(const Value& row, bool portero) {
    const std::string id = fd::textValue(fd::find(row, "id"));
    const std::string equipo = fd::textValue(fd::find(row, "id_equipo"));
    const std::string placeholder = "default_" + equipo + ".png";
    // The resources answer only for a name that is one path component.
    if (!id.empty() && fd::Bundle::main().pathForResource(id, "png") &&
        common::coprobarEquipoCorp(equipo)) {
        const char* club = nullptr;
        switch (fd::intValue(fd::find(row, "id_equipo"))) {
        case 1:
            club = "vq";
            break;
        case 2:
            club = "kal";
            break;
        case 22:
            club = "wub";
            break;
        default:
            return {"", placeholder};
        }
        return {id + ".png", std::string(club) + (portero ? "_portero.png" : "_oficial.png")};
    }
    return {placeholder, ""};
}

// An empty name clears the view. Cells are reused, so skipping the call instead would leave the
// picture of the row drawn before.
void showImage(const ui::ImageViewPtr& view, const std::string& name) {
    view->setImage(name.empty() ? nullptr : ui::Image::named(name));
}

} // namespace

std::shared_ptr<Mercado2ViewController> Mercado2ViewController::make() {
    return std::shared_ptr<Mercado2ViewController>(new Mercado2ViewController());
}

// 244 is also the table's height in buildMercado2Layout, so a change to one calls for a look at
// the other.
Mercado2ViewController::Mercado2ViewController()
    : Screen("Mercado2"), BannerHost(*this, {44, 244}) {}

// Takes over a reply handed back by the board shop if it is meant for the market, and returns
// false for any other kind. Nothing is redrawn here; viewWillAppear reads dict when the screen
// shows again.
bool Mercado2ViewController::takeFromBoardShop(common::BoardHandBack kind,
                                               const common::Reply& reply) {
    if (kind != common::BoardHandBack::Mercado) {
        return false;
    }
    setDict(reply);
    return true;
}

// ---- Loading and appearing --------------------------------------------------------

void Mercado2ViewController::viewDidLoad() {
    // Killing the timer also sets updateData to 0, which lets the first cargarDatosJugadores start
    // the market countdown.
    common::setUpScreenTable(*tablaJugadores, *this, kRowHeight);
    killTimer();
    switchLimited = true;
    grupos.setButtons(btnGK, btnDF, btnME, btnFW);
    textosMercado = Texts::section("mercado");
    textosComun = Texts::section("comun");
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .tips = btnConsejos,
             .seccion = "mercado",
             .consejos = "mercado"});
    // Has to be set before viewWillAppear asks for the banner, since the banner takes its room
    // from this table.
    bannerTable = tablaJugadores;
}

// The flags are cleared before loading, or the load would pass for a timer tick and keep the old
// lists. The limited timer is stopped here and started again by cellForRow; a market timer still
// running is kept, because updateData stays at 1 and no second one is scheduled.
void Mercado2ViewController::viewWillAppear(bool) {
    killAnimationTimers();
    updatingTime = false;
    updatingTime2 = false;
    cargarDatosJugadores();
    tablaJugadores->reloadData();
    cargaTextosPantalla();
    // Sections folded on the last visit open again: the positions, then the limited.
    grupos.showAllGroups();
    // The call is a toggle, so it is made only when the section is folded. Coming after the load,
    // it brings back the new auxLE and not the list of the last visit.
    if (!switchLimited) {
        mostrarOcultarJugadores(*btnLE);
    }
    tablaJugadores->reloadData();
    scrollToFirstRow();
    attachBannerIfAllowed();
}

// An empty text section leaves its labels and buttons as they are, so missing texts do not blank
// the screen.
void Mercado2ViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
        txtTituloPantalla->setText(Texts::text(textosComun, "fichar"));
        txtDesc2->setText(Texts::text(textosComun, "consigue_mas"));
        btnAlertAceptar->setTitle(Texts::text(textosComun, "btn_aceptar"));
    }
    if (!textosMercado.empty()) {
        txtRecarga->setText(Texts::text(textosMercado, "tit_reloj_i"));
        btnRecarga->setTitle(Texts::text(textosMercado, "bt_reloj_i"));
    }
}

// Works in two depths. With both flags false it rebuilds the lists from dict; on a tick it keeps
// the lists already counted down, redraws what changes with time and rewrites the countdown label.
void Mercado2ViewController::cargarDatosJugadores() {
    // Without a catalogue the sections keep what they show.
    const bool catalogo = dict && !dict->empty();
    if (catalogo) {
        if (!updatingTime && !updatingTime2) {
            // Anything but a dictionary becomes an empty one, so the limited list and the position
            // groups can be read from it without further checks.
            const Value* jugadores = fd::find(*dict, "jugadores");
            dictPlantilla = fd::isDictionary(jugadores) ? *jugadores : Value::object();
            // One list, shown and kept, so the limited countdown runs in both.
            limitedA = std::make_shared<common::PlayerList>(
                common::readPlayerList(fd::find(dictPlantilla, "limited"))
                    .value_or(common::PlayerList{}));
            // Both pointers share one list. Folding swaps limitedA for another list, and auxLE
            // keeps the rows for when the section opens again.
            auxLE = limitedA;
        }
        // The remaining times of limited rows are written in cellForRow, so an open limited
        // section needs a redraw on each tick to show them move.
        if (switchLimited) {
            tablaJugadores->reloadData();
        }
        if (!updatingTime) {
            // dict still holds the seconds as the server sent them, so reading them on a market
            // tick would put the countdown back to its start.
            tiempo = fd::intValue(fd::find(*dict, "mercado_change"));
            grupos.load(&dictPlantilla);
            // A catalogue without candidates keeps the last ones; anything
            // but a list is none.
            const Value* plantilla = fd::find(*dict, "plantilla");
            if (!fd::isNull(plantilla)) {
                arrayMyPlayers = fd::isList(plantilla) ? *plantilla : Value::array();
            }
        }
        // A negative time from the server counts as finished and shows as "00h 00m 00s".
        if (tiempo < 0) {
            tiempo = 0;
        }
        if (!updatingTime) {
            // The limit is the sum of two session numbers: 18 and 2 would show 20.
            lblFichas->setText(std::to_string(fd::intValue(fd::find(*dict, "mis_jug"))));
            lblFichasMax->setText(std::to_string(SessionStore::integer("maximo_jug") +
                                                 SessionStore::integer("max_jug_plantilla")));
            tablaJugadores->reloadData();
            cargaTextosPantalla();
        }
    }
    // updateData marks that the market timer exists, so repeated loads do not stack timers that
    // would each take a second off. The block stands outside the catalogue check and runs without
    // one too.
    if (updateData == 0) {
        updatingTime = true;
        one_timer = scheduleTimer(1.0, true, [this] { updateTime(); });
        updateData = 1;
    }
    // Runs on every path, so a tick that skips the catalogue still moves the clock.
    lblCuentaAtras->setText(cuentaAtras(tiempo, false));
}

// Called after the lists are filled and the sections opened, since it relies on the row counts of
// that moment. A chosen section with no rows leaves the table where it is.
void Mercado2ViewController::scrollToFirstRow() {
    // Past an empty limited list to the goalkeepers; never to a row that is not there.
    const bool sinLimited = dict && fd::isNull(fd::lookup(dict, "jugadores", "limited"));
    const int section = sinLimited ? kPorteros : kLimited;
    if (numberOfRows(*tablaJugadores, section) > 0) {
        tablaJugadores->scrollToRow({section, 0}, ui::TableViewScrollPosition::Top, false);
    }
}

// ---- Countdowns ----------------------------------------------------------------------

void Mercado2ViewController::updateTime() {
    // From 1, the next tick gives 0 and draws "00h 00m 00s"; the one after gives -1 and stops the
    // timer without touching the label. The flag is set before the load so that tiempo is not read
    // from dict again.
    --tiempo;
    if (tiempo >= 0) {
        updatingTime = true;
        cargarDatosJugadores();
    } else {
        // The label stays at zero; the end of the countdown fetches nothing.
        killTimer();
    }
}

// The mark and the timer go together: a stopped timer with updateData left at 1 would keep
// cargarDatosJugadores from starting another.
void Mercado2ViewController::killTimer() {
    updateData = 0;
    one_timer.invalidate();
}

// Takes one second off each limited row and redraws while at least one has time left. An open
// section is counted through limitedA; a folded one has an empty limitedA, so auxLE is used.
void Mercado2ViewController::updateTime2() {
    // The folded section's kept list counts down too.
    const Lista& lista = limitedA && !limitedA->empty() ? limitedA : auxLE;
    // There is no list at all until a catalogue has been loaded.
    if (!lista) {
        return;
    }
    bool corriendo = false;
    for (Value& row : *lista) {
        // The rows are the screen's own copies, each a dictionary.
        const int quedan = fd::intValue(fd::find(row, "fecha_limited")) - 1;
        // Stored as text, which fd::intValue turns back into a number on the next tick and in
        // cellForRow.
        row["fecha_limited"] = std::to_string(quedan);
        // Zero still counts as running, so the row that goes from 1 to 0 gets the redraw that
        // changes its clock to the finished text. At -1 it no longer asks for one.
        corriendo = corriendo || quedan >= 0;
    }
    // Brings dictPlantilla to the same remaining times as the rows just changed.
    Value limited = Value::array();
    for (const Value& row : *lista) {
        limited.push_back(row);
    }
    dictPlantilla["limited"] = std::move(limited);
    // The flag must be set before the load, which would otherwise build the limited list again
    // from dict and give every row its full time back.
    if (corriendo) {
        updatingTime2 = true;
        cargarDatosJugadores();
    }
}

// With updateData2 back at 0, the next limited row drawn with time left starts the timer again.
void Mercado2ViewController::killAnimationTimers() {
    updateData2 = 0;
    two_timer.invalidate();
}

// Stops both countdowns at once. Their marks return to 0, so later loading and drawing can start
// them again.
void Mercado2ViewController::btnKiller() {
    killTimer();
    killAnimationTimers();
}

// ---- Sections ------------------------------------------------------------------------

void Mercado2ViewController::mostrarOcultarJugadores(ui::Button& sender) {
    // The button is recognised by its invisible title, so that title must stay equal to kTituloLE;
    // other titles go to the position groups.
    if (sender.currentTitle() == kTituloLE) {
        sender.setSelected(!sender.selected());
        if (switchLimited) {
            // A new empty list replaces the pointer. Clearing the list in place would also empty
            // auxLE, which points to the same rows, and nothing would be left to show on
            // reopening.
            limitedA = std::make_shared<common::PlayerList>();
            switchLimited = false;
            sender.setImage(kLimitedOffImage, ui::ControlState::Selected);
        } else {
            // auxLE was counted down while the section was folded, so the rows come back with
            // their current times.
            limitedA = auxLE;
            switchLimited = true;
            sender.setImage(kLimitedImage, ui::ControlState::Normal);
        }
    } else {
        grupos.toggle(sender);
    }
    tablaJugadores->reloadData();
}

// The row count, the cells and the button lookup all go through here, so they agree on what a
// folded section contains. Position sections are shifted by one: section 2 is group 1. The result
// is a reference, valid while the list behind it is kept, and the static empty list stands in
// before the first load.
const common::PlayerList& Mercado2ViewController::shownRows(int section) const {
    static const common::PlayerList none;
    if (section == kLimited) {
        return limitedA ? *limitedA : none;
    }
    return grupos.shown(section - 1);
}

int Mercado2ViewController::numberOfRows(ui::TableView&, int section) {
    return static_cast<int>(shownRows(section).size());
}

// Fills a reused cell, so each label and picture is set again or cleared for the new row. A path
// beyond the rows gets the cell as it came.
std::shared_ptr<ui::TableViewCell> Mercado2ViewController::cellForRow(ui::TableView& table,
                                                                      ui::IndexPath path) {
    auto cell = common::reusableCell<TableCellMercado2>(table, "tblCellMercado2View",
                                                        "TableCellMercado2", *this);
    const auto& rows = shownRows(path.section);
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= rows.size()) {
        return cell;
    }
    const Value& row = rows[static_cast<std::size_t>(path.row)];
    const bool limited = path.section == kLimited;
    // A limited edition is sold for crests only.
    cell->imgCelda->setImage(
        ui::Image::named(limited ? "celda_mercado_le.png" : "celda_mercado.png"));
    cell->btnComprarDinero->setHidden(limited);
    cell->lblLimitedEdition->setText("");

    cell->lblNombre->setText(fd::textValue(fd::find(row, "nombre")));
    cell->lblEquipo->setText(fd::textValue(fd::find(row, "equipo")));
    cell->lblAtaque->setText(std::to_string(fd::intValue(fd::find(row, "ataque"))));
    cell->lblDefensa->setText(std::to_string(fd::intValue(fd::find(row, "defensa"))));
    cell->lblSueldos->setText(euros(fd::int64Value(fd::find(row, "sueldo"))));
    cell->txtSemana->setText("/" + Texts::text(textosComun, "jor"));
    cell->btnComprarEscudos->setTitle(fd::textValue(fd::find(row, "escudos")) + " " +
                                      Texts::text(textosComun, "escudos"));
    cell->btnComprarDinero->setTitle(euros(fd::int64Value(fd::find(row, "precio"))));

    if (limited) {
        // Units take precedence over time: 3 units show the count whatever the date says. With no
        // units, 90000 seconds show "01d 01h 00m 00s", and with neither the row shows the finished
        // text.
        const int unidades = fd::intValue(fd::find(row, "unidades"));
        const int quedan = fd::intValue(fd::find(row, "fecha_limited"));
        if (unidades >= 1) {
            cell->lblLimitedEdition->setText(std::to_string(unidades) + " " +
                                             Texts::text(textosComun, "unidades_restantes"));
        } else if (quedan >= 1) {
            cell->lblLimitedEdition->setText(cuentaAtras(quedan, true));
            // The first row drawn with a clock starts the timer and the mark stops the others from
            // adding theirs, so one timer serves the whole section.
            if (updateData2 == 0) {
                updatingTime2 = true;
                two_timer = scheduleTimer(1.0, true, [this] { updateTime2(); });
                updateData2 = 1;
            }
        } else {
            cell->lblLimitedEdition->setText(Texts::text(textosComun, "terminado"));
        }
    }

    // A position outside 1 to 4 keeps the icon of the row drawn before.
    const int posicion = fd::intValue(fd::find(row, "posicion"));
    if (const auto* pos = common::positionFor(posicion)) {
        imgPosicion = std::string(pos->colourImage);
    }
    showImage(cell->icoPosicion, imgPosicion);
    // Values other than 0 and 1 give an empty name, which clears the icon.
    const int extracom = fd::intValue(fd::find(row, "extracom"));
    showImage(cell->icoExtraCom, extracom == 1   ? "extracomunitario.png"
                                 : extracom == 0 ? "euro.png"
                                                 : "");
    // Position 1 is the goalkeeper, who gets the other club shirt.
    const Retrato r = retratoDe(row, posicion == 1);
    imgRetrato = r.retrato;
    showImage(cell->icoRetrato, imgRetrato);
    showImage(cell->icoCamiseta, r.camiseta);
    return cell;
}

// Selecting a row does nothing but fade out again, as buying goes through the cell's buttons. The
// delay of zero leaves the deselection until the table has finished handling the tap.
void Mercado2ViewController::didSelectRow(ui::TableView&, ui::IndexPath path) {
    performAfter("deselect", 0.0, [this, path] { tablaJugadores->deselectRow(path, true); });
}

// ---- Crest reload, extra squad place, the alert panel ---------------------------------

void Mercado2ViewController::recargaEscudos() {
    // Only sends the request; the lists and the countdown stay until requestFinished gets the
    // answer under the same tag.
    post("recarga_escudos", kScript, fd::FormBody().add("recarga_escudos", 1));
}

// Rebuilds the whole shop from dict after a reload, a purchase or a dismissed connection alert.
// Stopping the timers and clearing the flags must come before the load, so that it takes the new
// lists and time and starts a new countdown.
void Mercado2ViewController::recargaEscudosAction() {
    killTimer();
    killAnimationTimers();
    if (!switchLimited) {
        mostrarOcultarJugadores(*btnLE);
    }
    grupos.showAllGroups();
    updatingTime = false;
    updatingTime2 = false;
    cargarDatosJugadores();
    tablaJugadores->reloadData();
    scrollToFirstRow();
    // The header data is asked for one second later, apart from the redraw of the shop.
    performAfter("datosCabecera", 1.0, [] { common::app().datosCabecera(); });
}

// The former board data is dropped first, so the board shop cannot open with an earlier reply.
void Mercado2ViewController::FichaAdicional() {
    dictDirectiva.reset();
    post("junta_directiva", "junta_directiva_iphone.php");
}

void Mercado2ViewController::FichaAdicionalAction() {
    auto directiva = club::DirectivaViewController::make();
    // May be empty, because requestFinished passes the board reply on without checking it.
    directiva->setDict(dictDirectiva);
    directiva->setIndScroll(club::DirectivaViewController::kOfertaFichaAdicional);
    directiva->setIndScrollVolver(2);
    directiva->setOpener(common::BoardShopOpener::of(*this));
    if (navigationController()) {
        navigationController()->push(directiva, true);
    }
}

// Needs dict to hold the refusal, since the message is read from it; requestFinished stores the
// reply before calling. getMore decides whether the caption and its button show or the panel has
// just the message and its close button.
void Mercado2ViewController::showAlertPanel(bool getMore) {
    imgAlert->setImage(ui::Image::named("fichaalert.png"));
    txtDesc1->setText(fd::textValue(fd::find(*dict, "msg")));
    txtDesc2->setHidden(!getMore);
    btnAlertAceptar->setHidden(!getMore);
    view()->addSubview(AlertView);
}

void Mercado2ViewController::cerrarSinX() {
    AlertView->removeFromSuperview();
}

// The refusal panel is taken away first so that it does not stay under the new view. If the layout
// gives no views, nothing takes its place.
void Mercado2ViewController::MasX() {
    common::app().stopLoadingView();
    cerrarSinX();
    // Crests are sold only by the new version of the game.
    if (auto tops = ui::loadLayout("DescatalogedView", *this); !tops.empty()) {
        descatalogedView = tops.back();
        view()->addSubview(descatalogedView);
    }
}

// Does the same as MasX, under the action name that requestFinished puts on the button after a
// refused reload.
void Mercado2ViewController::masEscudos() {
    MasX();
}

// ---- Buying ----------------------------------------------------------------------------

const Value* Mercado2ViewController::rowOf(const ui::Control& sender, int& section) const {
    // Goes from the button to its cell, to the cell's place in the table, to the row shown there.
    // The result is null when a step fails, and section is written only on success. The pointer
    // leads into the shown list, so it must be used before that list is replaced.
    auto cell = ui::TableViewCell::cellContaining(sender);
    const auto path = cell ? tablaJugadores->indexPathForCell(cell.get()) : std::nullopt;
    if (!path) {
        return nullptr;
    }
    const auto& rows = shownRows(path->section);
    if (path->row < 0 || static_cast<std::size_t>(path->row) >= rows.size()) {
        return nullptr;
    }
    section = path->section;
    return &rows[static_cast<std::size_t>(path->row)];
}

// Copies the id and price into fields, because the confirmation comes later, when the list may
// have been rebuilt. The popup's pictures are set for both kinds of purchase, though only the
// money one opens it.
void Mercado2ViewController::buttonMethod(ui::Control& sender) {
    int section = 0;
    const Value* row = rowOf(sender, section);
    if (!row) {
        return;
    }
    id_jug_sel = fd::textValue(fd::find(*row, "id"));
    precio = fd::int64Value(fd::find(*row, "precio"));
    const std::string nombre = fd::textValue(fd::find(*row, "nombre"));

    if (const auto* pos = common::positionFor(section)) {
        icoPopupPos->setImage(ui::Image::named(pos->smallIcon));
    }
    const Retrato r = retratoDe(*row, section == kPorteros);
    showImage(imgPopupRetrato, r.retrato);
    showImage(imgPopupCamiseta, r.camiseta);

    // Tag 1 is the crest button and tag 2 the money button. tipo tells the server the kind of
    // sale: 1 for crests, 3 for a limited edition bought with crests, 2 for money.
    if (sender.tag() == 1) {
        tipo = section == kLimited ? 3 : 1;
        sheetEscudos = ui::ActionSheet::make("\n" + conNombre(textosMercado, "agregar_a", nombre),
                                             this, Texts::text(textosComun, "btn_cancelar"),
                                             Texts::text(textosComun, "btn_aceptar"));
        sheetEscudos->showInView(view().get());
    } else if (sender.tag() == 2) {
        tipo = 2;
        openPopup(*row);
    }
}

// Buys with the id and tipo kept by buttonMethod if the accept button closed the sheet. The index
// is compared before the reset, as the reset may destroy the sheet that the reference points to.
void Mercado2ViewController::didDismiss(ui::ActionSheet& sheet, int index) {
    if (&sheet != sheetEscudos.get()) {
        return;
    }
    const bool acepta = index == sheet.destructiveButtonIndex();
    sheetEscudos.reset();
    if (acepta) {
        comprar(fd::FormBody().add("jugador", id_jug_sel).add("tipo", tipo));
    }
}

// Resets what the two slots show, but not their ids and amounts: those are already zero, because
// closePopup empties them.
void Mercado2ViewController::openPopup(const Value& row) {
    const std::string nombre = fd::textValue(fd::find(row, "nombre"));
    txtPopupDesc->setText(conNombre(textosMercado, "vas_fichar_a", nombre));
    lblPopupNomJug->setText(nombre);
    lblPopupPrecio->setText(eurosConEspacio(precio));
    for (int k : {1, 2}) {
        const Slot s = *slot(k);
        (*s.icono)->setHidden(true);
        (*s.desplegable)->setTitle(Texts::text(textosMercado, "ninguno"));
        (*s.precio)->setText("-");
    }
    btnPopupAceptar->setTitle(Texts::text(textosComun, "btn_aceptar"));
    btnPopupCerrar->setTitle(Texts::text(textosComun, "btn_cancelar"));
    // Starts as the full price; each player sold in part payment is then taken off it.
    precioVariable = precio;
    // Nothing to pay: the note on money received back.
    const bool gratis = precio < 1;
    lblPopupPrecioFinal->setTextColor(gratis ? ui::Color::green() : ui::Color::whiteColor());
    txtPopupAsterisco->setHidden(!gratis);
    lblPopupPrecioFinal->setText(eurosConEspacio(precio));
    lblPopupFinal->setText(Texts::text(textosMercado, "precio_final") + " " + nombre);
    txtPopupAsterisco->setText(Texts::text(textosMercado, "fichar_asterisco"));
    view()->addSubview(PopupView);
}

// Gathers pointers to one slot's fields, so the same code serves both slots and writing through
// them changes the screen itself. Any number but 1 or 2 gives nothing, which callers taking a
// control's tag have to check.
std::optional<Mercado2ViewController::Slot> Mercado2ViewController::slot(int k) {
    if (k == 1) {
        return Slot{&id_MyPlayer1, &precioMyPlayer1, &btnPopupDesplegable1, &icoPopupPos1,
                    &lblPopupPrecio1};
    }
    if (k == 2) {
        return Slot{&id_MyPlayer2, &precioMyPlayer2, &btnPopupDesplegable2, &icoPopupPos2,
                    &lblPopupPrecio2};
    }
    return std::nullopt;
}

void Mercado2ViewController::createPicker(ui::Control& sender) {
    const auto s = slot(sender.tag());
    if (!s) {
        return;
    }
    // Remembers which slot the picker is for, as didSelectRow and closePicker are not told.
    btnSelected = sender.tag();
    picker = common::makePickerSheet("How many?", this, this, this, this, lifetime(),
                                     [this] { closePicker(); });
    // The slot's own choice, else the first candidate; a pre-selection fills nothing.
    int fila = 0;
    // A slot holding player 42, third among the candidates, opens the picker at row 2. An empty
    // slot, or a player no longer listed, opens it at row 0.
    if (*s->id != 0) {
        for (std::size_t i = 0; i < fd::listSize(&arrayMyPlayers); ++i) {
            if (fd::intValue(fd::find(fd::find(arrayMyPlayers, i), "id_jugador")) == *s->id) {
                fila = static_cast<int>(i);
                break;
            }
        }
    }
    // With no candidates even row 0 does not exist, so nothing is selected.
    if (fila < numberOfRows(*picker.picker, 0)) {
        picker.picker->selectRow(fila, 0, true);
    }
    common::showPickerSheet(picker, view().get());
}

int Mercado2ViewController::numberOfRows(ui::PickerView& p, int) {
    return &p == picker.picker.get() ? static_cast<int>(fd::listSize(&arrayMyPlayers)) : 0;
}

ui::ViewPtr Mercado2ViewController::viewForRow(ui::PickerView& p, int row, int component,
                                               ui::ViewPtr) {
    auto fila = ui::View::make({0, 0, 240, 40});
    fila->setBackgroundColor(ui::Color::clear());
    // Lets touches pass through the row to the picker that turns it.
    fila->setUserInteractionEnabled(false);
    const Value* candidato = fd::find(arrayMyPlayers, row);
    if (&p != picker.picker.get() || component != 0 || !candidato) {
        return fila;
    }
    auto icono = ui::ImageView::make({5, 13, 18, 18});
    if (const auto* pos = common::positionFor(fd::intValue(fd::find(candidato, "posicion")))) {
        icono->setImage(ui::Image::named(pos->smallIcon));
    }
    fila->addSubview(icono);
    auto nombre = ui::Label::make({25, 0, 220, 40});
    nombre->setFont(ui::Font::boldSystem(18));
    nombre->setBackgroundColor(ui::Color::clear());
    nombre->setText(fd::textValue(fd::find(candidato, "nombre")));
    fila->addSubview(nombre);
    return fila;
}

// Puts the chosen candidate into the slot that opened the picker and corrects the amount left to
// pay. A new player's price label and the final amount wait for closePicker, so they do not change
// while the wheel is turning.
void Mercado2ViewController::didSelectRow(ui::PickerView& p, int row, int) {
    const auto s = slot(btnSelected);
    const Value* candidato = fd::find(arrayMyPlayers, row);
    if (&p != picker.picker.get() || !s || !candidato) {
        return;
    }
    // What the slot sold before is no longer paid with.
    precioVariable += *s->precioVenta;
    // An id of 0 marks the choice of no player and empties the slot.
    const int id = fd::intValue(fd::find(candidato, "id_jugador"));
    if (id != 0) {
        *s->id = id;
        *s->precioVenta = fd::int64Value(fd::find(candidato, "precio_venta"));
        // With a price of 1000000 and 300000 already taken off for this slot, 700000 is left.
        // Choosing a player worth 450000 first gives the 300000 back and then leaves 550000.
        precioVariable -= *s->precioVenta;
        (*s->desplegable)->setTitle(fd::textValue(fd::find(candidato, "nombre")));
        (*s->icono)->setHidden(false);
        if (const auto* pos = common::positionFor(fd::intValue(fd::find(candidato, "posicion")))) {
            (*s->icono)->setImage(ui::Image::named(pos->smallIcon));
        }
    } else {
        *s->id = 0;
        *s->precioVenta = 0;
        (*s->icono)->setHidden(true);
        (*s->desplegable)->setTitle(Texts::text(textosMercado, "ninguno"));
        (*s->precio)->setText("-");
    }
}

void Mercado2ViewController::closePicker() {
    if (picker.sheet) {
        picker.sheet->dismissWithClickedButtonIndex(0, true);
    }
    picker.toolbar.reset();
    // An empty slot keeps the "-" it was given when the popup opened or no player was chosen.
    if (const auto s = slot(btnSelected); s && *s->id != 0) {
        (*s->precio)->setText("-" + eurosConEspacio(*s->precioVenta));
    }
    showFinalAmount();
}

// A price of 500000 with sales of 300000 and 350000 leaves -150000, shown as a positive 150000 in
// green with a "*" that points to the note. Exactly zero is shown in white without it.
void Mercado2ViewController::showFinalAmount() {
    // Sales worth more than the price: money comes back, marked by the note.
    const bool vuelve = precioVariable < 0;
    lblPopupPrecioFinal->setTextColor(vuelve ? ui::Color::green() : ui::Color::whiteColor());
    txtPopupAsterisco->setHidden(!vuelve);
    lblPopupPrecioFinal->setText(vuelve ? eurosConEspacio(-precioVariable) + "*"
                                        : eurosConEspacio(precioVariable));
}

// An unused slot is sent as 0. The popup closes at once, without waiting for the server's answer.
void Mercado2ViewController::CompraVentaJugadores() {
    // The form first: closing the popup empties the slots.
    comprar(fd::FormBody()
                .add("jugador", id_jug_sel)
                .add("tipo", tipo)
                .add("venta1", id_MyPlayer1)
                .add("venta2", id_MyPlayer2));
    closePopup();
}

// Zeroing the ids matters beyond the display: a player left in a slot would be sent as sold with
// the next purchase.
void Mercado2ViewController::closePopup() {
    for (int k : {1, 2}) {
        const Slot s = *slot(k);
        *s.id = 0;
        *s.precioVenta = 0;
        (*s.desplegable)->setTitle(Texts::text(textosMercado, "ninguno"));
    }
    precioVariable = 0;
    PopupView->removeFromSuperview();
}

// Both ways of buying end here. A crest purchase sends the player and tipo, a money purchase adds
// the two sales, and the answer comes back under the tag "comprar".
void Mercado2ViewController::comprar(const fd::FormBody& extra) {
    post("comprar", kScript, extra);
}

// Reads its texts from the reply in dict, so it must follow a purchase whose reply was stored. The
// second text joins message and concept as: message - "concept".
void Mercado2ViewController::showPubli() {
    publi.txtPubli1->setText(fd::textValue(fd::find(*dict, "titulo_fb")));
    publi.txtPubli2->setText(fd::textValue(fd::find(*dict, "msg_fb")) + " - \"" +
                             fd::textValue(fd::find(*dict, "concepto_fb")) + "\"");
    publi.titleButtons(textosComun);
    // Posting is switched off: only the accept button.
    publi.btnPublicar->setHidden(true);
    publi.btnSkip->setHidden(true);
    // This is the button the layout connects to cerrarPubli, so it has to be visible for the panel
    // to be closed.
    publi.btnSkip2->setHidden(false);
    view()->addSubview(publi.FB_PubliView);
}

void Mercado2ViewController::cerrarPubli() {
    publi.cerrarPubli();
}

// ---- Replies ---------------------------------------------------------------------------

void Mercado2ViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    // The board reply is kept apart in dictDirectiva, so opening the board shop does not replace
    // the market's catalogue.
    if (tag == "junta_directiva") {
        // The board shop shows whatever came back.
        dictDirectiva = reply;
        FichaAdicionalAction();
        return;
    }
    if (tag != "recarga_escudos" && tag != "comprar") {
        return;
    }
    // A paid reload or a purchase nobody can read is none made: the shop
    // stays as it is, with the catalogue it holds.
    if (!reply) {
        common::showReadFailureAlert(nullptr);
        return;
    }
    setDict(std::nullopt);
    setDict(reply);
    // Kept in a field because clickedButton looks at it later. The reply was checked above, so
    // dict has a value from here on.
    error_ret = fd::intValue(fd::find(*dict, "error"));
    // The same number means different things by request: for a reload, 1 offers the way to more
    // crests; for a purchase, 2 does that and 1 shows just the message.
    if (tag == "recarga_escudos") {
        if (error_ret == 1) {
            showAlertPanel(true);
            // Exactly one action on the get-more button.
            btnAlertAceptar->removeTarget(this, "MasX", ui::ControlEvent::TouchUpInside);
            btnAlertAceptar->addTarget(this, "masEscudos", ui::ControlEvent::TouchUpInside,
                                       lifetime(), [this](ui::Control&) { masEscudos(); });
        } else {
            recargaEscudosAction();
        }
        return;
    }
    if (error_ret == 1 || error_ret == 2) {
        // A refusal leaves the shop as it was shown.
        showAlertPanel(error_ret == 2);
    } else {
        // The panel is laid over the shop first, and the shop beneath is then rebuilt from the
        // same reply.
        showPubli();
        recargaEscudosAction();
    }
}

// The first button rebuilds the shop from the catalogue in dict, unless the last reply read
// carried error 1.
void Mercado2ViewController::clickedButton(ui::AlertView&, int index) {
    // Only the failed connection's alert has the screen as its delegate.
    if (index == 0 && error_ret != 1) {
        recargaEscudosAction();
    }
}

} // namespace zarvo::market
