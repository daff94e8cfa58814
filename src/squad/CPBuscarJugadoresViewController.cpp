/*
 * Lets the user search for players by position, team, cost and blocked state, and sign one of
 * them. The choices live in the post fields; filtrarBusqueda sends them, and requestFinished hands
 * the reply to filtrarBusquedaAction, which refills the table and the lists behind the filter
 * picker. Tapping a row keeps the player in auxRowSelected and asks for confirmation; didDismiss
 * then starts contratarJugador, and contratarJugadorAction updates the session record and drops
 * the row. The picker methods depend on pickerViewArray and myPickerView, which createPicker sets.
 */
#include "squad/CPBuscarJugadoresViewController.h"

#include "common/AppContext.h"
#include "common/FailureAlert.h"
#include "common/MoneyText.h"
#include "common/PickerSheet.h"
#include "common/PositionGroups.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/NavigationController.h"

#include <algorithm>
#include <cstdio>

namespace zarvo::squad {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::PlayerRecord;
using common::SessionStore;
using common::Texts;

namespace {

// A bracket is ten wide and named by its upper end: 20 gives "11 < 20 m. €".
std::string costBracket(int upper) {
    char text[64];
    std::snprintf(text, sizeof text, "%d < %d m. €", upper - 9, upper);
    return text;
}

} // namespace

std::shared_ptr<CPBuscarJugadoresViewController> CPBuscarJugadoresViewController::make() {
    return std::shared_ptr<CPBuscarJugadoresViewController>(new CPBuscarJugadoresViewController());
}

CPBuscarJugadoresViewController::CPBuscarJugadoresViewController()
    : Screen("CPBuscarJugadores"), BannerHost(*this, {108, 250}) {}

void CPBuscarJugadoresViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaJugadores, *this, ConfPlayerCell::kHeight);
    bannerTable = tablaJugadores;
    // The filter fields need their starting values before filtrarBusqueda, which copies them into
    // the form.
    inicio = 1;
    postPosicion = 1;
    postEquipo = 0;
    postCoste = 0;
    // Has to agree with switchBloqueados, which the layout starts on; the two are not matched up
    // until the user flips the switch.
    postBloqueados = 1;
    filtrarBusqueda();
    textosPantalla = Texts::section("plantilla_conf");
    textosPantalla2 = Texts::section("comun");
    if (auto header = common::AppContext::current()->compactHeader()) {
        wireBar({.info = header.btnInfo22, .seccion = "plantilla_conf2"});
    }
}

void CPBuscarJugadoresViewController::viewWillAppear(bool) {
    tablaJugadores->reloadData();
    cargaTextosPantalla();
    auto* app = common::AppContext::current();
    if (auto header = app->compactHeader()) {
        // The board, money and prizes buttons keep the squad-building screen's actions.
        for (const auto& b :
             {header.btnInfo22, header.btnInfo21, header.btnConsejos, header.btnInfoDirectiva,
              header.btnInfoPremios, header.btnInfoEscudos}) {
            // The header is shared between screens, so its buttons are set again at each
            // appearance and not once at load.
            b->setHidden(true);
        }
        for (const auto& b : {header.btnDirectiva2, header.btnMasMill2, header.btnPremios2}) {
            b->setHidden(false);
        }
    }
    app->datosCabecera();
    attachBannerIfAllowed();
}

// Also called after a signing, so that the header shows the record just received. An empty text
// section leaves the titles it would fill as they are.
void CPBuscarJugadoresViewController::cargaTextosPantalla() {
    const auto header = common::AppContext::current()->compactHeader();
    header.showRecord();
    if (!textosPantalla2.empty()) {
        header.showTitles(textosPantalla2);
        btnAtras->setTitle(Texts::text(textosPantalla2, "atras"));
        scFiltro->setTitle(Texts::text(textosPantalla2, "posicion"), 0);
        scFiltro->setTitle(Texts::text(textosPantalla2, "equipo"), 1);
        scFiltro->setTitle(Texts::text(textosPantalla2, "coste"), 2);
    }
    if (!textosPantalla.empty()) {
        txtBloqueados->setText(Texts::text(textosPantalla, "mostrar_bloqueados"));
    }
}

// ---- Search -------------------------------------------------------------------

