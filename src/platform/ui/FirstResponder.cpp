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
        return true;
    }
    input->resignFirstResponder();
    return current() == nullptr;
}

bool FirstResponder::insertText(std::string_view text) {
    auto keep = current();
    if (TextInput* input = currentInput()) {
        input->insertText(text);
        return true;
    }
    return false;
}

bool FirstResponder::deleteBackward() {
    auto keep = current();
    if (TextInput* input = currentInput()) {
        input->deleteBackward();
        return true;
    }
    return false;
}

bool FirstResponder::pressReturn() {
    auto keep = current();
    if (TextInput* input = currentInput()) {
        input->pressReturn();
        return true;
    }
    return false;
}

void FirstResponder::set(const std::shared_ptr<View>& view, TextInput* input) {
    holder().view = view;
    holder().input = view ? input : nullptr;
}

void FirstResponder::clear(const View* view) {
    auto cur = holder().view.lock();
    if (cur.get() == view || holder().view.expired()) {
        holder() = {};
    }
}

} // namespace zarvo::platform::ui
