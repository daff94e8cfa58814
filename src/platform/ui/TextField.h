#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/ui/Control.h"
#include "platform/ui/DelegateRef.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/TextInput.h"

#include <string>

namespace zarvo::platform::ui {

enum class KeyboardType { Default, NumberPad };
enum class ReturnKeyType { Default, Done, Go, Next, Search, Send };

// A one-line editable field. There is no on-screen keyboard: the desktop host
// and automation type into whichever field holds the focus.
class TextField : public Control, public TextInput {
public:
    static std::shared_ptr<TextField> make(Rect frame = {});
    ~TextField() override;
    const char* className() const override { return "TextField"; }

    const std::string& text() const { return text_; }
    void setText(std::string t) {
        text_ = std::move(t);
        setNeedsDisplay();
    }
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string p) {
        placeholder_ = std::move(p);
        setNeedsDisplay();
    }
    const Font& font() const { return font_; }
    void setFont(Font f) {
        font_ = std::move(f);
        setNeedsDisplay();
    }
    Color textColor() const { return textColor_; }
    void setTextColor(Color c) {
        textColor_ = c;
        setNeedsDisplay();
    }
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment a) {
        alignment_ = a;
        setNeedsDisplay();
    }
    // Number pad: typing keeps digits only.
    KeyboardType keyboardType() const { return keyboard_; }
    void setKeyboardType(KeyboardType k) { keyboard_ = k; }
    ReturnKeyType returnKeyType() const { return returnKey_; }
    void setReturnKeyType(ReturnKeyType r) { returnKey_ = r; }
    bool secureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool s) {
        secure_ = s;
        setNeedsDisplay();
    }

    // Not owned; consulted only while the owner's Lifetime lasts.
    void setDelegate(TextFieldDelegate* delegate, const foundation::Lifetime& owner);
    void clearDelegate();
    TextFieldDelegate* delegate() const;

    // Taking the focus makes any other holder resign first, then tells the
    // delegate and sends editing-did-begin. False when not shown in a tree
    // (no shared owner) or the other holder refused.
    bool becomeFirstResponder();
    // Tells the delegate and sends editing-did-end; true also when not focused.
    bool resignFirstResponder() override;
    bool isFirstResponder() const;

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    // Asks the delegate, sends editing-did-end-on-exit and resigns.
    void pressReturn() override;

    // A tap inside focuses the field.
    void touchEnded(Point p) override;

    std::string visibleText() const override;
    void draw(Painter& painter, Rect bounds) const override;

protected:
    explicit TextField(Rect frame = {}) : Control(frame) {}

private:
    bool offer(TextRange range, std::string_view replacement) override;

    std::string text_;
    std::string placeholder_;
    Font font_ = Font::system(17);
    Color textColor_ = Color::black();
    TextAlignment alignment_ = TextAlignment::Left;
    KeyboardType keyboard_ = KeyboardType::Default;
    ReturnKeyType returnKey_ = ReturnKeyType::Default;
    bool secure_ = false;
    DelegateRef<TextFieldDelegate> delegate_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace zarvo::platform::ui
