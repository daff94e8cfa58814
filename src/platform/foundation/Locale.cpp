/*
 * Reduces a locale identifier to language and region, and picks number separators from a short
 * table of languages.
 */
#include "platform/foundation/Locale.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace zarvo::platform::foundation {

namespace {

std::string normalized(std::string_view id) {
    // With neither mark present the whole id is kept. "de_DE@euro" becomes "de_DE"; "C.UTF-8"
    // becomes "C" and then "en_US".
    id = id.substr(0, id.find_first_of(".@"));
    if (id.empty() || id == "C" || id == "POSIX")
        return "en_US";
    return std::string(id);
}

// Languages that group with "." and write decimals with ",".
bool groupsWithDot(std::string_view language) {
    static constexpr std::array<std::string_view, 5> dotted = {"es", "de", "it", "pt", "nl"};
    for (auto l : dotted)
        if (l == language)
            return true;
    return false;
}

} // namespace

Locale::Locale(std::string id) : id_(normalized(id)) {}

Locale Locale::current() {
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* v = std::getenv(var);
        // A variable set to an empty string counts as unset, so the next one is tried.
        if (v && *v)
            return Locale(v);
    }
    return Locale("en_US");
}

std::string Locale::languageCode() const {
    std::string code = id_.substr(0, id_.find_first_of("_-"));
    // The table of languages is lower case, so "DE_at" must become "de" to match.
    for (char& c : code)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return code;
}

std::string_view Locale::groupingSeparator() const {
    return groupsWithDot(languageCode()) ? "." : ",";
}

std::string_view Locale::decimalSeparator() const {
    return groupsWithDot(languageCode()) ? "," : ".";
}

} // namespace zarvo::platform::foundation
