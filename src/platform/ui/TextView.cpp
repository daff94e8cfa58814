#include "platform/ui/TextView.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/FirstResponder.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace zarvo::platform::ui {

std::shared_ptr<TextView> TextView::make(Rect frame) {
    return std::make_shared<TextView>(frame);
}

TextView::~TextView() {
    FirstResponder::clear(this);
}

void TextView::setEditable(bool e) {
    editable_ = e;
    if (!e) {
        resignFirstResponder();
    }
}

Size TextView::contentSize() const {
    Size text = font_.sizeForText(text_, {frame().width(), 0}, LineBreak::WordWrap);
    return {frame().width(), std::max(text.height, frame().height())};
}

void TextView::setScrollOffset(float y) {
    float maxOffset = std::max(0.0f, contentSize().height - frame().height());
    scrollOffset_ = std::clamp(y, 0.0f, maxOffset);
}

void TextView::setDelegate(TextViewDelegate* delegate, const foundation::Lifetime& owner) {
    delegate_ = delegate;
    delegateOwner_ = owner.token();
}

void TextView::clearDelegate() {
    delegate_ = nullptr;
    delegateOwner_ = {};
}

TextViewDelegate* TextView::delegate() const {
    return delegate_ && delegateOwner_.alive() ? delegate_ : nullptr;
}

bool TextView::isFirstResponder() const {
    return FirstResponder::isCurrent(this);
}

bool TextView::becomeFirstResponder() {
    if (isFirstResponder()) {
        return true;
    }
    auto self = weak_from_this().lock();
    if (!self || !editable_ || !FirstResponder::resignCurrent()) {
        return false;
    }
    FirstResponder::set(self, this);
    foundation::NotificationCenter::defaultCenter().post(kDidBeginEditingNotification,
                                                         static_cast<const void*>(this), {});
    if (auto* d = delegate()) {
        d->didBeginEditing(*this);
    }
    return true;
}

bool TextView::resignFirstResponder() {
    if (!isFirstResponder()) {
        return true;
    }
    auto keep = weak_from_this().lock();
    FirstResponder::clear(this);
    if (auto* d = delegate()) {
        d->didEndEditing(*this);
    }
    return true;
}

void TextView::insertText(std::string_view text) {
    if (!editable_ || text.empty()) {
        return;
    }
    auto keep = weak_from_this().lock();
    auto* d = delegate();
    if (!d || d->shouldChangeText(*this, {utf8::length(text_), 0}, text)) {
        text_ += text;
    }
}

void TextView::deleteBackward() {
    if (!editable_ || text_.empty()) {
        return;
    }
    auto keep = weak_from_this().lock();
    auto* d = delegate();
    if (!d || d->shouldChangeText(*this, {utf8::length(text_) - 1, 1}, "")) {
        text_.resize(text_.size() - utf8::lastCodePointBytes(text_));
    }
}

void TextView::pressReturn() {
    insertText("\n");
}

void TextView::touchEnded(Point p) {
    if (editable_ && bounds().contains(p)) {
        becomeFirstResponder();
    }
}

} // namespace zarvo::platform::ui
