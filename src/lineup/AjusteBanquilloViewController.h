#pragma once

#include "common/PlaceholderScreen.h"
#include "common/PlayerRecord.h"
#include "platform/foundation/Value.h"

#include <memory>

namespace zarvo::lineup {

// The bench-order editor. A stand-in that keeps what it is handed.
class AjusteBanquilloViewController final : public common::PlaceholderScreen {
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

    common::PlayerList jugadoresB;
    platform::foundation::Value textosAlineacion = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosPlantilla = platform::foundation::Value::object();

protected:
    AjusteBanquilloViewController()
        : PlaceholderScreen("AjusteBanquillo", "comun", "cab_alineacion") {}
};

} // namespace zarvo::lineup
