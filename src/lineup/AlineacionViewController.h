#pragma once

#include "common/Formation.h"
#include "common/PlayerRecord.h"
#include "lineup/LineupScreen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

#include <memory>
#include <string>

namespace zarvo::lineup {

// The line-up for the next match-day: the starters on the pitch of their
// formation, the six bench places, the attack and defence averages, and the
// button that opens the starting-eleven editor.
class AlineacionViewController final : public LineupScreen {
public:
    static std::shared_ptr<AlineacionViewController> make();
    const char* className() const override { return "AlineacionViewController"; }

    // The line-up record; read again each time the screen appears.
    void setDictAlineacion(common::Reply reply) { dictAlineacion = std::move(reply); }

    void cargarDatosJugadores();
    void cargaTextosPantalla();
    void posicionaJugadores();

    // Actions.
    void modificarAlineacion(platform::ui::Control& sender);
    void modificarAlineacionAction();
    // Back to the screen that opened the line-up: the desk below the line-up
    // view, its editors and the views they pushed after saves.
    void volver();

    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    common::Reply dictAlineacion;
    // The last reply of this screen's own request.
    common::Reply dict;
    common::PlayerList porterosT, defensasT, mediosT, delanterosT, suplentesS;
    platform::foundation::Value textosAlineacion = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosPlantilla = platform::foundation::Value::object();

    // The seven pitch views, the chosen one, its container and the bench.
    common::FormationPitch pitch;
    std::shared_ptr<platform::ui::ScrollView> scrollBanquillo;
    platform::ui::LabelPtr lblMediaAtaque, lblMediaDefensa, txtTituloPantalla;
    platform::ui::ButtonPtr btnAtras, btnModAlineacion, btnHome, btnInfo, btnConsejos;

protected:
    AlineacionViewController() : LineupScreen("Alineacion") {}
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};

} // namespace zarvo::lineup
