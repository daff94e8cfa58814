#pragma once

#include "club/TableCellFinanzas.h"
#include "common/PickerSheet.h"
#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerViewDataSource.h"
#include "platform/ui/PickerViewDelegate.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::club {

// The club's income or expenses, item by item with their total, for the whole
// season or one match-day chosen on a wheel, with the period's balance and
// date. No menu opens it; its opener hands it a first finances reply:
//
//     auto finanzas = club::FinanzasViewController::make();
//     finanzas->setDict(reply); // of "finanzas_iphone.php"
//     navigationController()->push(finanzas, true);
class FinanzasViewController final : public common::Screen,
                                     public platform::ui::TableViewDataSource,
                                     public platform::ui::TableViewDelegate,
                                     public platform::ui::PickerViewDataSource,
                                     public platform::ui::PickerViewDelegate,
                                     public platform::ui::ActionSheetDelegate {
public:
    static constexpr float kRowHeight = 40;
    static constexpr int kIngresos = 0;
    static constexpr int kGastos = 1;

    static std::shared_ptr<FinanzasViewController> make();
    const char* className() const override { return "FinanzasViewController"; }

    void setDict(common::Reply reply) { dict = std::move(reply); }

    void cargarDatosFinanzas();
    void cargaTextosPantalla();
    // The segment switched: the chosen kind asked for again.
    void IngresosGastos();
    // The period button opens the wheel; its Done asks for the chosen period.
    void createPicker();
    void closePicker();
    void irJornada();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override;
    int numberOfComponents(platform::ui::PickerView&) override { return 1; }
    int numberOfRows(platform::ui::PickerView&, int component) override;
    std::optional<float> widthForComponent(platform::ui::PickerView&, int) override {
        return 240.0f;
    }
    float rowHeight(platform::ui::PickerView&, int) override { return 40; }
    std::optional<std::string> titleForRow(platform::ui::PickerView&, int row,
                                           int component) override;
    void didSelectRow(platform::ui::PickerView&, int row, int component) override;

    common::Reply dict;
    std::vector<platform::foundation::Value> arrayIngresos, arrayGastos, arrayDatos;
    std::vector<std::string> arrayJornadas;
    // The total of the kind shown and both totals of the reply, as the server sent them.
    platform::foundation::Value total_ingGas, totalIngresos, totalGastos;
    // The wheel's row of the chosen period; 0 is the whole season.
    int jornada_sel = 0;
    platform::foundation::Value textosFinanzas = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    platform::ui::SegmentedControlPtr scIngGas;
    platform::ui::ButtonPtr btnTemporada, btnAtras, btnHome, btnInfo;
    platform::ui::LabelPtr lblFechaJor, lblBalance, txtTituloPantalla;
    std::shared_ptr<platform::ui::TableView> tablaDatos;
    std::shared_ptr<TableCellFinanzas> tblCell;
    common::PickerSheet picker;

protected:
    FinanzasViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void pedir(const std::string& tag);
};

} // namespace zarvo::club
