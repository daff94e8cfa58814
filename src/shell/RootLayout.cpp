// The "Root" layout file: the home desk.
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "shell/RootViewController.h"

namespace zarvo::shell {

namespace ui = platform::ui;

namespace {

ui::LabelPtr deskLabel(ui::Rect frame, float size, bool bold) {
    auto l = ui::Label::make(frame);
    l->setTextColor(ui::Color::whiteColor());
    l->setFont(bold ? ui::Font::boldSystem(size) : ui::Font::system(size));
    return l;
}

ui::ButtonPtr deskButton(ui::Rect frame, ui::Color ground) {
    auto b = ui::Button::make(frame);
    b->setTitleColor(ui::Color::whiteColor());
    b->setBackgroundColor(ground);
    return b;
}

// A round count over the top right corner of a menu button.
void badge(ui::Layout& layout, const ui::ViewPtr& root, const ui::ButtonPtr& button,
           ui::LabelPtr& label, ui::ImageViewPtr& img, const char* labelName, const char* imgName) {
    const ui::Rect f = button->frame();
    const ui::Rect at(f.maxX() - 26, f.y() - 6, 24, 24);
    img =
        layout.add(root, imgName, ui::ImageView::make(at, ui::Image::named("badge_contador.png")));
    img->setHidden(true);
    label = layout.add(root, labelName, deskLabel(at, 11, true));
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setHidden(true);
}

} // namespace

void buildRootLayout(RootViewController& owner, ui::Layout& layout) {
    auto root = layout.top(ui::View::make(ui::Rect(0, 0, 320, 460)));
    root->setName("Root");
    root->setBackgroundColor(ui::Color::rgb255(14, 52, 30));
    const ui::Color header = ui::Color::rgb255(16, 40, 72);

    // The match-day result and the next step, under the club header.
    owner.btnEnfrentamiento =
        layout.add(root, "btnEnfrentamiento", deskButton(ui::Rect(8, 70, 160, 44), header));
    owner.lblPuntosJornada =
        layout.add(root, "lblPuntosJornada", deskLabel(ui::Rect(176, 70, 100, 44), 20, true));
    owner.imgFlecha =
        layout.add(root, "imgFlecha",
                   ui::ImageView::make(ui::Rect(284, 80, 24, 24), ui::Image::named("flecha.png")));
    owner.imgFlecha->setHidden(true);
    owner.btnAccion = layout.add(
        root, "btnAccion", deskButton(ui::Rect(8, 122, 304, 44), ui::Color::rgb255(0, 122, 255)));

    owner.btnMensajes =
        layout.add(root, "btnMensajes", deskButton(ui::Rect(8, 180, 148, 44), header));
    badge(layout, root, owner.btnMensajes, owner.lblMsgSinLeer, owner.imgMsgSinLeer,
          "lblMsgSinLeer", "imgMsgSinLeer");
    auto instalaciones =
        layout.add(root, "btnInstalaciones", deskButton(ui::Rect(164, 180, 148, 44), header));
    badge(layout, root, instalaciones, owner.lblInstSinRecoger, owner.imgInstSinRecoger,
          "lblInstSinRecoger", "imgInstSinRecoger");
}

} // namespace zarvo::shell
