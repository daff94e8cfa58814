/*
 * Edits, focuses and draws a single line of text. Typed text is filtered first and then offered to
 * the delegate through offer() before it joins the stored string. Gaining or losing focus tells
 * the delegate first and sends the control event second. Drawing and the caret both work from
 * visibleText(), so a secure field measures its dots and not the real text.
 */
#include "platform/ui/TextField.h"

#include "platform/ui/Painter.h"

#include "platform/ui/FirstResponder.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace zarvo::platform::ui {

std::shared_ptr<TextField> TextField::make(Rect frame) {
    return std::shared_ptr<TextField>(new TextField(frame));
}

TextField::~TextField() {
    // Focus is tracked by address, so the field must be cleared before that address goes stale.
    FirstResponder::clear(this);
}

void TextField::setDelegate(TextFieldDelegate* delegate, const foundation::Lifetime& owner) {
    delegate_.set(delegate, owner);
}

void TextField::clearDelegate() {
    delegate_.clear();
}

TextFieldDelegate* TextField::delegate() const {
    return delegate_.get();
}

bool TextField::isFirstResponder() const {
    return FirstResponder::isCurrent(this);
}

bool TextField::becomeFirstResponder() {
    setNeedsDisplay();
    return takeFocus(*this, true, [this] {
        if (auto* d = delegate()) {
            d->didBeginEditing(*this);
        }
        sendActions(ControlEvent::EditingDidBegin);
    });
}

bool TextField::resignFirstResponder() {
    setNeedsDisplay();
    return dropFocus(*this, [this] {
        if (auto* d = delegate()) {
            d->didEndEditing(*this);
        }
        sendActions(ControlEvent::EditingDidEnd);
    });
}

bool TextField::offer(TextRange range, std::string_view replacement) {
    auto* d = delegate();
    // Without a delegate every edit is accepted.
    return !d || d->shouldChangeText(*this, range, replacement);
}

// Filtering comes before the offer, so the delegate never sees dropped characters: "12a" typed on
// a number pad is offered as "12". Testing single bytes is sound, as UTF-8 never uses these values
// inside a longer character.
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
    appendOffered(*this, text_, accepted);
    setNeedsDisplay();
}

void TextField::deleteBackward() {
    deleteLastOffered(*this, text_);
    setNeedsDisplay();
}

void TextField::pressReturn() {
    // Holds the field alive through the calls below, since a delegate or action may drop its last
    // other reference.
    auto keep = weak_from_this().lock();
    // A refusal stops both the exit event and the loss of focus.
    if (auto* d = delegate(); d && !d->shouldReturn(*this)) {
        return;
    }
    sendActions(ControlEvent::EditingDidEndOnExit);
    resignFirstResponder();
}

void TextField::touchEnded(Point p) {
    auto keep = weak_from_this().lock();
    Control::touchEnded(p);
    // Read after the control's own handling, so an action that disables the field also keeps it
    // from taking focus.
    if (enabled() && bounds().contains(p)) {
        becomeFirstResponder();
    }
}

std::string TextField::visibleText() const {
    if (secure_) {
        std::string dots;
        // Counts characters and not bytes, so an accented letter gives one dot.
        for (std::size_t i = 0, n = utf8::length(text_); i < n; ++i) {
            dots += "\xE2\x80\xA2";
        }
        return dots;
    }
    return text_;
}

void TextField::draw(Painter& painter, Rect bounds) const {
    if (backgroundColor().a <= 0) {
        painter.fillRect(bounds, Color::whiteColor());
        painter.strokeRect(bounds, 1, Color::white(0.6f));
    }
    constexpr float kInset = 6;
    // The floor of zero keeps a field narrower than both insets from getting a negative width.
    const Rect box(kInset, 0, std::max(0.0f, bounds.width() - 2 * kInset), bounds.height());
    Painter::TextOptions options;
    options.alignment = textAlignment();
    options.mode = LineBreak::Clip;
    const std::string shown = visibleText();
    painter.save();
    painter.clipTo(box);
    if (!shown.empty()) {
        painter.drawText(font(), shown, textColor(), box, options);
    } else if (!placeholder().empty()) {
        painter.drawText(font(), placeholder(), Color::white(0.7f), box, options);
    }
    if (isFirstResponder()) {
        // The caret after the text, where typing lands.
        const float tw = painter.textWidth(font(), shown);
        const float lh = painter.lineHeight(font());
        float x = kInset + tw;
        if (textAlignment() == TextAlignment::Center) {
            // Centred text ends half its width past the middle: in a field 200 wide, the box is
            // 188, and text 40 wide puts the caret at 6 + (188 + 40) / 2 = 120. With no text it
            // stands in the middle, even over a placeholder.
            x = kInset + (box.width() + tw) / 2;
        } else if (textAlignment() == TextAlignment::Right) {
            x = kInset + box.width();
        }
        painter.fillRect({std::min(x, bounds.width() - kInset), (bounds.height() - lh) / 2, 2, lh},
                         Color::rgb255(0, 122, 255));
    }
    painter.restore();
}

} // namespace zarvo::platform::ui
