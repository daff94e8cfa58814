/*
 * Shows one reply of the finances script as a table, with either its income or its expenses in the
 * rows. A change of segment or a closed wheel sends jornada_sel through pedir, and requestFinished
 * stores the reply in dict before cargarDatosFinanzas unpacks it. Unpacking fills both kinds of
 * list and total, then copies the kind of the selected segment into arrayDatos and total_ingGas,
 * which the table reads. The opener has to set dict before the screen appears, or the table starts
 * with one blank row.
 */
#include "club/FinanzasViewController.h"

#include "common/ScreenTable.h"
#include "common/Texts.h"
#include "platform/foundation/FormBody.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace zarvo::club {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

// Copies the list out, so the items do not depend on the reply staying alive; a value that is not
// a list gives no items.
std::vector<fd::Value> listOf(const fd::Value* list) {
    if (!fd::isList(list)) {
        return {};
    }
    return std::vector<fd::Value>(list->begin(), list->end());
}

ui::Color rojo() {
    return ui::Color::rgb255(255, 0, 0);
}

} // namespace

std::shared_ptr<FinanzasViewController> FinanzasViewController::make() {
    return std::shared_ptr<FinanzasViewController>(new FinanzasViewController());
}

// A failed request only logs: the screen keeps what it shows.
FinanzasViewController::FinanzasViewController()
    : Screen("Finanzas",
             common::RequestOptions{
                 common::OverlayPolicy::Always, {}, true, common::BodyLog::None, false}) {}

void FinanzasViewController::viewDidLoad() {
    common::setUpScreenTable(*tablaDatos, *this, kRowHeight);
    textosFinanzas = Texts::section("finanzas");
    textosComun = Texts::section("comun");
    // Row 0 of the wheel is the whole season, so the index and the button's title have to start
    // out together.
    jornada_sel = 0;
    btnTemporada->setTitle(Texts::text(textosFinanzas, "temp_compl"));
    wireBar({.back = btnAtras, .home = btnHome, .info = btnInfo, .seccion = "finanzas"});
}

void FinanzasViewController::viewWillAppear(bool) {
    cargarDatosFinanzas();
    tablaDatos->reloadData();
    cargaTextosPantalla();
}

void FinanzasViewController::cargarDatosFinanzas() {
    if (dict) {
        const fd::Value* salida = fd::lookup(dict, "salida");
        // Both kinds are unpacked whichever was asked for, because the rows are picked by the
        // segment below and not by the request's tag.
        arrayIngresos = listOf(fd::find(salida, "ingresos"));
        arrayGastos = listOf(fd::find(salida, "gastos"));
        arrayJornadas = common::pickerTitles(fd::find(salida, "jornadas"));
        lblFechaJor->setText(fd::textValue(fd::find(salida, "fecha")));
        lblBalance->setText(fd::textValue(fd::find(salida, "balance")) + "€");
        const fd::Value* ingresos = fd::find(salida, "total_ingresos");
        const fd::Value* gastos = fd::find(salida, "total_gastos");
        // A missing total becomes a null value, so the figure of an earlier period is not left
        // standing.
        totalIngresos = ingresos ? *ingresos : fd::Value();
        totalGastos = gastos ? *gastos : fd::Value();
    }
    // Without a reply the lists and totals in hand stay, those of the chosen kind shown.
    const bool gastos = scIngGas->selectedSegmentIndex() == kGastos;
    arrayDatos = gastos ? arrayGastos : arrayIngresos;
    total_ingGas = gastos ? totalGastos : totalIngresos;
    tablaDatos->reloadData();
}

void FinanzasViewController::cargaTextosPantalla() {
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
    }
    if (!textosFinanzas.empty()) {
        txtTituloPantalla->setText(Texts::text(textosFinanzas, "titulo_pantalla"));
        scIngGas->setTitle(Texts::text(textosFinanzas, "ingresos"), kIngresos);
        scIngGas->setTitle(Texts::text(textosFinanzas, "gastos"), kGastos);
    }
}

// ---- Rows ---------------------------------------------------------------------

int FinanzasViewController::numberOfRows(ui::TableView&, int) {
    // The items and their total; with no item, one blank item row.
    return arrayDatos.empty() ? 1 : static_cast<int>(arrayDatos.size()) + 1;
}

