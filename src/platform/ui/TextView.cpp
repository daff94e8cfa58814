/*
 * Connects a multi-line text view to the focus, its delegate and the painter. Typed text goes from
 * insertText or deleteBackward to the shared steps in TextInput, which come back through offer()
 * to ask the delegate before text_ changes. Focus changes take the same kind of route through
 * takeFocus and dropFocus, with the notification and delegate calls passed in as callbacks.
 */
#include "platform/ui/TextView.h"

#include "platform/ui/Painter.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/FirstResponder.h"

#include <algorithm>

namespace zarvo::platform::ui {

std::shared_ptr<TextView> TextView::make(Rect frame) {
    return std::shared_ptr<TextView>(new TextView(frame));
}

TextView::~TextView() {
    // Clears the focus directly; resignFirstResponder would call the delegate with a view that is
    // being destroyed.
    FirstResponder::clear(this);
}

void TextView::setEditable(bool e) {
    editable_ = e;
    if (!e) {
        // Ends a running edit, so the delegate gets didEndEditing if this view held the focus.
        resignFirstResponder();
    }
    setNeedsDisplay();
}

Size TextView::contentSize() const {
    Size text = font_.sizeForText(text_, {frame().width(), 0}, LineBreak::WordWrap);
    // Never less than the frame's height, which makes the largest scroll offset 0 for short text.
    return {frame().width(), std::max(text.height, frame().height())};
}

void TextView::setScrollOffset(float y) {
    // Text 500 high in a frame 200 high gives a maximum of 300, so 350 becomes 300 and -10 becomes
    // 0.
    float maxOffset = std::max(0.0f, contentSize().height - frame().height());
    scrollOffset_ = std::clamp(y, 0.0f, maxOffset);
    setNeedsDisplay();
}

void TextView::setDelegate(TextViewDelegate* delegate, const foundation::Lifetime& owner) {
    delegate_.set(delegate, owner);
}

void TextView::clearDelegate() {
    delegate_.clear();
}

TextViewDelegate* TextView::delegate() const {
    return delegate_.get();
}

bool TextView::isFirstResponder() const {
    return FirstResponder::isCurrent(this);
}

bool TextView::becomeFirstResponder() {
    setNeedsDisplay();
    return takeFocus(*this, editable_, [this] {
        foundation::NotificationCenter::defaultCenter().post(kDidBeginEditingNotification,
                                                             static_cast<const void*>(this), {});
        if (auto* d = delegate()) {
            d->didBeginEditing(*this);
        }
    });
}

bool TextView::resignFirstResponder() {
    setNeedsDisplay();
    return dropFocus(*this, [this] {
        if (auto* d = delegate()) {
            d->didEndEditing(*this);
        }
    });
}

bool TextView::offer(TextRange range, std::string_view replacement) {
    auto* d = delegate();
    // With no delegate, or one whose owner is gone, every edit is allowed.
    return !d || d->shouldChangeText(*this, range, replacement);
}

void TextView::insertText(std::string_view text) {
    if (editable_) {
        appendOffered(*this, text_, text);
    }
    setNeedsDisplay();
}

void TextView::deleteBackward() {
    if (editable_) {
        deleteLastOffered(*this, text_);
    }
    setNeedsDisplay();
}

void TextView::pressReturn() {
    insertText("\n");
}

void TextView::touchEnded(Point p) {
    // A touch that ends outside the view does not start editing.
    if (editable_ && bounds().contains(p)) {
        becomeFirstResponder();
    }
}

void TextView::draw(Painter& painter, Rect bounds) const {
    Painter::TextOptions options;
    options.alignment = textAlignment();
    options.numberOfLines = 0;
    options.mode = LineBreak::WordWrap;
    options.centreVertically = false;
    options.scrollY = scrollOffset();
    // The clip keeps scrolled text inside the view; save and restore keep that clip from affecting
    // what is drawn next.
    painter.save();
    painter.clipTo(bounds);
    painter.drawText(font(), text(), textColor(), bounds, options);
    painter.restore();
}

} // namespace zarvo::platform::ui
