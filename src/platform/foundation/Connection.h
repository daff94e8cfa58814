#pragma once

#include "platform/foundation/ConnectionDelegate.h"
#include "platform/foundation/Error.h"
#include "platform/foundation/Lifetime.h"
#include "platform/foundation/Request.h"
#include "platform/foundation/Response.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace zarvo::platform::foundation {

namespace detail {
struct Transfer;
}

// What a synchronous request returns: the last response and its body (a
// redirect's own body is not part of it).
struct SyncResult {
    Response response;
    std::string body;
};

// An asynchronous HTTP(S) transfer driven by the main run loop.
//
// All transfers share one process-wide libcurl multi handle, which registers
// itself as a source on whatever loop is RunLoop::main() when a transfer
// starts (registration is idempotent, so a loop installed by a later test is
// picked up). The engine itself lives until process exit, so a loop that still
// lists it never points at freed memory; curl is cleaned up at exit.
class Connection {
public:
    // nullptr when the request cannot be sent: a URL that is not http or
    // https, has no host or does not parse, or a malformed method.
    // Nothing is delivered before start() returns. Starting does not cancel
    // other connections.
    static std::shared_ptr<Connection> start(Request request, Lifetime& owner,
                                             ConnectionDelegate& delegate);

    // Only http and https URLs with a host are ever fetched.
    static bool canHandle(std::string_view url);
    // "scheme://host:port" of a URL, lowercased and with the scheme's default
    // port spelt out, as Redirects::SameOrigin compares them; "" when the URL
    // cannot be read.
    static std::string originOf(const std::string& url);

    // Transfers whose delegates may still hear from them.
    static std::size_t inFlightCount();

    // Blocks inside a hold of the main loop (frames keep drawing, nothing is
    // dispatched) for at most request.timeout seconds of real time.
    static std::variant<SyncResult, Error> sendSynchronous(const Request& request);

    // Dropping the handle does not stop the transfer; cancel() or the end of
    // the owner's Lifetime does.
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // No delegate call arrives after this, not even one already received.
    void cancel();
    // True once no further delegate call can arrive (finished, failed, cancelled
    // or owner gone).
    bool isFinished() const;
    const std::string& url() const;

private:
    explicit Connection(std::shared_ptr<detail::Transfer> transfer);
    std::shared_ptr<detail::Transfer> transfer_;
};

// Same as Connection::sendSynchronous.
std::variant<SyncResult, Error> sendSynchronous(const Request& request);

} // namespace zarvo::platform::foundation
