#pragma once

#include <string>
#include <string_view>

namespace zarvo::platform::foundation {

// Just enough of a locale to format numbers: its identifier ("es_ES") and
// the separators that follow from its language.
class Locale {
public:
    explicit Locale(std::string id);
    // From LC_ALL, LC_NUMERIC or LANG ("es_ES.UTF-8" -> "es_ES"); "C", "POSIX"
    // or nothing gives "en_US".
    static Locale current();

    const std::string& identifier() const { return id_; }
    // "es" of "es_ES" or "es-ES".
    std::string languageCode() const;
    std::string_view groupingSeparator() const;
    std::string_view decimalSeparator() const;

private:
    std::string id_ = "en_US";
};

} // namespace zarvo::platform::foundation
