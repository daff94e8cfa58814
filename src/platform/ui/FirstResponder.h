#pragma once

#include "platform/ui/TextInput.h"

#include <memory>
#include <string_view>

namespace zarvo::platform::ui {

class View;

// The one view of the process that takes typed text. Text fields and text
// views register themselves here; the desktop host and automation type
// through it.
class FirstResponder {
public:
    // Null when nothing has the focus (or its holder is gone).
    static std::shared_ptr<View> current();
    static TextInput* currentInput();
    static bool isCurrent(const View* view);

    // Asks the holder to resign; true when nothing holds the focus afterwards.
    static bool resignCurrent();

    // Typing into whatever holds the focus; false when nothing does.
    static bool insertText(std::string_view text);
    static bool deleteBackward();
    static bool pressReturn();

    // For the responders themselves.
    static void set(const std::shared_ptr<View>& view, TextInput* input);
    static void clear(const View* view);
};

} // namespace zarvo::platform::ui
