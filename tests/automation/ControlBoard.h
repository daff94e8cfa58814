/*
 * Builds a small screen of real controls and writes down what they tell their owner, so that a
 * test can compare recorded events with expected ones. The constructor places the controls and
 * registers the board as data source, delegate or target; a control event then ends in an append
 * to one of the public vectors or in the returns counter. The two sheet methods put an action
 * sheet over the same view and share one pointer to it. Nothing here empties the records, so a
 * test that acts twice sees both results in order.
 */
#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toolbar.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::testing {

// One of each control the screens drive, on a 320 x 460 board, recording what
// their owners hear: a 50-row table, a segmented control, a switch, a text
// field with a return action, a label, a picker, and an action sheet shown on
// demand ("Borrar" 0, "Editar" 1, "Cancelar" 2).
class ControlBoard : public platform::ui::TableViewDataSource,
                     public platform::ui::TableViewDelegate,
                     public platform::ui::PickerViewDataSource,
                     public platform::ui::PickerViewDelegate,
                     public platform::ui::ActionSheetDelegate {
public:
    // The handlers capture this and append to the members of the board being built, so it has to
    // stay at its address while its controls can still send events.
    ControlBoard() {
        namespace ui = platform::ui;
        view->setName("vwTablero");
        // The names given here are what scripts use to address a control, as in "tap-row tblFilas
        // 0 40". Renaming one breaks the scripts that mention it.
        tblFilas->setName("tblFilas");
        tblFilas->setRowHeight(44);
        tblFilas->setDataSource(this, lifetime);
        tblFilas->setDelegate(this, lifetime);
        view->addSubview(tblFilas);

        scPeriodo->setName("scPeriodo");
        // The index is read from the control when the event arrives, so the list holds the new
        // selection: choosing "Mes" and then "Día" records 2, 0.
        scPeriodo->addTarget(
            this, "cambiarPeriodo", ui::ControlEvent::ValueChanged, lifetime,
            [this](ui::Control&) { segments.push_back(scPeriodo->selectedSegmentIndex()); });
        view->addSubview(scPeriodo);

        swAviso->setName("swAviso");
        swAviso->addTarget(this, "cambiarAviso", ui::ControlEvent::ValueChanged, lifetime,
                           [this](ui::Control&) { switches.push_back(swAviso->isOn()); });
        view->addSubview(swAviso);

        txtNombre->setName("txtNombre");
        txtNombre->addTarget(this, "textFieldDoneEditing", ui::ControlEvent::EditingDidEndOnExit,
                             lifetime, [this](ui::Control&) { ++returns; });
        view->addSubview(txtNombre);

        lblTitulo->setName("lblTitulo");
        view->addSubview(lblTitulo);

        pkPaises->setName("pkPaises");
        pkPaises->setDataSource(this, lifetime);
        pkPaises->setDelegate(this, lifetime);
        view->addSubview(pkPaises);
    }

    // Replaces the board's pointer to any earlier sheet. The view must already be on screen if the
    // sheet is to be seen.
    void showSheet() {
        sheet = platform::ui::ActionSheet::make("Opciones", this, std::string("Cancelar"),
                                                std::string("Borrar"), {"Editar"});
        sheet->showInView(view.get());
    }

    // A picker sheet as the screens make one: a toolbar whose "Listo" closes
    // the sheet with index 0, and a picker below it.
    void showPickerSheet() {
        namespace ui = platform::ui;
        // With neither a cancel nor a destructive title, the way to close this sheet from its
        // contents is the toolbar item added below.
        sheet = ui::ActionSheet::make("\n", this, std::nullopt, std::nullopt);
        auto bar = ui::Toolbar::make({0, 0, 320, 44});
        auto done = ui::BarButtonItem::make("Listo", ui::BarButtonItemStyle::Done);
        // The handler looks up the sheet member when it is tapped, so it closes whichever sheet
        // the board holds at that moment.
        done->setTarget(this, "cerrarHoja", lifetime, [this](ui::BarButtonItem&) {
            sheet->dismissWithClickedButtonIndex(0, true);
        });
        bar->setItems({ui::BarButtonItem::flexibleSpace(), done});
        sheet->addSubview(bar);
        auto picker = ui::PickerView::make({0, 44, 320, 216});
        picker->setName("pkHoja");
        picker->setDataSource(this, lifetime);
        picker->setDelegate(this, lifetime);
        sheet->addSubview(picker);
        sheet->showInView(view.get());
        // The bar covers 0 to 44 and the picker 44 to 260, so both lie inside the height of 464.
        sheet->setBounds({0, 0, 320, 464});
    }

    // Table.
    int numberOfRows(platform::ui::TableView&, int) override { return 50; }
    // A reused cell still carries the name of the row it showed before, so the name is set on both
    // paths; row 7 becomes "fila7".
    platform::ui::TableViewCellPtr cellForRow(platform::ui::TableView& table,
                                              platform::ui::IndexPath path) override {
        auto cell = table.dequeueReusableCell("tblCellFila");
        if (!cell) {
            cell = platform::ui::TableViewCell::make("tblCellFila");
        }
        cell->setName("fila" + std::to_string(path.row));
        return cell;
    }
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override {
        rows.emplace_back(path.section, path.row);
    }
    bool canMoveRow(platform::ui::TableView&, platform::ui::IndexPath) override { return true; }
    // The move is recorded but no data is reordered, since rows are made from their position
    // alone. Sections are dropped: dragging row 3 to the top gives {3, 0}.
    void moveRow(platform::ui::TableView&, platform::ui::IndexPath from,
                 platform::ui::IndexPath to) override {
        moves.emplace_back(from.row, to.row);
    }

    // Picker.
    int numberOfComponents(platform::ui::PickerView&) override { return 1; }
    // Answers for pkPaises and for the sheet's pkHoja alike, so rows 0 to 4 exist in both.
    int numberOfRows(platform::ui::PickerView&, int) override { return 5; }
    // The arguments arrive as row, component but are stored the other way round: row 3 of
    // component 0 becomes {0, 3}. Picks from both pickers land in the same list.
    void didSelectRow(platform::ui::PickerView&, int row, int component) override {
        picks.emplace_back(component, row);
    }

    // Sheet.
    void clickedButton(platform::ui::ActionSheet&, int index) override {
        sheetButtons.push_back(index);
    }
    void didDismiss(platform::ui::ActionSheet&, int index) override {
        sheetDismissals.push_back(index);
    }

    // Handed over with the table, picker and target registrations. Being declared before the
    // controls, it is constructed before them.
    platform::foundation::Lifetime lifetime;
    platform::ui::ViewPtr view = platform::ui::View::make({0, 0, 320, 460});
    // At 44 a row, the height of 200 shows between four and five rows, so a test can name a row
    // that needs scrolling first.
    platform::ui::TableViewPtr tblFilas = platform::ui::TableView::make({0, 0, 320, 200});
    std::shared_ptr<platform::ui::SegmentedControl> scPeriodo =
        platform::ui::SegmentedControl::make({10, 210, 300, 30}, {"Día", "Semana", "Mes"});
    std::shared_ptr<platform::ui::Switch> swAviso = platform::ui::Switch::make({10, 250, 80, 30});
    platform::ui::TextFieldPtr txtNombre = platform::ui::TextField::make({100, 250, 200, 30});
    platform::ui::LabelPtr lblTitulo = platform::ui::Label::make({10, 290, 300, 20}, "Bienvenido");
    std::shared_ptr<platform::ui::PickerView> pkPaises =
        platform::ui::PickerView::make({0, 320, 320, 120});
    // Null until one of the show methods has run.
    std::shared_ptr<platform::ui::ActionSheet> sheet;

    std::vector<std::pair<int, int>> rows;  // (section, row) selected
    std::vector<std::pair<int, int>> moves; // (from row, to row) of section 0
    std::vector<int> segments;              // index at each value-changed
    std::vector<bool> switches;             // state at each value-changed
    std::vector<std::pair<int, int>> picks; // (component, row)
    std::vector<int> sheetButtons;
    std::vector<int> sheetDismissals;
    int returns = 0;
};

} // namespace zarvo::testing