void CPBuscarJugadoresViewController::filtrarBusqueda() {
    // Position and team travel as row numbers in their lists, cost as the value itself (0 for no
    // limit), and the blocked flag as 1 or 0.
    post("filtrar", "plantilla_conf_busc_iphone.php",
         fd::FormBody()
             .add("busqueda", 1)
             .add("posicion", postPosicion)
             .add("equipo", postEquipo)
             .add("coste", postCoste)
             .add("bloqueados", postBloqueados),
         "PostCPB: ");
}

void CPBuscarJugadoresViewController::requestFinished(const std::string& tag,
                                                      const common::Reply& reply) {
    // An unreadable reply leaves dict as it was but is still passed on, because each handler has
    // its own answer to a failure.
    if (reply) {
        dict = reply;
    }
    if (tag == "filtrar") {
        filtrarBusquedaAction(reply);
    } else if (tag == "contratar") {
        contratarJugadorAction(reply);
    }
}

void CPBuscarJugadoresViewController::filtrarBusquedaAction(const common::Reply& reply) {
    // A reply that cannot be read takes nothing for a result: the results and
    // choice lists stay as they were.
    if (reply) {
        // A readable reply without a usable player list empties the table, unlike an unreadable
        // one.
        jugadores =
            common::readPlayerList(fd::find(*reply, "jugadores")).value_or(common::PlayerList{});
        arrayPosicion = common::pickerTitles(fd::find(*reply, "posiciones"));
        arrayEquipo = common::pickerTitles(fd::find(*reply, "equipos"));
        arrayCoste = common::pickerTitles(fd::find(*reply, "costes"));
    }
    // Done once, with the first answer, since the position and team titles come from lists that
    // arrive with it. From then on didSelectRow keeps the labels.
    if (inicio == 1) {
        lblPosicion->setTextColor(common::choiceColor(1));
        lblPosicion->setText(common::titleAt(arrayPosicion, postPosicion));
        lblEquipo->setText(common::titleAt(arrayEquipo, postEquipo));
        lblCoste->setText(Texts::text(textosPantalla, "cualquiera"));
        inicio = 0;
    }
    tablaJugadores->reloadData();
    // With no results there is no row 0 to scroll to.
    if (!jugadores.empty()) {
        tablaJugadores->scrollToRow({0, 0}, ui::TableViewScrollPosition::Top, false);
    }
}

// ---- Filters ------------------------------------------------------------------

const std::vector<std::string>* CPBuscarJugadoresViewController::listFor(PickerList list) const {
    // The pointer leads to the member list itself, so a later search reply changes what it shows.
    // Null means that no list is chosen, which the callers treat as no rows.
    switch (list) {
    case PickerList::Posicion:
        return &arrayPosicion;
    case PickerList::Equipo:
        return &arrayEquipo;
    case PickerList::Coste:
        return &arrayCoste;
    case PickerList::None:
        break;
    }
    return nullptr;
}

void CPBuscarJugadoresViewController::createPicker(ui::SegmentedControl& sender) {
    auto sheet = common::makePickerSheet("How many?", this, this, this, this, lifetime(),
                                         [this] { closePicker(); });
    aac = sheet.sheet;
    // Set before the range check below, because numberOfRows answers 0 for a picker other than
    // this one.
    myPickerView = sheet.picker;
    pickerDateToolbar = sheet.toolbar;
    int row = ui::PickerView::kNoRow;
    switch (sender.selectedSegmentIndex()) {
    case 0:
        pickerViewArray = PickerList::Posicion;
        row = postPosicion;
        break;
    case 1:
        pickerViewArray = PickerList::Equipo;
        row = postEquipo;
        break;
    case 2: {
        // The row of the chosen value; the first row when the list has it no more.
        pickerViewArray = PickerList::Coste;
        // The cost filter holds a value, not a row, so the row has to be searched for: with
        // entries 0, 10, 20 and postCoste 20 the result is row 2.
        const auto it = std::find_if(arrayCoste.begin(), arrayCoste.end(), [this](const auto& e) {
            return fd::intFromText(e) == postCoste;
        });
        row = it == arrayCoste.end() ? 0 : static_cast<int>(it - arrayCoste.begin());
        break;
    }
    default:
        break;
    }
    // The lists are empty until a reply fills them and can shrink with a later one, so the
    // remembered row may not exist.
    if (row >= 0 && row < numberOfRows(*myPickerView, 0)) {
        myPickerView->selectRow(row, 0, true);
    }
    common::showPickerSheet(sheet, view().get());
}

