/*
 * Declares a text view that is both a View in the tree and a TextInput that can hold the focus.
 * Setters store a value and ask for a redraw, while typed input passes through the delegate before
 * it reaches text_. The focus itself is kept by FirstResponder, so the view has no flag of its own
 * for it.
 */
#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/ui/DelegateRef.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextViewDelegate.h"
#include "platform/ui/View.h"

#include <string>

namespace zarvo::platform::ui {

// Multi-line text, read-only or editable, scrolled vertically when long.
class TextView : public View, public TextInput {
public:
    static constexpr const char* kDidBeginEditingNotification = "TextViewDidBeginEditing";

    // The constructor is protected because takeFocus needs a shared owner: a view without one
    // cannot get the focus.
    static std::shared_ptr<TextView> make(Rect frame = {});
    ~TextView() override;
    const char* className() const override { return "TextView"; }
    bool handlesTouches() const override { return true; }

    const std::string& text() const { return text_; }
    // Replaces the text without asking the delegate; shouldChangeText covers only insertText,
    // deleteBackward and pressReturn.
    void setText(std::string t) {
        text_ = std::move(t);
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
    bool editable() const { return editable_; }
    // Turning editing off also gives up the focus.
    void setEditable(bool e);

    // Vertical scroll of long text, clamped to what the text needs.
    float scrollOffset() const { return scrollOffset_; }
    void setScrollOffset(float y);
    // The frame's width by the wrapped text's height, or the frame's height if that is larger.
    Size contentSize() const;

    // Not owned; consulted only while the owner's Lifetime lasts.
    void setDelegate(TextViewDelegate* delegate, const foundation::Lifetime& owner);
    void clearDelegate();
    TextViewDelegate* delegate() const;

    // Editable views only. Posts "TextViewDidBeginEditing" (object: this view),
    // then tells the delegate.
    bool becomeFirstResponder();
    // Always true: this view never refuses to let another input take over.
    bool resignFirstResponder() override;
    bool isFirstResponder() const;

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    // Inserts "\n".
    void pressReturn() override;

    void touchEnded(Point p) override;

    std::string visibleText() const override { return text_; }
    void draw(Painter& painter, Rect bounds) const override;

protected:
    explicit TextView(Rect frame = {}) : View(frame) {}

private:
    bool offer(TextRange range, std::string_view replacement) override;

    // Handled as UTF-8: the ranges offered to the delegate count code points, so they are not byte
    // offsets into this string.
    std::string text_;
    Font font_ = Font::system(12);
    Color textColor_ = Color::black();
    TextAlignment alignment_ = TextAlignment::Left;
    bool editable_ = true;
    // How far the text is moved up, from 0 to contentSize().height minus the frame's height as of
    // the last setScrollOffset.
    float scrollOffset_ = 0;
    DelegateRef<TextViewDelegate> delegate_;
};

using TextViewPtr = std::shared_ptr<TextView>;

} // namespace zarvo::platform::ui
