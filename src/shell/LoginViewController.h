#pragma once

#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/services/SocialClient.h"
#include "platform/services/SocialLoginButton.h"
#include "platform/services/SocialRequestDelegate.h"
#include "platform/services/SocialSessionDelegate.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextFieldDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace zarvo::shell {

class ZarvoAppDelegate;

// The login screen: presented over the home desk at start-up, it logs the
// player in by itself (by device, or through the social network when that was
// the last way in) while its ball animation runs, and dismisses itself when
// the reply shows an active game.
class LoginViewController final : public common::Screen,
                                  public platform::services::SocialSessionDelegate,
                                  public platform::services::SocialRequestDelegate,
                                  public platform::ui::TextFieldDelegate {
public:
    static std::shared_ptr<LoginViewController> make();
    ~LoginViewController() override;
    const char* className() const override { return "LoginViewController"; }

    void setGetSocios(int value) { getSocios = value; }

    // ---- Used by the app delegate's logout and deletion ------------------------
    // Forgets how the player logged in and logs the social client out, so the
    // next start logs in by device.
    void logout();
    // Shows the sign-up and social buttons and stops the waiting animation.
    void mostrarBotones();
    platform::ui::TextFieldPtr txtFieldEntrenador;
    // ---------------------------------------------------------------------------

    void ocultarBotones();
    void resetToRootView();
    // The social login's request; from the social button, with the stored profile.
    void doLogin(platform::ui::Control* sender);
    void doLoginAction();
    void getUserInfo();
    void getFriends();

    // Actions of the layout file.
    void fbButtonClick(platform::ui::Control& sender);
    // Sign-ups are closed: both show the new-version notice without its close button.
    void nuevoUsuario(platform::ui::Control& sender);
    void doAltaUsuario(platform::ui::Control& sender);
    void callLogin(platform::ui::Control& sender) { doLogin(&sender); }
    void llamarCompra(platform::ui::Control& sender);
    void volver(platform::ui::Control& sender);
    void textFieldDoneEditing(platform::ui::Control& sender);
    void backgroundTap(platform::ui::Control&) {}
    void setViewMovedUp(bool movedUp);

    // The request machinery.
    void requestFinished(const std::string& tag, const common::Reply& reply) override;
    void requestFailed(const std::string& tag, const common::Error& error) override;

    // The social client.
    void didLogin() override;
    void didNotLogin(bool cancelled) override;
    void didLogout() override;
    void didLoad(const platform::foundation::Value& result) override;
    void didFail(const platform::foundation::Error& error) override;

    // The registration panel's field.
    void didBeginEditing(platform::ui::TextField& field) override;

    ZarvoAppDelegate* appDelegate = nullptr;
    common::Reply dict;
    platform::foundation::Value rows = platform::foundation::Value::array();
    platform::foundation::Value textosP = platform::foundation::Value::object();
    platform::foundation::Value textosA = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    std::unique_ptr<platform::services::SocialClient> facebook;
    std::vector<std::string> permissions;
    int getSocios = 0;

    platform::ui::ImageViewPtr imgLoading;
    platform::ui::ActivityIndicatorPtr loginIndicator;
    platform::ui::ButtonPtr btnAlta;
    platform::services::SocialLoginButtonPtr buttonFB;
    platform::ui::LabelPtr _label;
    platform::ui::LabelPtr lblNameLoged;
    platform::ui::ButtonPtr btnInfoAlta;
    platform::ui::ButtonPtr btnAtras;
    platform::ui::LabelPtr descAlta;
    platform::ui::ViewPtr loginView;
    platform::ui::ViewPtr altaUsuario;
    platform::ui::LabelPtr lblPantallaAlta, lblEntrenador;
    platform::ui::ButtonPtr btnAltaUsuario;
    platform::ui::ButtonPtr btnPurchase;

protected:
    // Its own waiting animation runs instead of the loading overlay.
    LoginViewController() : Screen("Login", noOverlay()) {}
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    static common::RequestOptions noOverlay() {
        common::RequestOptions options;
        options.overlay = common::OverlayPolicy::Never;
        return options;
    }
    // Loads the new-version notice over the screen, with or without its close button.
    void showNotice(bool closable);
    // The logged-in end of a reply: name, header, dismissal.
    void enterGame(const platform::foundation::Value& row, const char* loginKey);
    void login();

    bool viewMovedUp_ = false;
};

} // namespace zarvo::shell
