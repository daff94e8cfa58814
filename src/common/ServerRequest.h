#pragma once

#include "platform/foundation/Connection.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Lifetime.h"
#include "platform/foundation/Value.h"
#include "platform/ui/View.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::platform::ui {
class AlertViewDelegate;
}

namespace zarvo::common {

using platform::foundation::Error;
using platform::foundation::Reply;

// When a request lays the loading overlay.
enum class OverlayPolicy { Always, OnlyTags, AllButTags, Never };

// How a screen logs its request body (always through the redactor).
enum class BodyLog {
    None,
    Post,        // "POST: %@"
    PhpUrlPost,  // "PHP url: %@ - POST: %@"
    PostWithTag, // "POST: %@ (%@)"
};

// A screen's own loading overlay, laid in place of the app delegate's. It
// outlives the screen's request, so taking it away never asks the screen.
class OwnLoadingOverlay {
public:
    virtual ~OwnLoadingOverlay() = default;
    virtual void show(const std::shared_ptr<platform::ui::View>& view) = 0;
    virtual void stop() = 0;
};

// The choices a requesting object makes.
struct RequestOptions {
    OverlayPolicy overlay = OverlayPolicy::Always;
    std::vector<std::string> overlayTags; // for OnlyTags and AllButTags
    // The screen sets the app's current view to its own view before the
    // overlay is shown or removed; otherwise it uses the view set last.
    bool setsCurrentView = true;
    BodyLog bodyLog = BodyLog::None;
    bool failureAlert = true;
    // Laid instead of the app delegate's overlay when set.
    std::shared_ptr<OwnLoadingOverlay> ownOverlay = nullptr;
};

// The object a request works for: a screen or the app delegate.
class RequestOwner {
public:
    virtual ~RequestOwner() = default;
    // The action of the tag; the reply is no dictionary when it could not be read.
    virtual void requestFinished(const std::string& callFrom, const Reply& reply) = 0;
    // The view the overlay is laid on.
    virtual std::shared_ptr<platform::ui::View> requestView() = 0;
    // The title of the failure alert's button ("btn_aceptar" of the "comun" texts).
    virtual std::string requestAcceptTitle() = 0;
    // Called after the failure's overlay and alert.
    virtual void requestFailed(const std::string& callFrom, const Error& error) {
        (void)callFrom;
        (void)error;
    }
    // Delegate of the failure alert (none by default).
    virtual platform::ui::AlertViewDelegate* requestAlertDelegate() { return nullptr; }
};

// The request machinery: one request in flight per owner, named by callFrom.
// Posts a URL-encoded form to the base URL plus a script, gathers the reply,
// decodes it and hands it to the owner under the tag it was sent with.
class ServerRequest final : private platform::foundation::ConnectionDelegate {
public:
    static constexpr const char* kContentType = "application/x-www-form-urlencoded charset=utf-8";
    // The longest reply taken; a longer one is a failed connection. The game's
    // largest replies are a few hundred kB, and one without end would hold the
    // client for minutes while it is read and decoded.
    static constexpr std::size_t kMaxReplyBytes = 8 * 1024 * 1024;

    explicit ServerRequest(RequestOwner& owner, RequestOptions options = {});
    ~ServerRequest() override;
    ServerRequest(const ServerRequest&) = delete;
    ServerRequest& operator=(const ServerRequest&) = delete;

    std::string callFrom;

    // Starts the request; one still in flight is cancelled first, so only the
    // last request's callbacks are handled. False when no connection could be made.
    bool connectToServer(const std::string& script, const std::string& body);
    bool connectToServer(const std::string& script, const platform::foundation::FormBody& body) {
        return connectToServer(script, body.str());
    }

    // The request in flight, if any, ends without any callback; the overlay
    // it laid is taken away.
    void cancel();
    bool inFlight() const { return connection_ != nullptr; }
    // From inside the action: takes the finished request's overlay away now,
    // so that a screen the action pushes keeps the overlay it lays itself.
    void stopOverlayNow();

    const std::string& baseURL() const { return baseURL_; }
    const std::string& serverData() const { return serverData_; }
    const RequestOptions& options() const { return options_; }
    // Whether the overlay is laid for a tag under these options.
    bool overlayFor(const std::string& tag) const;

    // A POST of the form body to the URL, with the form's content type: what
    // every request sends, the synchronous ones of start-up too. Redirects are
    // followed within the URL's origin only; replies are capped at kMaxReplyBytes.
    static platform::foundation::Request formRequest(std::string url, std::string body);

    // The fixed decoding of a reply: UTF-8, one JSON object, else no dictionary.
    static Reply decode(const std::string& bytes);

private:
    void didReceiveResponse(const platform::foundation::Response& response) override;
    void didReceiveData(std::string_view bytes) override;
    void didFinishLoading() override;
    void didFailWithError(const Error& error) override;

    void showOverlay();
    void stopOverlay();
    // Ends the connection in flight and forgets it; the overlay is left alone.
    void dropConnection();
    void clear();

    RequestOwner& owner_;
    RequestOptions options_;
    std::shared_ptr<platform::foundation::Connection> connection_;
    std::string serverData_;
    std::string baseURL_;
    std::string inFlightTag_;
    bool overlayShown_ = false;
    // Whether the overlay of the reply being handled is still up.
    std::shared_ptr<bool> finishingOverlay_;
    std::weak_ptr<platform::ui::View> overlayView_;
    platform::foundation::Lifetime lifetime_;
};

} // namespace zarvo::common
