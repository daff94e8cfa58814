#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zarvo::platform::ui {

class View;

// A span of text in code points (not bytes), as offered to delegates.
struct TextRange {
    std::size_t location = 0;
    std::size_t length = 0;
    bool operator==(const TextRange&) const = default;
};

// What typed input goes to: the text field or text view holding the focus.
// The protected steps are the focus and editing rules both follow; `self` is
// the view that is this input.
class TextInput {
public:
    virtual ~TextInput() = default;
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    virtual void pressReturn() = 0;
    virtual bool resignFirstResponder() = 0;

protected:
    // Asked before every edit; no drops it.
    virtual bool offer(TextRange range, std::string_view replacement) = 0;

    // Takes the focus, making any other holder resign first, then runs `began`.
    // True when self holds the focus afterwards; false when not `allowed`, not
    // shown in a tree (no shared owner) or the other holder refused.
    bool takeFocus(View& self, bool allowed, const std::function<void()>& began);
    // Gives the focus up, then runs `ended`; true also when self did not hold it.
    static bool dropFocus(View& self, const std::function<void()>& ended);

    // Appends `addition` to `text` once offered; nothing when it is empty.
    void appendOffered(View& self, std::string& text, std::string_view addition);
    // Removes the last code point of `text` once offered; nothing when empty.
    void deleteLastOffered(View& self, std::string& text);
};

} // namespace zarvo::platform::ui
