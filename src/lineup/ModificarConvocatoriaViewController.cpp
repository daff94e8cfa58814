/*
 * Lets the user tick players of the squad and sends the chosen ids. The groups hold the players
 * and selectedArray one flag for each, matched by section and index, so both must come from the
 * same squad in the same order. Accepting posts the ids; on success a short timer calls volver,
 * which requests the call-up, and its reply is handed to the opening view before the editor pops.
 * dictConvocatoria stays the squad being edited, while dict holds only the latest reply.
 */
#include "lineup/ModificarConvocatoriaViewController.h"

#include "common/AppContext.h"
#include "common/FailureAlert.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "lineup/ConvocatoriaViewController.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Saturating.h"
#include "platform/ui/Layout.h"
#include "platform/ui/NavigationController.h"

namespace zarvo::lineup {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

std::shared_ptr<ModificarConvocatoriaViewController> ModificarConvocatoriaViewController::make() {
    return std::shared_ptr<ModificarConvocatoriaViewController>(
        new ModificarConvocatoriaViewController());
}

ModificarConvocatoriaViewController::ModificarConvocatoriaViewController()
    : Screen("ModificarConvocatoria", convocatoriaRequestOptions()) {}

void ModificarConvocatoriaViewController::viewDidLoad() {
    groups.attach(*tablaJugadores, *this, 65, &ModificarConvocatoriaViewController::cellForRow,
                  &ModificarConvocatoriaViewController::didSelectRow);
    selectedImage = ui::Image::named("select_on.png");
    unselectedImage = ui::Image::named("select_off.png");
    groups.setButtons(btnGK, btnDF, btnME, btnFW);
    cargarDatosJugadores();
    // Must follow cargarDatosJugadores, since the flags are built from the loaded groups. It is
    // done here and not on each appearance, which would throw away the user's ticks.
    populateSelectedArray();
    wireBar({.back = btnAtras,
             .home = btnHome,
             .info = btnInfo,
             .seccion = "convocatoria2",
             .onBack = [this] { volver(); }});
}

void ModificarConvocatoriaViewController::viewWillAppear(bool) {
    // The lists come again from the squad; the ticks stay.
    cargarDatosJugadores();
    groups.showAllGroups();
    tablaJugadores->reloadData();
    muestraAlineacion();
}

void ModificarConvocatoriaViewController::cargarDatosJugadores() {
    if (dictConvocatoria) {
        groups.load(&*dictConvocatoria);
    }
    tablaJugadores->reloadData();
    cargaTextosPantalla();
    // On the first call, from viewDidLoad, there are no flags yet and the counts come out as 0;
    // populateSelectedArray sets them right.
    muestraAlineacion();
}

void ModificarConvocatoriaViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
    }
    if (!textosPlantilla.empty()) {
        common::showGroupNames(textosPlantilla, txtGK, txtDF, txtME, txtFW);
    }
    if (!textosConvocatoria.empty()) {
        txtTituloPantalla->setText(Texts::text(textosConvocatoria, "titulo_pantalla"));
        btnAceptarConvocatoria->setTitle(Texts::text(textosConvocatoria, "aceptar_convocatoria"));
    }
}

void ModificarConvocatoriaViewController::populateSelectedArray() {
    for (int s = 0; s < common::kPositionCount; ++s) {
        auto& flags = selectedArray[s];
        flags.clear();
        for (const auto& player : groups.full(s)) {
            const common::PlayerRecord p(player);
            // A bought player starts unticked, so every row has its one flag.
            const fd::Value* convocado = p.value("convocado");
            // The record's own value is kept as the flag, so flags may be numbers as well as
            // booleans. A player with convocado 1 starts ticked, but the same value on a bought
            // player gives false.
            flags.push_back(!p.comprado() && convocado ? *convocado : fd::Value(false));
        }
    }
    muestraAlineacion();
}

void ModificarConvocatoriaViewController::muestraAlineacion() {
    // The order must follow sections 0 to 3, since the loop pairs label and flags by index.
    const std::array<ui::LabelPtr*, common::kPositionCount> labels{&lblGK, &lblDF, &lblME, &lblFW};
    int total = 0;
    for (int s = 0; s < common::kPositionCount; ++s) {
        int n = 0;
        for (const auto& flag : selectedArray[s]) {
            // Flags of 1, 0 and 1 add 2 to the group and to the total. The flags can be numbers
            // from the server, so the sums stop at the limit of int instead of overflowing.
            n = fd::saturatingAdd(n, fd::intValue(flag));
        }
        total = fd::saturatingAdd(total, n);
        if (*labels[s]) {
            (*labels[s])->setText(std::to_string(n));
        }
    }
    if (lblJugSel) {
        lblJugSel->setText(std::to_string(total));
    }
}

std::shared_ptr<ui::TableViewCell>
ModificarConvocatoriaViewController::cellForRow(ui::TableView& table, ui::IndexPath path,
                                                const fd::Value* player) {
    auto cell = common::reusableCell<TableCellModConvocatoria>(table, "tblCellModConvocatoriaView",
                                                               "TableCellModConvocatoria", *this);
    // A section outside 0 to 3 gets its cell back unfilled; the check must come before
    // selectedArray is indexed.
    if (!cell || path.section < 0 || path.section >= common::kPositionCount) {
        return cell;
    }
    const auto row = static_cast<std::size_t>(path.row);
    cell->mostrarJugador(player, path.section);
    // Rows exist only in sections 0 to 3.
    const auto& flags = selectedArray[static_cast<std::size_t>(path.section)];
    // A row without a flag is drawn unticked. A negative row becomes a huge number in the cast and
    // fails the same test.
    const bool ticked = row < flags.size() && fd::boolValue(flags[row]);
    cell->selectionImage->setImage(ticked ? selectedImage : unselectedImage);
    return cell;
}

