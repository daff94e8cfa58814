#include "platform/ui/TextField.h"

#include "platform/ui/FirstResponder.h"
#include "platform/ui/Utf8.h"

namespace zarvo::platform::ui {

std::shared_ptr<TextField> TextField::make(Rect frame) {
    return std::make_shared<TextField>(frame);
}

TextField::~TextField() {
    FirstResponder::clear(this);
}

void TextField::setDelegate(TextFieldDelegate* delegate, const foundation::Lifetime& owner) {
    delegate_ = delegate;
    delegateOwner_ = owner.token();
}

void TextField::clearDelegate() {
    delegate_ = nullptr;
    delegateOwner_ = {};
}

TextFieldDelegate* TextField::delegate() const {
    return delegate_ && delegateOwner_.alive() ? delegate_ : nullptr;
}

bool TextField::isFirstResponder() const {
    return FirstResponder::isCurrent(this);
}

bool TextField::becomeFirstResponder() {
    if (isFirstResponder()) {
        return true;
    }
    auto self = weak_from_this().lock();
    if (!self) {
        return false;
    }
    if (!FirstResponder::resignCurrent()) {
        return false;
    }
    FirstResponder::set(self, this);
    if (auto* d = delegate()) {
        d->didBeginEditing(*this);
    }
    sendActions(ControlEvent::EditingDidBegin);
    return true;
}

bool TextField::resignFirstResponder() {
    if (!isFirstResponder()) {
        return true;
    }
    auto keep = weak_from_this().lock();
    FirstResponder::clear(this);
    if (auto* d = delegate()) {
        d->didEndEditing(*this);
    }
    sendActions(ControlEvent::EditingDidEnd);
    return true;
}

bool TextField::offer(TextRange range, std::string_view replacement) {
    auto* d = delegate();
    return !d || d->shouldChangeText(*this, range, replacement);
}

void TextField::insertText(std::string_view text) {
    std::string accepted;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            continue; // one line only; Return is pressReturn
        }
        if (keyboard_ == KeyboardType::NumberPad && (c < '0' || c > '9')) {
            continue;
        }
        accepted += c;
    }
    if (accepted.empty()) {
        return;
    }
    auto keep = weak_from_this().lock();
    if (offer({utf8::length(text_), 0}, accepted)) {
        text_ += accepted;
    }
}

void TextField::deleteBackward() {
    if (text_.empty()) {
        return;
    }
    auto keep = weak_from_this().lock();
    if (offer({utf8::length(text_) - 1, 1}, "")) {
        text_.resize(text_.size() - utf8::lastCodePointBytes(text_));
    }
}

void TextField::pressReturn() {
    auto keep = weak_from_this().lock();
    if (auto* d = delegate(); d && !d->shouldReturn(*this)) {
        return;
    }
    sendActions(ControlEvent::EditingDidEndOnExit);
    resignFirstResponder();
}

void TextField::touchEnded(Point p) {
    auto keep = weak_from_this().lock();
    Control::touchEnded(p);
    if (enabled() && bounds().contains(p)) {
        becomeFirstResponder();
    }
}

std::string TextField::visibleText() const {
    if (secure_) {
        std::string dots;
        for (std::size_t i = 0, n = utf8::length(text_); i < n; ++i) {
            dots += "\xE2\x80\xA2";
        }
        return dots;
    }
    return text_;
}

} // namespace zarvo::platform::ui
