#pragma once

#include "common/Banner.h"
#include "common/GroupedPlayerTable.h"
#include "common/Screen.h"
#include "common/WallPostPanel.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Value.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "squad/TableCellConfPlantilla.h"

#include <memory>
#include <string>

namespace zarvo::club {
class Directiva2ViewController;
class Premios2ViewController;
} // namespace zarvo::club

namespace zarvo::squad {

class CPBuscarJugadoresViewController;

// The first squad of a new manager: the players chosen so far by position,
// their count against the limit, removal, the player search, the squad
// wizard and the confirmation that starts the championship. Kept by the home
// desk; shows the compact header instead of the club header.
class ConfeccionarPlantillaViewController final : public common::Screen,
                                                  public common::BannerHost,
                                                  public platform::ui::ActionSheetDelegate {
public:
    // The banner 44 points over the bottom; the table 271 high without an ad,
    // down to the foot bar.
    static constexpr common::BannerNumbers kBanner{44, 271};

    static std::shared_ptr<ConfeccionarPlantillaViewController> make();
    const char* className() const override { return "ConfeccionarPlantillaViewController"; }
    ~ConfeccionarPlantillaViewController() override;

    // Actions.
    void buscarJugadores();
    void showWizard();
    void closeWizard();
    void generaPlantilla();
    void crearPlantilla();
    void feedPublish();
    void cerrarPubli();
    void datosJugadores(platform::ui::Button& sender);
    void FichaAdicional() { directivaView(); }
    void premiosView();
    void directivaView();
    void showHelp(platform::ui::Control& sender) override;

    // The data load; with a player's id, that player is removed first.
    void cargarDatosJugadores(int jug);
    void muestraNumJugadores(int group) { groups.muestraNumJugadores(group); }
    void empezarCampeonato();

    // The banner poll: the banner waits until the tips are closed.
    void startTime();
    void checkiAdReady();
    void timerStop();
    void layoutForCurrentOrientation(bool animated) override;

    void requestFinished(const std::string& tag, const common::Reply& reply) override;
    using platform::ui::ActionSheetDelegate::clickedButton;
    using platform::ui::AlertViewDelegate::didDismiss;
    void clickedButton(platform::ui::AlertView& alert, int index) override;
    void didDismiss(platform::ui::ActionSheet& sheet, int index) override;

    // The players' table: a row's cell and a tap on a row.
    std::shared_ptr<platform::ui::TableViewCell>
    cellForRow(platform::ui::TableView& table, platform::ui::IndexPath path,
               const platform::foundation::Value* player);
    void didSelectRow(platform::ui::IndexPath path, const platform::foundation::Value* player);

    // The last data-load reply; the last wizard or confirmation reply; the
    // last prizes or board reply.
    common::Reply dict, dictGen, dictCP;
    platform::foundation::Value textosPantalla = platform::foundation::Value::object();
    platform::foundation::Value textosPantalla2 = platform::foundation::Value::object();
    platform::foundation::Value textosPublicaciones = platform::foundation::Value::object();
    common::GroupedPlayerTable groups;
    // The pending removal: name, section, row and "id_jugador".
    std::vector<std::string> auxRowDelete;
    int campeonato_fin = 0;

    std::shared_ptr<CPBuscarJugadoresViewController> cpbuscarJugadoresViewController;
    std::shared_ptr<club::Premios2ViewController> premiosController;
    std::shared_ptr<club::Directiva2ViewController> directivaController;
    platform::foundation::TimerHandle thetimer;

    std::shared_ptr<platform::ui::TableView> tablaJugadores;
    platform::ui::LabelPtr lblGK, lblDF, lblME, lblFW, lblFichas, lblFichasMax;
    platform::ui::ButtonPtr btnGK, btnDF, btnME, btnFW;
    platform::ui::ButtonPtr btnBuscarJugador, btnSiguiente, btnWizard, btnLogoff, btnInfoWizard;
    platform::ui::LabelPtr txtNojugadores1, txtNojugadores2;
    // The wizard panel.
    platform::ui::ViewPtr viewWizard;
    std::shared_ptr<platform::ui::TextField> txtFieldPresupuesto, txtFieldNumJugadores;
    std::shared_ptr<platform::ui::Switch> switchMantener;
    platform::ui::LabelPtr txtMEuro, txtlimite, txtMantener;
    platform::ui::ButtonPtr btnAceptar, bntCancelar;
    // The wall-post panel shown after the confirmation.
    common::WallPostPanel publi;
    // The cell file hands its cell over here.
    std::shared_ptr<TableCellConfPlantilla> tblCell;

protected:
    ConfeccionarPlantillaViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool keptOffStack() const override { return true; }

private:
    void cargarDatos();
    void cargaTextosPantalla();
    void generaPlantillaAction();
    void crearPlantillaAction();
    void premiosAction();
    void directivaAction();
};

} // namespace zarvo::squad