std::shared_ptr<ui::TableViewCell> FinanzasViewController::cellForRow(ui::TableView& table,
                                                                      ui::IndexPath path) {
    auto cell = common::reusableCell<TableCellFinanzas>(table, "tblCellFinanzas",
                                                        "TableCellFinanzas", *this);
    const bool gastos = scIngGas->selectedSegmentIndex() == kGastos;
    const auto index = static_cast<std::size_t>(path.row);
    // With 3 items, rows 0 to 2 are items and row 3 falls through to the total. With none, row 0
    // takes this branch with an empty record and there is no total row.
    if (index < arrayDatos.size() || arrayDatos.empty()) {
        const fd::Value empty = fd::Value::object();
        const fd::Value& item = index < arrayDatos.size() ? arrayDatos[index] : empty;
        const int cantidad = fd::intValue(fd::find(item, "cantidad"));
        cell->imgFondo->setImage(ui::Image::named("celda40.png"));
        cell->txtTipoIngGas->setTextColor(ui::Color::black());
        cell->txtTipoIngGas->setText(fd::textValue(fd::find(item, "concepto")));
        // The minus sign is added here: 250 reads "250€" as income and a red "-250€" as an
        // expense, while an expense of 0 stays black and unsigned.
        const bool negativo = gastos && cantidad != 0;
        cell->lblIngGas->setTextColor(negativo ? rojo() : ui::Color::black());
        cell->lblIngGas->setText((negativo ? "-" : "") + std::to_string(cantidad) + "€");
        return cell;
    }
    // The total is shown as the server wrote it; its integer value just decides on sign and
    // colour.
    const std::string total = fd::textValue(total_ingGas);
    cell->imgFondo->setImage(ui::Image::named("celda40_azul.png"));
    cell->txtTipoIngGas->setTextColor(ui::Color::whiteColor());
    cell->txtTipoIngGas->setText("TOTAL");
    if (!gastos) {
        cell->lblIngGas->setTextColor(ui::Color::black());
        cell->lblIngGas->setText(total + "€");
    } else if (fd::intValue(total_ingGas) != 0) {
        cell->lblIngGas->setTextColor(rojo());
        cell->lblIngGas->setText("-" + total + "€");
    } else {
        cell->lblIngGas->setTextColor(ui::Color::whiteColor());
        cell->lblIngGas->setText(total + "€");
    }
    return cell;
}

void FinanzasViewController::didSelectRow(ui::TableView&, ui::IndexPath path) {
    // The path is captured by value because the callback runs a second later, when the argument is
    // gone.
    performAfter("deselect", 1.0, [this, path] { tablaDatos->deselectRow(path, true); });
}

// ---- Requests -----------------------------------------------------------------

void FinanzasViewController::pedir(const std::string& tag) {
    // The old reply is dropped before asking. If the request fails, a later cargarDatosFinanzas
    // finds no reply and works from the lists in hand.
    dict.reset();
    post(tag, "finanzas_iphone.php", fd::FormBody().add("jornada_sel", jornada_sel));
}

void FinanzasViewController::IngresosGastos() {
    // The chosen kind goes into the tag alone; the body built in pedir holds just the period.
    pedir(scIngGas->selectedSegmentIndex() == kGastos ? "gastos" : "ingresos");
}

void FinanzasViewController::irJornada() {
    pedir("jornada");
}

void FinanzasViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    dict = reply;
    if (tag == "jornada" || tag == "ingresos" || tag == "gastos") {
        cargarDatosFinanzas();
    }
}

// ---- The period wheel -----------------------------------------------------------

void FinanzasViewController::createPicker() {
    picker = common::makePickerSheet("How many?", this, this, this, this, lifetime(),
                                     [this] { closePicker(); });
    // A shorter list than the one the period was chosen from opens on its
    // last row; the period asked for stays as chosen.
    if (!arrayJornadas.empty()) {
        // std::clamp needs an upper bound of at least 0, hence the check for an empty list. With
        // jornada_sel 12 and 5 titles, the wheel opens on row 4.
        const int last = static_cast<int>(arrayJornadas.size()) - 1;
        picker.picker->selectRow(std::clamp(jornada_sel, 0, last), 0);
    }
    common::showPickerSheet(picker, view().get());
}

void FinanzasViewController::closePicker() {
    if (picker.sheet) {
        picker.sheet->dismissWithClickedButtonIndex(0, true);
    }
    // The request goes out even when the wheel was not moved; it uses jornada_sel as didSelectRow
    // last left it.
    irJornada();
}

int FinanzasViewController::numberOfRows(ui::PickerView&, int) {
    return static_cast<int>(arrayJornadas.size());
}

std::optional<std::string> FinanzasViewController::titleForRow(ui::PickerView&, int row, int) {
    return common::titleAt(arrayJornadas, row);
}

void FinanzasViewController::didSelectRow(ui::PickerView&, int row, int) {
    // The sign is tested first, since the cast would turn a negative row into a huge index. A row
    // outside the list leaves the button and the period as they are.
    if (row < 0 || static_cast<std::size_t>(row) >= arrayJornadas.size()) {
        return;
    }
    btnTemporada->setTitle(common::titleAt(arrayJornadas, row));
    // Turning the wheel just records the row; the request waits for closePicker.
    jornada_sel = row;
}

} // namespace zarvo::club
