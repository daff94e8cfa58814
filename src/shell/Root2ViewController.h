#pragma once

#include "common/Banner.h"
#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

#include <map>
#include <memory>
#include <string>

namespace zarvo::squad {
class PlantillaViewController;
class EntrenamientoViewController;
} // namespace zarvo::squad
namespace zarvo::lineup {
class AlineacionViewController;
}
namespace zarvo::matches {
class FichaEquipoViewController;
class HcoPuntuacionesViewController;
class EnfrentamientoViewController;
class RankingViewController;
} // namespace zarvo::matches
namespace zarvo::club {
class BancoViewController;
class EntradasViewController;
class FinanzasViewController;
class SociosViewController;
class PremiosViewController;
} // namespace zarvo::club
namespace zarvo::market {
class MercadoViewController;
class OfertasRealizadasViewController;
class OfertasRecibidasViewController;
} // namespace zarvo::market

namespace zarvo::shell {

class ZarvoAppDelegate;

// The second desk: the team and club menus. The home desk keeps it and
// pushes it with the pressed button in the app delegate's btnRoot; each
// appearance shows that button's icon panel. Its buttons post the request of
// one screen and push that screen with the reply.
class Root2ViewController final : public common::Screen, public common::BannerHost {
public:
    static std::shared_ptr<Root2ViewController> make();
    ~Root2ViewController() override;
    const char* className() const override { return "Root2ViewController"; }

    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // The menu; each takes the pressed button and ignores it.
    void plantillaView(platform::ui::Control& sender);
    void fichaEquipoView(platform::ui::Control& sender);
    void alineacionView(platform::ui::Control& sender);
    void entrenamientoView(platform::ui::Control& sender);
    void psicologoView(platform::ui::Control& sender);
    void ficharView(platform::ui::Control& sender);
    void oferReaView(platform::ui::Control& sender);
    void oferRecView(platform::ui::Control& sender);
    void bancoView(platform::ui::Control& sender);
    void calendarioView(platform::ui::Control& sender);
    void entradasView(platform::ui::Control& sender);
    void sociosView(platform::ui::Control& sender);
    void enfrentamientoView(platform::ui::Control& sender);
    void rankingView(platform::ui::Control& sender);
    void premiosView(platform::ui::Control& sender);
    // The finances, which no button opens: the script step "open" and tests
    // reach them from here.
    void finanzasView();

    // The reply steps.
    void plantillaAction();
    void fichaEquipoAction();
    void alineacionAction();
    void entrenamientoAction();
    void psicologoAction();
    void ficharAction();
    void oferReaAction();
    void oferRecAction();
    void bancoAction();
    void calendarioAction();
    void entradasAction();
    void sociosAction();
    void enfrentamientoAction();
    void rankingAction();
    void finanzasAction();

    // Opens or closes the scoring table, by the sender.
    void verPuntuaciones(platform::ui::Control& sender);
    // Always runs; the banner's frame is never resized.
    void layoutForCurrentOrientation(bool animated) override { placeSharedBanner(animated); }

    ZarvoAppDelegate* appDelegate = nullptr;
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    platform::foundation::Value textosCabecera = platform::foundation::Value::object();
    common::Reply dictRoot;

    platform::ui::ImageViewPtr backgroundView;
    platform::ui::ViewPtr iconsView, equipoView, clubView, mercadoView;
    platform::ui::LabelPtr lblComingSoon, txtResUltJornada;
    platform::ui::ButtonPtr btnPlantilla, btnFichaEquipo, btnAlineacion, btnEnt, btnPsico,
        btnCalendario, btnUltJornada, btnPuntuaciones, btnFichar, btnOferRealizadas,
        btnOferRecibidas, btnBanco, btnEntradas, btnSocios, btnRanking, btnPremios;
    platform::ui::ButtonPtr btnHome, btnAtras, btnInfo, btnConsejos, btnCerrarPuntuaciones;
    platform::ui::ViewPtr puntuacionesView;
    std::shared_ptr<platform::ui::ScrollView> svPuntuacionesView;
    // The scoring table's labels by outlet name.
    std::map<std::string, platform::ui::LabelPtr> labelsPuntuaciones;

    // Kept: the training screen (replaced by the psychologist entry) and the
    // match-day result. The others hold the last one pushed.
    std::shared_ptr<squad::EntrenamientoViewController> entrenamientoViewController;
    std::shared_ptr<matches::EnfrentamientoViewController> enfrentamientoViewController;
    std::shared_ptr<squad::PlantillaViewController> plantillaViewController;
    std::shared_ptr<matches::FichaEquipoViewController> fichaEquipoViewController;
    std::shared_ptr<lineup::AlineacionViewController> alineacionViewController;
    std::shared_ptr<market::MercadoViewController> mercadoViewController;
    std::shared_ptr<market::OfertasRealizadasViewController> ofertasRealizadasViewController;
    std::shared_ptr<market::OfertasRecibidasViewController> ofertasRecibidasViewController;
    std::shared_ptr<club::BancoViewController> bancoViewController;
    std::shared_ptr<matches::HcoPuntuacionesViewController> hcoPuntuacionesViewController;
    std::shared_ptr<club::EntradasViewController> entradasViewController;
    std::shared_ptr<club::SociosViewController> sociosViewController;
    std::shared_ptr<matches::RankingViewController> rankingViewController;
    std::shared_ptr<club::PremiosViewController> premiosViewController;
    std::shared_ptr<club::FinanzasViewController> finanzasViewController;

    // The scoring table's labels and their "comun" keys, in table order.
    static const std::vector<std::pair<const char*, const char*>>& scoringLabels();

protected:
    Root2ViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool keptOffStack() const override { return true; }

private:
    // Pushes with animation, then hides the bar with animation.
    void push(const platform::ui::ViewControllerPtr& screen);
};

} // namespace zarvo::shell
