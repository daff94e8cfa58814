/*
 * Measures and draws static text. Measuring uses the label's own font, while drawing may pick a
 * smaller copy so that the widest unbreakable piece fits the width. That shrinking is worked out
 * again at each draw and never stored, so sizeThatFits() does not reflect it.
 */
#include "platform/ui/Label.h"

#include "platform/foundation/Text.h"
#include "platform/ui/Painter.h"

#include <algorithm>
#include <cmath>

namespace zarvo::platform::ui {

std::shared_ptr<Label> Label::make(Rect frame, std::string text) {
    auto label = std::shared_ptr<Label>(new Label(frame));
    label->setText(std::move(text));
    return label;
}

Label::Label() {
    setUserInteractionEnabled(false);
}

Label::Label(Rect frame) : View(frame) {
    setUserInteractionEnabled(false);
}

Size Label::sizeThatFits(Size s) const {
    if (numberOfLines_ == 1) {
        // Single line: "\n" breaks still count, but nothing wraps.
        Size one = font_.sizeForText(text_, {}, LineBreak::Clip);
        // The width comes from measuring the whole text, but the height is held to one line even
        // when the text contains breaks.
        return {one.width, std::min(one.height, font_.lineHeight())};
    }
    Size fitted = font_.sizeForText(text_, {s.width, 0}, LineBreak::WordWrap);
    // Zero lines means no limit, so the wrapped height is returned as measured.
    if (numberOfLines_ > 0) {
        fitted.height =
            std::min(fitted.height, font_.lineHeight() * static_cast<float>(numberOfLines_));
    }
    return fitted;
}

// Measures with the font passed in, not font_, so draw() can try one candidate size after another.
// Empty text gives 0 and never forces a smaller font.
float Label::widestPiece(Painter& painter, const Font& f) const {
    float widest = 0;
    for (const auto& line : foundation::split(text_, "\n")) {
        if (lineBreakMode() == LineBreak::WordWrap) {
            for (const auto& word : foundation::split(line, " ")) {
                widest = std::max(widest, painter.textWidth(f, word));
            }
        } else {
            widest = std::max(widest, painter.textWidth(f, line));
        }
    }
    return widest;
}

void Label::draw(Painter& painter, Rect bounds) const {
    Painter::TextOptions options;
    options.alignment = textAlignment();
    options.numberOfLines = numberOfLines();
    options.mode = lineBreakMode();
    Font shown = font();
    if (adjustsFontSize_ && bounds.width() > 0) {
        // Whole points smaller until the widest piece that may not be broken
        // (a word when wrapping, else a line) fits: faces come in whole sizes.
        const float smallest = std::floor(font().size * minimumScale_);
        while (shown.size > smallest && widestPiece(painter, shown) > bounds.width()) {
            // Rounding up before subtracting moves a fractional size to the next whole one below:
            // 16.5 becomes 16. With size 17 and scale 0.6 the floor is 10, so the steps run 16, 15
            // and so on down to 10, where the loop stops even if the text is still too wide.
            shown.size = std::max(smallest, std::ceil(shown.size) - 1);
        }
    }
    painter.drawText(shown, text(), textColor(), bounds, options);
}

} // namespace zarvo::platform::ui
