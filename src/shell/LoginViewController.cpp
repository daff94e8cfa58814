#include "shell/LoginViewController.h"

#include "platform/foundation/UserDefaults.h"

namespace zarvo::shell {

namespace ui = platform::ui;

std::shared_ptr<LoginViewController> LoginViewController::make() {
    return std::shared_ptr<LoginViewController>(new LoginViewController());
}

// ---- Used by the app delegate's logout and deletion ------------------------

void LoginViewController::logout() {
    auto& defaults = platform::foundation::UserDefaults::standard();
    defaults.remove("inicioIphone");
    defaults.remove("inicioFB");
    defaults.synchronize();
}

void LoginViewController::mostrarBotones() {
    if (loginIndicator) {
        loginIndicator->stopAnimating();
    }
    if (btnAlta) {
        btnAlta->setHidden(false);
    }
    if (buttonFB) {
        buttonFB->setHidden(false);
    }
}

// ---------------------------------------------------------------------------

} // namespace zarvo::shell
