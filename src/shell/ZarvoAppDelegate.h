#pragma once

#include "common/AppContext.h"
#include "common/ServerRequest.h"
#include "common/WallPostPanel.h"
#include "platform/foundation/Lifetime.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Value.h"
#include "platform/services/AdBannerView.h"
#include "platform/services/ConnectionMonitor.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/View.h"
#include "platform/ui/WebView.h"
#include "platform/ui/WebViewDelegate.h"
#include "shell/EnergyCountdown.h"
#include "shell/TipsCarousel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace zarvo::shell {

class LoginViewController;
class RootViewController;
class ShakeWindow;

using platform::foundation::Reply;
using platform::foundation::Value;

// The application object: owns, for the life of the process, the window, the
// navigation stack, the login screen, the home desk, both headers, the
// overlays and panels. Brings the client up in two stages.
class ZarvoAppDelegate final : public platform::ui::ApplicationDelegate,
                               public common::AppContext,
                               public common::RequestOwner,
                               public platform::ui::AlertViewDelegate,
                               public platform::ui::WebViewDelegate,
                               public platform::ui::LayoutOwner {
public:
    explicit ZarvoAppDelegate(std::shared_ptr<ShakeWindow> window);
    ~ZarvoAppDelegate() override;

    static ZarvoAppDelegate* shared();
    // Everything the app delegate registers (actions of its layout included) ends with it.
    platform::foundation::Lifetime& lifetime() { return lifetime_; }

    // Application.
    void didFinishLaunching() override { applicationDidFinishLaunching(); }
    void willTerminate() override { applicationWillTerminate(); }
    void didRegisterForRemoteNotifications(const std::string& tokenBytes) override;
    void didFailToRegisterForRemoteNotifications(const platform::foundation::Error& error) override;
    void didReceiveRemoteNotification(const Value& payload) override;

    // Start-up.
    void applicationDidFinishLaunching();
    void loadEveryThingNow();
    // The base URL; "" when the reply was unreadable; nothing when no reply came.
    std::optional<std::string> getUrlServer();
    void startAnimacionLoading();
    void NoInternetMsg();
    // Covers the app with the closed view, above the login and anything later.
    void showClosedView();
    void InMaintenenceMsg();
    void connectionChanged(const platform::foundation::Notification& note);
    void updateInterfaceWithMonitor(platform::services::ConnectionMonitor& monitor);
    void configureAccess(platform::services::ConnectionMonitor& monitor);
    void openAppStore();
    void applicationWillTerminate();

    // Screen texts.
    void getTextosApp();

    // Header refresh.
    void datosCabecera() override;
    void datosCabeceraEscritorio();
    void datosCabeceraAction();

    // ---- Club header fill and energy countdown -------------------------------
    // The energy countdown; at zero the stored record gets one recharge.
    void startTime() { energyCountdown.startTime(); }
    void updateTime() { energyCountdown.updateTime(); }
    void timerStop() { energyCountdown.timerStop(); }
    // Colours the first direct subview of `view` that is a label with the tag.
    void changeColorOfLabelWithTag(int tag, platform::ui::Color color, platform::ui::View& view);
    // The level-up notice.
    void SubeNivelView() override;
    int sube_nivel = 0;
    EnergyCountdown energyCountdown{[this](const std::string& t) { lblTiempoEnergia->setText(t); },
                                    [this] { rechargeEnergy(); }};
    // ---------------------------------------------------------------------------
    void setUpdateHeader(int flag) override { updateHeader = flag; }
    void setDictAppDelegate(Reply reply) { dictAppDelegate = std::move(reply); }

    // Loading overlay.
    void setCurrentView(const platform::ui::ViewPtr& view) override { currentView = view; }
    void showLoadingView() override;
    void stopLoadingView() override;

    // ---- Help page and tips panels ---------------------------------------------
    // Each opens the panel of the current screen's section, or closes it.
    void mostrarAyuda() override;
    void muestraConsejo() override;
    bool tipsShown() const override { return consejosView && consejosView->superview(); }
    void setSeccion(std::string name) override { seccion = std::move(name); }
    void setSecConsejos(std::string name) override { secConsejos = std::move(name); }
    void setupPage() { tips.setupPage(secConsejos, seccion); }
    void changePage() { tips.changePage(); }
    std::string seccion;
    std::string secConsejos;
    TipsCarousel tips;
    // ---------------------------------------------------------------------------

    // The help page's web view: a spinner while it loads, tapped links to the
    // system browser while the panel keeps its page.
    bool shouldStartLoad(platform::ui::WebView& web, const platform::foundation::Request& request,
                         platform::ui::WebNavigationType type) override;
    void didStartLoad(platform::ui::WebView& web) override;
    void didFinishLoad(platform::ui::WebView& web) override;

    // The shared advertising banner (the rule and the layout are in common/Banner.h).
    std::shared_ptr<platform::services::AdBannerView> sharedBannerView();

    // Navigation.
    void goHome() override;
    void goBack() override;

    // ---- Level-up notice and wall post ------------------------------------------
    // The panel FB_PubliView (main layout) and the pending wall post; posting
    // is switched off, so showPublicacion does nothing.
    common::WallPostPanel publi;
    void cerrarPubli(platform::ui::Control& sender);
    void feedPublish(platform::ui::Control& sender);
    void setFb_titulo(std::string text) { fb_titulo = std::move(text); }
    void setFb_caption(std::string text) { fb_caption = std::move(text); }
    void setFb_imagen(std::string text) { fb_imagen = std::move(text); }
    void showPublicacion() {}
    std::string fb_titulo, fb_caption, fb_imagen;
    // ---------------------------------------------------------------------------

    // ---- Shared shell services ---------------------------------------------------
    std::string getformatedNumber(std::int64_t number) const;
    bool coprobarEquipoCorp(const std::string& teamId) const;
    // The store products to prefetch: none, so no purchase ever starts.
    std::set<std::string> getProductsID() const { return {}; }
    // A home-desk button kept for the second desk.
    void setBtnRoot(platform::ui::ButtonPtr button) { btnRoot = std::move(button); }
    platform::ui::ButtonPtr btnRoot;
    // ---------------------------------------------------------------------------

    // ---- Logout and account deletion ------------------------------------------
    // The logout confirmation; its accept button logs out at once.
    void logoff() override;
    // The deletion panel; its accept asks the server, whose reply logs out.
    void bajaUsu();
    void bajaUsuarioAction(platform::ui::Control& sender);
    void bajaUsuarioCancelar(platform::ui::Control& sender);
    void bajaUsuAction();
    // The answer to the logout confirmation and to the failure alert.
    void clickedButton(platform::ui::AlertView& alert, int index) override;
    platform::ui::ViewPtr BajaUserView;
    platform::ui::LabelPtr txtBaja;
    platform::ui::ButtonPtr btnAceptarBaja, btnCancelarBaja;
    // ---------------------------------------------------------------------------

    void setCurrentLanguage(std::string code) { currentLanguage = std::move(code); }
    void setDeviceDuid(std::string duid) { deviceDuid = std::move(duid); }

    // AppContext.
    std::string urlConexion() const override { return url_conexion; }
    void headerFillFromStoredRecord() override;
    void showClubHeader() override;
    void hideClubHeader() override;
    common::CompactHeader compactHeader() override;
    void attachCompactHeader() override;
    void detachCompactHeader() override;
    void setWallPost(const std::string& titulo, const std::string& caption,
                     const std::string& imagen) override;
    std::string language() const override { return currentLanguage; }
    platform::ui::ImagePtr getImageNaty(std::string_view name, std::string_view ext) override;
    platform::ui::ImagePtr getCachedImage(const std::string& url,
                                          std::string_view fileName) override;
    std::optional<std::string> configValue(const std::string& key) const override;
    platform::ui::ImageViewPtr transitionImage() override;
    platform::ui::ImagePtr getImageNaty(const std::string& name,
                                        const std::string& extension) override;

    // RequestOwner: the app delegate's copy of the request machinery.
    void connectToServer(const std::string& script, const std::string& body);
    void requestFinished(const std::string& tag, const Reply& reply) override;
    platform::ui::ViewPtr requestView() override { return parentView; }
    std::string requestAcceptTitle() override;
    platform::ui::AlertViewDelegate* requestAlertDelegate() override { return this; }

    // State of the start-up and of the session.
    std::shared_ptr<ShakeWindow> window;
    platform::ui::ViewPtr parentView;
    std::string currentLanguage;
    std::string appVersion;
    std::string deviceDuid;
    std::string url_conexion;
    int updateHeader = 0;
    int logout = 0;
    int baja = 0;
    std::shared_ptr<RootViewController> rootController;
    std::shared_ptr<LoginViewController> loginViewController;
    std::shared_ptr<platform::ui::NavigationController> navController;
    platform::ui::ImageViewPtr imgTransicion;
    Value textosCabecera = Value::object();
    Value textosPublicaciones = Value::object();
    Value dictTextos = Value::object();
    Reply dictAppDelegate;
    Value myList = Value::array();
    std::shared_ptr<platform::services::ConnectionMonitor> internetReach;

    // The closed view.
    platform::ui::ViewPtr closedView;
    platform::ui::LabelPtr lblClosed;
    platform::ui::LabelPtr lblAppStore;
    platform::ui::ButtonPtr btnAppStore;

    // The start-up loading view.
    platform::ui::ViewPtr loadingFakeView;
    platform::ui::ImageViewPtr imgLoadingFake;

    // The loading overlay, one object laid again on each show.
    platform::ui::ViewPtr currentView;
    platform::ui::ActivityIndicatorPtr spinner;
    platform::ui::LabelPtr lblTransaccion;

    // The club header.
    platform::ui::ViewPtr cabecera;
    platform::ui::LabelPtr txtPresupuesto, txtExperiencia, txtSocios, txtEscudos, txtTiempoEnergia;
    platform::ui::LabelPtr lblPresupuesto, lblEnergia_user, lblEnergia, lblExp_user, lblExp,
        lblNivel, lblEscudos, lblSocios, lblTiempoEnergia, txtNivel;
    std::shared_ptr<platform::ui::ProgressView> barraExperiencia;
    platform::ui::ImageViewPtr imgDravik;

    // The compact header.
    platform::ui::ViewPtr cabeceraNoData;
    platform::ui::LabelPtr lblPresupuesto2, lblEscudos2, lblNivel2, txtPresupuesto2, txtNivel2,
        txtEscudos2;
    platform::ui::ButtonPtr btnAtras2, btnLogout2, btnDirectiva2, btnPremios2, btnMasMill2,
        btnInfo21, btnInfo22, btnInfoPremios, btnInfoDirectiva, btnInfoEscudos, btnPlantilla2,
        btnConsejos;

    // Help and tips panels.
    platform::ui::ViewPtr helpView;
    std::shared_ptr<platform::ui::WebView> webViewHelp;
    platform::ui::ButtonPtr cerrarAyuda;
    platform::ui::ViewPtr consejosView;
    platform::ui::ButtonPtr cerrarConsejos;

private:
    // Loads the main layout file ("MainWindow"): every outlet of the app delegate.
    void loadMainLayout();
    platform::ui::LabelPtr makeVersionLabel() const;
    // The header refresh; the desk's form adds "&escritorio=1".
    void refreshHeader(bool escritorio);
    void fillHeaderFromRecord(const Value& record);
    void fillDeskFromRecord(const Value& record);
    void rechargeEnergy();
    // Logout and deletion: the identity, the session record and the friends.
    void forgetPlayer();
    void showLoginAgain();
    std::weak_ptr<platform::ui::AlertView> logoutAlert_;
    // The one spinner of the overlay and the help page, centred at (160, 200).
    void makeSpinner();
    // A synchronous form POST to the base URL plus a script, in the hold.
    static bool isReachable(platform::services::NetworkStatus status) {
        return status != platform::services::NetworkStatus::NotReachable;
    }

    common::ServerRequest request_{*this,
                                   {common::OverlayPolicy::OnlyTags, {"baja_user", "logout_user"}}};
    platform::foundation::ObserverToken monitorObserver_;
    platform::foundation::Lifetime lifetime_;
};

} // namespace zarvo::shell
