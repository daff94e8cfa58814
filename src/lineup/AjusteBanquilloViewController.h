#pragma once

#include "common/Banner.h"
#include "common/PlayerRecord.h"
#include "lineup/LineupScreen.h"
#include "lineup/TableCellModAlineacion.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <string>

namespace zarvo::lineup {

// Step 2 of the line-up editor: the players who do not start, in one table
// that is always reordering. The first six rows are the bench; accept sends
// the whole order and shows the saved line-up in a new line-up view.
class AjusteBanquilloViewController final : public LineupScreen,
                                            public common::BannerHost,
                                            public platform::ui::TableViewDataSource,
                                            public platform::ui::TableViewDelegate {
public:
    static std::shared_ptr<AjusteBanquilloViewController> make();
    const char* className() const override { return "AjusteBanquilloViewController"; }

    // The players who are not starting, in the order the server listed them.
    void setJugadoresB(common::PlayerList players) { jugadoresB = std::move(players); }
    void setTextosAlineacion(platform::foundation::Value texts) {
        textosAlineacion = std::move(texts);
    }
    void setTextosComun(platform::foundation::Value texts) { textosComun = std::move(texts); }
    void setTextosPlantilla(platform::foundation::Value texts) {
        textosPlantilla = std::move(texts);
    }

    // Actions.
    void volver(platform::ui::Control& sender);
    void aceptarBanquillo(platform::ui::Control& sender);
    void aceptarBanquilloAction();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // Table: one section, every row movable, no delete control.
    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView&,
                                                            platform::ui::IndexPath path) override;
    bool canMoveRow(platform::ui::TableView&, platform::ui::IndexPath) override { return true; }
    void moveRow(platform::ui::TableView&, platform::ui::IndexPath from,
                 platform::ui::IndexPath to) override;
    std::optional<float> heightForRow(platform::ui::TableView&, platform::ui::IndexPath) override {
        return 60.0f;
    }
    platform::ui::TableViewCellEditingStyle editingStyle(platform::ui::TableView&,
                                                         platform::ui::IndexPath) override {
        return platform::ui::TableViewCellEditingStyle::None;
    }
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath) override;

    static constexpr int kBenchPlaces = 6;

    common::PlayerList jugadoresB;
    // The last reply; on a save, the saved line-up record.
    common::Reply dictAlineacion;
    platform::foundation::Value textosAlineacion = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosPlantilla = platform::foundation::Value::object();

    std::shared_ptr<platform::ui::TableView> tablaJugadores;
    platform::ui::LabelPtr txtTituloPantalla, txtSelecBanq;
    platform::ui::ButtonPtr btnAtras, btnAceptarAlineacion, btnHome, btnInfo, btnConsejos;
    // The cell file hands its cell over here.
    std::shared_ptr<TableCellModAlineacion> tblCell;

protected:
    AjusteBanquilloViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void cargaTextosPantalla();
};

} // namespace zarvo::lineup
