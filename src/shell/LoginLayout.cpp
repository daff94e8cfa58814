// The "Login" layout file: the login screen.
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "shell/LoginViewController.h"

namespace zarvo::shell {

namespace ui = platform::ui;

void buildLoginLayout(LoginViewController& owner, ui::Layout& layout) {
    auto root = layout.top(ui::View::make(ui::Rect(0, 0, 320, 460)));
    root->setName("Login");
    root->setBackgroundColor(ui::Color::rgb255(14, 52, 30));

    owner.loginView = layout.add(root, "loginView", ui::View::make(ui::Rect(0, 0, 320, 460)));

    owner.imgLoading =
        layout.add(owner.loginView, "imgLoading", ui::ImageView::make(ui::Rect(136, 196, 48, 48)));
    std::vector<ui::ImagePtr> frames;
    for (int i = 0; i < 6; ++i) {
        frames.push_back(ui::Image::named("ball" + std::to_string(i) + ".png"));
    }
    owner.imgLoading->setAnimationImages(std::move(frames));
    owner.imgLoading->setAnimationDuration(2.0);
    owner.imgLoading->startAnimating();

    owner.loginIndicator = layout.add(
        owner.loginView, "loginIndicator",
        ui::ActivityIndicator::make(ui::ActivityIndicator::Style::White, ui::Point{150, 260}));

    owner.btnAlta =
        layout.add(owner.loginView, "btnAlta", ui::Button::make(ui::Rect(60, 300, 200, 40)));
    owner.btnAlta->setHidden(true);

    owner.buttonFB =
        layout.add(owner.loginView, "buttonFB", ui::Button::make(ui::Rect(60, 350, 200, 40)));
    owner.buttonFB->setHidden(true);

    owner._label =
        layout.add(owner.loginView, "_label", ui::Label::make(ui::Rect(20, 410, 280, 20)));
    owner._label->setTextColor(ui::Color::whiteColor());
    owner._label->setTextAlignment(ui::TextAlignment::Center);
}

} // namespace zarvo::shell
