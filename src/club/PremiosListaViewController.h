#pragma once

#include "club/TableCellPremios.h"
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

// The prizes of the game's contest, the table both prizes screens share: a
// header row, then one row per prize whose button opens that prize's help
// page ("premio1" to "premio6"), and the rules page ("bases").
class PremiosListaViewController : public common::Screen,
                                   public platform::ui::TableViewDataSource,
                                   public platform::ui::TableViewDelegate {
public:
    // Prizes 1 to 6 have a help page of their own.
    static constexpr int kPaginasPremio = 6;

    // The prizes reply, handed over before each push.
    void setDict(common::Reply reply) {
        dict = std::move(reply);
        handed_ = true;
    }

    // Actions of a prize row's buttons.
    void buttonMethod(platform::ui::Control& sender);
    void showBases();
    // The help page of the section, laid on this screen.
    void showPremios(const std::string& seccion);

    void requestFinished(const std::string&, const common::Reply&) override {}

    // Table.
    int numberOfSections(platform::ui::TableView&) override { return 1; }
    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;
    std::optional<float> heightForRow(platform::ui::TableView&,
                                      platform::ui::IndexPath path) override;
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override;

    common::Reply dict;
    platform::foundation::Value arrayPremios = platform::foundation::Value::array();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosPremios = platform::foundation::Value::object();

    platform::ui::TableViewPtr tablaPremios;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;
    // The cell file hands both its cells over: the prize and the header.
    std::shared_ptr<TableCellPremios> tblCell, tblCell2;

protected:
    explicit PremiosListaViewController(std::string layoutName) : Screen(std::move(layoutName)) {}
    void viewDidLoad() override;
    // Takes the prizes of the reply last handed over.
    void cargarDatos();

private:
    bool handed_ = false;
};

} // namespace zarvo::club
