/*
 * Builds centred labels, bold-titled buttons and a dimmed overlay from the colours and fonts of
 * the look.
 */
#include "common/LookViews.h"

#include "common/Look.h"

namespace zarvo::common::look {

namespace ui = platform::ui;

ui::LabelPtr centredLabel(ui::Rect frame, ui::Font font, int lines) {
    auto l = ui::Label::make(frame);
    l->setTextColor(text());
    l->setFont(std::move(font));
    l->setTextAlignment(ui::TextAlignment::Center);
    l->setNumberOfLines(lines);
    l->setLineBreakMode(ui::LineBreak::WordWrap);
    return l;
}

ui::ButtonPtr filledButton(ui::Rect frame, ui::Color ground) {
    auto b = ui::Button::make(frame);
    b->setBackgroundColor(ground);
    b->setTitleColor(text());
    b->setTitleFont(title());
    return b;
}

// The ground is stored in `outlet` first, because the box is then added to it; `box` is therefore
// measured from the ground's corner. A `name` of "Aviso" names the box "AvisoBox", and it must not
// be null, since a std::string is built from it.
ui::ViewPtr overlayPanel(ui::Layout& layout, const char* name, ui::ViewPtr& outlet, ui::Rect box) {
    outlet = layout.top(ui::View::make({0, 0, 320, 460}));
    outlet->setName(name);
    outlet->setBackgroundColor(dim());
    auto inner = layout.add(outlet, std::string(name) + "Box", ui::View::make(box));
    inner->setBackgroundColor(panel());
    return inner;
}

} // namespace zarvo::common::look
