// The wire writer on values built from the input: its output always parses
// back, equal to the value (members in their order) when every text was UTF-8.
#include "platform/foundation/Json.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace fd = zarvo::platform::foundation;
using fd::Value;

namespace {

bool allUtf8 = true;
bool keysUtf8 = true;

std::string text(FuzzedDataProvider& in, bool& valid) {
    std::string s = in.ConsumeRandomLengthString(64);
    valid = valid && fd::isValidUtf8(s);
    allUtf8 = allUtf8 && valid;
    return s;
}

Value build(FuzzedDataProvider& in, int depth) {
    switch (in.ConsumeIntegralInRange<int>(0, depth > 8 ? 5 : 7)) {
    case 0:
        return nullptr;
    case 1:
        return in.ConsumeBool();
    case 2:
        return in.ConsumeIntegral<std::int64_t>();
    case 3:
        return in.ConsumeIntegral<std::uint64_t>();
    case 4: {
        // JSON has no NaN or infinity.
        const double d = in.ConsumeFloatingPoint<double>();
        return std::isfinite(d) ? Value(d) : Value(0.5);
    }
    case 5: {
        bool valid = true;
        return text(in, valid);
    }
    case 6: {
        Value a = Value::array();
        const int n = in.ConsumeIntegralInRange<int>(0, 6);
        for (int i = 0; i < n && in.remaining_bytes() > 0; ++i) {
            a.push_back(build(in, depth + 1));
        }
        return a;
    }
    default: {
        Value o = Value::object();
        const int n = in.ConsumeIntegralInRange<int>(0, 6);
        for (int i = 0; i < n && in.remaining_bytes() > 0; ++i) {
            std::string key = text(in, keysUtf8);
            o[key] = build(in, depth + 1);
        }
        return o;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    allUtf8 = true;
    keysUtf8 = true;
    const Value v = build(in, 0);
    const std::string written = fd::writeJson(v);
    const auto back = fd::parseJson(written);
    if (!back) {
        std::abort();
    }
    if (allUtf8 && *back != v) {
        std::abort();
    }
    // Bad bytes were replaced once; writing again changes nothing. (Two keys
    // that differ only in bad bytes become one; keys are the client's own.)
    if (keysUtf8 && fd::writeJson(*back) != written) {
        std::abort();
    }
    return 0;
}
