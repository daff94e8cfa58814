#pragma once

#include "common/GroupedPlayerTable.h"
#include "common/PlayerRecord.h"
#include "common/Screen.h"
#include "lineup/TableCellConvocatoria.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace zarvo::lineup {

// The call-up screens' requests fail in silence: the screen stays as it was
// and its buttons can be tapped again.
common::RequestOptions convocatoriaRequestOptions();

// The call-up for the next match-day: the called-up players in four position
// sections with fitness, confidence and points; its edit button opens the
// call-up editor on the whole squad. A failed request shows no alert.
class ConvocatoriaViewController final : public common::Screen {
public:
    static std::shared_ptr<ConvocatoriaViewController> make();
    const char* className() const override { return "ConvocatoriaViewController"; }

    // Non-zero: the view sits at index 1 of the stack (opened from the home desk).
    void setCallRoot(int value) { callRoot = value; }
    // A call-up record; the lists are rebuilt from it when the view next appears.
    void setDict(common::Reply reply) { dict = std::move(reply); }

    // Actions.
    void modificarConvocatoria();
    void modificarConvocatoriaAction();
    void volver();

    void cargarDatosJugadores();
    void cargaTextosPantalla();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // The players' table: a row's cell.
    std::shared_ptr<platform::ui::TableViewCell>
    cellForRow(platform::ui::TableView& table, platform::ui::IndexPath path,
               const platform::foundation::Value* player);

    common::Reply dict;
    int callRoot = 0;
    // porterosA, defensasA, mediosA, delanterosA: the rows of sections 0 to 3,
    // as the last record read gave them; no group is ever hidden here.
    common::GroupedPlayerTable groups;
    platform::foundation::Value textosConvocatoria = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosPlantilla = platform::foundation::Value::object();

    std::shared_ptr<platform::ui::TableView> tablaJugadores;
    platform::ui::LabelPtr txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnModConvocatoria, btnHome, btnInfo;
    // The cell files hand their cell over here.
    std::shared_ptr<TableCellConvocatoria> tblCell;

protected:
    ConvocatoriaViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};

} // namespace zarvo::lineup
