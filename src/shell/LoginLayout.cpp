// The "Login" layout file: the login screen.
#include "common/Look.h"
#include "common/LookViews.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "shell/LoginViewController.h"

namespace zarvo::shell {

namespace ui = platform::ui;
namespace look = common::look;

// Builds two 320 x 460 panels on one root, loginView and the hidden altaUsuario, and stores the
// views in the owner's fields. It has to run before the owner's viewDidLoad(), which uses
// descAlta, buttonFB and other fields without a null check. Most texts are left out here;
// viewDidLoad() fills in those of btnAlta, btnAtras and descAlta. The action lambdas hold the
// owner by reference.
void buildLoginLayout(LoginViewController& owner, ui::Layout& layout) {
    auto root = layout.top(ui::View::make(ui::Rect(0, 0, 320, 460)));
    root->setName("Login");
    root->setBackgroundColor(look::pitch());

    owner.loginView = layout.add(root, "loginView", ui::View::make(ui::Rect(0, 0, 320, 460)));
    layout.add(owner.loginView, "imgLogo",
               ui::ImageView::make(ui::Rect(96, 60, 128, 128), ui::Image::named("logo_login.png")));

    // Its centre is at x = 136 + 24 = 160, the middle of the panel.
    owner.imgLoading =
        layout.add(owner.loginView, "imgLoading", ui::ImageView::make(ui::Rect(136, 226, 48, 48)));
    // Six frames, ball0.png to ball5.png, spread over 2.0 seconds: a third of a second for each.
    // The repeat count of 0 means no limit, so the balls turn until stopAnimating().
    std::vector<ui::ImagePtr> frames;
    for (int i = 0; i < 6; ++i) {
        frames.push_back(ui::Image::named("ball" + std::to_string(i) + ".png"));
    }
    owner.imgLoading->setAnimationImages(std::move(frames));
    owner.imgLoading->setAnimationDuration(2.0);
    owner.imgLoading->setAnimationRepeatCount(0);

    owner.loginIndicator = layout.add(
        owner.loginView, "loginIndicator",
        ui::ActivityIndicator::make(ui::ActivityIndicator::Style::White, ui::Point{160, 290}));

    // Covers y 236 to 284 and so overlaps the balls at 226 to 274. The two are not meant to show
    // together: ocultarBotones() and mostrarBotones() swap them.
    owner.btnAlta = layout.add(owner.loginView, "btnAlta",
                               look::filledButton(ui::Rect(40, 236, 240, 48), look::accent()));
    layout.connect(owner.btnAlta, owner, "nuevoUsuario",
                   [&owner](ui::Control& c) { owner.nuevoUsuario(c); });
    owner.btnAlta->setHidden(true);

    owner.buttonFB =
        layout.add(owner.loginView, "buttonFB",
                   platform::services::SocialLoginButton::make(ui::Rect(40, 296, 240, 48)));
    layout.connect(owner.buttonFB, owner, "fbButtonClick",
                   [&owner](ui::Control& c) { owner.fbButtonClick(c); });
    // Starts hidden like btnAlta, because the screen first tries to log in by itself;
    // mostrarBotones() brings both back when that leads nowhere.
    owner.buttonFB->setHidden(true);

    owner.btnInfoAlta = layout.add(owner.loginView, "btnInfoAlta",
                                   look::filledButton(ui::Rect(276, 24, 36, 36), look::header()));
    owner.btnInfoAlta->setTitle("i");
    owner.btnInfoAlta->setHidden(true);

    // Status line of the social client: didLogin(), didLogout() and didFail() write to it.
    owner._label = layout.add(owner.loginView, "_label",
                              look::centredLabel(ui::Rect(20, 356, 280, 36), look::body(), 0));
    // Gets the player's name in enterGame(), just before the screen is dismissed.
    owner.lblNameLoged =
        layout.add(owner.loginView, "lblNameLoged",
                   look::centredLabel(ui::Rect(20, 396, 280, 20), look::body(), 0));

    // The registration panel: sign-ups are closed, so nothing shows it.
    owner.altaUsuario = layout.add(root, "altaUsuario", ui::View::make(ui::Rect(0, 0, 320, 460)));
    owner.altaUsuario->setBackgroundColor(look::pitch());
    owner.altaUsuario->setHidden(true);
    owner.btnAtras = layout.add(owner.altaUsuario, "btnAtras",
                                look::filledButton(ui::Rect(8, 24, 80, 44), look::header()));
    layout.connect(owner.btnAtras, owner, "volver", [&owner](ui::Control& c) { owner.volver(c); });
    owner.lblPantallaAlta =
        layout.add(owner.altaUsuario, "lblPantallaAlta",
                   look::centredLabel(ui::Rect(20, 80, 280, 24), look::title(), 0));
    owner.lblEntrenador =
        layout.add(owner.altaUsuario, "lblEntrenador",
                   look::centredLabel(ui::Rect(20, 120, 280, 20), look::body(), 0));
    owner.txtFieldEntrenador = layout.add(owner.altaUsuario, "txtFieldEntrenador",
                                          ui::TextField::make(ui::Rect(20, 146, 280, 36)));
    // As delegate the owner hears that editing begins and moves the view up by 140 points; the
    // event connected below ends the editing and moves it back.
    owner.txtFieldEntrenador->setDelegate(&owner, owner.lifetime());
    // The event is given here, unlike for the buttons, because this action belongs to the end of
    // text entry and not to a press.
    layout.connect(
        owner.txtFieldEntrenador, owner, "textFieldDoneEditing",
        [&owner](ui::Control& c) { owner.textFieldDoneEditing(c); },
        ui::ControlEvent::EditingDidEndOnExit);
    owner.descAlta = layout.add(owner.altaUsuario, "descAlta",
                                look::centredLabel(ui::Rect(20, 190, 280, 80), look::body(), 0));
    owner.btnAltaUsuario =
        layout.add(owner.altaUsuario, "btnAltaUsuario",
                   look::filledButton(ui::Rect(40, 290, 240, 48), look::accent()));
    layout.connect(owner.btnAltaUsuario, owner, "doAltaUsuario",
                   [&owner](ui::Control& c) { owner.doAltaUsuario(c); });
    owner.btnPurchase = layout.add(owner.altaUsuario, "btnPurchase",
                                   look::filledButton(ui::Rect(40, 350, 240, 48), look::header()));
    layout.connect(owner.btnPurchase, owner, "llamarCompra",
                   [&owner](ui::Control& c) { owner.llamarCompra(c); });
    // Hidden from the start, although its action is connected.
    owner.btnPurchase->setHidden(true);
}

} // namespace zarvo::shell
