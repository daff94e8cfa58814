#pragma once

#include <string>
#include <string_view>

namespace zarvo::platform::foundation {

// Why a connection produced no complete reply. The description is the
// readable text the failure alerts show, in the platform's language
// (SystemLanguage) when the error is made.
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
    // A fixed text of the platform's (given in English) is translated; any
    // other description is kept as it is.
    static Error make(Kind kind, std::string description);
};

} // namespace zarvo::platform::foundation
