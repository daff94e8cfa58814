#pragma once

#include "common/Banner.h"
#include "common/Screen.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::squad {
class ConfeccionarPlantillaViewController;
}
namespace zarvo::lineup {
class ConvocatoriaViewController;
class AlineacionViewController;
} // namespace zarvo::lineup
namespace zarvo::matches {
class PartidosViewController;
}
namespace zarvo::club {
class DirectivaViewController;
class TrabajosViewController;
class InstalacionesViewController;
} // namespace zarvo::club
namespace zarvo::market {
class Mercado2ViewController;
}

namespace zarvo::shell {

class MensajesViewController;
class MiCuentaViewController;
class Root2ViewController;
class ZarvoAppDelegate;

// The home desk: the root of the navigation stack, under the login at
// start-up. Each appearance checks the server's gates, wires the logout or
// delete button, refreshes the header, shows the tips once after the first
// squad, and attaches the banner once the new-version notice has been closed.
class RootViewController final : public common::Screen, public common::BannerHost {
public:
    static std::shared_ptr<RootViewController> make();
    const char* className() const override { return "RootViewController"; }

    // The menu's replies.
    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // Help page (btnInfo) or tips (btnConsejos) of the "portada" section.
    // The rules and prizes page.
    void showBases(platform::ui::Control& sender);
    // The banner poll.
    void startTime();
    void timerStop();
    void checkiAdReady();
    // The new-version notice, once per desk.
    void configNewsPaperView();
    void continuePlaying2(platform::ui::Control* sender);
    void layoutForCurrentOrientation(bool animated) override;
    // The header fill's part on the desk: the match-day result and points,
    // the action button's one target, the unread messages and the takings
    // waiting to be collected.
    void showHeaderRecord(const platform::foundation::Value& record);

    // The action button's two targets, set by the header fill, and the menu;
    // their requests belong to the desk's menu.
    void convocatoriaView(platform::ui::Control& sender);
    void alineacionView(platform::ui::Control& sender);
    void miCuentaView(platform::ui::Control& sender);
    void partidosView(platform::ui::Control& sender);
    void trabajosView(platform::ui::Control& sender);
    void mensajesView(platform::ui::Control& sender);
    void directivaView(platform::ui::Control& sender);
    void instalacionesView(platform::ui::Control& sender);
    void mercadoView(platform::ui::Control& sender);

    // ---- Menu ----------------------------------------------------------------
    // The team and club buttons: no request, the kept second desk.
    void secondRootView(platform::ui::Control& sender);
    // The kept first-squad building screen, pushed without a request.
    void confeccionarPlantillaView();
    // The reply steps.
    void partidosAction();
    void convocatoriaAction();
    void alineacionAction();
    void directivaAction();
    void trabajosAction();
    void instalacionesAction();
    void mercadoAction();
    // The inbox's first reply; then the kept inbox is pushed.
    void mensajesRequestAction();
    void mensajesAction();
    void miCuentaAction();

    common::Reply dictRoot;
    // Kept screens, pushed again on later visits.
    std::shared_ptr<squad::ConfeccionarPlantillaViewController> confPlantillaViewController;
    std::shared_ptr<Root2ViewController> root2ViewController;
    std::shared_ptr<club::InstalacionesViewController> instalacionesViewController;
    std::shared_ptr<market::Mercado2ViewController> mercado2ViewController;
    std::shared_ptr<MensajesViewController> mensajesViewController;
    // The last one pushed.
    std::shared_ptr<lineup::ConvocatoriaViewController> convocatoriaViewController;
    std::shared_ptr<lineup::AlineacionViewController> alineacionViewController;
    std::shared_ptr<matches::PartidosViewController> partidosViewController;
    std::shared_ptr<club::DirectivaViewController> directivaViewController;
    std::shared_ptr<club::TrabajosViewController> trabajosViewController;
    std::shared_ptr<MiCuentaViewController> miCuentaViewController;
    // ---------------------------------------------------------------------------

    ZarvoAppDelegate* appDelegate = nullptr;
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosCabecera = platform::foundation::Value::object();
    platform::foundation::Value textosPortada = platform::foundation::Value::object();
    int usu_vq = 0;
    int id_fb = 0;
    int yaHePasado = 0;
    int dailyYet = 0;
    int newsYet = 0;
    platform::ui::ViewPtr descatalogedView;

    platform::ui::LabelPtr lblNombreUsu, txtResUltJornada;
    platform::ui::ButtonPtr btnLogoff, btnMiCuenta, btnBases, btnInfo, btnConsejos;
    platform::ui::ButtonPtr btnEquipo, btnClub, btnMercado, btnTrabajos, btnDirectiva,
        btnInstalaciones, btnPartidos;
    // What the header fill writes: the match-day score, the action button, badges.
    platform::ui::ButtonPtr btnEnfrentamiento, btnAccion, btnMensajes;
    // Beside the action button while the session record carries the first
    // squad's budget ("disponible").
    platform::ui::ButtonPtr btnConfeccionar;
    platform::ui::LabelPtr lblPuntosJornada, lblMsgSinLeer, lblInstSinRecoger;
    platform::ui::ImageViewPtr imgFlecha, imgMsgSinLeer, imgInstSinRecoger;

protected:
    RootViewController() : Screen("Root"), BannerHost(*this, {44, 0}) {}
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // Exactly one of logoff and bajaUsu, by the kind of account.
    void wireLogoutButton(bool removeFirst);
    void showSquadBuilding(bool building);

    platform::foundation::TimerHandle thetimer;

    void push(const platform::ui::ViewControllerPtr& screen, bool hideBar);
};

} // namespace zarvo::shell
