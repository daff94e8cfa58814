// The form encoder against a reference decoder: any bytes as values come back
// unchanged, and the body is plain ASCII of the unreserved set.
#include "platform/foundation/FormBody.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace fd = zarvo::platform::foundation;

namespace {

// Gives 0 to 15 for a digit of either case and -1 for anything else, so that decode can spot a bad
// digit by its sign.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// "&name=value" fields, values percent-decoded; nothing on a malformed body.
bool decode(const std::string& body, std::vector<std::pair<std::string, std::string>>& out) {
    std::size_t i = 0;
    // At the top of the loop i is at a field's '&' or at the end. An empty body is well formed and
    // yields no fields.
    while (i < body.size()) {
        if (body[i] != '&')
            return false;
        const std::size_t eq = body.find('=', i + 1);
        if (eq == std::string::npos)
            return false;
        std::string name = body.substr(i + 1, eq - i - 1);
        std::string value;
        std::size_t j = eq + 1;
        for (; j < body.size() && body[j] != '&'; ++j) {
            if (body[j] == '%') {
                // An escape cut off by the end of the body, such as "%4", gets -1 for the missing
                // digit and is refused rather than read past the end.
                const int hi = j + 1 < body.size() ? hexDigit(body[j + 1]) : -1;
                const int lo = j + 2 < body.size() ? hexDigit(body[j + 2]) : -1;
                if (hi < 0 || lo < 0)
                    return false;
                // "%C3" gives 12 * 16 + 3 = 195, stored as that one byte.
                value.push_back(static_cast<char>(hi * 16 + lo));
                // Skips the two digits; the loop's own ++j steps over the '%'.
                j += 2;
            } else if (unreserved(body[j])) {
                value.push_back(body[j]);
            } else {
                return false;
            }
        }
        // Fields read before a malformed one stay in out, so the return value has to be checked
        // first.
        out.emplace_back(std::move(name), std::move(value));
        i = j;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    std::vector<std::pair<std::string, std::string>> fields;
    fd::FormBody body;
    while (in.remaining_bytes() > 0 && fields.size() < 16) {
        // Names are the client's own identifiers.
        std::string name = "f" + std::to_string(fields.size());
        std::string value = in.ConsumeRandomLengthString(256);
        body.add(name, value);
        // The moves come after add, which still needs both strings.
        fields.emplace_back(std::move(name), std::move(value));
    }
    std::vector<std::pair<std::string, std::string>> back;
    // Compares names, values, count and order.
    if (!decode(body.str(), back) || back != fields) {
        std::abort();
    }
    return 0;
}
