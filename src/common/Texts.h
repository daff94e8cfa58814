#pragma once

#include "platform/foundation/Value.h"

#include <string>

namespace zarvo::common {

using platform::foundation::Value;

// The screen texts stored under "textosApp": sections of key -> text.
class Texts {
public:
    // A section of the stored texts, or an empty object.
    static Value section(const std::string& name);
    // One text of a section ("" when missing).
    static std::string text(const Value& section, const std::string& key);
    // Equal as dictionaries: the same texts in another member order are the same.
    static bool same(const Value& a, const Value& b);
};

} // namespace zarvo::common
