#pragma once

#include "common/AppContext.h"
#include "common/ServerRequest.h"
#include "common/WallPostPanel.h"
#include "platform/foundation/Lifetime.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Value.h"
#include "platform/services/AdBannerView.h"
#include "platform/services/ConnectionMonitor.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"
#include "shell/ClubHeader.h"
#include "shell/CompactHeaderPanel.h"
#include "shell/HelpAndTips.h"
#include "shell/LevelUpNotice.h"
#include "shell/LoadingOverlay.h"
#include "shell/LogoutAndDeletion.h"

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
// overlays and panels. Brings the client up in two stages; the header, the
// overlays and the ways out are parts of their own that it holds.
class ZarvoAppDelegate final : public platform::ui::ApplicationDelegate,
                               public common::AppContext,
                               public common::RequestOwner,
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
    void openAppStore();
    void applicationWillTerminate();

    // Screen texts.
    void getTextosApp();

    // Header refresh: a request unless a fill from the stored record is due.
    void datosCabecera() override;
    void datosCabeceraEscritorio();
    void datosCabeceraAction();
    void setUpdateHeader(int flag) override { updateHeader = flag; }
    void setDictAppDelegate(Reply reply) { dictAppDelegate = std::move(reply); }

    // The loading overlay.
    void setCurrentView(const platform::ui::ViewPtr& view) override {
        overlay_.setCurrentView(view);
    }
    void showLoadingView() override;
    void stopLoadingView() override;
    platform::ui::ImageViewPtr transitionImage() override { return overlay_.transitionImage(); }
    platform::ui::LabelPtr lblTransaccion() override { return overlay_.transactionLabel(); }

    // Help page and tips of the current screen's sections.
    void mostrarAyuda() override { help_.mostrarAyuda(); }
    void muestraConsejo() override { help_.muestraConsejo(); }
    bool tipsShown() const override { return help_.tipsShown(); }
    void setSeccion(std::string name) override { help_.setSeccion(std::move(name)); }
    void setSecConsejos(std::string name) override { help_.setSecConsejos(std::move(name)); }

    // The shared advertising banner (the rule and the layout are in common/Banner.h).
    std::shared_ptr<platform::services::AdBannerView> sharedBannerView();

    // Navigation.
    void goHome() override;
    void goBack() override;

    // The level-up notice and the wall post; posting is switched off, so
    // showPublicacion does nothing.
    void SubeNivelView() override;
    void cerrarPubli(platform::ui::Control& sender);
    void feedPublish(platform::ui::Control& sender);
    void setFb_titulo(std::string text) { fb_titulo = std::move(text); }
    void setFb_caption(std::string text) { fb_caption = std::move(text); }
    void setFb_imagen(std::string text) { fb_imagen = std::move(text); }
    void showPublicacion() {}

    // Shared shell services.
    std::string getformatedNumber(std::int64_t number) const;
    bool coprobarEquipoCorp(const std::string& teamId) const;
    // The store products to prefetch: none, so no purchase ever starts.
    std::set<std::string> getProductsID() const override { return {}; }
    // A home-desk button kept for the second desk.
    void setBtnRoot(platform::ui::ButtonPtr button) { btnRoot = std::move(button); }

    // Logout and account deletion.
    void logoff() override { exits_.logoff(); }
    void bajaUsu() { exits_.bajaUsu(); }

    // The platform's own texts (error descriptions) follow the same language.
    void setCurrentLanguage(std::string code);
    void setDeviceDuid(std::string duid) { deviceDuid = std::move(duid); }

    // AppContext.
    std::string urlConexion() const override { return url_conexion; }
    void headerFillFromStoredRecord() override;
    void showClubHeader() override { clubHeader_.show(); }
    void hideClubHeader() override { clubHeader_.hide(); }
    common::CompactHeader compactHeader() override { return compact_.outlets(); }
    void attachCompactHeader() override;
    void detachCompactHeader() override;
    void setWallPost(const std::string& titulo, const std::string& caption,
                     const std::string& imagen) override;
    std::string language() const override { return currentLanguage; }
    Value friendsList() const override { return myList; }
    platform::ui::ImagePtr getImageNaty(std::string_view name, std::string_view ext) override;
    platform::ui::ImagePtr getCachedImage(const std::string& url,
                                          std::string_view fileName) override;
    std::optional<std::string> configValue(const std::string& key) const override;

    // RequestOwner: the app delegate's one request, for the header refresh,
    // the logout and the deletion.
    void requestFinished(const std::string& tag, const Reply& reply) override;
    platform::ui::ViewPtr requestView() override { return parentView; }
    std::string requestAcceptTitle() override;
    platform::ui::AlertViewDelegate* requestAlertDelegate() override { return &exits_; }
    // Posts "&misesion=" of the session array under the tag; the last reply is forgotten.
    void sendSessionRequest(const std::string& tag, const std::string& script,
                            const Value& session);

    // What the shell's own parts and the tests look at.
    const platform::ui::ViewPtr& rootView() const { return parentView; }
    const std::shared_ptr<LoginViewController>& loginScreen() const { return loginViewController; }
    const std::shared_ptr<platform::ui::NavigationController>& navigationController() const {
        return navController;
    }
    const ClubHeader& clubHeader() const { return clubHeader_; }
    const HelpAndTips& helpAndTips() const { return help_; }
    const LogoutAndDeletion& logoutAndDeletion() const { return exits_; }
    int headerUpdate() const { return updateHeader; }
    const Reply& lastReply() const { return dictAppDelegate; }
    common::WallPostPanel& wallPostPanel() { return publi; }
    LevelUpNotice::WallPost wallPost() const { return {fb_titulo, fb_caption, fb_imagen}; }

    // Read by the screens: the identity, the friends list, the home desk and
    // the closed view's texts and store button.
    std::string currentLanguage;
    std::string appVersion;
    std::string deviceDuid;
    Value myList = Value::array();
    std::shared_ptr<RootViewController> rootController;
    platform::ui::ButtonPtr btnRoot;
    platform::ui::LabelPtr lblClosed;
    platform::ui::LabelPtr lblAppStore;
    platform::ui::ButtonPtr btnAppStore;

