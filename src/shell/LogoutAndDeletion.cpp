#include "shell/LogoutAndDeletion.h"

#include "common/FailureAlert.h"
#include "common/ReplyEnvelope.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "shell/ClubHeader.h"
#include "shell/CompactHeaderPanel.h"
#include "shell/LoginViewController.h"
#include "shell/RootViewController.h"
#include "shell/ZarvoAppDelegate.h"

namespace zarvo::shell {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;
using fd::Value;

void LogoutAndDeletion::logoff() {
    logout_ = 1;
    baja_ = 0;
    const Value comun = Texts::section("comun");
    auto alert = ui::AlertView::make("Logout", Texts::text(comun, "seguro_logout"), this,
                                     Texts::text(comun, "btn_aceptar"),
                                     {Texts::text(comun, "btn_cancelar")});
    logoutAlert_ = alert;
    alert->show();
}

void LogoutAndDeletion::clickedButton(ui::AlertView& alert, int index) {
    fd::logf("Logout: %d", logout_);
    fd::logf("Baja: %d", baja_);
    // Keyed on the alert itself: the flag stays set after a cancel, and the
    // failure alerts share this delegate.
    const auto pending = logoutAlert_.lock();
    if (pending.get() != &alert) {
        return;
    }
    logoutAlert_.reset();
    if (index != 0) {
        return;
    }
    const Value session = common::SessionStore::sessionArray();
    header_.stopCountdown();
    forgetPlayer();
    const auto& login = app_.loginScreen();
    if (login) {
        login->logout();
    }
    showLoginAgain();
    if (!session.empty()) {
        app_.sendSessionRequest("logout_user", "logout_iphone.php", session);
        if (login) {
            login->mostrarBotones();
        }
    }
    ui::Application::shared().setIconBadgeNumber(0);
}

void LogoutAndDeletion::bajaUsu() {
    logout_ = 0;
    baja_ = 1;
    const Value comun = Texts::section("comun");
    txtBaja->setText(Texts::text(comun, "seguro_baja"));
    btnAceptarBaja->setTitle(Texts::text(comun, "btn_aceptar"));
    btnCancelarBaja->setTitle(Texts::text(comun, "btn_cancelar"));
    app_.rootView()->addSubview(BajaUserView);
}

void LogoutAndDeletion::bajaUsuarioCancelar() {
    BajaUserView->removeFromSuperview();
}

void LogoutAndDeletion::bajaUsuarioAction() {
    // A level-up since the panel opened has cleared the question: nothing happens.
    const Value session = common::SessionStore::sessionArray();
    if (baja_ == 0 || session.empty()) {
        return;
    }
    app_.sendSessionRequest("baja_user", "baja_iphone.php", session);
    if (const auto& login = app_.loginScreen()) {
        login->mostrarBotones();
    }
    BajaUserView->removeFromSuperview();
}

void LogoutAndDeletion::bajaUsuAction(const common::Reply& reply) {
    // Bytes that are no reply say nothing of the deletion: the player stays.
    if (!reply) {
        common::showReadFailureAlert(this);
        return;
    }
    // Only an answer that says the game is gone forgets the player; anything
    // else is a refusal, and the game is still there to play.
    const Value* error = fd::find(common::envelope::salida(reply), "error");
    if (!error || error->is_null() || fd::intValue(error) != 0) {
        common::showRefusalAlert(common::envelope::salidaErrorTxt(reply),
                                 Texts::text(Texts::section("comun"), "btn_aceptar"), this);
        return;
    }
    header_.stopCountdown();
    forgetPlayer();
    if (const auto& nav = app_.navigationController()) {
        app_.rootView()->insertSubviewAt(nav->view(), 0);
    }
    const auto& login = app_.loginScreen();
    if (login && login->loginView) {
        login->view()->addSubview(login->loginView);
    }
    showLoginAgain();
}

void LogoutAndDeletion::forgetPlayer() {
    auto& defaults = fd::UserDefaults::standard();
    // The social identity and login flags go too, so the next player's social
    // login cannot send this player's e-mail.
    for (const char* key : {"name", "uid", "name_fb", "id_fb", "session", "email_fb", "FBUserId",
                            "login_i", "login_fb"}) {
        defaults.remove(key);
    }
    defaults.synchronize();
    app_.myList = Value::array();
    const auto& login = app_.loginScreen();
    if (login && login->txtFieldEntrenador) {
        login->txtFieldEntrenador->setText("");
    }
}

void LogoutAndDeletion::showLoginAgain() {
    const auto& login = app_.loginScreen();
    const auto& root = app_.rootController;
    if (login && root && !root->presentedViewController()) {
        root->presentModal(login, true);
    }
    app_.goHome();
    header_.hide();
    compact_.setHidden(true);
}

} // namespace zarvo::shell
