#pragma once

#include "platform/ui/TextInput.h"

#include <string_view>

namespace zarvo::platform::ui {

class TextView;

class TextViewDelegate {
public:
    virtual ~TextViewDelegate() = default;
    virtual void didBeginEditing(TextView&) {}
    virtual void didEndEditing(TextView&) {}
    // Asked before every insertion (Return's "\n" included) and deletion; no drops it.
    virtual bool shouldChangeText(TextView&, TextRange, std::string_view) { return true; }
};

} // namespace zarvo::platform::ui
