/*
 * Grows one string pair by pair; the integer overloads turn their number into text and call the
 * text overload, which alone does the encoding.
 */
#include "platform/foundation/FormBody.h"

#include "platform/foundation/Text.h"

namespace zarvo::platform::foundation {

FormBody& FormBody::add(std::string_view name, std::string_view value) {
    // The separator also goes before the first pair: a=1 then b=2 gives "&a=1&b=2".
    body_.push_back('&');
    body_.append(name);
    body_.push_back('=');
    body_.append(percentEncode(value));
    return *this;
}

FormBody& FormBody::add(std::string_view name, int value) {
    return add(name, std::string_view(std::to_string(value)));
}

FormBody& FormBody::add(std::string_view name, std::int64_t value) {
    return add(name, std::string_view(std::to_string(value)));
}

std::string formBody(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    FormBody body;
    for (const auto& [name, value] : fields)
        body.add(name, value);
    return body.str();
}

} // namespace zarvo::platform::foundation
