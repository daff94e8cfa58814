/*
 * Draws the log-in button from two generated flat images and a title in the system language. The
 * constructor calls updateImage(), so a new button starts in the logged-out look; after
 * setLoggedIn() the caller must call updateImage() to bring picture and title into step.
 */
#include "platform/services/SocialLoginButton.h"

#include "platform/foundation/SystemLanguage.h"

#include <cstdint>
#include <string>

namespace zarvo::platform::services {

namespace {

// A small flat picture in the network's colours; drawn, not loaded, so the
// button looks the same with or without the resources folder.
ui::ImagePtr picture(bool loggedIn) {
    auto make = [](const char* name, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        ui::Image::Decoded px;
        px.width = 4;
        px.height = 4;
        // Four by four pixels at four bytes each is 64 bytes; the loop adds 16 opaque pixels.
        px.rgba.reserve(4 * 4 * 4);
        for (int i = 0; i < 16; ++i) {
            px.rgba.insert(px.rgba.end(), {r, g, b, 255});
        }
        return ui::Image::fromPixels(std::move(px), name);
    };
    // Both pictures are made on the first call and then shared by all buttons.
    static const ui::ImagePtr login = make(SocialLoginButton::kLoginImageName, 59, 89, 152);
    static const ui::ImagePtr logout = make(SocialLoginButton::kLogoutImageName, 120, 128, 140);
    return loggedIn ? logout : login;
}

} // namespace

std::shared_ptr<SocialLoginButton> SocialLoginButton::make(ui::Rect frame) {
    // The constructor is protected, which std::make_shared could not reach, hence the plain new.
    return std::shared_ptr<SocialLoginButton>(new SocialLoginButton(frame));
}

SocialLoginButton::SocialLoginButton(ui::Rect frame) : ui::Button(frame) {
    setTitleColor(ui::Color::whiteColor());
    updateImage();
}

void SocialLoginButton::updateImage() {
    setBackgroundImage(picture(loggedIn_));
    setTitle(std::string(loggedIn_ ? foundation::SystemLanguage::pick("Log out", "Cerrar sesión")
                                   : foundation::SystemLanguage::pick("Log in", "Iniciar sesión")));
}

} // namespace zarvo::platform::services
