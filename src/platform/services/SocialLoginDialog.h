#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <functional>
#include <memory>

namespace zarvo::platform::services {

// The social network's log-in panel, drawn by us: a dimmed backdrop over the
// application frame ("socialDialog") with a title and two buttons,
// "btnSocialLogin" and "btnSocialCancel". Shown in the window's modal layer.
class SocialLoginDialog : public ui::View {
public:
    using Finish = std::function<void(bool loggedIn)>;
    static std::shared_ptr<SocialLoginDialog> make(Finish onFinish);
    const char* className() const override { return "SocialLoginDialog"; }

    // Into the window the application shows.
    void show();
    // Closes the panel and reports once; later calls do nothing.
    void finish(bool loggedIn);
    bool finished() const { return finished_; }

    const std::shared_ptr<ui::Button>& loginButton() const { return login_; }
    const std::shared_ptr<ui::Button>& cancelButton() const { return cancel_; }

protected:
    explicit SocialLoginDialog(Finish onFinish);

private:
    void build();

    Finish onFinish_;
    bool finished_ = false;
    std::shared_ptr<ui::Label> title_;
    std::shared_ptr<ui::Button> login_;
    std::shared_ptr<ui::Button> cancel_;
};

using SocialLoginDialogPtr = std::shared_ptr<SocialLoginDialog>;

} // namespace zarvo::platform::services
