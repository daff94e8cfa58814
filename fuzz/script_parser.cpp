// Automation script text to steps, or the first bad line.
#include "platform/automation/ScriptRunner.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace automation = zarvo::platform::automation;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = automation::ScriptRunner::parse(
        std::string_view(reinterpret_cast<const char*>(data), size));
    if (parsed.badLine && parsed.error.empty()) {
        std::abort();
    }
    int line = 0;
    for (const auto& step : parsed.steps) {
        // Steps keep file order and each has what its command needs.
        if (step.line <= line || step.command.empty() || step.args.size() != step.quoted.size()) {
            std::abort();
        }
        line = step.line;
    }
    return 0;
}
