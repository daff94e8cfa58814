#include "platform/ui/Label.h"

#include "platform/ui/Painter.h"

#include <algorithm>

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
        return {one.width, std::min(one.height, font_.lineHeight())};
    }
    Size fitted = font_.sizeForText(text_, {s.width, 0}, LineBreak::WordWrap);
    if (numberOfLines_ > 0) {
        fitted.height =
            std::min(fitted.height, font_.lineHeight() * static_cast<float>(numberOfLines_));
    }
    return fitted;
}

void Label::draw(Painter& painter, Rect bounds) const {
    Painter::TextOptions options;
    options.alignment = textAlignment();
    options.numberOfLines = numberOfLines();
    options.mode = lineBreakMode();
    painter.drawText(font(), text(), textColor(), bounds, options);
}

} // namespace zarvo::platform::ui
