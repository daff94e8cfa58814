#pragma once

#include "club/SinXPanel.h"
#include "club/TableCellTrabajos.h"
#include "common/Banner.h"
#include "common/BoardShopReceiver.h"
#include "common/NoEnergyPanel.h"
#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace zarvo::club {

// The jobs the player can do for the club, in five ranks on a bar of rank
// buttons. A job costs energy and sometimes money or members, and is sent
// only when the stored record has the energy and the members; a short
// animation plays while it runs, then a panel shows what it brought, which
// the accept button writes into the stored record before the rank's jobs are
// fetched again. The home desk makes one per visit:
//
//     auto trabajos = club::TrabajosViewController::make();
//     trabajos->setDict(reply);                 // "trabajos_iphone.php"
//     trabajos->setEstado_ret(salida_error);    // 2: the money panel on appearance
//     navigationController()->push(trabajos, true);
class TrabajosViewController final : public common::Screen,
                                     public common::BannerHost,
                                     public common::BoardShopReceiver,
                                     public platform::ui::TableViewDataSource,
                                     public platform::ui::TableViewDelegate {
public:
    static constexpr int kRangos = 5;
    // The result panel's slots, in the order gains fill them.
    static constexpr std::array<int, 4> kSlots = {40, 50, 60, 70};

    static std::shared_ptr<TrabajosViewController> make();
    const char* className() const override { return "TrabajosViewController"; }

    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    void setDict(common::Reply reply) { dict = std::move(reply); }
    void setDictAux(common::Reply reply) { dictAux = std::move(reply); }
    void setDictTrabajos(common::Reply reply) { dictTrabajos = std::move(reply); }
    void setEstado_ret(int value) { estado_ret = value; }
    // The rank shown; 0: the next reply shown decides.
    void setPostNiv(int value) { postNiv = value; }

    void cargarDatos();
    void cargaTextosPantalla();
    // Actions.
    void cambiarTrabajos(platform::ui::Control& sender);
    void buttonMethod(platform::ui::Control& sender);
    void RecargaEnergia();
    void cerrarSin();
    void MasX();
    void cerrarSinX();
    void doTrabajo(const std::string& idTrabajo);
    void animacionTrabajos();
    void closeAnimacion();
    void stopCounter();
    void trabajoFin();
    void cerrarTrabajoFin();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;
    void requestFailed(const std::string& tag, const common::Error& error) override;

    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;

    common::Reply dict, dictAux, dictTrabajos;
    int postNiv = 0;
    int estado_ret = 0;
    platform::foundation::Value arrayTrabajos = platform::foundation::Value::array();
    // The rank records, in rank order.
    platform::foundation::Value dictRangos = platform::foundation::Value::array();
    std::string id_job_sel;
    int auxCosteEnergia = 0;
    // The gains of the result shown, written into the record on acceptance.
    std::int64_t auxExpe = 0, auxDineroFin = 0;
    platform::foundation::Value textosTrabajos = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    std::shared_ptr<platform::ui::TableView> tablaTrabajos;
    std::shared_ptr<platform::ui::ScrollView> scrollNiveles;
    // Ranks 1 to 5: btnLvl1..5, lblLvl1..5, lblNiv1..5, imgLvl1..5.
    std::array<platform::ui::ButtonPtr, kRangos> btnLvl;
    std::array<platform::ui::LabelPtr, kRangos> lblLvl, lblNiv;
    std::array<platform::ui::ImageViewPtr, kRangos> imgLvl;
    platform::ui::ImageViewPtr imgFondo;
    platform::ui::LabelPtr lblNoTrabajos, txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;
    // btnSinAceptar gives up, btnMasEscudos recharges at the board shop.
    common::NoEnergyPanel sinEnergia;
    SinXPanel sinX;
    platform::ui::ViewPtr AnimacionView;
    // The animation of the job in progress.
    platform::ui::ImageViewPtr imgAnimacion;
    platform::ui::ViewPtr TrabajoFinView;
    platform::ui::LabelPtr txtOk_wrong, txtRequerido, txtConseguido;
    platform::ui::ImageViewPtr imgOk_wrong;
    platform::ui::ButtonPtr btnFinAceptar;
    std::shared_ptr<TableCellTrabajos> tblCell;

protected:
    TrabajosViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // imgFondo and the marker of rank 1 to 5.
    void showRango(int rango);
    void fillTrabajo(TableCellTrabajos& cell, const platform::foundation::Value& job);
    void RecargaEnergiaAction();
    void MasXAction(int indScroll);
    void openBoardShop(const common::Reply& reply, int indScroll, int indScrollVolver);
    void removeAnimacion();
    // A job that brings nothing: the animation and the panel go, nothing is written.
    void abandonTrabajo();
    // The tag MasX sends: set when the money or members panel was shown.
    std::string masXTag;
};

} // namespace zarvo::club
