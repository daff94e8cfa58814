#pragma once

#include "club/TableCellEntradas.h"
#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace zarvo::club {

// The ticket prices: the stadium's stands with their seats, last attendance
// and prices; a stand's next price is changed in steps of 1 € in a panel
// that shows the stand's figures, and the server's reply replaces the list.
class EntradasViewController final : public common::Screen,
                                     public platform::ui::TableViewDataSource,
                                     public platform::ui::TableViewDelegate {
public:
    static constexpr float kRowHeight = 70;

    static std::shared_ptr<EntradasViewController> make();
    const char* className() const override { return "EntradasViewController"; }

    // The opener's stadium reply, handed before the push.
    void setDict(common::Reply reply) { dict = std::move(reply); }

    void cargarDatos();
    void cargaTextosPantalla();
    // A row's change button: the change panel for that row's stand.
    void buttonMethod(platform::ui::Control& sender);
    // btnPrecioMenos and btnPrecioMas step the next price.
    void MasMenos(platform::ui::Control& sender);
    // The panel's accept (the new price sent) and cancel.
    void cerrarEntradasFin();
    void cerrarEntradasFinAction();
    void cerrarEntradasMod();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    int numberOfRows(platform::ui::TableView&, int section) override;
    std::shared_ptr<platform::ui::TableViewCell> cellForRow(platform::ui::TableView& table,
                                                            platform::ui::IndexPath path) override;

    common::Reply dict;
    // The stands and the totals of the reply, in the server's order.
    std::vector<platform::foundation::Value> arrayEntradas, arrayTotal;
    // The stand being changed, from 1 in list order, its price when the panel
    // opened and the price being set.
    int id_entrada = 0;
    int precio_old = 0;
    int precio_new = 0;
    // The ticket screen takes its texts from the facilities' section.
    platform::foundation::Value textosEntradas = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();

    std::shared_ptr<platform::ui::TableView> tablaEntradas;
    platform::ui::LabelPtr txtTituloPantalla, txtFecha, txtPrecioProx;
    platform::ui::ButtonPtr btnAtras, btnHome, btnInfo;
    std::shared_ptr<TableCellEntradas> tblCell;
    // The change panel.
    platform::ui::ViewPtr ModEntradasView;
    platform::ui::ImageViewPtr imgTipoMod;
    platform::ui::LabelPtr txtTipoMod, txtAforoTotalMod, lblAforoTotalMod, lblAsisMod, lblAsisMedia,
        lblRecaMod, lblRecaMedia, lblPrecioMod, lblPrecio, lblPrecioProx, lblPrecioInc,
        txtPrecioProxMod;
    platform::ui::ButtonPtr btnPrecioMenos, btnPrecioMas, btnAceptarMod, btnCancelarMod;

protected:
    EntradasViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};

} // namespace zarvo::club
