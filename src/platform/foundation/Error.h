#pragma once

#include <string>
#include <string_view>

namespace zarvo::platform::foundation {

// Why a connection produced no complete reply. The description is the
// readable English text the failure alerts show.
struct Error {
    enum class Kind {
        HostNotFound,
        CannotConnect,
        TimedOut,
        ConnectionLost,
        NotReachable,
        BadReply,
        Unsupported,
        RedirectRefused, // to another origin, under Redirects::SameOrigin
        Cancelled,
        Other,
    };
    Kind kind = Kind::Other;
    std::string localizedDescription = std::string(describe(Kind::Other));

    // The fixed text of a kind.
    static std::string_view describe(Kind kind);
    static Error make(Kind kind);
    static Error make(Kind kind, std::string description);
};

} // namespace zarvo::platform::foundation
