/*
 * Holds one language code for the whole process in a function-local static, built on first use, so
 * that set, current and pick work on the same string.
 */
#include "platform/foundation/SystemLanguage.h"

#include <utility>

namespace zarvo::platform::foundation {

namespace {

std::string& language() {
    static std::string code;
    return code;
}

} // namespace

void SystemLanguage::set(std::string code) {
    language() = std::move(code);
}

const std::string& SystemLanguage::current() {
    return language();
}

std::string_view SystemLanguage::pick(std::string_view english, std::string_view spanish) {
    return SystemLanguage::spanish() ? spanish : english;
}

} // namespace zarvo::platform::foundation
