#pragma once

#include "platform/ui/TextInput.h"

#include <string_view>

namespace zarvo::platform::ui {

class TextField;

// Everything has a default, so a screen overrides only what it uses.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual void didBeginEditing(TextField&) {}
    virtual void didEndEditing(TextField&) {}
    // Asked on Return; no keeps the field as it is.
    virtual bool shouldReturn(TextField&) { return true; }
    // Asked before each insertion or deletion; no drops it.
    virtual bool shouldChangeText(TextField&, TextRange, std::string_view) { return true; }
};

} // namespace zarvo::platform::ui
