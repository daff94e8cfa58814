#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::platform::foundation {

// How a transfer treats a redirect (http and https only, at most 10 hops).
enum class Redirects {
    Follow,
    // Followed only to the scheme, host and port of the request's own URL;
    // one to anywhere else fails the transfer before that host is asked:
    // what the request carries (a form body, an identifier in its URL) stays
    // with the server it was meant for.
    SameOrigin,
    // A redirect is the answer itself, and its target is never asked.
    None,
};

// What a connection asks for. No cache; redirects are followed unless the
// request says otherwise.
struct Request {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeout = 60.0; // seconds: on the run loop's clock (async), real time (sync)
    std::optional<std::size_t> maxBytes; // cap on the body of a response
    Redirects redirects = Redirects::Follow;
};

} // namespace zarvo::platform::foundation