private:
    friend void buildMainWindowLayout(ZarvoAppDelegate& owner, platform::ui::Layout& layout);

    // Loads the main layout file ("MainWindow"): every outlet of the app delegate.
    void loadMainLayout();
    platform::ui::LabelPtr makeVersionLabel() const;
    void connectionChanged(const platform::foundation::Notification& note);
    void configureAccess(platform::services::ConnectionMonitor& monitor);
    // The header refresh; the desk's form adds "&escritorio=1".
    void refreshHeader(bool escritorio);
    void rechargeEnergy();
    static bool isReachable(platform::services::NetworkStatus status) {
        return status != platform::services::NetworkStatus::NotReachable;
    }

    std::shared_ptr<ShakeWindow> window;
    platform::ui::ViewPtr parentView;
    std::string url_conexion;
    int updateHeader = 0;
    std::shared_ptr<LoginViewController> loginViewController;
    std::shared_ptr<platform::ui::NavigationController> navController;
    Value textosPublicaciones = Value::object();
    Value dictTextos = Value::object();
    Reply dictAppDelegate;
    std::shared_ptr<platform::services::ConnectionMonitor> internetReach;
    std::string fb_titulo, fb_caption, fb_imagen;

    // The closed view and the start-up loading view.
    platform::ui::ViewPtr closedView;
    platform::ui::ViewPtr loadingFakeView;
    platform::ui::ImageViewPtr imgLoadingFake;

    ClubHeader clubHeader_{[this] { rechargeEnergy(); }};
    CompactHeaderPanel compact_;
    LoadingOverlay overlay_;
    HelpAndTips help_{*this, overlay_, compact_};
    LogoutAndDeletion exits_{*this, clubHeader_, compact_};
    // The panel FB_PubliView of the level-up notice.
    common::WallPostPanel publi;
    LevelUpNotice levelUp_;

    common::ServerRequest request_{*this,
                                   {common::OverlayPolicy::OnlyTags, {"baja_user", "logout_user"}}};
    platform::foundation::ObserverToken monitorObserver_;
    platform::foundation::Lifetime lifetime_;
};

} // namespace zarvo::shell
