#pragma once

#include "club/TableCellSocios.h"
#include "common/Banner.h"
#include "common/PlayerRecord.h"
#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <string>

namespace zarvo::club {

// The player's social-network friends who play: each with photo, name, level
// and ranking position. It sends no request of its own.
class SociosFBViewController final : public common::Screen,
                                     public common::BannerHost,
                                     public platform::ui::TableViewDataSource,
                                     public platform::ui::TableViewDelegate {
public:
    static constexpr float kRowHeight = 70;
    // The table's height without a banner; a loaded banner takes its own.
    static constexpr float kTableHeight = 346;

    static std::shared_ptr<SociosFBViewController> make();
    const char* className() const override { return "SociosFBViewController"; }

    // The friends reply, handed before the push.
    void setDictSocios(common::Reply reply) { dictSocios = std::move(reply); }

    void cargarDatos();
    void cargaTextosPantalla();

    void requestFinished(const std::string&, const common::Reply&) override {}

    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;

    common::Reply dictSocios;
    // The friend records of the reply.
    common::PlayerList arraySocios;
    platform::foundation::Value textosSocios = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    std::shared_ptr<platform::ui::TableView> tablaSocios;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;
    std::shared_ptr<TableCellSocios> tblCell;

protected:
    SociosFBViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};

} // namespace zarvo::club
