#pragma once

#include "common/Screen.h"
#include "market/TableCellMercado.h"
#include "platform/foundation/FormBody.h"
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

#include <memory>
#include <string>
#include <vector>

namespace zarvo::market {

// The transfer market between managers: the players on the market, filtered by
// position, real team and whether the agent sells them. A row signs the player
// through his agent (his terms, then the signing) or opens the talks with the
// managers who own him. Pushed by the second desk with the first search.
class MercadoViewController final : public common::Screen,
                                    public platform::ui::TableViewDataSource,
                                    public platform::ui::TableViewDelegate,
                                    public platform::ui::PickerViewDataSource,
                                    public platform::ui::PickerViewDelegate,
                                    public platform::ui::ActionSheetDelegate {
public:
    static constexpr float kRowHeight = 124;

    static std::shared_ptr<MercadoViewController> make();
    const char* className() const override { return "MercadoViewController"; }

    // The first search's reply, before the push.
    void setDict(common::Reply reply) { dict = std::move(reply); }

    // Actions.
    void createPicker(platform::ui::SegmentedControl& sender);
    void closePicker();
    void switchChanged(platform::ui::Switch& sender);
    void buttonMethod(platform::ui::Control& sender);
    void Fichar();
    void CloseViewFichar();
    void CloseViewFicharFin();

    void cargarDatosJugadores();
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

    // The last decoded reply; emptied before every request.
    common::Reply dict;
    std::vector<platform::foundation::Value> jugadores;
    std::vector<std::string> arrayPosicion, arrayEquipo;
    int postPosicion = 1;
    int postEquipo = 0;
    int postRepresentante = 0;
    std::string id_jug_sel;
    int callNeg1 = 0;
    int callNeg2 = 0;
    // The pictures chosen for the row built last: a position outside 1 to 4
    // keeps the icon of the row before.
    std::string imgPosicion = "cat_rojo_i.png";
    std::string imgRetrato, imgRep;
    platform::foundation::Value textosMercado = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    // The filter sheet: the titles it shows.
    const std::vector<std::string>* pickerViewArray = nullptr;
    std::shared_ptr<platform::ui::ActionSheet> aac;
    std::shared_ptr<platform::ui::PickerView> myPickerView;
    std::shared_ptr<platform::ui::Toolbar> pickerDateToolbar;

    std::shared_ptr<platform::ui::SegmentedControl> scFiltro;
    platform::ui::LabelPtr lblPosicion, lblEquipo, txtRepresentantes;
    std::shared_ptr<platform::ui::Switch> switchRepresentantes;
    std::shared_ptr<platform::ui::TableView> tablaJugadores;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;
    // The agent's terms.
    platform::ui::ViewPtr NegociacionFicharView;
    platform::ui::LabelPtr lblFicharNombre, lblFicharEquipo, lblFicharClausula, lblFicharSueldo,
        txtFicharNegPor, txtFicharMiCliente, txtFicharSolicita;
    platform::ui::ButtonPtr btnFichar, btnFicharCancelar;
    // The signed player.
    platform::ui::ViewPtr NegociacionFicharFinView;
    platform::ui::LabelPtr txtFicharFin1, txtFicharFin2, txtFicharFin3, txtFicharFin4,
        lblFicharFinClausula, lblFicharFinSueldo;
    platform::ui::ButtonPtr btnFichaFinAceptar;
    // The cell file hands its cell over here.
    std::shared_ptr<TableCellMercado> tblCell;

protected:
    MercadoViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void cargaTextosPantalla();
    void FicharViewAction();
    void FicharFinViewAction();
    void NegociarViewAction();
    void alerta(const std::string& message);
};

} // namespace zarvo::market
