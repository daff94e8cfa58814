/*
 * Moves the input focus and applies typed edits for the views that derive from it. Both focus
 * steps run their callback after FirstResponder has changed, so the callback sees the new state.
 * Both editing steps ask offer() first and touch the text only on a yes.
 */
#include "platform/ui/TextInput.h"

#include "platform/ui/FirstResponder.h"
#include "platform/ui/Utf8.h"
#include "platform/ui/View.h"

namespace zarvo::platform::ui {

bool TextInput::takeFocus(View& self, bool allowed, const std::function<void()>& began) {
    if (FirstResponder::isCurrent(&self)) {
        return true;
    }
    // Held through `began`: a delegate may drop the last other reference.
    auto keep = self.weak_from_this().lock();
    // Resigning comes last, so a request that fails the first two tests leaves the present holder
    // alone.
    if (!keep || !allowed || !FirstResponder::resignCurrent()) {
        return false;
    }
    FirstResponder::set(keep, this);
    began();
    return true;
}

bool TextInput::dropFocus(View& self, const std::function<void()>& ended) {
    if (!FirstResponder::isCurrent(&self)) {
        return true;
    }
    auto keep = self.weak_from_this().lock();
    // Cleared before `ended`, so a resign from inside the callback returns early instead of
    // running it twice.
    FirstResponder::clear(&self);
    ended();
    return true;
}

void TextInput::appendOffered(View& self, std::string& text, std::string_view addition) {
    if (addition.empty()) {
        return;
    }
    // `text` belongs to self, which the delegate could otherwise free.
    auto keep = self.weak_from_this().lock();
    if (offer({utf8::length(text), 0}, addition)) {
        text += addition;
    }
}

void TextInput::deleteLastOffered(View& self, std::string& text) {
    if (text.empty()) {
        return;
    }
    auto keep = self.weak_from_this().lock();
    // For "aé" (3 bytes, 2 code points) the offer is {1, 1}, and the resize then leaves 3 - 2 = 1
    // byte.
    if (offer({utf8::length(text) - 1, 1}, "")) {
        text.resize(text.size() - utf8::lastCodePointBytes(text));
    }
}

} // namespace zarvo::platform::ui
