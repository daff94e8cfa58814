/*
 * Turns log-in, log-out and graph requests into delegate calls posted to the main run loop.
 * authorize() ends in finishLogin(), either from a scripted outcome or from the panel's callback,
 * and that sets the session flag which request() later checks. Delegates are raw pointers paired
 * with lifetime tokens, and a token is tested just before its delegate is called. The posts are
 * made under the client's own lifetime, since the log-in ones capture this.
 */
#include "platform/services/SocialClient.h"

#include "platform/foundation/RunLoop.h"
#include "platform/services/SocialBackend.h"

namespace zarvo::platform::services {

namespace fd = platform::foundation;

SocialClient::SocialClient(std::string appId) : appId_(std::move(appId)) {}

SocialClient::~SocialClient() {
    // A panel left open would answer nobody.
    if (auto d = dialog_.lock()) {
        // Taking the view away skips finish(), so the panel's callback does not run during
        // destruction.
        d->removeFromSuperview();
    }
}

void SocialClient::authorize(std::vector<std::string> permissions,
                             SocialSessionDelegate* delegate) {
    auto& backend = SocialBackend::shared();
    backend.recordAuthorize(permissions);
    // Moved only after the backend has recorded the list; the other way round it would record an
    // emptied one.
    permissions_ = std::move(permissions);
    sessionDelegate_ = delegate;
    sessionToken_ = delegate ? delegate->socialSessionLifetime_.token() : fd::Lifetime::Token{};

    if (auto outcome = backend.takeNextDialogOutcome()) {
        // Failed is neither flag, so it reaches the delegate as didNotLogin(false), while
        // Cancelled gives didNotLogin(true).
        const bool completed = *outcome == SocialBackend::DialogOutcome::Completed;
        const bool cancelled = *outcome == SocialBackend::DialogOutcome::Cancelled;
        fd::RunLoop::main().post(
            lifetime_, [this, completed, cancelled] { finishLogin(completed, cancelled); });
        return;
    }
    // The delegate and permissions were already replaced above, so the panel still on show will
    // answer the newest caller, not the one that opened it.
    if (auto open = dialog_.lock(); open && !open->finished()) {
        return;
    }
    // The panel can outlive the client, so its callback must test this token before it touches
    // this or lifetime_.
    const fd::Lifetime::Token alive = lifetime_.token();
    auto dialog = SocialLoginDialog::make([this, alive](bool loggedIn) {
        if (!alive.alive()) {
            return;
        }
        fd::RunLoop::main().post(lifetime_, [this, loggedIn] { finishLogin(loggedIn, !loggedIn); });
    });
    // The client and the backend both hold the panel weakly; once this call returns, showing it in
    // the window is what keeps it alive.
    dialog_ = dialog;
    backend.setOpenDialog(dialog);
    dialog->show();
}

void SocialClient::finishLogin(bool completed, bool cancelled) {
    // Set before the delegate is told, so didLogin() can make requests at once, and set even if
    // the delegate is gone. A failed log-in leaves an earlier session valid.
    if (completed) {
        sessionValid_ = true;
    }
    SocialSessionDelegate* d =
        sessionDelegate_ && sessionToken_.alive() ? sessionDelegate_ : nullptr;
    if (!d) {
        return;
    }
    if (completed) {
        d->didLogin();
    } else {
        d->didNotLogin(cancelled);
    }
}

void SocialClient::logout(SocialSessionDelegate* delegate) {
    SocialBackend::shared().recordLogout();
    // The session ends at once, though didLogout() comes later; an unscripted request made in
    // between already gets the session error.
    sessionValid_ = false;
    const fd::Lifetime::Token token =
        delegate ? delegate->socialSessionLifetime_.token() : fd::Lifetime::Token{};
    fd::RunLoop::main().post(lifetime_, [delegate, token] {
        if (delegate && token.alive()) {
            delegate->didLogout();
        }
    });
}

void SocialClient::request(const std::string& graphPath, SocialRequestDelegate* delegate) {
    auto& backend = SocialBackend::shared();
    backend.recordRequest(graphPath);

    // Settled now, delivered later.
    std::optional<fd::Value> result;
    std::optional<fd::Error> error;
    // Order matters: a script wins even without a session, and the session is checked before the
    // path. So "me/photos" with no script gives the session error when logged out, and Unsupported
    // when logged in.
    if (const auto* answer = backend.scripted(graphPath)) {
        result = answer->result;
        error = answer->error;
    } else if (!sessionValid_) {
        error = fd::Error::make(fd::Error::Kind::Other,
                                "An active session is required to read \"" + graphPath + "\".");
    } else if (auto demo = SocialBackend::demoAnswer(graphPath)) {
        result = std::move(demo);
    } else {
        error = fd::Error::make(fd::Error::Kind::Unsupported,
                                "Unknown graph path \"" + graphPath + "\".");
    }
    // Ensures the posted callback has an error or a result, because it dereferences result
    // whenever error is empty.
    if (!result && !error) {
        error = fd::Error::make(fd::Error::Kind::BadReply);
    }

    const fd::Lifetime::Token token =
        delegate ? delegate->socialRequestLifetime_.token() : fd::Lifetime::Token{};
    fd::RunLoop::main().post(
        lifetime_, [delegate, token, result = std::move(result), error = std::move(error)] {
            if (!delegate || !token.alive()) {
                return;
            }
            if (error) {
                delegate->didFail(*error);
            } else {
                delegate->didLoad(*result);
            }
        });
}

} // namespace zarvo::platform::services
