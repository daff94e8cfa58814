#pragma once

#include "platform/ui/Button.h"

#include <memory>

namespace zarvo::platform::services {

// The social network's log-in button: one of two pictures of our own (and a
// title, so it reads without images) by its logged-in flag. Setting the flag
// does not redraw; updateImage() does.
class SocialLoginButton : public ui::Button {
public:
    static constexpr const char* kLoginImageName = "social_login";
    static constexpr const char* kLogoutImageName = "social_logout";

    static std::shared_ptr<SocialLoginButton> make(ui::Rect frame = ui::Rect(0, 0, 160, 40));
    const char* className() const override { return "SocialLoginButton"; }

    bool isLoggedIn() const { return loggedIn_; }
    void setLoggedIn(bool loggedIn) { loggedIn_ = loggedIn; }
    void updateImage();

protected:
    explicit SocialLoginButton(ui::Rect frame);

private:
    bool loggedIn_ = false;
};

using SocialLoginButtonPtr = std::shared_ptr<SocialLoginButton>;

} // namespace zarvo::platform::services
