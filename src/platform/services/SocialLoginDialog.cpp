/*
 * Builds the log-in panel, puts it in the window and turns a button press into one report. make()
 * constructs the view and then fills it through build(); show() presents it. Both buttons, and
 * callers from outside, end in finish(), which guards against a second answer, removes the view
 * and then runs the callback. Removing the view by other means reports nothing.
 */
#include "platform/services/SocialLoginDialog.h"

#include "platform/foundation/SystemLanguage.h"
#include "platform/ui/Application.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/Window.h"

namespace zarvo::platform::services {

namespace {

// The box's size in view units. The rows in build() use fixed offsets: the buttons start at 104
// and are 44 high, so they end at 148, leaving 12 of the 160 below them.
constexpr float kBoxWidth = 280;
constexpr float kBoxHeight = 160;

using foundation::SystemLanguage;

std::shared_ptr<ui::Button> makeButton(std::string_view title, const char* name, ui::Rect frame,
                                       ui::Color colour) {
    auto b = ui::Button::make(frame);
    b->setTitle(std::string(title));
    b->setTitleColor(ui::Color::whiteColor());
    b->setBackgroundColor(colour);
    b->setName(name);
    return b;
}

} // namespace

std::shared_ptr<SocialLoginDialog> SocialLoginDialog::make(Finish onFinish) {
    auto d = std::shared_ptr<SocialLoginDialog>(new SocialLoginDialog(std::move(onFinish)));
    // Kept out of the constructor so that a shared_ptr already owns the panel while its contents
    // are built; shared_from_this() has no owner to return before that.
    d->build();
    return d;
}

SocialLoginDialog::SocialLoginDialog(Finish onFinish)
    : ui::View(
          ui::Rect(0, 0, ui::Window::kWidth, ui::Window::kHeight - ui::Window::kStatusBarHeight)),
      onFinish_(std::move(onFinish)) {
    setName("socialDialog");
    // Level 0 is black, and the 0.55 alpha lets the screen behind show through.
    setBackgroundColor(ui::Color::white(0.0f, 0.55f));
}

void SocialLoginDialog::build() {
    const ui::Rect b = bounds();
    // Centred by halving the spare space: bounds 320 wide would put the 280 box at x = 20.
    auto box = ui::View::make(ui::Rect((b.width() - kBoxWidth) / 2, (b.height() - kBoxHeight) / 2,
                                       kBoxWidth, kBoxHeight));
    box->setBackgroundColor(ui::Color::whiteColor());
    addSubview(box);

    auto header = ui::View::make(ui::Rect(0, 0, kBoxWidth, 36));
    header->setBackgroundColor(ui::Color::rgb255(59, 89, 152));
    box->addSubview(header);

    title_ = ui::Label::make(ui::Rect(10, 0, kBoxWidth - 20, 36),
                             std::string(SystemLanguage::pick("Log in to the social network",
                                                              "Inicia sesión en la red social")));
    title_->setTextColor(ui::Color::whiteColor());
    title_->setFont(ui::Font::boldSystem(15));
    title_->setTextAlignment(ui::TextAlignment::Center);
    title_->setName("lblSocialTitle");
    box->addSubview(title_);

    auto note = ui::Label::make(
        ui::Rect(10, 44, kBoxWidth - 20, 40),
        std::string(SystemLanguage::pick("Share your profile and friends list with the game.",
                                         "Comparte tu perfil y tu lista de amigos con el juego.")));
    note->setFont(ui::Font::system(13));
    note->setNumberOfLines(2);
    note->setLineBreakMode(ui::LineBreak::WordWrap);
    note->setTextAlignment(ui::TextAlignment::Center);
    box->addSubview(note);

    // The 30 is three gaps of 10, at the left, between the buttons and at the right. Each button
    // is 125 wide, spanning 10 to 135 and 145 to 270.
    const float w = (kBoxWidth - 30) / 2;
    login_ = makeButton(SystemLanguage::pick("Log in", "Iniciar sesión"), "btnSocialLogin",
                        ui::Rect(10, 104, w, 44), ui::Color::rgb255(59, 89, 152));
    cancel_ = makeButton(SystemLanguage::pick("Cancel", "Cancelar"), "btnSocialCancel",
                         ui::Rect(20 + w, 104, w, 44), ui::Color::white(0.55f));
    box->addSubview(login_);
    box->addSubview(cancel_);
    // The handlers capture a bare this, so they are registered under the panel's own lifetime.
    login_->addTarget(this, "login", ui::ControlEvent::TouchUpInside, lifetime(),
                      [this](ui::Control&) { finish(true); });
    cancel_->addTarget(this, "cancel", ui::ControlEvent::TouchUpInside, lifetime(),
                       [this](ui::Control&) { finish(false); });
}

void SocialLoginDialog::show() {
    // With no window the panel is not shown and nothing is reported.
    if (auto* window = ui::Application::shared().window()) {
        window->presentModalView(shared_from_this());
    }
}

void SocialLoginDialog::finish(bool loggedIn) {
    if (finished_) {
        return;
    }
    // Set before the removal and the callback, so a nested finish() from either returns at once.
    finished_ = true;
    // Kept alive through the report: removing may drop the last owner.
    auto keep = shared_from_this();
    removeFromSuperview();
    // Moved to a local so the callback is used once and what it captured need not wait for the
    // panel to go. An empty callback is skipped.
    if (auto fn = std::move(onFinish_)) {
        fn(loggedIn);
    }
}

} // namespace zarvo::platform::services
