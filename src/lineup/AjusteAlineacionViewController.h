#pragma once

#include "common/PlaceholderScreen.h"
#include "platform/foundation/Value.h"

#include <memory>

namespace zarvo::lineup {

// The starting-eleven editor. A stand-in that keeps what it is handed.
class AjusteAlineacionViewController final : public common::PlaceholderScreen {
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
    void setDictAjusteAlineacion(common::Reply reply) { dictAjusteAlineacion = std::move(reply); }

    common::Reply dictAjusteAlineacion;
    platform::foundation::Value textosAlineacion = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosPlantilla = platform::foundation::Value::object();

protected:
    AjusteAlineacionViewController()
        : PlaceholderScreen("AjusteAlineacion", "alineacion", "titulo_pantalla") {}
};

} // namespace zarvo::lineup
