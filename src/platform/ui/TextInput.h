#pragma once

#include <cstddef>
#include <string_view>

namespace zarvo::platform::ui {

// A span of text in code points (not bytes), as offered to delegates.
struct TextRange {
    std::size_t location = 0;
    std::size_t length = 0;
    bool operator==(const TextRange&) const = default;
};

// What typed input goes to: the text field or text view holding the focus.
class TextInput {
public:
    virtual ~TextInput() = default;
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    virtual void pressReturn() = 0;
    virtual bool resignFirstResponder() = 0;
};

} // namespace zarvo::platform::ui
