#pragma once

#include "common/Banner.h"
#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "squad/TableCellFichaJugador.h"
#include "squad/Treatment.h"

#include <memory>
#include <string>

namespace zarvo::squad {

class PlantillaViewController;

// The player card: the player's values, his physical training and his
// dismissal. Left by back (the squad is fetched again) or by a dismissal
// (the squad the server returns), either handed to the squad screen below.
class FichaJugadorViewController final : public common::Screen,
                                         public common::BannerHost,
                                         public platform::ui::TableViewDataSource,
                                         public platform::ui::TableViewDelegate,
                                         public platform::ui::ActionSheetDelegate,
                                         public TreatmentPanels {
public:
    static std::shared_ptr<FichaJugadorViewController> make();
    const char* className() const override { return "FichaJugadorViewController"; }

    void setDictPlayer(common::Reply reply) { dictPlayer = std::move(reply); }
    void setId_jug(std::string id) { id_jug = std::move(id); }
    // The screen that receives the fresh squad when the card is left.
    void setPlantilla(const std::shared_ptr<PlantillaViewController>& screen) {
        plantilla = screen;
    }

    // Actions.
    void buttonMethod(platform::ui::Control& sender);
    void volver();
    void showHelp2();
    // Training.
    void closeEntrenamiento() override;

    void requestFinished(const std::string& tag, const common::Reply& reply) override;
    void requestFailed(const std::string& tag, const common::Error& error) override;
    using platform::ui::AlertViewDelegate::didDismiss;
    void didDismiss(platform::ui::ActionSheet& sheet, int index) override;

    // Table.
    int numberOfSections(platform::ui::TableView&) override { return 3; }
    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView&,
                                                            platform::ui::IndexPath path) override;
    std::optional<float> heightForRow(platform::ui::TableView&,
                                      platform::ui::IndexPath path) override;
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override;

    common::Reply dictPlayer;
    std::string id_jug;
    platform::foundation::Value datosJugador = platform::foundation::Value::object();
    int datosInicio = 0;
    common::Reply dictPlantilla;
    common::Reply dictEnt;
    platform::foundation::Value textosPantalla = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    // The coloured position image last shown (kept for a "posicion" outside 1-4).
    std::string imgPosicion;

    std::shared_ptr<platform::ui::TableView> tablaOperaciones;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos, btnEF;
    std::shared_ptr<TableCellFichaJugador> tblCell;
    // The buttons of the no-energy and result panels.
    platform::ui::ButtonPtr btnAceptarSin, btnCancelarSin, btnAceptar;

protected:
    FichaJugadorViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::weak_ptr<PlantillaViewController> plantilla;

    void cargarDatosJugador();
    void cargaTextosPantalla();
    void fillInfo(TableCellFichaJugador& cell);
    void fillTraining(TableCellFichaJugador& cell);
    void preguntarDespido();
    void DespedirAction(const common::Reply& reply);
    void volverAction();
    // Hands the squad to the screen below if it is still there, then pops.
    void backToSquad();
    void Entrenamiento();
    void EntrenamientoAction();
};

} // namespace zarvo::squad
