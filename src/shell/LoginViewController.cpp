#include "shell/LoginViewController.h"

#include "platform/ui/Image.h"

namespace zarvo::shell {

namespace ui = platform::ui;

std::shared_ptr<LoginViewController> LoginViewController::make() {
    return std::make_shared<LoginViewController>();
}

// The counterpart of the "Login" layout file.
void LoginViewController::loadView() {
    auto root = ui::View::make(ui::Rect(0, 0, 320, 460));
    root->setName("Login");
    root->setBackgroundColor(ui::Color::rgb255(14, 52, 30));

    loginView = ui::View::make(ui::Rect(0, 0, 320, 460));
    loginView->setName("loginView");
    root->addSubview(loginView);

    imgLoading = ui::ImageView::make(ui::Rect(136, 196, 48, 48));
    imgLoading->setName("imgLoading");
    std::vector<ui::ImagePtr> frames;
    for (int i = 0; i < 6; ++i) {
        frames.push_back(ui::Image::named("ball" + std::to_string(i) + ".png"));
    }
    imgLoading->setAnimationImages(std::move(frames));
    imgLoading->setAnimationDuration(2.0);
    imgLoading->startAnimating();
    loginView->addSubview(imgLoading);

    loginIndicator =
        ui::ActivityIndicator::make(ui::ActivityIndicator::Style::White, ui::Point{150, 260});
    loginIndicator->setName("loginIndicator");
    loginView->addSubview(loginIndicator);

    btnAlta = ui::Button::make(ui::Rect(60, 300, 200, 40));
    btnAlta->setName("btnAlta");
    btnAlta->setHidden(true);
    loginView->addSubview(btnAlta);

    buttonFB = ui::Button::make(ui::Rect(60, 350, 200, 40));
    buttonFB->setName("buttonFB");
    buttonFB->setHidden(true);
    loginView->addSubview(buttonFB);

    _label = ui::Label::make(ui::Rect(20, 410, 280, 20));
    _label->setName("_label");
    _label->setTextColor(ui::Color::whiteColor());
    _label->setTextAlignment(ui::TextAlignment::Center);
    loginView->addSubview(_label);

    setView(root);
}

} // namespace zarvo::shell