int CPBuscarJugadoresViewController::numberOfRows(ui::PickerView& picker, int) {
    const auto* list = &picker == myPickerView.get() ? listFor(pickerViewArray) : nullptr;
    return list ? static_cast<int>(list->size()) : 0;
}

std::optional<std::string> CPBuscarJugadoresViewController::titleForRow(ui::PickerView& picker,
                                                                        int row, int component) {
    const auto* list = &picker == myPickerView.get() ? listFor(pickerViewArray) : nullptr;
    if (!list || component != 0) {
        return std::string();
    }
    const std::string entry = common::titleAt(*list, row);
    // Cost rows after the first are shown as brackets, so entry "30" reads "21 < 30 m. €"; row 0
    // keeps its text as sent.
    if (pickerViewArray == PickerList::Coste && row != 0) {
        char text[96];
        std::snprintf(text, sizeof text, "%d < %s m. €", fd::intFromText(entry) - 9, entry.c_str());
        return std::string(text);
    }
    return entry;
}

// Records the choice and updates its label without searching; the request goes out when
// closePicker runs, so turning the wheel costs no traffic.
void CPBuscarJugadoresViewController::didSelectRow(ui::PickerView&, int row, int) {
    switch (pickerViewArray) {
    case PickerList::Posicion:
        lblPosicion->setText(common::titleAt(arrayPosicion, row));
        lblPosicion->setTextColor(common::choiceColor(row));
        postPosicion = row;
        break;
    case PickerList::Equipo:
        lblEquipo->setText(common::titleAt(arrayEquipo, row));
        lblEquipo->setTextColor(common::choiceColor(row));
        postEquipo = row;
        break;
    case PickerList::Coste: {
        // Entry "30" stores 30 and shows "21 < 30 m. €". An entry that reads as 0 stores 0 and
        // shows the "cualquiera" text.
        const int v = fd::intFromText(common::titleAt(arrayCoste, row));
        lblCoste->setText(v != 0 ? costBracket(v) : Texts::text(textosPantalla, "cualquiera"));
        lblCoste->setTextColor(common::choiceColor(row));
        postCoste = v;
        break;
    }
    case PickerList::None:
        break;
    }
}

// Searches on each close, even if no choice was changed.
void CPBuscarJugadoresViewController::closePicker() {
    if (aac) {
        aac->dismissWithClickedButtonIndex(0, true);
    }
    pickerDateToolbar.reset();
    filtrarBusqueda();
}

void CPBuscarJugadoresViewController::switchChanged(ui::Switch& sender) {
    switchBloqueados->setOn(sender.isOn(), true);
    // Updated before the search, which reads this field and not the switch.
    postBloqueados = switchBloqueados->isOn() ? 1 : 0;
    filtrarBusqueda();
}

// ---- Results and signing --------------------------------------------------------

int CPBuscarJugadoresViewController::numberOfRows(ui::TableView&, int) {
    return static_cast<int>(jugadores.size());
}

std::shared_ptr<ui::TableViewCell> CPBuscarJugadoresViewController::cellForRow(ui::TableView& table,
                                                                               ui::IndexPath path) {
    auto cell = common::reusableCell<TableCellCPBusJug>(table, "tblCellCPBusJug",
                                                        "TableCellCPBusJug", *this);
    // at() throws for a row past the end, so a change to jugadores must be followed by telling the
    // table.
    const PlayerRecord p(jugadores.at(static_cast<std::size_t>(path.row)));
    fillConfPlayerCell(*cell, p, textosPantalla, textosPantalla2);
    // Any other value keeps the picture the reused cell had.
    if (const auto* pos = common::positionFor(p.posicion())) {
        cell->imgPosicion->setImage(ui::Image::named(pos->toggleShownImage));
    }
    return cell;
}

