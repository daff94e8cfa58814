#pragma once

#include "common/Banner.h"
#include "common/BoardShopReceiver.h"
#include "common/GroupedPlayerTable.h"
#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "squad/TableCellPlantilla.h"

#include <memory>
#include <string>

namespace zarvo::squad {

// The season squad: four position sections with a toggle and a count each,
// the squad size against its maximum; a row opens the player card, an
// outgoing row's button the board shop's re-sign offer, the size button its
// extra-place offer.
class PlantillaViewController final : public common::Screen,
                                      public common::BannerHost,
                                      public common::BoardShopReceiver {
public:
    static std::shared_ptr<PlantillaViewController> make();
    const char* className() const override { return "PlantillaViewController"; }

    // A squad reply; the rows are rebuilt from it when the screen next appears.
    void setDictPlantilla(common::Reply reply) { dictPlantilla = std::move(reply); }
    // The board shop's re-sign and extra-place offers bring the squad back fresh.
    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    // Actions.
    void mostrarOcultarJugadores(platform::ui::Button& sender);
    void buttonMethod(platform::ui::Control& sender);
    void FichaAdicional();
    void showHelp2();

    void cargarDatosJugadores();
    void muestraNumJugadores(int group) { groups.muestraNumJugadores(group); }

    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // The players' table: a row's cell and a tap on a row.
    std::shared_ptr<platform::ui::TableViewCell>
    cellForRow(platform::ui::TableView& table, platform::ui::IndexPath path,
               const platform::foundation::Value* player);
    void didSelectRow(platform::ui::IndexPath path, const platform::foundation::Value* player);

    common::Reply dictPlantilla;
    // The last reply of this screen's own requests.
    common::Reply dict;
    common::GroupedPlayerTable groups;
    std::string id_jug_sel;
    platform::foundation::Value textosPantalla = platform::foundation::Value::object();
    platform::foundation::Value textosPantalla2 = platform::foundation::Value::object();

    std::shared_ptr<platform::ui::TableView> tablaJugadores;
    platform::ui::ButtonPtr btnGK, btnDF, btnME, btnFW;
    platform::ui::LabelPtr txtGK, txtDF, txtME, txtFW, lblGK, lblDF, lblME, lblFW;
    platform::ui::LabelPtr lblFichas, lblFichasMax, txtTituloPantalla;
    platform::ui::ButtonPtr btnFichasDisp, btnAtras, btnHome, btnInfo, btnConsejos;
    // The cell file hands its cell over here.
    std::shared_ptr<TableCellPlantilla> tblCell;

protected:
    PlantillaViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didReceiveMemoryWarning() override;

private:
    void cargaTextosPantalla();
    void abrirFicha();
    void abrirDirectiva(int offer, int returnIndex, bool withPlayer);
};

} // namespace zarvo::squad
