#pragma once

#include "common/Banner.h"
#include "common/PlayerRecord.h"
#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/PickerViewDataSource.h"
#include "platform/ui/PickerViewDelegate.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/Toolbar.h"
#include "squad/TableCellCPBusJug.h"

#include <memory>
#include <string>
#include <vector>

namespace zarvo::squad {

// The player search of first-squad building: the real players on offer filtered by position,
// real club, cost bracket and whether locked players are listed; a row signs the player into
// the first squad. Created, kept and pushed by the squad-building screen, which hands it no data.
class CPBuscarJugadoresViewController final : public common::Screen,
                                              public common::BannerHost,
                                              public platform::ui::TableViewDataSource,
                                              public platform::ui::TableViewDelegate,
                                              public platform::ui::PickerViewDataSource,
                                              public platform::ui::PickerViewDelegate,
                                              public platform::ui::ActionSheetDelegate {
public:
    static std::shared_ptr<CPBuscarJugadoresViewController> make();
    const char* className() const override { return "CPBuscarJugadoresViewController"; }

    // Actions.
    void createPicker(platform::ui::SegmentedControl& sender);
    void closePicker();
    void switchChanged(platform::ui::Switch& sender);
    void volver();

    void filtrarBusqueda();
    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // Table.
    int numberOfSections(platform::ui::TableView&) override { return 1; }
    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView&,
                                                            platform::ui::IndexPath path) override;
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override;

    // Picker.
    int numberOfComponents(platform::ui::PickerView&) override { return 1; }
    int numberOfRows(platform::ui::PickerView&, int component) override;
    std::optional<float> widthForComponent(platform::ui::PickerView&, int component) override {
        return component == 0 ? 240.0f : 0.0f;
    }
    float rowHeight(platform::ui::PickerView&, int) override { return 40; }
    std::optional<std::string> titleForRow(platform::ui::PickerView& picker, int row,
                                           int component) override;
    void didSelectRow(platform::ui::PickerView& picker, int row, int component) override;

    // The signing sheet; the filter sheet reaches here too when closed.
    using platform::ui::AlertViewDelegate::didDismiss;
    void didDismiss(platform::ui::ActionSheet& sheet, int index) override;

    // The last decoded reply, search or signing.
    common::Reply dict;
    common::PlayerList jugadores;
    // The filters' choice lists as the server sent them.
    std::vector<std::string> arrayPosicion, arrayEquipo, arrayCoste;
    // Sent with every search and signing: row indexes for position and team, the value itself
    // for the cost.
    int postPosicion = 1;
    int postEquipo = 0;
    int postCoste = 0;
    int postBloqueados = 1;
    // 1 until a search reply has filled the filter labels.
    int inicio = 1;
    // The pending signing: name, section, row and the player's "id".
    std::vector<std::string> auxRowSelected;

    // The filter sheet.
    enum class PickerList { None, Posicion, Equipo, Coste };
    PickerList pickerViewArray = PickerList::None;
    std::shared_ptr<platform::ui::ActionSheet> aac;
    std::shared_ptr<platform::ui::PickerView> myPickerView;
    std::shared_ptr<platform::ui::Toolbar> pickerDateToolbar;

    platform::foundation::Value textosPantalla = platform::foundation::Value::object();
    platform::foundation::Value textosPantalla2 = platform::foundation::Value::object();

    std::shared_ptr<platform::ui::TableView> tablaJugadores;
    std::shared_ptr<platform::ui::SegmentedControl> scFiltro;
    platform::ui::LabelPtr lblPosicion, lblEquipo, lblCoste, txtBloqueados;
    std::shared_ptr<platform::ui::Switch> switchBloqueados;
    platform::ui::ButtonPtr btnAtras;
    // The cell file hands its cell over here.
    std::shared_ptr<TableCellCPBusJug> tblCell;

protected:
    CPBuscarJugadoresViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void cargaTextosPantalla();
    void filtrarBusquedaAction(const common::Reply& reply);
    void contratarJugador();
    void contratarJugadorAction(const common::Reply& reply);
    const std::vector<std::string>* listFor(PickerList list) const;
};

} // namespace zarvo::squad
