/*
 * Holds one process-wide pair: a weak reference to the focused view and the raw TextInput pointer
 * that goes with it. Typing calls pass through typeInto, which looks the pair up and forwards to
 * the input. The pair is written by set and emptied by clear, or by resignCurrent when no input is
 * usable.
 */
#include "platform/ui/FirstResponder.h"

#include "platform/ui/View.h"

namespace zarvo::platform::ui {

namespace {

struct Holder {
    std::weak_ptr<View> view;
    TextInput* input = nullptr;
};

Holder& holder() {
    static Holder h;
    return h;
}

// Hands typing to the holder, kept alive meanwhile; false when nothing holds the focus.
template <class Typing> bool typeInto(Typing&& typing) {
    auto keep = FirstResponder::current();
    if (TextInput* input = FirstResponder::currentInput()) {
        typing(*input);
        return true;
    }
    return false;
}

} // namespace

std::shared_ptr<View> FirstResponder::current() {
    return holder().view.lock();
}

TextInput* FirstResponder::currentInput() {
    // The raw pointer is only trusted while its view lives.
    return holder().view.expired() ? nullptr : holder().input;
}

bool FirstResponder::isCurrent(const View* view) {
    auto cur = current();
    return view && cur.get() == view;
}

bool FirstResponder::resignCurrent() {
    auto keep = current();
    TextInput* input = currentInput();
    if (!input) {
        holder() = {};
        // Nothing usable held the focus, so the leftovers are wiped and this counts as success.
        return true;
    }
    input->resignFirstResponder();
    // Read back from the holder, so a view that keeps the focus yields false.
    return current() == nullptr;
}

bool FirstResponder::insertText(std::string_view text) {
    return typeInto([text](TextInput& input) { input.insertText(text); });
}

bool FirstResponder::deleteBackward() {
    return typeInto([](TextInput& input) { input.deleteBackward(); });
}

bool FirstResponder::pressReturn() {
    return typeInto([](TextInput& input) { input.pressReturn(); });
}

void FirstResponder::set(const std::shared_ptr<View>& view, TextInput* input) {
    holder().view = view;
    holder().input = view ? input : nullptr;
}

void FirstResponder::clear(const View* view) {
    auto cur = holder().view.lock();
    // Another live holder is left alone, so a late clear from the previous view cannot take the
    // new one's focus. The expired case also covers a view clearing itself from its destructor,
    // when lock() already gives null.
    if (cur.get() == view || holder().view.expired()) {
        holder() = {};
    }
}

} // namespace zarvo::platform::ui
