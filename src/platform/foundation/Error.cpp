#include "platform/foundation/Error.h"

#include <utility>

namespace zarvo::platform::foundation {

std::string_view Error::describe(Kind kind) {
    switch (kind) {
    case Kind::HostNotFound:
        return "A server with the specified hostname could not be found.";
    case Kind::CannotConnect:
        return "Could not connect to the server.";
    case Kind::TimedOut:
        return "The request timed out.";
    case Kind::ConnectionLost:
        return "The network connection was lost.";
    case Kind::NotReachable:
        return "The Internet connection appears to be offline.";
    case Kind::BadReply:
        return "The server returned a bad reply.";
    case Kind::Unsupported:
        return "unsupported URL";
    case Kind::RedirectRefused:
        return "The server redirected the request to another server.";
    case Kind::Cancelled:
        return "cancelled";
    case Kind::Other:
        break;
    }
    return "An unknown error occurred.";
}

Error Error::make(Kind kind) {
    return Error{kind, std::string(describe(kind))};
}

Error Error::make(Kind kind, std::string description) {
    return Error{kind, std::move(description)};
}

} // namespace zarvo::platform::foundation