void ModificarConvocatoriaViewController::didSelectRow(ui::IndexPath path, const fd::Value*) {
    if (path.section < 0 || path.section >= common::kPositionCount) {
        return;
    }
    auto& flags = selectedArray[static_cast<std::size_t>(path.section)];
    const auto row = static_cast<std::size_t>(path.row);
    if (row < flags.size()) {
        // Whatever kind of value the flag was, it is a boolean from the first tap on: 1 becomes
        // false, then true.
        flags[row] = fd::Value(!fd::boolValue(flags[row]));
    }
    muestraAlineacion();
    performAfter("deselect", 1.0, [this] {
        // The selected row is looked up when the second has passed, not remembered from the tap,
        // so a row selected later is the one cleared.
        if (auto sel = tablaJugadores->indexPathForSelectedRow()) {
            tablaJugadores->deselectRow(*sel, true);
        }
    });
    // The tick image is chosen in cellForRow, so the new state shows only after a reload.
    tablaJugadores->reloadData();
}

void ModificarConvocatoriaViewController::mostrarOcultarJugadores(ui::Button& sender) {
    // Only the rows: the ticks of a hidden group stay, are counted and are sent.
    groups.toggle(sender);
    tablaJugadores->reloadData();
}

fd::Value ModificarConvocatoriaViewController::convocados() const {
    fd::Value ids = fd::Value::array();
    for (int s = 0; s < common::kPositionCount; ++s) {
        // Uses the full lists, not the shown ones: the flags are indexed by full position, and
        // hiding a group would shift the match.
        const auto& players = groups.full(s);
        const auto& flags = selectedArray[static_cast<std::size_t>(s)];
        for (std::size_t i = 0; i < flags.size() && i < players.size(); ++i) {
            if (!fd::boolValue(flags[i])) {
                continue;
            }
            // A ticked player without an id_jugador is left out. For ids 7, 9 and 12 with only the
            // second unticked, the result is 7 and 12.
            if (const fd::Value* id = common::PlayerRecord(players[i]).value("id_jugador")) {
                ids.push_back(*id);
            }
        }
    }
    return ids;
}

void ModificarConvocatoriaViewController::aceptarConvocatoria() {
    // Every list whole again; the switches and buttons stay as they are.
    for (int s = 0; s < common::kPositionCount; ++s) {
        *groups.mutableShown(s) = groups.full(s);
    }
    tablaJugadores->reloadData();
    // The ids travel as JSON text in a single form field, for example [7,12]; with no ticks it is
    // an empty array.
    const std::string ids = fd::writeJson(convocados());
    dict.reset();
    post("aceptar_convocatoria", "convocatoria_mod_iphone.php",
         fd::FormBody().add("convocados", ids));
}

// Going back does not pop at once: it asks for the call-up, and volverAction pops when the reply
// is in. Both the back button and an accepted call-up come through here; ticks not yet accepted
// are not sent.
void ModificarConvocatoriaViewController::volver() {
    dict.reset();
    post("volver", "convocatoria_iphone.php");
}

void ModificarConvocatoriaViewController::requestFinished(const std::string& tag,
                                                          const common::Reply& reply) {
    dict = reply;
    if (tag == "aceptar_convocatoria") {
        aceptarConvocatoriaAction();
    } else if (tag == "volver") {
        volverAction();
    }
}

void ModificarConvocatoriaViewController::aceptarConvocatoriaAction() {
    const fd::Value* salida = dict ? fd::find(*dict, "salida") : nullptr;
    if (fd::intValue(fd::find(salida, "exito")) != 0) {
        // The timer is kept in a member so that didLeaveNavigationStack can cancel it.
        volverTimer = scheduleTimer(0.1, false, [this] { volver(); });
        return;
    }
    // A txt_error of JSON null counts as no message, just like a missing key.
    if (const fd::Value* txt = fd::find(salida, "txt_error"); txt && !txt->is_null()) {
        common::showFailureAlert(fd::describe(txt), Texts::text(textosComun, "btn_aceptar"), this);
    } else {
        // Nothing the server said to show: the reply could not be read as a refusal.
        common::showReadFailureAlert(this);
    }
    // After a refusal the editor stays open with every group shown; the ticks are untouched and
    // can be changed and sent again.
    groups.showAllGroups();
    tablaJugadores->reloadData();
}

void ModificarConvocatoriaViewController::volverAction() {
    auto nav = navigationController();
    if (!nav) {
        return;
    }
    // The new call-up goes only to the call-up view that opened the editor,
    // standing where callRoot says it stands.
    const int index = callRoot != 0 ? 1 : 2;
    // The opening view may be gone, or stand elsewhere than at index 1 or 2; then nothing is
    // handed over, but the editor still pops.
    if (auto receiver = convocatoria.lock(); receiver && nav->controllerAt(index) == receiver) {
        // Has to come before the pop: setDict only stores the record, and the view rebuilds its
        // rows from it on appearing.
        receiver->setDict(dict);
    }
    nav->pop(true);
}

void ModificarConvocatoriaViewController::didLeaveNavigationStack() {
    // An accepted call-up whose editor has gone sends no return request.
    volverTimer.invalidate();
    Screen::didLeaveNavigationStack();
}

} // namespace zarvo::lineup
