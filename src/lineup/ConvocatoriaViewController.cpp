/*
 * Shows a call-up record as a table of players by position and starts its editing. A record
 * reaches dict through setDict or a reply, and cargarDatosJugadores turns it into table rows. The
 * edit button requests the squad, whose reply is passed to a new editor. The editor puts the next
 * call-up into dict through setDict before it pops, so viewWillAppear finds it there. dict
 * therefore holds a call-up and a squad in turn.
 */
#include "lineup/ConvocatoriaViewController.h"

#include "common/AppContext.h"
#include "common/ScreenTable.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "lineup/ModificarConvocatoriaViewController.h"
#include "platform/foundation/FormBody.h"
#include "platform/ui/Layout.h"
#include "platform/ui/NavigationController.h"

namespace zarvo::lineup {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

// Both the row height and the choice of cell layout depend on this test, so they must keep using
// the same one. Row 0 of sections 1 to 3 is an ordinary row.
bool isTopRow(ui::IndexPath path) {
    return path.section == 0 && path.row == 0;
}

} // namespace

common::RequestOptions convocatoriaRequestOptions() {
    common::RequestOptions options;
    options.failureAlert = false;
    return options;
}

std::shared_ptr<ConvocatoriaViewController> ConvocatoriaViewController::make() {
    return std::shared_ptr<ConvocatoriaViewController>(new ConvocatoriaViewController());
}

ConvocatoriaViewController::ConvocatoriaViewController()
    : Screen("Convocatoria", convocatoriaRequestOptions()) {}

void ConvocatoriaViewController::viewDidLoad() {
    // The table is created by the layout builder, so it cannot be attached in the constructor. The
    // top row gets 134 points, the others 65.
    groups.attach(
        *tablaJugadores, lifetime(), 65,
        {.cell = [this](ui::TableView& table, ui::IndexPath path,
                        const fd::Value* player) { return cellForRow(table, path, player); },
         .rowHeight = [](ui::IndexPath path) { return isTopRow(path) ? 134.0f : 65.0f; }});
    textosConvocatoria = Texts::section("convocatoria");
    textosComun = Texts::section("comun");
    textosPlantilla = Texts::section("plantilla");
    wireBar({.back = btnAtras, .home = btnHome, .info = btnInfo, .seccion = "convocatoria"});
}

void ConvocatoriaViewController::viewWillAppear(bool) {
    cargarDatosJugadores();
    btnModConvocatoria->setHidden(false);
}

void ConvocatoriaViewController::cargarDatosJugadores() {
    // With no record the groups keep their rows, so the list does not go blank while a request is
    // under way.
    if (dict) {
        groups.load(&*dict);
    }
    tablaJugadores->reloadData();
    cargaTextosPantalla();
}

void ConvocatoriaViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
    }
    if (!textosConvocatoria.empty()) {
        txtTituloPantalla->setText(Texts::text(textosConvocatoria, "titulo_pantalla"));
        btnModConvocatoria->setTitle(Texts::text(textosConvocatoria, "modificar_convocatoria"));
    }
}

std::shared_ptr<ui::TableViewCell> ConvocatoriaViewController::cellForRow(ui::TableView& table,
                                                                          ui::IndexPath path,
                                                                          const fd::Value* player) {
    const bool top = isTopRow(path);
    // Each layout has its own reuse identifier; sharing one could bring a cell built for 134
    // points into a row of 65.
    auto cell = common::reusableCell<TableCellConvocatoria>(
        table, top ? "tblCellConvocatoriaTopView" : "tblCellConvocatoriaView",
        top ? "TableCellConvocatoriaTop" : "TableCellConvocatoria", *this);
    if (cell) {
        cell->mostrarJugador(player, path.section);
    }
    return cell;
}

void ConvocatoriaViewController::modificarConvocatoria() {
    dict.reset();
    post("mod_convocatoria", "convocatoria_plantilla_iphone.php");
}

void ConvocatoriaViewController::requestFinished(const std::string& tag,
                                                 const common::Reply& reply) {
    // Stored first: both the action and the reload below read dict.
    dict = reply;
    if (tag == "mod_convocatoria") {
        modificarConvocatoriaAction();
    }
    // Every reply reloads the lists: under the editor they hold its squad.
    cargarDatosJugadores();
}

void ConvocatoriaViewController::modificarConvocatoriaAction() {
    auto editor = ModificarConvocatoriaViewController::make();
    editor->setTextosConvocatoria(textosConvocatoria);
    editor->setTextosComun(textosComun);
    editor->setTextosPlantilla(textosPlantilla);
    editor->setDictConvocatoria(dict);
    // Tells the editor where this view stands on the stack: any non-zero value means index 1, zero
    // means index 2.
    editor->setCallRoot(callRoot);
    // shared_from_this needs an object already owned by a shared_ptr, which make() provides. The
    // editor locks its reference before use, so it copes with this view being gone.
    editor->setConvocatoria(
        std::static_pointer_cast<ConvocatoriaViewController>(shared_from_this()));
    if (auto nav = navigationController()) {
        nav->push(editor, true);
    }
}

void ConvocatoriaViewController::volver() {
    if (auto nav = navigationController()) {
        nav->pop(true);
    }
}

} // namespace zarvo::lineup
