#include "common/ServerRequest.h"

#include "common/AppContext.h"
#include "common/FailureAlert.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"

#include <algorithm>

namespace zarvo::common {

namespace fd = platform::foundation;

namespace {

// Takes the one overlay away; the view it was laid on becomes current first.
void takeOverlayAway(const std::shared_ptr<OwnLoadingOverlay>& ownOverlay, bool setsCurrentView,
                     const std::weak_ptr<platform::ui::View>& laidOn) {
    if (ownOverlay) {
        ownOverlay->stop();
        return;
    }
    AppContext* app = AppContext::current();
    if (!app) {
        return;
    }
    if (setsCurrentView) {
        // A screen being destroyed cannot be asked for its view.
        if (auto view = laidOn.lock()) {
            app->setCurrentView(view);
        }
    }
    app->stopLoadingView();
}

} // namespace

ServerRequest::ServerRequest(RequestOwner& owner, RequestOptions options)
    : owner_(owner), options_(std::move(options)) {}

ServerRequest::~ServerRequest() {
    cancel();
}

bool ServerRequest::overlayFor(const std::string& tag) const {
    const bool listed = std::find(options_.overlayTags.begin(), options_.overlayTags.end(), tag) !=
                        options_.overlayTags.end();
    switch (options_.overlay) {
    case OverlayPolicy::Always:
        return true;
    case OverlayPolicy::OnlyTags:
        return listed;
    case OverlayPolicy::AllButTags:
        return !listed;
    case OverlayPolicy::Never:
        return false;
    }
    return false;
}

fd::Request ServerRequest::formRequest(std::string url, std::string body) {
    fd::Request request;
    request.url = std::move(url);
    request.method = "POST";
    request.headers.emplace_back("Content-Type", kContentType);
    request.body = std::move(body);
    // The form carries the player's session or the device's identifier: it
    // goes to the game server only.
    request.redirects = fd::Redirects::SameOrigin;
    request.maxBytes = kMaxReplyBytes;
    return request;
}

Reply ServerRequest::decode(const std::string& bytes) {
    return fd::decodeReplyObject(bytes);
}

bool ServerRequest::connectToServer(const std::string& script, const std::string& body) {
    // A stray callback of the earlier request would land in the new buffer
    // and run under the new tag. Its overlay stays only if this one lays one.
    const bool hadOverlay = overlayShown_;
    overlayShown_ = false;
    dropConnection();

    AppContext* app = AppContext::current();
    const std::string url = (app ? app->urlConexion() : std::string()) + script;

    // Bodies carry the player's credentials.
    const std::string logged = fd::redactForm(body);
    switch (options_.bodyLog) {
    case BodyLog::None:
        break;
    case BodyLog::Post:
        fd::logf("POST: %s", logged.c_str());
        break;
    case BodyLog::PhpUrlPost:
        fd::logf("PHP url: %s - POST: %s", url.c_str(), logged.c_str());
        break;
    case BodyLog::PostWithTag:
        fd::logf("POST: %s (%s)", logged.c_str(), callFrom.c_str());
        break;
    }

    serverData_.clear();
    auto connection = fd::Connection::start(formRequest(url, body), lifetime_, *this);
    if (!connection) {
        fd::log("Could not create connection");
        if (hadOverlay) {
            stopOverlay();
        }
        return false;
    }
    connection_ = std::move(connection);
    baseURL_ = url;
    inFlightTag_ = callFrom;
    overlayShown_ = overlayFor(inFlightTag_);
    if (overlayShown_) {
        showOverlay();
    } else if (hadOverlay) {
        stopOverlay();
    }
    return true;
}

void ServerRequest::cancel() {
    // The screen may be gone (this runs from its destructor too): its
    // overlay goes with the request, without asking the owner.
    if (overlayShown_) {
        overlayShown_ = false;
        stopOverlay();
    }
    dropConnection();
}

void ServerRequest::dropConnection() {
    if (connection_) {
        connection_->cancel();
    }
    clear();
}

void ServerRequest::clear() {
    connection_.reset();
    serverData_.clear();
    baseURL_.clear();
}

void ServerRequest::showOverlay() {
    if (options_.ownOverlay) {
        overlayView_ = owner_.requestView();
        options_.ownOverlay->show(overlayView_.lock());
        return;
    }
    AppContext* app = AppContext::current();
    if (!app) {
        return;
    }
    if (options_.setsCurrentView) {
        overlayView_ = owner_.requestView();
        app->setCurrentView(overlayView_.lock());
    }
    app->showLoadingView();
}

void ServerRequest::stopOverlay() {
    takeOverlayAway(options_.ownOverlay, options_.setsCurrentView, overlayView_);
}

void ServerRequest::didReceiveResponse(const fd::Response&) {
    // A redirect starts the reply again.
    serverData_.clear();
}

void ServerRequest::didReceiveData(std::string_view bytes) {
    serverData_.append(bytes);
}

void ServerRequest::didFinishLoading() {
    const Reply reply = decode(serverData_);
    const std::string tag = inFlightTag_;
    const bool laid = overlayShown_;
    const std::shared_ptr<OwnLoadingOverlay> ownOverlay = options_.ownOverlay;
    const bool setsCurrentView = options_.setsCurrentView;
    const std::weak_ptr<platform::ui::View> laidOn = overlayView_;
    const fd::Lifetime::Token self = lifetime_.token();
    overlayShown_ = false;
    // The request is over, but the action may still read the reply's bytes
    // and URL; they are cleared once it has run.
    connection_.reset();
    const auto overlay = std::make_shared<bool>(laid);
    finishingOverlay_ = overlay;
    owner_.requestFinished(tag, reply);
    if (!self.alive()) {
        // The action let its screen go and this request with it.
        if (*overlay) {
            takeOverlayAway(ownOverlay, setsCurrentView, laidOn);
        }
        return;
    }
    finishingOverlay_.reset();
    // The action may have started the next request; only one that laid its
    // own overlay keeps it up, and its buffer and URL stay.
    if (*overlay && !(inFlight() && overlayShown_)) {
        stopOverlay();
    }
    if (!inFlight()) {
        clear();
    }
}

void ServerRequest::stopOverlayNow() {
    if (finishingOverlay_ && *finishingOverlay_) {
        *finishingOverlay_ = false;
        stopOverlay();
    }
}

void ServerRequest::didFailWithError(const Error& error) {
    fd::logf("Connection failed: %s", error.localizedDescription.c_str());
    const std::string tag = inFlightTag_;
    if (overlayShown_) {
        overlayShown_ = false;
        stopOverlay();
    }
    clear();
    if (options_.failureAlert) {
        showFailureAlert(error.localizedDescription, owner_.requestAcceptTitle(),
                         owner_.requestAlertDelegate());
    }
    owner_.requestFailed(tag, error);
}

} // namespace zarvo::common
