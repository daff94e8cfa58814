#pragma once

#include "common/Banner.h"
#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "shell/TableCellMensajes.h"

#include <memory>
#include <string>

namespace zarvo::shell {

// The messages inbox: four category tabs over the list of messages, each row
// opening the message screen. The home desk keeps one and pushes it again.
class MensajesViewController final : public common::Screen,
                                     public common::BannerHost,
                                     public platform::ui::TableViewDataSource,
                                     public platform::ui::TableViewDelegate {
public:
    static std::shared_ptr<MensajesViewController> make();
    const char* className() const override { return "MensajesViewController"; }

    // The list reply; read on the next appearance, or at once from the
    // screen's own request.
    void setDict(common::Reply reply) { dict = std::move(reply); }
    // Requests the list of the selected tab.
    void cambiarCategoria(platform::ui::Control* sender = nullptr);

    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // Table.
    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView&,
                                                            platform::ui::IndexPath path) override;
    std::optional<float> heightForRow(platform::ui::TableView&, platform::ui::IndexPath) override {
        return 70.0f;
    }
    void didSelectRow(platform::ui::TableView&, platform::ui::IndexPath path) override;

    common::Reply dict;
    common::Reply dictMensajes;
    platform::foundation::Value arrayMensajes = platform::foundation::Value::array();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    std::shared_ptr<platform::ui::TableView> tablaMensajes;
    std::shared_ptr<platform::ui::SegmentedControl> scMensajes;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo, btnConsejos;
    // The cell file hands its cell over here.
    std::shared_ptr<TableCellMensajes> tblCell;

protected:
    MensajesViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void cargaTextosPantalla();
    void cargarDatos();
    void leerMensajeAction();
    int pestana();
};

} // namespace zarvo::shell
