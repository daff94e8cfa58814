#pragma once

#include "common/GroupedPlayerTable.h"
#include "common/Screen.h"
#include "lineup/TableCellModConvocatoria.h"
#include "platform/foundation/RunLoop.h"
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

class ConvocatoriaViewController;

// The call-up editor: the whole squad by position, a tick per player, the
// ticked players counted per group and in all, and the accept that sends
// them. How many may be called up is the server's rule: the editor counts
// but does not limit. An accepted call-up goes back to the call-up view with
// the server's new call-up. A failed request shows no alert.
class ModificarConvocatoriaViewController final : public common::Screen {
public:
    static std::shared_ptr<ModificarConvocatoriaViewController> make();
    const char* className() const override { return "ModificarConvocatoriaViewController"; }

    void setTextosConvocatoria(platform::foundation::Value v) { textosConvocatoria = std::move(v); }
    void setTextosComun(platform::foundation::Value v) { textosComun = std::move(v); }
    void setTextosPlantilla(platform::foundation::Value v) { textosPlantilla = std::move(v); }
    // The whole squad with each player's "convocado".
    void setDictConvocatoria(common::Reply reply) { dictConvocatoria = std::move(reply); }
    // Non-zero: the call-up view sits at index 1 of the stack, else at 2.
    void setCallRoot(int value) { callRoot = value; }
    // The call-up view that opened the editor and gets the new call-up back.
    void setConvocatoria(const std::shared_ptr<ConvocatoriaViewController>& screen) {
        convocatoria = screen;
    }

    // Actions.
    void aceptarConvocatoria();
    void mostrarOcultarJugadores(platform::ui::Button& sender);
    void volver();

    void cargarDatosJugadores();
    void cargaTextosPantalla();
    void populateSelectedArray();
    void muestraAlineacion();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // The players' table: a row's cell and a tap on a row.
    std::shared_ptr<platform::ui::TableViewCell>
    cellForRow(platform::ui::TableView& table, platform::ui::IndexPath path,
               const platform::foundation::Value* player);
    void didSelectRow(platform::ui::IndexPath path, const platform::foundation::Value* player);

    // The ticked players' ids, goalkeepers first, each in the JSON type it came in.
    platform::foundation::Value convocados() const;

    void didLeaveNavigationStack() override;

    common::Reply dictConvocatoria;
    common::Reply dict;
    int callRoot = 0;
    // The shown lists (porterosC ...), the whole ones (auxGK ...) and the switches.
    common::GroupedPlayerTable groups;
    // selectedArrayGK ... FW: one flag per player of the whole list. A flag
    // holds the server's "convocado" until its row is first tapped, then a
    // boolean: read as a boolean for the tick and the accept, as an integer
    // for the counters.
    std::array<std::vector<platform::foundation::Value>, common::kPositionCount> selectedArray;
    platform::ui::ImagePtr selectedImage, unselectedImage;
    platform::foundation::Value textosConvocatoria = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosPlantilla = platform::foundation::Value::object();

    std::shared_ptr<platform::ui::TableView> tablaJugadores;
    platform::ui::ButtonPtr btnGK, btnDF, btnME, btnFW;
    platform::ui::LabelPtr txtGK, txtDF, txtME, txtFW, lblGK, lblDF, lblME, lblFW, lblJugSel;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnAceptarConvocatoria, btnHome, btnInfo;
    // The cell file hands its cell over here.
    std::shared_ptr<TableCellModConvocatoria> tblCell;

protected:
    ModificarConvocatoriaViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void aceptarConvocatoriaAction();
    void volverAction();

    std::weak_ptr<ConvocatoriaViewController> convocatoria;
    // The one-shot return after an accepted call-up.
    platform::foundation::TimerHandle volverTimer;
};

} // namespace zarvo::lineup
