/*
 * Reads screen texts from the user defaults by section and key, and compares two sets of texts by
 * content. A section is returned as a copy, which text() then searches without going back to the
 * defaults.
 */
#include "common/Texts.h"

#include "platform/foundation/UserDefaults.h"

namespace zarvo::common {

namespace fd = platform::foundation;

Value Texts::section(const std::string& name) {
    const Value* stored = fd::UserDefaults::standard().object("textosApp");
    const Value* s = fd::find(stored, name);
    if (!s || !s->is_object()) {
        return Value::object();
    }
    return *s;
}

std::string Texts::text(const Value& section, const std::string& key) {
    return fd::textValue(fd::find(section, key));
}

bool Texts::same(const Value& a, const Value& b) {
    if (a.is_object() && b.is_object()) {
        // With equal sizes, finding each key of one object in the other is enough; otherwise {"a"}
        // would match {"a", "b"}.
        if (a.size() != b.size()) {
            return false;
        }
        for (const auto& [key, value] : a.items()) {
            const Value* other = fd::find(b, key);
            if (!other || !same(value, *other)) {
                return false;
            }
        }
        return true;
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) {
            return false;
        }
        // In lists the order counts, unlike in objects: elements are compared position by
        // position.
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!same(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
    return a == b;
}

} // namespace zarvo::common
