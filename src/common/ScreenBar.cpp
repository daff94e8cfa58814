/*
 * Builds the ground and the foot bar that screens share. addScreenRoot comes first, because
 * addScreenBar measures the root to place the bar, and takeScreenBar can then pass the views to
 * the screen.
 */
#include "common/ScreenBar.h"

#include "common/Look.h"

namespace zarvo::common {

namespace ui = platform::ui;
namespace look = common::look;

namespace {

ui::ButtonPtr iconButton(ui::Rect frame, const char* image) {
    auto b = ui::Button::make(frame);
    b->setImage(image);
    return b;
}

} // namespace

ui::ViewPtr addScreenRoot(ui::Layout& layout, std::string name) {
    auto root = layout.top(ui::View::make({0, 0, 320, 460}));
    root->setName(std::move(name));
    root->setBackgroundColor(look::pitch());
    return root;
}

ScreenBar addScreenBar(ui::Layout& layout, const ui::ViewPtr& root, bool withHelp) {
    ScreenBar s;
    // Measured from the root's height at this moment; the flexible top margin then keeps the bar
    // at the foot if the root is resized.
    const float top = root->bounds().height() - look::kBarHeight;
    s.bar = layout.add(root, "barraPantalla", ui::View::make({0, top, 320, look::kBarHeight}));
    s.bar->setBackgroundColor(look::header());
    s.bar->setAutoresizingMask(ui::Autoresizing::FlexibleTopMargin);
    s.btnAtras = layout.add(s.bar, "btnAtras", look::button({4, 4, 64, 36}, look::accent()));
    s.btnAtras->setTitleFont(ui::Font::boldSystem(13));
    s.btnHome = layout.add(s.bar, "btnHome", iconButton({272, 0, 44, 44}, "boton_home.png"));
    // With help the title spans 116 to 224, between the two 44-wide buttons; without, 72 to 268.
    // Both are centred on 170, so the title does not shift between screens.
    const ui::Rect title = withHelp ? ui::Rect(116, 0, 108, 44) : ui::Rect(72, 0, 196, 44);
    s.txtTituloPantalla =
        layout.add(s.bar, "txtTituloPantalla", look::label(title, ui::Font::boldSystem(15)));
    s.txtTituloPantalla->setTextAlignment(ui::TextAlignment::Center);
    if (withHelp) {
        s.btnInfo = layout.add(s.bar, "btnInfo", iconButton({72, 0, 44, 44}, "boton_info.png"));
        s.btnConsejos =
            layout.add(s.bar, "btnConsejos", iconButton({224, 0, 44, 44}, "boton_consejos.png"));
    }
    return s;
}

} // namespace zarvo::common
