// Server reply bytes to a dictionary or "no dictionary".
#include "platform/foundation/Json.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace fd = zarvo::platform::foundation;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const fd::Reply reply = fd::decodeReplyObject(bytes);
    const auto parsed = fd::parseJson(bytes);
    // A dictionary exactly when the bytes are one JSON object.
    if (reply.has_value() != (parsed && parsed->is_object())) {
        std::abort();
    }
    if (reply && !fd::isValidUtf8(bytes)) {
        std::abort();
    }
    // Reading through any reply never throws.
    (void)fd::textValue(fd::lookup(reply, "salida", "error"));
    (void)fd::intValue(fd::lookup(reply, "salida"));
    return 0;
}
