#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/View.h"

#include <string>

namespace zarvo::platform::ui {

// Static text; "\n" separates lines. Takes no touches by default.
class Label : public View {
public:
    static std::shared_ptr<Label> make(Rect frame = {}, std::string text = "");
    const char* className() const override { return "Label"; }

    const std::string& text() const { return text_; }
    void setText(std::string t) {
        if (t == text_) {
            return;
        }
        text_ = std::move(t);
        setNeedsDisplay();
    }
    Color textColor() const { return textColor_; }
    void setTextColor(Color c) {
        textColor_ = c;
        setNeedsDisplay();
    }
    const Font& font() const { return font_; }
    void setFont(Font f) {
        font_ = std::move(f);
        setNeedsDisplay();
    }
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment a) {
        alignment_ = a;
        setNeedsDisplay();
    }
    // 0 means as many as the text needs.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int n) {
        numberOfLines_ = n < 0 ? 0 : n;
        setNeedsDisplay();
    }
    LineBreak lineBreakMode() const { return lineBreak_; }
    void setLineBreakMode(LineBreak m) {
        lineBreak_ = m;
        setNeedsDisplay();
    }

    // As on the phone: a line (or, when wrapping, a word) wider than the label
    // draws in a smaller font, down to `minimumScale` of its size, rather
    // than being cut.
    bool adjustsFontSizeToFitWidth() const { return adjustsFontSize_; }
    void setAdjustsFontSizeToFitWidth(bool on, float minimumScale = 0.6f) {
        adjustsFontSize_ = on;
        minimumScale_ = minimumScale;
        setNeedsDisplay();
    }

    // One-line labels measure unbounded; multi-line ones wrap at the given
    // width and stop at numberOfLines.
    Size sizeThatFits(Size s) const override;
    std::string visibleText() const override { return text_; }
    void draw(Painter& painter, Rect bounds) const override;
    Rect drawnArea() const override { return font_.areaForCentredText(View::drawnArea()); }

protected:
    Label();
    explicit Label(Rect frame);

private:
    float widestPiece(Painter& painter, const Font& f) const;

    std::string text_;
    Color textColor_ = Color::black();
    Font font_ = Font::system(17);
    TextAlignment alignment_ = TextAlignment::Left;
    int numberOfLines_ = 1;
    LineBreak lineBreak_ = LineBreak::TailTruncation;
    bool adjustsFontSize_ = false;
    float minimumScale_ = 0.6f;
};

using LabelPtr = std::shared_ptr<Label>;

} // namespace zarvo::platform::ui
