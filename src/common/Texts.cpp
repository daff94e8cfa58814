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

} // namespace zarvo::common
