#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace zarvo::platform::foundation {

// A URL-encoded form body built field by field, in the caller's order:
// "&name=value" each, values percent-encoded, so the body is plain ASCII.
// Field names are fixed identifiers and are written as given.
class FormBody {
public:
    FormBody& add(std::string_view name, std::string_view value);
    FormBody& add(std::string_view name, const char* value) {
        return add(name, value ? std::string_view(value) : std::string_view());
    }
    FormBody& add(std::string_view name, int value);
    FormBody& add(std::string_view name, std::int64_t value);
    // A bool would silently read as 0/1; callers say what they mean.
    FormBody& add(std::string_view name, bool value) = delete;

    const std::string& str() const { return body_; }
    bool empty() const { return body_.empty(); }

private:
    std::string body_;
};

std::string formBody(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

} // namespace zarvo::platform::foundation
