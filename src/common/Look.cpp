/*
 * Builds labels and buttons in the look's colours, and gives the alert view its panel colour.
 */
#include "common/Look.h"

#include "platform/ui/AlertView.h"

namespace zarvo::common::look {

namespace ui = platform::ui;

void install() {
    ui::AlertView::setPanelColor(panel());
}

ui::LabelPtr label(ui::Rect frame, ui::Font font, ui::Color color) {
    auto l = ui::Label::make(frame);
    l->setFont(std::move(font));
    l->setTextColor(color);
    l->setLineBreakMode(ui::LineBreak::TailTruncation);
    return l;
}

// The title keeps the button's own font, as none is set here; filledButton also sets the bold one.
ui::ButtonPtr button(ui::Rect frame, ui::Color ground) {
    auto b = ui::Button::make(frame);
    b->setTitleColor(text());
    b->setBackgroundColor(ground);
    return b;
}

} // namespace zarvo::common::look
