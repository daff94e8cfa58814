/*
 * Logs the player in and reacts to the outcome. viewDidLoad() prepares the texts and the social
 * client, then resetToRootView() picks the way in from the stored settings: a device check sent to
 * the server, or the social network. After a social login the profile is fetched and stored by
 * didLoad() before doLogin() sends it. Server replies end in doLoginAction(), which enters the
 * game, shows a notice or gives the buttons back. getSocios tells didLoad() whether a friends list
 * is awaited.
 */
#include "shell/LoginViewController.h"

#include "club/StoreKitManager.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Application.h"
#include "shell/DescatalogedView.h"
#include "shell/ZVConfig.h"
#include "shell/ZarvoAppDelegate.h"

namespace zarvo::shell {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;

namespace {

fd::UserDefaults& defaults() {
    return fd::UserDefaults::standard();
}

} // namespace

// Uses new because the constructor is protected, where std::make_shared cannot reach it.
std::shared_ptr<LoginViewController> LoginViewController::make() {
    return std::shared_ptr<LoginViewController>(new LoginViewController());
}

LoginViewController::~LoginViewController() = default;

// ---------------------------------------------------------------------------
// Loading and the choice of login

void LoginViewController::viewDidLoad() {
    appDelegate = ZarvoAppDelegate::shared();
    // The text "(nill)" counts as no language too. Settled first, since the texts are loaded next
    // and the requests send the language as "idioma".
    if (appDelegate &&
        (appDelegate->currentLanguage.empty() || appDelegate->currentLanguage == "(nill)")) {
        appDelegate->setCurrentLanguage("es");
    }

    textosP = Texts::section("portada");
    textosA = Texts::section("alta");
    textosComun = Texts::section("comun");
    descAlta->setText(Texts::text(textosA, "desc_alta"));

    const auto appId = ZVConfig().returnValueFromKey("app_id_fb");
    if (!appId || appId->empty()) {
        fd::log("missing app id!");
        // The return matters as well: below this point the code relies on facebook being set.
        ui::Application::shared().terminate(1);
        return;
    }
    facebook = std::make_unique<platform::services::SocialClient>(*appId);
    permissions = {"read_stream", "offline_access"};
    buttonFB->updateImage();

    if (!textosP.empty()) {
        btnAlta->setTitle(Texts::text(textosP, "btn_nuevo"));
    }
    if (!textosComun.empty()) {
        btnAtras->setTitle(Texts::text(textosComun, "atras"));
    }
    // Hidden before the login starts; the other way round, a failure reported at once would have
    // its buttons hidden again.
    ocultarBotones();
    resetToRootView();
}

void LoginViewController::viewDidAppear(bool) {
    // Back to awaiting a profile, so that the next one to arrive starts a login in didLoad().
    getSocios = 0;
    btnInfoAlta->setHidden(true);
}

// Needs the layout's views in place, unlike mostrarBotones(), which checks each pointer because
// the app delegate uses it too.
void LoginViewController::ocultarBotones() {
    btnAlta->setHidden(true);
    buttonFB->setHidden(true);
    imgLoading->setHidden(false);
    imgLoading->startAnimating();
}

// ---- Used by the app delegate's logout and deletion ------------------------

void LoginViewController::logout() {
    defaults().remove("inicioIphone");
    defaults().remove("inicioFB");
    defaults().synchronize();
    // Null until viewDidLoad() has made the client.
    if (facebook) {
        facebook->logout(this);
    }
}

void LoginViewController::mostrarBotones() {
    if (btnAlta) {
        btnAlta->setHidden(false);
    }
    if (buttonFB) {
        buttonFB->setHidden(false);
    }
    if (imgLoading) {
        imgLoading->stopAnimating();
        imgLoading->setHidden(true);
    }
}

// ---------------------------------------------------------------------------

void LoginViewController::resetToRootView() {
    const int inicioIphone = defaults().integer("inicioIphone");
    const int inicioFB = defaults().integer("inicioFB");
    if (!appDelegate) {
        return;
    }
    // Set before the branches, because the device check and doLogin() both send it.
    appDelegate->setDeviceDuid(fd::Device::current().uniqueIdentifier());
    // The device identifier is the player's credential: never logged in the clear.
    fd::log("UID: <redacted>");
    if (inicioIphone != 0) {
        return;
    }
    if (inicioFB != 0) {
        // A valid session goes straight to the server with the stored profile. Otherwise the
        // player is asked to authorise first, and didLogin() or didNotLogin() carries on.
        if (facebook->isSessionValid()) {
            doLogin(buttonFB.get());
        } else {
            login();
        }
        return;
    }
    if (!appDelegate->deviceDuid.empty()) {
        // The device check leaves the social fields empty. Its reply takes the same path as that
        // of "do_login".
        dict.reset();
        fd::FormBody body;
        body.add("user_fb", "")
            .add("nombre_fb", "")
            .add("deviceDuid", appDelegate->deviceDuid)
            .add("idioma", appDelegate->currentLanguage);
        connectToServer("chkUsuario", "index_iphone.php", body.str());
    }
}

void LoginViewController::login() {
    facebook->authorize(permissions, this);
}

// Compares the sender by address: buttonFB brings the stored profile along, while another control
// or null sends the id, name and e-mail empty.
void LoginViewController::doLogin(ui::Control* sender) {
    std::string idFb, nameFb, emailFb;
    if (sender && sender == buttonFB.get()) {
        idFb = defaults().string("id_fb");
        nameFb = defaults().string("name_fb");
        emailFb = defaults().string("email_fb");
    }
    dict.reset();
    fd::FormBody body;
    body.add("user_fb", idFb)
        .add("nombre_fb", nameFb)
        .add("deviceDuid", appDelegate->deviceDuid)
        .add("idioma", appDelegate->currentLanguage)
        .add("email", emailFb);
    connectToServer("do_login", "index_iphone.php", body.str());
}

// ---------------------------------------------------------------------------
// The reply

void LoginViewController::requestFinished(const std::string&, const common::Reply& reply) {
    // The tag is ignored, as both requests of this screen are answered alike.
    dict = reply;
    doLoginAction();
}

void LoginViewController::requestFailed(const std::string&, const common::Error&) {
    // After the alert the player gets the buttons back instead of balls for ever.
    mostrarBotones();
}

// Judges the last row of the reply's "session", and the order of the tests decides. With login_fb
// = 0, login_i = 1, an empty "textos" and jugando = 1, the device branch runs through to
// enterGame(row, "login_i"). With login_fb = 1 the "textos" message is not looked at, and jugando
// alone decides.
void LoginViewController::doLoginAction() {
    // Stays an empty array if the reply has no "session", which leads to the buttons below.
    rows = fd::Value::array();
    if (dict) {
        if (const fd::Value* session = fd::find(*dict, "session")) {
            rows = *session;
        }
        common::SessionStore::replaceFromLoginReply(dict);
        fd::logf("ROWS:%s", fd::redactSessionValue());
        appDelegate->setUpdateHeader(0);
        appDelegate->setDictAppDelegate(std::nullopt);
    }
    loginIndicator->stopAnimating();
    loginIndicator->setHidden(true);
    // Must come before rows.back(), which needs at least one element.
    if (!rows.is_array() || rows.empty()) {
        mostrarBotones();
        return;
    }
    // A reference into rows, so rows must not be reassigned while row or the lambda is in use.
    const fd::Value& row = rows.back();
    auto integer = [&row](const char* key) { return fd::intValue(fd::find(row, key)); };

    if (integer("login_fb") == 0) {
        // An account with social data but no social login. The notice has no close button and the
        // login buttons stay hidden, so the player goes no further.
        if (integer("alta_fb") != 0 && integer("user_fb") != 0) {
            showNotice(false);
            return;
        }
        if (integer("login_i") == 0) {
            mostrarBotones();
            return;
        }
        const std::string textos = fd::textValue(fd::find(row, "textos"));
        // A message from the server stops the login even though login_i is set.
        if (!textos.empty()) {
            auto alert = ui::AlertView::make("", textos, this, "Aceptar", {});
            alert->show();
            appDelegate->stopLoadingView();
            mostrarBotones();
            return;
        }
        // No active game: the notice can be closed, and logout() removes the stored way in before
        // the buttons return.
        if (integer("jugando") == 0) {
            showNotice(true);
            logout();
            mostrarBotones();
            return;
        }
        enterGame(row, "login_i");
        return;
    }
    if (integer("jugando") == 0) {
        showNotice(true);
        logout();
        mostrarBotones();
        return;
    }
    enterGame(row, "login_fb");
    getFriends();
}

// loginKey names both the field read from the row and the setting written, so the two share one
// name.
void LoginViewController::enterGame(const fd::Value& row, const char* loginKey) {
    lblNameLoged->setText(Texts::text(textosA, "usuario") + ": " +
                          fd::textValue(fd::find(row, "nombre")));
    defaults().set(loginKey, fd::intValue(fd::find(row, loginKey)));
    defaults().synchronize();
    appDelegate->showClubHeader();
    dismissModal(true);
}

void LoginViewController::showNotice(bool closable) {
    auto notice = DescatalogedView::load(*this);
    // If the notice cannot be loaded, the screen stays as it is.
    if (!notice) {
        return;
    }
    notice->btnClose->setHidden(!closable);
    view()->addSubview(notice);
}

// ---------------------------------------------------------------------------
// The social network

void LoginViewController::getUserInfo() {
    facebook->request("me", this);
}

void LoginViewController::getFriends() {
    facebook->request("me/friends", this);
    // Lets didLoad() accept the list under "data", and keeps a profile that arrives from now on
    // from starting another login.
    getSocios = 1;
}

// One button for both directions; didLogin() and didLogout() keep its state.
void LoginViewController::fbButtonClick(ui::Control&) {
    if (buttonFB->isLoggedIn()) {
        logout();
        mostrarBotones();
    } else {
        login();
    }
}

// Does not log in to the game yet: the profile is requested first, and didLoad() sends the login
// once it is stored.
void LoginViewController::didLogin() {
    _label->setText("logged in");
    buttonFB->setLoggedIn(true);
    buttonFB->updateImage();
    ocultarBotones();
    getUserInfo();
}

void LoginViewController::didNotLogin(bool) {
    fd::log("did not login");
    mostrarBotones();
}

void LoginViewController::didLogout() {
    _label->setText("Please log in");
    buttonFB->setLoggedIn(false);
    buttonFB->updateImage();
}

// Receives the answers of getUserInfo() and getFriends() and tells them apart by the "data" key.
// An array is reduced to its first element, an empty one to a null value.
void LoginViewController::didLoad(const fd::Value& loaded) {
    const fd::Value result =
        loaded.is_array() ? (loaded.empty() ? fd::Value() : loaded[0]) : loaded;
    if (const fd::Value* data = fd::find(result, "data")) {
        if (getSocios != 1) {
            return;
        }
        fd::Value friends = fd::Value::array();
        if (data->is_array()) {
            for (const fd::Value& item : *data) {
                fd::Value entry = fd::Value::object();
                // Keeps the id alone: {"id": "7", "name": "A"} becomes {"uid": "7"}. A friend
                // without an id stays in the list with a null uid.
                entry["uid"] = fd::find(item, "id") ? *fd::find(item, "id") : fd::Value();
                friends.push_back(std::move(entry));
            }
        }
        appDelegate->myList = std::move(friends);
        return;
    }
    // Records the social network as the last way in, which resetToRootView() reads at the next
    // start.
    defaults().set("inicioIphone", 0);
    defaults().set("inicioFB", 1);
    if (result.is_object() && !result.empty()) {
        defaults().set("name_fb", fd::textValue(fd::find(result, "name")));
        defaults().set("FBUserId", fd::textValue(fd::find(result, "id")));
        defaults().set("id_fb", fd::textValue(fd::find(result, "id")));
        const fd::Value* email = fd::find(result, "email");
        // Three cases: a missing address removes the stored one, a null leaves it, and a value
        // replaces it.
        if (!email) {
            defaults().remove("email_fb");
        } else if (!email->is_null()) {
            defaults().set("email_fb", fd::textValue(email));
        }
    }
    defaults().synchronize();
    // Comes after the profile is stored, because doLogin() reads id, name and e-mail back from the
    // settings.
    if (getSocios == 0) {
        doLogin(buttonFB.get());
    }
}

void LoginViewController::didFail(const fd::Error& error) {
    _label->setText(error.localizedDescription);
    // Without it the player would watch the balls turn with nothing to press.
    mostrarBotones();
}

// ---------------------------------------------------------------------------
// Sign-up, purchase and the registration panel

void LoginViewController::nuevoUsuario(ui::Control&) {
    showNotice(false);
}

void LoginViewController::doAltaUsuario(ui::Control&) {
    showNotice(false);
}

void LoginViewController::llamarCompra(ui::Control&) {
    const std::string bundle = fd::textValue(fd::Bundle::main().infoValue("CFBundleIdentifier"));
    // The product id is the bundle id plus a suffix: "a.b" gives "a.b.4escudos".
    club::StoreKitManager::sharedStoreKitManager().purchaseProductWithID(bundle + ".4escudos");
}

void LoginViewController::volver(ui::Control&) {
    loginIndicator->setHidden(true);
    ui::Animation::transition(*view(), ui::AnimationTransition::FlipFromLeft, 0.5,
                              [this] { view()->addSubview(loginView); });
}

void LoginViewController::didBeginEditing(ui::TextField&) {
    if (!viewMovedUp_) {
        setViewMovedUp(true);
    }
}

void LoginViewController::textFieldDoneEditing(ui::Control&) {
    txtFieldEntrenador->resignFirstResponder();
    setViewMovedUp(false);
}

// Moves the top edge and keeps the bottom one. From y 0 and height 460, up gives y -140 and height
// 600, with the bottom still at 460; down restores 0 and 460. The early return prevents a second
// shift to -280, and the flag changes before the animation so that a repeated call already sees
// the new state.
void LoginViewController::setViewMovedUp(bool movedUp) {
    if (movedUp == viewMovedUp_) {
        return;
    }
    viewMovedUp_ = movedUp;
    const float shift = movedUp ? 140.0f : -140.0f;
    ui::Animation::animate(0.3, [this, shift] {
        ui::Rect f = view()->frame();
        view()->setFrame(ui::Rect(f.x(), f.y() - shift, f.width(), f.height() + shift));
    });
}

} // namespace zarvo::shell
