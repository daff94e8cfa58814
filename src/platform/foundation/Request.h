#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::platform::foundation {

// What a connection asks for. No cache; redirects are followed (http and https
// only) unless the request says not to.
struct Request {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeout = 60.0; // seconds: on the run loop's clock (async), real time (sync)
    std::optional<std::size_t> maxBytes; // cap on the body of a response
    // Off: a redirect is the answer itself, and its target is never asked.
    bool followRedirects = true;
};

} // namespace zarvo::platform::foundation
