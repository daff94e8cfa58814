// Property-list bytes (XML or binary) to a value, or nothing.
#include "platform/foundation/Json.h"
#include "platform/foundation/PropertyList.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace fd = zarvo::platform::foundation;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value =
        fd::parsePropertyList(std::string_view(reinterpret_cast<const char*>(data), size));
    if (value) {
        // What the configuration reader does with it.
        (void)fd::textValue(fd::find(*value, "url_game"));
        if (!fd::parseJson(fd::writeJson(*value))) {
            std::abort();
        }
    }
    return 0;
}
