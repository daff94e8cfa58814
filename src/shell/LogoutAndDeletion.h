#pragma once

#include "common/ServerRequest.h"
#include "platform/foundation/Lifetime.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/View.h"

#include <memory>

namespace zarvo::shell {

class ClubHeader;
class CompactHeaderPanel;
class ZarvoAppDelegate;

// The two ways a player leaves this device: logout, at once after a
// confirmation alert, and account deletion, after a confirmation panel and
// the server's answer. Both forget the identity, the session record and the
// friends, and bring the login screen back over the home desk.
class LogoutAndDeletion final : public platform::ui::AlertViewDelegate {
public:
    LogoutAndDeletion(ZarvoAppDelegate& app, ClubHeader& header, CompactHeaderPanel& compact)
        : app_(app), header_(header), compact_(compact) {}

    // The deletion panel, a top-level object of the main layout file.
    void build(platform::ui::Layout& layout);

    // The logout confirmation; its accept button logs out at once.
    void logoff();
    // The deletion panel; its accept asks the server, whose reply logs out.
    void bajaUsu();
    void bajaUsuarioAction();
    void bajaUsuarioCancelar();
    // The server's answer to the deletion; no dictionary: it could not be read.
    void bajaUsuAction(const common::Reply& reply);

    // 1 while the logout confirmation, or the deletion panel, is the pending
    // question; a level-up clears both.
    int logout() const { return logout_; }
    int baja() const { return baja_; }
    void clearPending() {
        logout_ = 0;
        baja_ = 0;
    }

    // The logout confirmation's answer; the failure alerts of the app
    // delegate's requests come here too and change nothing.
    void clickedButton(platform::ui::AlertView& alert, int index) override;

    platform::foundation::Lifetime& lifetime() { return lifetime_; }

private:
    // The identity, the session record and the friends.
    void forgetPlayer();
    void showLoginAgain();

    ZarvoAppDelegate& app_;
    ClubHeader& header_;
    CompactHeaderPanel& compact_;
    platform::ui::ViewPtr BajaUserView;
    platform::ui::LabelPtr txtBaja;
    platform::ui::ButtonPtr btnAceptarBaja, btnCancelarBaja;
    int logout_ = 0;
    int baja_ = 0;
    std::weak_ptr<platform::ui::AlertView> logoutAlert_;
    platform::foundation::Lifetime lifetime_;
};

} // namespace zarvo::shell
