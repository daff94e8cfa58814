// Server reply bytes to a dictionary or "no dictionary", read by simdjson and
// by the reference reader alike: both give the same value, number types and
// member order included, or both refuse.
#include "platform/foundation/Json.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace fd = zarvo::platform::foundation;

namespace {

bool same(const fd::Value& a, const fd::Value& b) {
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case fd::Value::value_t::object: {
        const auto& x = a.get_ref<const fd::Value::object_t&>();
        const auto& y = b.get_ref<const fd::Value::object_t&>();
        return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& m, const auto& n) {
            return m.first == n.first && same(m.second, n.second);
        });
    }
    case fd::Value::value_t::array: {
        const auto& x = a.get_ref<const fd::Value::array_t&>();
        const auto& y = b.get_ref<const fd::Value::array_t&>();
        if (x.size() != y.size())
            return false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (!same(x[i], y[i]))
                return false;
        }
        return true;
    }
    case fd::Value::value_t::number_float: {
        // Bit for bit: -0.0 and 0.0 differ.
        const double x = a.get<double>();
        const double y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    default:
        return a == b;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed = fd::parseJson(bytes);
    const auto reference = fd::parseJsonReference(bytes);
    if (parsed.has_value() != reference.has_value() || (parsed && !same(*parsed, *reference))) {
        std::abort();
    }
    const fd::Reply reply = fd::decodeReplyObject(bytes);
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
