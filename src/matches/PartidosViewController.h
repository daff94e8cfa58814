#pragma once

#include "common/Banner.h"
#include "common/BoardShopReceiver.h"
#include "common/NoEnergyPanel.h"
#include "common/PickerSheet.h"
#include "common/PlayerRecord.h"
#include "common/Screen.h"
#include "matches/Challenge.h"
#include "matches/TableCellPartidos.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Value.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerViewDataSource.h"
#include "platform/ui/PickerViewDelegate.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <string>

namespace zarvo::matches {

// The rivals the player can challenge to a friendly, under the player's own
// team: its level, rank, attack and defence, fitness and stimuli. A row
// launches a challenge (when the energy allows) or opens the rival's team
// card; the board shop sells energy, budget and stimuli. A shake reloads the
// list, also while another screen covers it.
class PartidosViewController final : public common::Screen,
                                     public common::BannerHost,
                                     public common::BoardShopReceiver,
                                     public platform::ui::TableViewDataSource,
                                     public platform::ui::TableViewDelegate,
                                     public platform::ui::ActionSheetDelegate,
                                     public platform::ui::PickerViewDataSource,
                                     public platform::ui::PickerViewDelegate {
public:
    static std::shared_ptr<PartidosViewController> make();
    const char* className() const override { return "PartidosViewController"; }

    // The rivals reply; shown the next time the screen appears.
    void setDictPartidos(common::Reply reply) { dictPartidos = std::move(reply); }
    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    void cargarDatos();
    void cargaTextosPantalla();
    // Actions.
    void buttonMethod(platform::ui::Control& sender);
    void RecargaEnergia();
    void closeSinEnergia();
    void MasX();
    void cerrarSinX();
    void ComprarEstimulos();
    void recargaListado();
    void createPicker();
    void closePicker();
    void LanzarReto(int idUsuario1, int idUsuario2, int juegoRival);
    void animacionPartidos();
    void closeAnimacion();
    void layoutForCurrentOrientation(bool animated) override;

    void requestFinished(const std::string& tag, const common::Reply& reply) override;
    void requestFailed(const std::string& tag, const common::Error& error) override;

    // The rivals table.
    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override;
    // The edition picker.
    int numberOfComponents(platform::ui::PickerView&) override { return 1; }
    int numberOfRows(platform::ui::PickerView&, int component) override;
    std::optional<float> widthForComponent(platform::ui::PickerView&, int) override { return 240; }
    platform::ui::ViewPtr viewForRow(platform::ui::PickerView&, int row, int component,
                                     platform::ui::ViewPtr reusing) override;
    void didSelectRow(platform::ui::PickerView&, int row, int component) override;

    common::Reply dictPartidos;
    common::PlayerList arrayPartidos;
    // The last challenge, board shop and team card replies.
    common::Reply dict, dictJD, dictFE;
    platform::foundation::Value textosPartidos = platform::foundation::Value::object();
    platform::foundation::Value textosEnfrentamientos = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosPlantillaEntrena = platform::foundation::Value::object();
    // The edition a reload asks for; 0: any.
    int juego_listado = 0;
    // The edition drop-down row shows only at 1, which nothing sets.
    int desplegable_activo = 0;
    int shakeReg = 0;
    int mi_rango = 0;
    common::PlayerList arrayJuegos, pickerViewArray;

    std::shared_ptr<platform::ui::TableView> tablaPartidos;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;
    // The player's own team.
    platform::ui::LabelPtr lblRango, lblNivel, lblAtaque, lblDefensa, lblEF;
    platform::ui::ImageViewPtr imgRango, imgSmile1;
    // Stimuli and the edition drop-down row.
    platform::ui::LabelPtr lblEstimulos, txtDesplegable;
    platform::ui::ButtonPtr masEstimulos, btnDesplegable;
    platform::ui::ViewPtr greenFrame, greenFrameDesplegable;
    platform::ui::ImageViewPtr icoJuego;
    // The panels laid over the list.
    common::NoEnergyPanel sinEnergia;
    platform::ui::ButtonPtr btnAceptar, btnAceptarEsc;
    platform::ui::ViewPtr AlertView;
    platform::ui::LabelPtr txtDesc1, txtDesc2;
    platform::ui::ImageViewPtr imgAlert;
    platform::ui::ButtonPtr btnAlertAceptar, btnAlertCerrrar;
    ChallengeAnimation animacion;
    common::PickerSheet picker;
    std::shared_ptr<TableCellPartidos> tblCell;

protected:
    PartidosViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void resetDesplegable();
    void placeRows();
    void showAlertView(bool budget, const std::string& message);
    void LanzarRetoAction();
    void fichaEquipoAction();
    // The board shop on an offer, with the return key, or on its stimuli tab.
    void openBoardShop(int indScroll, int volver, bool stimuli);

    platform::foundation::ObserverToken shakeObserver_;
};

} // namespace zarvo::matches
