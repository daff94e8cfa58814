/*
 * Runs the app from launch to its end and keeps the state that its screens share. Launch has two
 * stages: applicationDidFinishLaunching asks the bootstrap script for the base URL, and
 * loadEveryThingNow, a moment later, uses it to fetch the texts and then builds the login and the
 * navigation. A stage that fails leaves the closed view up and goes no further. Later requests go
 * out through request_ and come back in requestFinished, where the tag picks the action that reads
 * dictAppDelegate. updateHeader decides whether a header refresh asks the server at all.
 */
#include "shell/ZarvoAppDelegate.h"

#include "common/Banner.h"
#include "common/MoneyText.h"
#include "common/PortraitRule.h"
#include "common/SessionStore.h"
#include "common/StoreLink.h"
#include "common/Texts.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Connection.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Saturating.h"
#include "platform/foundation/SystemLanguage.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "shell/Layouts.h"
#include "shell/LevelUpNotice.h"
#include "shell/LoginViewController.h"
#include "shell/RootViewController.h"
#include "shell/ShakeWindow.h"
#include "shell/Utilities.h"
#include "shell/ZVConfig.h"

#include <variant>

namespace zarvo::shell {

namespace fd = platform::foundation;
namespace ui = platform::ui;
namespace services = platform::services;

namespace {

// Points at the delegate made last, without owning it; null before there is one and after that one
// is destroyed.
ZarvoAppDelegate* sharedDelegate = nullptr;

const char* const kNoInternetEs = "Por favor, comprueba tu conexión a Internet.";
const char* const kNoInternetEn = "Please, check your Internet connection.";
const char* const kMaintenanceEs =
    "Cerrado por mantenimiento, estamos trabajando para seguir mejorando el juego. En breve "
    "volveremos a estar operativos.";
const char* const kMaintenanceEn =
    "In maintenance, we are working to improve the game. We will be live soon.";

// The closed view says only "check the connection"; the log says where and why.
void logStartUpFailure(const std::string& url,
                       const std::variant<fd::SyncResult, fd::Error>& result) {
    if (const auto* error = std::get_if<fd::Error>(&result)) {
        fd::logf("Request to %s failed: %s", url.c_str(), error->localizedDescription.c_str());
    }
}

std::string infoText(const char* key) {
    return fd::textValue(fd::Bundle::main().infoValue(key));
}

} // namespace

ZarvoAppDelegate::ZarvoAppDelegate(std::shared_ptr<ShakeWindow> w) : window(std::move(w)) {
    sharedDelegate = this;
    common::AppContext::setCurrent(this);
    // Done before launch, which begins by loading the main layout.
    registerAllLayouts();
}

ZarvoAppDelegate::~ZarvoAppDelegate() {
    // Each pointer is cleared only if it is still this delegate's, so destroying an older one
    // leaves a newer one in place.
    if (sharedDelegate == this) {
        sharedDelegate = nullptr;
    }
    if (common::AppContext::current() == this) {
        common::AppContext::setCurrent(nullptr);
    }
}

ZarvoAppDelegate* ZarvoAppDelegate::shared() {
    return sharedDelegate;
}

// ---------------------------------------------------------------------------
// Start-up

void ZarvoAppDelegate::applicationDidFinishLaunching() {
    // Comes first because the steps below already use the outlets of the main layout.
    loadMainLayout();

    // 1. The language: the first preferred one.
    setCurrentLanguage(
        fd::textValue(fd::lookup(fd::UserDefaults::standard().object("AppleLanguages"), 0)));

    // 2. The closed view starts empty.
    lblClosed->setText("");
    lblAppStore->setText("");
    btnAppStore->setHidden(true);
    // Languages other than Spanish get the English picture, just as the closed view's messages
    // fall back to English.
    btnAppStore->setImage(currentLanguage == "es" ? "appstore_es.png" : "appstore_en.png");

    // 3. The connection monitor.
    monitorObserver_ = fd::NotificationCenter::defaultCenter().observe(
        services::ConnectionMonitor::kChangedNotification, nullptr, lifetime_,
        [this](const fd::Notification& note) { connectionChanged(note); });
    // The observer is in place before the monitor starts, so no change is missed. Until
    // internetReach is set, connectionChanged drops whatever arrives.
    internetReach = services::ConnectionMonitor::forInternetConnection(
        ZVConfig().returnValueFromKey("url_game").value_or(""));
    internetReach->startNotifier();
    // Deals with the status of this moment; later ones come in through connectionChanged.
    configureAccess(*internetReach);

    // 4. Nothing reachable: only the closed view.
    if (!isReachable(internetReach->currentStatus())) {
        // configureAccess may have put up this message already. Setting it again changes nothing
        // in the text, and the return is what ends the launch.
        NoInternetMsg();
        return;
    }

    // 5. Version and device.
    appVersion = infoText("CFBundleVersion");
    deviceDuid = fd::Device::current().uniqueIdentifier();

    // 6. The bootstrap.
    const auto url = getUrlServer();
    // Nothing means that no reply came, and the message for that is already up. An empty text or
    // "0" means that the server answered without a base URL, which is treated as maintenance
    // below.
    if (!url) {
        return;
    }
    url_conexion = *url;
    fd::logf("Url: %s", url_conexion.c_str());
    if (url_conexion.empty() || url_conexion == "0") {
        InMaintenenceMsg();
        return;
    }

    // 7. The loading view with the version label and the balls.
    loadingFakeView->addSubview(makeVersionLabel());
    // Put up before the second stage is scheduled, because loadEveryThingNow holds this thread
    // while it waits for the texts. The 0.2 seconds give the run loop time to draw the view.
    parentView->addSubview(loadingFakeView);
    startAnimacionLoading();

    // 8. The second stage.
    fd::RunLoop::main().performAfter(lifetime_, "loadEveryThingNow", 0.2,
                                     [this] { loadEveryThingNow(); });

    // 9. Only after a successful bootstrap.
    ui::Application::shared().setIconBadgeNumber(0);
    // With 1, the first header refresh asks the server instead of using the stored record.
    updateHeader = 1;
    fd::log("Application did Finish Launching!!!");
    exits_.clearPending();
}

// Sets the member and SystemLanguage together. Writing currentLanguage alone would leave the two
// apart.
void ZarvoAppDelegate::setCurrentLanguage(std::string code) {
    currentLanguage = std::move(code);
    fd::SystemLanguage::set(currentLanguage);
}

// Makes a new label on each call, because the loading view and the login each need their own: a
// view has only one superview. appVersion must be set by then.
ui::LabelPtr ZarvoAppDelegate::makeVersionLabel() const {
    auto label = ui::Label::make(ui::Rect(271, 5, 44, 15), appVersion);
    label->setName("lblVersion");
    label->setBackgroundColor(ui::Color::white(1.0f, 0.0f));
    label->setTextColor(ui::Color::white(0.6f, 1.0f));
    label->setFont(ui::Font::boldSystem(12));
    return label;
}

void ZarvoAppDelegate::startAnimacionLoading() {
    std::vector<ui::ImagePtr> frames;
    // Six frames, ball0.png to ball5.png, over 2 seconds are a third of a second each. The repeat
    // count of 0 keeps them going until the view is taken away.
    for (int i = 0; i < 6; ++i) {
        frames.push_back(ui::Image::named("ball" + std::to_string(i) + ".png"));
    }
    imgLoadingFake->setHidden(false);
    imgLoadingFake->setAnimationImages(std::move(frames));
    imgLoadingFake->setAnimationDuration(2.0);
    imgLoadingFake->setAnimationRepeatCount(0);
    imgLoadingFake->startAnimating();
}

std::optional<std::string> ZarvoAppDelegate::getUrlServer() {
    fd::log("Petición de URL...");
    const std::string body =
        fd::FormBody().add("version", appVersion).add("deviceuid", deviceDuid).str();
    // Only a redacted copy goes to the log, as the body carries the device identifier.
    fd::logf("url post: %s", fd::redactForm(body).c_str());
    const std::string host = ZVConfig().returnValueFromKey("url_game").value_or("");
    const std::string bootstrapURL = "http://" + host + "/url_iphone.php";
    const auto result = fd::sendSynchronous(common::ServerRequest::formRequest(bootstrapURL, body));
    const auto* sync = std::get_if<fd::SyncResult>(&result);
    if (!sync) {
        logStartUpFailure(bootstrapURL, result);
        NoInternetMsg();
        return std::nullopt;
    }
    const Reply reply = common::ServerRequest::decode(sync->body);
    // The server did answer, so this is shown as maintenance and not as a lost connection. The
    // empty text makes the caller stop the launch.
    if (!reply) {
        InMaintenenceMsg();
        return std::string();
    }
    // A "salida" sent as the number 0 reads as "0".
    std::string salida = fd::textValue(fd::lookup(reply, "salida"));
    fd::logf("Url recibida!!!: %s", salida.c_str());
    // The server chooses the base URL; one on another server is worth a line.
    if (!salida.empty() && salida != "0" &&
        fd::Connection::originOf(salida) != fd::Connection::originOf(bootstrapURL)) {
        fd::logf("Base URL on another server than the bootstrap's: %s", salida.c_str());
    }
    return salida;
}

void ZarvoAppDelegate::loadEveryThingNow() {
    fd::logf("Url: %s", url_conexion.c_str());

    getTextosApp();
    // getTextosApp returns nothing; an empty dictTextos is how its failure shows here.
    if (dictTextos.empty()) {
        // The closed view of the failed fetch covers the loading view. A
        // readable reply without texts puts up none: without this the balls
        // would turn for ever.
        if (!closedView->superview()) {
            InMaintenenceMsg();
        }
        return;
    }
    // Kept for feedPublish, which makes the wall post from it.
    textosPublicaciones = common::Texts::section("publicaciones");

    loginViewController = LoginViewController::make();
    loginViewController->setGetSocios(0);
    loginViewController->view()->addSubview(makeVersionLabel());

    rootController = RootViewController::make();
    navController = ui::NavigationController::make(rootController);

    loadingFakeView->removeFromSuperview();
    // Below the headers, which screens show over their content.
    parentView->insertSubviewAt(navController->view(), 0);
    clubHeader_.hide();
    compact_.setHidden(true);

    // Presented without animation and before the window is shown, so the login is the first thing
    // seen, with the root screen under it.
    rootController->presentModal(loginViewController, false);
    window->makeKeyAndVisible();
    overlay_.transitionImage();

    // Without this section the club header keeps the titles it has.
    if (const Value textos = common::Texts::section("cabecera_iphone"); !textos.empty()) {
        clubHeader_.showTitles(textos);
    }
    help_.wire();
    const auto& compact = compact_.outlets();
    // The handlers capture this object, so they are bound to lifetime_ and cannot outlast it.
    compact.btnLogout2->addTarget(this, "logoff", ui::ControlEvent::TouchUpInside, lifetime_,
                                  [this](ui::Control&) { logoff(); });
    compact.btnAtras2->addTarget(this, "goBack", ui::ControlEvent::TouchUpInside, lifetime_,
                                 [this](ui::Control&) { goBack(); });

    // Asked for last, when url_conexion is known: the answer comes later, in
    // didRegisterForRemoteNotifications, which builds its request from that URL, or in
    // didFailToRegisterForRemoteNotifications.
    ui::Application::shared().registerForRemoteNotifications(ui::RemoteNotificationType::Badge |
                                                             ui::RemoteNotificationType::Sound |
                                                             ui::RemoteNotificationType::Alert);
    fd::log("Everything Loaded!!!");
}

// ---------------------------------------------------------------------------
// The closed view and the connection monitor

void ZarvoAppDelegate::showClosedView() {
    // The cover layer keeps it above the login and anything added later, so
    // nothing brings the app back once it is closed.
    window->addCover(closedView);
}

// Reached at start-up and also later, when the monitor reports the connection gone. The view then
// stays up even if the connection returns, because configureAccess takes nothing down.
void ZarvoAppDelegate::NoInternetMsg() {
    lblClosed->setText(currentLanguage == "es" ? kNoInternetEs : kNoInternetEn);
    showClosedView();
}

void ZarvoAppDelegate::InMaintenenceMsg() {
    lblClosed->setText(currentLanguage == "es" ? kMaintenanceEs : kMaintenanceEn);
    showClosedView();
}

void ZarvoAppDelegate::connectionChanged(const fd::Notification& note) {
    // Only the monitor we hold posts here; anything else is not a monitor.
    if (!internetReach || note.object != internetReach.get()) {
        return;
    }
    configureAccess(*internetReach);
}

void ZarvoAppDelegate::configureAccess(services::ConnectionMonitor& monitor) {
    switch (monitor.currentStatus()) {
    case services::NetworkStatus::NotReachable:
        NoInternetMsg();
        return;
    case services::NetworkStatus::ReachableViaWWAN:
        fd::log("Internet Reachable viaWWAN");
        break;
    case services::NetworkStatus::ReachableViaWiFi:
        fd::log("Internet Reachable viaWiFi");
        break;
    }
    // Reached only with a connection, since the unreachable case has returned. The reachable
    // states just leave lines in the log.
    if (monitor.connectionRequired()) {
        fd::log("Connection Required");
    }
}

void ZarvoAppDelegate::openAppStore() {
    common::openStorePage();
}

void ZarvoAppDelegate::applicationWillTerminate() {
    // Pictures are kept for one run when the app ends in the normal way. Those left by a run that
    // was cut short are used again by the next.
    Utilities().clearCache();
    fd::UserDefaults::synchronizeIfLoaded();
}

// ---------------------------------------------------------------------------
// Screen texts

void ZarvoAppDelegate::getTextosApp() {
    fd::log("Petición de textos al servidor...");
    fd::logf("Session antes de getTextos: %s", fd::redactSessionValue());
    // The language of a stored session goes before the one set at launch. It has to be set before
    // the body is built, which sends it.
    if (common::SessionStore::hasRecord()) {
        setCurrentLanguage(common::SessionStore::text("idioma"));
    }
    const std::string body = fd::FormBody().add("idioma", currentLanguage).str();
    fd::logf("Post Idioma: %s", fd::redactForm(body).c_str());

    // Joined without a slash, so the base URL must end in one. didRegisterForRemoteNotifications
    // counts on the same when it drops the last character.
    const std::string textsURL = url_conexion + "textos_secciones_iphone.php";
    const auto result = fd::sendSynchronous(common::ServerRequest::formRequest(textsURL, body));
    const auto* sync = std::get_if<fd::SyncResult>(&result);
    if (!sync) {
        logStartUpFailure(textsURL, result);
        NoInternetMsg();
        return;
    }
    const Reply reply = common::ServerRequest::decode(sync->body);
    if (!reply) {
        // Emptied so that loadEveryThingNow sees the failure and stops.
        dictTextos = Value::object();
        InMaintenenceMsg();
        return;
    }
    // The whole reply serves as the texts unless it has a "textos" list with elements in it. In
    // that case each element overwrites the result of the one before, so the last decides: its
    // inner "textos" dictionary, or an empty object if it has none.
    dictTextos = *reply;
    const Value* list = fd::find(*reply, "textos");
    if (fd::isList(list)) {
        for (const Value& element : *list) {
            const Value* sections = fd::find(element, "textos");
            dictTextos = fd::isDictionary(sections) ? *sections : Value::object();
        }
    }

    auto& defaults = fd::UserDefaults::standard();
    const Value* stored = defaults.object("textosApp");
    const Value storedTexts = stored ? *stored : Value::object();
    // An empty result must not wipe the texts stored by an earlier run, and an unchanged one needs
    // no write.
    if (!dictTextos.empty() && !common::Texts::same(dictTextos, storedTexts)) {
        defaults.set("textosApp", dictTextos);
        defaults.synchronize();
    }
    fd::log("Textos recibidos!!!");
}

// ---------------------------------------------------------------------------
// Header refresh

void ZarvoAppDelegate::datosCabecera() {
    fd::logf("Update???: %d", updateHeader);
    refreshHeader(false);
}

void ZarvoAppDelegate::datosCabeceraEscritorio() {
    fd::logf("Esc. UpdateH???: %d", updateHeader);
    refreshHeader(true);
}

void ZarvoAppDelegate::refreshHeader(bool escritorio) {
    // A value other than 1 skips the server once: the header is filled from what is at hand, and
    // the flag goes back to 1 so that the next refresh sends a request again.
    if (updateHeader != 1) {
        datosCabeceraAction();
        updateHeader = 1;
        return;
    }
    const Value session = common::SessionStore::sessionArray();
    // Without a session there is nobody to ask about, so no request goes out and the header stays
    // as it is.
    if (session.empty()) {
        return;
    }
    fd::FormBody body;
    body.add("misesion", fd::writeJson(session));
    // Left out when the list is empty, not sent as an empty value; "escritorio" is likewise sent
    // only by the desk's refresh.
    if (!myList.empty()) {
        body.add("amigos", fd::writeJson(myList));
    }
    body.add("idioma", currentLanguage);
    if (escritorio) {
        body.add("escritorio", 1);
    }
    // Cleared before sending, so that an earlier reply cannot be taken for the one to come.
    // requestFinished fills it again.
    dictAppDelegate.reset();
    request_.callFrom = "datos_cabecera";
    request_.connectToServer("session_iphone.php", body);
}

// Runs after a reply, with dictAppDelegate filled, or without a request, as from rechargeEnergy,
// with it empty. Either way the header is filled from the stored record, which is read only after
// the reply has been merged into it.
void ZarvoAppDelegate::datosCabeceraAction() {
    fd::logf("appDel: %s",
             dictAppDelegate ? fd::redactLine(fd::describe(&*dictAppDelegate)).c_str() : "(null)");
    // The header reply's record replaces the stored one whenever it is there.
    common::SessionStore::replaceFromHeaderReply(dictAppDelegate);

    const Value record = common::SessionStore::record();
    clubHeader_.fill(record);
    // The club header is filled even from an empty record; the rest needs one.
    if (record.empty()) {
        return;
    }
    // Null until loadEveryThingNow has built the screens.
    if (rootController) {
        rootController->showHeaderRecord(record);
    }
    // The badge shows the sum of both counts: 3 and 2 give 5. The saturating sum stops at the
    // limit of int instead of wrapping round to a negative number, and a total below 1 clears the
    // badge.
    const int total = fd::saturatingAdd(fd::intValue(fd::find(record, "mensajes_sin_leer")),
                                        fd::intValue(fd::find(record, "inst_sin_recoger")));
    ui::Application::shared().setIconBadgeNumber(total >= 1 ? total : 0);
    if (fd::intValue(fd::find(record, "sube_nivel")) != 0) {
        exits_.clearPending();
        SubeNivelView();
    }
}

void ZarvoAppDelegate::rechargeEnergy() {
    const Value record = common::SessionStore::record();
    if (!record.empty()) {
        const int maxima = fd::intValue(fd::find(record, "energia_maxima"));
        const int nueva = fd::saturatingAdd(fd::intValue(fd::find(record, "energia")),
                                            fd::intValue(fd::find(record, "energia_recarga")));
        const int minutes = fd::intValue(fd::find(record, "config_energia_time"));
        // The time to the next recharge in seconds, less one: 5 minutes give 60 * 5 - 1 = 299. It
        // is 0 once the energy is full: with 8, a recharge of 5 and a maximum of 10, nueva is 13,
        // so 10 is stored and the countdown is 0.
        const int countdown =
            nueva >= maxima ? 0 : fd::saturatingSub(fd::saturatingMul(60, minutes), 1);
        // The patch fills the header once from the stored record.
        if (common::SessionStore::energyPatch(std::min(nueva, maxima), countdown)) {
            return;
        }
    }
    // Reached when there is no record or the patch was not made. The reset keeps an old reply from
    // being written over the stored record.
    dictAppDelegate.reset();
    datosCabeceraAction();
}

void ZarvoAppDelegate::SubeNivelView() {
    levelUp_.show(publi, parentView);
}

// ---------------------------------------------------------------------------
// The compact header

void ZarvoAppDelegate::attachCompactHeader() {
    // Where the main layout put it: over the club header, under the panels;
    // the help page and the tips hide it while they are open.
    compact_.attach(parentView, clubHeader_.view().get(), help_.tipsShown() || help_.helpShown());
}

void ZarvoAppDelegate::detachCompactHeader() {
    compact_.detach();
    showClubHeader();
}

void ZarvoAppDelegate::setWallPost(const std::string& titulo, const std::string& caption,
                                   const std::string& imagen) {
    // showPublicacion takes no arguments, so the three parts must be set before it is called.
    setFb_titulo(titulo);
    setFb_caption(caption);
    setFb_imagen(imagen);
    showPublicacion();
}

std::optional<std::string> ZarvoAppDelegate::configValue(const std::string& key) const {
    return ZVConfig().returnValueFromKey(key);
}

ui::ImagePtr ZarvoAppDelegate::getImageNaty(std::string_view name, std::string_view ext) {
    // A new Utilities each time costs nothing, as it has no state. The call can still wait for a
    // download when the picture is not cached.
    return Utilities().getImageNaty(name, ext);
}

ui::ImagePtr ZarvoAppDelegate::getCachedImage(const std::string& url, std::string_view fileName) {
    return Utilities().getCachedImage(url, fileName);
}

void ZarvoAppDelegate::headerFillFromStoredRecord() {
    // The 0 sends datosCabecera down the branch that makes no request, and the cleared reply
    // leaves the stored record as it is. refreshHeader puts the flag back to 1, so callers need
    // not.
    setUpdateHeader(0);
    setDictAppDelegate(std::nullopt);
    datosCabecera();
}

// ---------------------------------------------------------------------------
// Requests

void ZarvoAppDelegate::sendSessionRequest(const std::string& tag, const std::string& script,
                                          const Value& session) {
    dictAppDelegate.reset();
    // Set before the request goes out, because requestFinished picks its action by this tag.
    request_.callFrom = tag;
    request_.connectToServer(script, fd::FormBody().add("misesion", fd::writeJson(session)));
}

void ZarvoAppDelegate::requestFinished(const std::string& tag, const Reply& reply) {
    // Stored before the tag is looked at, since datosCabeceraAction takes the reply from the
    // member. With a tag not named below, storing it is all that happens.
    setDictAppDelegate(reply);
    if (tag == "datos_cabecera") {
        datosCabeceraAction();
    } else if (tag == "baja_user") {
        exits_.bajaUsuAction(dictAppDelegate);
    }
}

std::string ZarvoAppDelegate::requestAcceptTitle() {
    return common::Texts::text(common::Texts::section("comun"), "btn_aceptar");
}

// ---------------------------------------------------------------------------
// The loading overlay

void ZarvoAppDelegate::showLoadingView() {
    // The header's buttons stay disabled until stopLoadingView. Calls are not counted here, so the
    // first stop enables the buttons again however many shows came before it.
    compact_.setButtonsEnabled(false);
    overlay_.show();
}

void ZarvoAppDelegate::stopLoadingView() {
    compact_.setButtonsEnabled(true);
    overlay_.stop();
}

// ---------------------------------------------------------------------------
// Navigation, the level-up notice and wall post, shared services

std::shared_ptr<services::AdBannerView> ZarvoAppDelegate::sharedBannerView() {
    return common::sharedBannerView();
}

void ZarvoAppDelegate::goHome() {
    // Before loadEveryThingNow has made the navigation there is nothing to pop, and the call does
    // nothing.
    if (navController) {
        navController->popToRoot(true);
    }
}

void ZarvoAppDelegate::goBack() {
    if (navController) {
        navController->pop(true);
    }
}

void ZarvoAppDelegate::cerrarPubli(ui::Control&) {
    publi.cerrarPubli();
}

void ZarvoAppDelegate::feedPublish(ui::Control&) {
    // Follows the same path as setWallPost, with the three parts made by the level-up notice from
    // its texts.
    const auto post = LevelUpNotice::feedPublish(textosPublicaciones);
    setFb_titulo(post.fb_titulo);
    setFb_caption(post.fb_caption);
    setFb_imagen(post.fb_imagen);
    showPublicacion();
}

std::string ZarvoAppDelegate::getformatedNumber(std::int64_t number) const {
    return common::getformatedNumber(number);
}

bool ZarvoAppDelegate::coprobarEquipoCorp(const std::string& teamId) const {
    return common::coprobarEquipoCorp(teamId);
}

// ---------------------------------------------------------------------------
// Push notifications

void ZarvoAppDelegate::didRegisterForRemoteNotifications(const std::string& tokenBytes) {
    deviceDuid = fd::Device::current().uniqueIdentifier();
    appVersion = infoText("CFBundleVersion");
    const unsigned types = ui::Application::shared().enabledRemoteNotificationTypes();
    // Turns one bit of the mask into the word that is sent for it.
    auto state = [types](unsigned bit) { return (types & bit) ? "enabled" : "disabled"; };

    // The base URL without its scheme and its closing "/": a path stays part of it.
    std::string host = url_conexion;
    // The scheme is cut off by its length, 8 characters for https and 7 for http. A base URL with
    // neither keeps its whole text and is called over http.
    std::string scheme = "http";
    if (host.rfind("https://", 0) == 0) {
        scheme = "https";
        host.erase(0, 8);
    } else if (host.rfind("http://", 0) == 0) {
        host.erase(0, 7);
    }
    // Taking the last character from an empty string is undefined, hence the test. What is removed
    // is not looked at: the base URL is expected to end in "/".
    if (!host.empty()) {
        host.pop_back();
    }
    auto& device = fd::Device::current();
    // The values read from the app and the device are percent-encoded, so a device name with a
    // space or "&" cannot break the query. The token is raw bytes and becomes hex first: the bytes
    // 10 and 255 give "0aff". The three states are plain words and need no encoding.
    const std::string query =
        "task=register&appname=" + fd::percentEncode(infoText("CFBundleDisplayName")) +
        "&appversion=" + fd::percentEncode(appVersion) +
        "&deviceuid=" + fd::percentEncode(deviceDuid) +
        "&devicetoken=" + fd::percentEncode(fd::hexLower(tokenBytes)) +
        "&devicename=" + fd::percentEncode(device.name()) +
        "&devicemodel=" + fd::percentEncode(device.model()) +
        "&deviceversion=" + fd::percentEncode(device.systemVersion()) +
        "&pushbadge=" + state(ui::RemoteNotificationType::Badge) +
        "&pushalert=" + state(ui::RemoteNotificationType::Alert) +
        "&pushsound=" + state(ui::RemoteNotificationType::Sound);
    fd::Request request;
    request.url = scheme + "://" + host + "/apns.php?" + query;
    // The device's identifier and push token travel in the URL.
    request.redirects = fd::Redirects::SameOrigin;
    request.maxBytes = common::ServerRequest::kMaxReplyBytes;
    fd::logf("urlData: %s", fd::redactForm(request.url).c_str());
    // Waits for the reply, which is only logged: a registration that fails changes nothing else in
    // the app.
    const auto result = fd::sendSynchronous(request);
    if (const auto* sync = std::get_if<fd::SyncResult>(&result)) {
        fd::logf("returndata: %s", fd::redactLine(sync->body).c_str());
    } else {
        fd::logf("returndata: %s", "(null)");
    }
}

void ZarvoAppDelegate::didFailToRegisterForRemoteNotifications(const fd::Error& error) {
    fd::logf("Error in registration. Error: %s", error.localizedDescription.c_str());
}

void ZarvoAppDelegate::didReceiveRemoteNotification(const Value& payload) {
    fd::logf("remote notification: %s", fd::describe(payload).c_str());
    const Value* aps = fd::find(payload, "aps");
    fd::logf("Received Push Alert: %s", fd::describe(fd::find(aps, "alert")).c_str());
    fd::logf("Received Push Sound: %s", fd::describe(fd::find(aps, "sound")).c_str());
    fd::Device::current().vibrate();
    fd::logf("Received Push Badge: %s", fd::describe(fd::find(aps, "badge")).c_str());
    // Stands until the next datosCabeceraAction that finds a record, which puts its own sum in the
    // badge.
    ui::Application::shared().setIconBadgeNumber(fd::intValue(fd::find(aps, "badge")));
}

} // namespace zarvo::shell
