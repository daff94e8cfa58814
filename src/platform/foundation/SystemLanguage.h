#pragma once

#include <string>
#include <string_view>

namespace zarvo::platform::foundation {

// The language of the platform's own texts (error descriptions, the social
// login panel). The phone's framework gives them in the device language; here
// they come in Spanish for "es" and in English otherwise, the same rule the
// app's closed-view messages follow, and the app tells it its language.
class SystemLanguage {
public:
    static void set(std::string code);
    static const std::string& current();
    static bool spanish() { return current() == "es"; }
    // `english`, or `spanish` when the language is Spanish.
    static std::string_view pick(std::string_view english, std::string_view spanish);
    static void resetForTesting() { set(""); }
};

} // namespace zarvo::platform::foundation
