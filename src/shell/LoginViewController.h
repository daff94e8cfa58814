#pragma once

#include "common/Screen.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <memory>

namespace zarvo::shell {

// The login screen: presented over the home desk at start-up, it logs the
// player in by itself while its ball animation runs.
class LoginViewController final : public common::Screen {
public:
    static std::shared_ptr<LoginViewController> make();
    const char* className() const override { return "LoginViewController"; }

    void setGetSocios(int value) { getSocios = value; }

    int getSocios = 0;
    platform::ui::ImageViewPtr imgLoading;
    platform::ui::ActivityIndicatorPtr loginIndicator;
    platform::ui::ButtonPtr btnAlta;
    platform::ui::ButtonPtr buttonFB;
    platform::ui::LabelPtr _label;
    platform::ui::ViewPtr loginView;

    // ---- Used by the app delegate's logout and deletion ------------------------
    // Forgets how the player logged in, so the next start shows the buttons.
    void logout();
    // Shows the sign-up and social buttons.
    void mostrarBotones();
    platform::ui::TextFieldPtr txtFieldEntrenador;
    // ---------------------------------------------------------------------------

    // Its requests come with the screens built on this one.
    void requestFinished(const std::string&, const common::Reply&) override {}

protected:
    // Its own waiting animation runs instead of the loading overlay.
    LoginViewController() : Screen("Login", noOverlay()) {}

private:
    static common::RequestOptions noOverlay() {
        common::RequestOptions options;
        options.overlay = common::OverlayPolicy::Never;
        return options;
    }
};

} // namespace zarvo::shell
