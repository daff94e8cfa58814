/*
 * Turns the prizes reply into a table whose row 0 is the header and whose other rows are prizes. A
 * screen hands the reply over with setDict, and cargarDatos moves its list into arrayPremios,
 * which the row methods read directly by row number. That same number also picks each row's
 * picture and help page, so the order of the list matters.
 */
#include "club/PremiosListaViewController.h"

#include "common/AppContext.h"
#include "common/CellOf.h"
#include "common/FailureAlert.h"
#include "common/ScreenTable.h"
#include "common/Texts.h"
#include "platform/foundation/WiringFault.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

namespace zarvo::club {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;
using fd::Value;

void PremiosListaViewController::viewDidLoad() {
    // The rows set their own heights.
    common::setUpScreenTable(*tablaPremios, *this, 150);
    textosPremios = Texts::section("premios");
    textosComun = Texts::section("comun");
}

void PremiosListaViewController::cargarDatos() {
    if (!dict) {
        // A null reply counts as a failure only once setDict has been called; before that there is
        // simply nothing to show yet. Either way the rows stay as they were.
        if (handed_) {
            common::showReadFailureAlert(this);
        }
        return;
    }
    const Value* salida = fd::find(*dict, "salida");
    if (fd::intValue(fd::find(salida, "error")) == 1) {
        // The prizes shown before stay.
        common::showFailureAlert(fd::textValue(fd::find(salida, "error_txt")), requestAcceptTitle(),
                                 this);
    } else {
        const Value* premios = fd::find(salida, "premios");
        // A missing or malformed list empties the table, unlike an error reply, which keeps the
        // old rows.
        arrayPremios = fd::isList(premios) ? *premios : Value::array();
    }
    tablaPremios->reloadData();
}

// ---- Rows -------------------------------------------------------------------------

int PremiosListaViewController::numberOfRows(ui::TableView&, int) {
    // The header is itself an entry of the list, so nothing is added: seven entries make one
    // header and prizes 1 to 6.
    return static_cast<int>(arrayPremios.size());
}

std::optional<float> PremiosListaViewController::heightForRow(ui::TableView&, ui::IndexPath path) {
    return path.row == 0 ? TableCellPremios::kHeaderHeight : TableCellPremios::kPrizeHeight;
}

std::shared_ptr<ui::TableViewCell> PremiosListaViewController::cellForRow(ui::TableView& table,
                                                                          ui::IndexPath path) {
    const bool cabecera = path.row == 0;
    // Header and prize cells have separate reuse names, so a recycled cell already has the right
    // kind of fields for its row.
    auto cell = std::dynamic_pointer_cast<TableCellPremios>(
        table.dequeueReusableCell(cabecera ? "tblCellCabPremios" : "tblCellPremios"));
    if (!cell) {
        ui::loadLayout("TableCellPremios", *this);
        cell = cabecera ? tblCell2 : tblCell;
        // One load fills both fields. The cell needed is taken and both fields are cleared, so the
        // next load starts empty and the screen keeps no hold on a cell in use.
        tblCell.reset();
        tblCell2.reset();
        fd::checkWiring(cell != nullptr, "Layout \"TableCellPremios\" handed no cell");
    }
    const Value* premio = fd::find(arrayPremios, path.row);
    if (cabecera) {
        cell->txtCabPremios->setText(fd::textValue(fd::find(premio, "titulo")));
    }
    // Every row has its picture, the header's being premio0.png.
    cell->imgPremio->setImage(ui::Image::named("premio" + std::to_string(path.row) + ".png"));
    // A cell without txtTitulo is taken for a header and skips the prize texts.
    if (cell->txtTitulo) {
        cell->txtTitulo->setText(fd::textValue(fd::find(premio, "titulo")));
        cell->lblSubTit->setText(fd::textValue(fd::find(premio, "subtitulo")));
        cell->lblDescripcion->setText(fd::textValue(fd::find(premio, "desc")));
        cell->btnBases->setTitle(Texts::text(textosComun, "bases_premios"));
    }
    return cell;
}

void PremiosListaViewController::didSelectRow(ui::TableView&, ui::IndexPath) {
    // The selection is read again when the second is up, because by then it may have changed or
    // gone.
    performAfter("deselect", 1.0, [this] {
        if (auto sel = tablaPremios->indexPathForSelectedRow()) {
            tablaPremios->deselectRow(*sel, true);
        }
    });
}

// ---- Help pages -------------------------------------------------------------------

void PremiosListaViewController::buttonMethod(ui::Control& sender) {
    // The row is found from the button's cell, so no tag is needed. Row 3 opens "premio3"; row 0,
    // a row past 6 or a button outside a visible cell does nothing.
    auto cell = common::cellOf(sender);
    const auto path = cell ? tablaPremios->indexPathForCell(cell.get()) : std::nullopt;
    if (path && path->row >= 1 && path->row <= kPaginasPremio) {
        showPremios("premio" + std::to_string(path->row));
    }
}

void PremiosListaViewController::showBases() {
    showPremios("bases");
}

void PremiosListaViewController::showPremios(const std::string& seccion) {
    auto& a = common::app();
    // mostrarAyuda takes no arguments, so the section and the view to lay the page on must be set
    // before it is called.
    a.setSeccion(seccion);
    a.setCurrentView(view());
    a.mostrarAyuda();
}

} // namespace zarvo::club
