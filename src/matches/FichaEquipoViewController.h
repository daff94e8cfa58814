#pragma once

#include "common/Banner.h"
#include "common/BoardShopReceiver.h"
#include "common/PlayerRecord.h"
#include "common/Screen.h"
#include "matches/Challenge.h"
#include "matches/TableCellFichaEquipo.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <string>

namespace zarvo::matches {

// The card of any manager's team: name, rank, level, budget, the squad's
// weekly wage with a countdown, attack and defence, the record of challenges
// and the squad. The player's own card also lists the stimuli and the
// equipment, whose rows open the board shop on their tab; another manager's
// card challenges that team and shows the result.
class FichaEquipoViewController final : public common::Screen,
                                        public common::BannerHost,
                                        public common::BoardShopReceiver,
                                        public platform::ui::TableViewDataSource,
                                        public platform::ui::TableViewDelegate {
public:
    static std::shared_ptr<FichaEquipoViewController> make();
    const char* className() const override { return "FichaEquipoViewController"; }

    // The card reply; shown, with its countdown from the start, each time the card appears.
    void setDict(common::Reply reply) { dict = std::move(reply); }
    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    void cargarDatos();
    void cargaTextosPantalla();
    // Actions.
    void Jugar(platform::ui::Control& sender);
    void LanzarReto(int idUsuario1, int idUsuario2, int juegoRival);
    // The countdown: one tick, and its stop.
    void updateTime();
    void killTimer();
    void btnKiller(platform::ui::Control& sender);
    void deselect();
    void animacionPartidos();
    void closeAnimacion();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;
    void requestFailed(const std::string& tag, const common::Error& error) override;

    // The table: the team, then stimuli and equipment on the own card, then the squad.
    int numberOfSections(platform::ui::TableView&) override { return 7; }
    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;
    std::optional<float> heightForRow(platform::ui::TableView&,
                                      platform::ui::IndexPath path) override;
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override;

    common::Reply dict;
    // The countdown's working copy of dict.
    platform::foundation::Value dictAux = platform::foundation::Value::object();
    platform::foundation::Value dictDatos = platform::foundation::Value::object();
    common::PlayerList arrayPlantilla, arrayVG;
    int tiempo = 0;
    platform::foundation::TimerHandle one_timer;
    // 0: the countdown starts when the top row is next built; 1: it runs or is not wanted.
    int updateData = 0;
    // Whether "salida" is read from the countdown's copy.
    bool updatingTime = false;
    common::Reply dictReto, dictDir;
    platform::foundation::Value textosFE = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosPartido = platform::foundation::Value::object();
    // The position icon last chosen for a squad row.
    std::string imgPosicion;

    std::shared_ptr<platform::ui::TableView> tablaFE;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;
    ChallengeAnimation animacion;
    std::shared_ptr<TableCellFichaEquipo> tblCell;

protected:
    FichaEquipoViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    bool ownCard() const;
    void fillTop(TableCellFichaEquipo& cell, bool firstLoad);
    void fillStimuli(TableCellFichaEquipo& cell);
    void fillEquipment(TableCellFichaEquipo& cell, int row);
    void fillPlayer(TableCellFichaEquipo& cell, int row);
    void LanzarRetoAction();
    // The board shop on its stimuli tab (3) or its equipment tab.
    void openBoardShop(bool equipment);
};

} // namespace zarvo::matches
