#pragma once

#include "common/Banner.h"
#include "common/Screen.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <memory>

namespace zarvo::shell {

class ZarvoAppDelegate;

// The home desk: the root of the navigation stack, under the login at
// start-up. Each appearance checks the server's gates, wires the logout or
// delete button, refreshes the header, shows the tips once after the first
// squad, and attaches the banner once the new-version notice has been closed.
class RootViewController final : public common::Screen, public common::BannerHost {
public:
    static std::shared_ptr<RootViewController> make();
    const char* className() const override { return "RootViewController"; }

    // Its requests come with the screens built on this one.
    void requestFinished(const std::string&, const common::Reply&) override {}

    // Help page (btnInfo) or tips (btnConsejos) of the "portada" section.
    void showHelp(platform::ui::Control& sender);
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
    platform::ui::LabelPtr lblPuntosJornada, lblMsgSinLeer, lblInstSinRecoger;
    platform::ui::ImageViewPtr imgFlecha, imgMsgSinLeer, imgInstSinRecoger;

protected:
    RootViewController() : Screen("Root"), BannerHost(*this, {44, 0}) {}
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // Exactly one of logoff and bajaUsu, by the kind of account.
    void wireLogoutButton(bool removeFirst);

    platform::foundation::TimerHandle thetimer;
};

} // namespace zarvo::shell
