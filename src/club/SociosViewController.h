#pragma once

#include "club/TableCellSocios.h"
#include "common/Banner.h"
#include "common/BoardShopReceiver.h"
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

// The club's members: the total, the friends among them and the others. The
// recruit button opens the board shop on its members offer, which hands the
// members back fresh on the way out; the friends row opens the friends who play.
class SociosViewController final : public common::Screen,
                                   public common::BannerHost,
                                   public common::BoardShopReceiver,
                                   public platform::ui::TableViewDataSource,
                                   public platform::ui::TableViewDelegate {
public:
    static constexpr float kRowHeight = 50;

    static std::shared_ptr<SociosViewController> make();
    const char* className() const override { return "SociosViewController"; }

    bool takeFromBoardShop(common::BoardHandBack kind, const common::Reply& reply) override;

    // The opener's members reply; shown from when the view loads.
    void setDict(common::Reply reply) { dict = std::move(reply); }
    // The members shown; the totals are read again at the next appearance.
    void setDictSocios(common::Reply reply) { dictSocios = std::move(reply); }

    void cargarDatos();
    void cargaTextosPantalla();
    // The recruit button: the board shop's data, then the shop on members.
    void CaptarSocios();
    void CaptarSociosAction();
    void sociosFBView();
    void deselect();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override;

    // The last reply (the opener's, then each of the screen's own requests)
    // and the members reply shown.
    common::Reply dict;
    common::Reply dictSocios;
    int sociosTotal = 0, sociosFb = 0, sociosOtros = 0;
    platform::foundation::Value textosSocios = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    std::shared_ptr<platform::ui::TableView> tablaSocios;
    platform::ui::LabelPtr txtTotalSocios, lblSocios, txtTituloPantalla;
    platform::ui::ButtonPtr btnCaptaSocios, btnAtras, btnHome, btnInfo, btnConsejos;
    std::shared_ptr<TableCellSocios> tblCell;

protected:
    SociosViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};

} // namespace zarvo::club
