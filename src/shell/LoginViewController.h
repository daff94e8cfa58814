#pragma once

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace zarvo::shell {

// The login screen: presented over the home desk at start-up, it logs the
// player in by itself while its ball animation runs.
class LoginViewController final : public platform::ui::ViewController {
public:
    static std::shared_ptr<LoginViewController> make();
    LoginViewController() : ViewController("Login") {}
    const char* className() const override { return "LoginViewController"; }

    void setGetSocios(int value) { getSocios = value; }

    int getSocios = 0;
    platform::ui::ImageViewPtr imgLoading;
    platform::ui::ActivityIndicatorPtr loginIndicator;
    platform::ui::ButtonPtr btnAlta;
    platform::ui::ButtonPtr buttonFB;
    platform::ui::LabelPtr _label;
    platform::ui::ViewPtr loginView;

protected:
    void loadView() override;
};

} // namespace zarvo::shell