void CPBuscarJugadoresViewController::didSelectRow(ui::TableView&, ui::IndexPath path) {
    // Scheduled ahead of the range check, so the highlight also fades when the tap is ignored. The
    // selected row is looked up when the delay ends, as the table may have changed by then.
    performAfter("deselect", 1.0, [this] {
        if (auto sel = tablaJugadores->indexPathForSelectedRow()) {
            tablaJugadores->deselectRow(*sel, true);
        }
    });
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= jugadores.size()) {
        return;
    }
    const PlayerRecord p(jugadores[static_cast<std::size_t>(path.row)]);
    // Order matters: name, section, row, id. contratarJugador reads the id at 3, and
    // contratarJugadorAction reads the row at 2 and the id at 3.
    auxRowSelected = {p.nombre(), std::to_string(path.section), std::to_string(path.row),
                      p.text("id")};
    std::string pregunta = Texts::text(textosPantalla, "agregar_a");
    // The first "$$$" gives way to the name, so "Add $$$?" becomes "Add Ana?"; a text without the
    // mark is shown unchanged.
    if (const auto at = pregunta.find("$$$"); at != std::string::npos) {
        pregunta.replace(at, 3, p.nombre());
    }
    auto sheet =
        ui::ActionSheet::make("\n" + pregunta, this, Texts::text(textosPantalla2, "btn_cancelar"),
                              Texts::text(textosPantalla2, "btn_aceptar"));
    sheet->showInView(view().get());
}

void CPBuscarJugadoresViewController::didDismiss(ui::ActionSheet& sheet, int index) {
    // Only the signing sheet has a destructive button; closing the filter sheet never signs.
    if (sheet.destructiveButtonIndex() < 0 || index != sheet.destructiveButtonIndex()) {
        return;
    }
    contratarJugador();
}

void CPBuscarJugadoresViewController::contratarJugador() {
    // Anything but four entries means that no player has been chosen, so there is no id to send.
    if (auxRowSelected.size() != 4) {
        return;
    }
    fd::FormBody body;
    body.add("busqueda", 1)
        .add("misesion", SessionStore::misesion())
        .add("posicion", postPosicion)
        .add("equipo", postEquipo)
        .add("coste", postCoste)
        .add("bloqueados", postBloqueados)
        .add("id_jugador", fd::intFromText(auxRowSelected[3]))
        .add("contratar", 1);
    connectToServer("contratar", "plantilla_conf_contratar_iphone.php", body.str());
}

void CPBuscarJugadoresViewController::contratarJugadorAction(const common::Reply& reply) {
    if (!reply) {
        // No word from the server on the signing: the row and the record stay.
        common::showReadFailureAlert(this);
        return;
    }
    // Comes before the error test, so the reply to a refused signing reaches the store as well.
    SessionStore::replaceFromSquadReply(reply);
    const int error = fd::intValue(fd::find(*reply, "error"));
    // The log tells whether a session came with the reply, but not its content.
    fd::logf("(%d) - %s %s", error, fd::describe(fd::find(*reply, "texto")).c_str(),
             fd::find(*reply, "session") ? fd::redactSessionValue() : "(null)");
    // Any code other than 0 is a refusal: the server's text is shown and the player stays in the
    // list.
    if (error != 0) {
        common::showFailureAlert(fd::textValue(fd::find(*reply, "texto")),
                                 Texts::text(textosPantalla2, "btn_aceptar"), this);
        return;
    }
    // The row signed, if the list still holds that player there.
    const int row = auxRowSelected.size() == 4 ? fd::intFromText(auxRowSelected[2]) : -1;
    // A new search may have replaced the list while the request was under way. If row 3 was signed
    // but now holds another player, the ids differ and nothing is removed.
    if (row >= 0 && static_cast<std::size_t>(row) < jugadores.size() &&
        PlayerRecord(jugadores[static_cast<std::size_t>(row)]).text("id") == auxRowSelected[3]) {
        // The record goes before the table row, so that numberOfRows already gives the shorter
        // count when the table asks.
        jugadores.erase(jugadores.begin() + row);
        tablaJugadores->deleteRows({{0, row}}, ui::TableViewRowAnimation::Right);
    }
    cargaTextosPantalla();
    tablaJugadores->reloadData();
}

// ---- Back and help --------------------------------------------------------------

void CPBuscarJugadoresViewController::volver() {
    if (navigationController()) {
        navigationController()->pop(true);
    }
}

} // namespace zarvo::squad
