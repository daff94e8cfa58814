#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvo::platform::foundation {

// One HTTP response head; a redirect produces one per hop.
struct Response {
    long status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string url; // the URL this response answered

    // First header of that name (case-insensitive); "" when absent.
    std::string header(std::string_view name) const;
};

} // namespace zarvo::platform::foundation
