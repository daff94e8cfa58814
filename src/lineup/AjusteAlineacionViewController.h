#pragma once

#include "common/Banner.h"
#include "common/GroupedPlayerTable.h"
#include "lineup/LineupScreen.h"
#include "lineup/TableCellModAlineacion.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::lineup {

// The starting-eleven editor: the offered players in four position sections,
// each with a group toggle and a count of its ticks; a tap ticks or unticks a
// player, accept sends the ticked ones and, when the server takes them, opens
// the bench-order editor with the others. Whether the eleven fits a formation
// is the server's decision; the formations panel only shows them.
class AjusteAlineacionViewController final : public LineupScreen, public common::BannerHost {
public:
    static std::shared_ptr<AjusteAlineacionViewController> make();
    const char* className() const override { return "AjusteAlineacionViewController"; }

    void setTextosAlineacion(platform::foundation::Value texts) {
        textosAlineacion = std::move(texts);
    }
    void setTextosComun(platform::foundation::Value texts) { textosComun = std::move(texts); }
    void setTextosPlantilla(platform::foundation::Value texts) {
        textosPlantilla = std::move(texts);
    }
    // The offered players ("alineacion_jug_iphone.php"); read when the screen loads.
    void setDictAjusteAlineacion(common::Reply reply) { dictAjusteAlineacion = std::move(reply); }

    // Actions.
    void volver();
    void aceptarAlineacion();
    void mostrarOcultarJugadores(platform::ui::Button& sender);
    void verAlineaciones(platform::ui::Control& sender);

    void cargarDatosJugadores();
    void populateSelectedArray();
    void muestraAlineacion();
    // Whether the player at `row` of a group's full list is ticked.
    bool isSelected(int section, std::size_t row) const;

    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // The players' table: a row's cell and a tap on a row.
    std::shared_ptr<platform::ui::TableViewCell>
    cellForRow(platform::ui::TableView& table, platform::ui::IndexPath path,
               const platform::foundation::Value* player);
    void didSelectRow(platform::ui::IndexPath path, const platform::foundation::Value* player);

    common::Reply dictAjusteAlineacion;
    // The last reply of this screen's own request.
    common::Reply dict;
    // Shown and full lists and the switches of the four groups.
    common::GroupedPlayerTable groups;
    // The starter flags, per group one for each player of its full list, at
    // the same index; a hidden group keeps its ticks.
    std::array<std::vector<bool>, common::kPositionCount> selectedArray;
    platform::ui::ImagePtr selectedImage, unselectedImage;
    platform::foundation::Value textosAlineacion = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosPlantilla = platform::foundation::Value::object();

    std::shared_ptr<platform::ui::TableView> tablaJugadores;
    platform::ui::ButtonPtr btnGK, btnDF, btnME, btnFW;
    platform::ui::LabelPtr lblGK, lblDF, lblME, lblFW, txtGK, txtDF, txtME, txtFW;
    platform::ui::LabelPtr lblSelec11, txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnAceptarAlineacion, btnHome, btnInfo, btnConsejos;
    platform::ui::ButtonPtr btnAlineaciones, btnCerrarAlineaciones;
    // The formations panel, laid over the screen by verAlineaciones.
    platform::ui::ViewPtr alineacionesView;
    // The cell file hands its cell over here.
    std::shared_ptr<TableCellModAlineacion> tblCell;

protected:
    AjusteAlineacionViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void cargaTextosPantalla();
    void aceptarAlineacionAction();
};

} // namespace zarvo::lineup
