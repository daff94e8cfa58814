#include "shell/ZarvoAppDelegate.h"

#include "common/Banner.h"
#include "common/FailureAlert.h"
#include "common/MoneyText.h"
#include "common/PortraitRule.h"
#include "common/SessionStore.h"
#include "common/StoreLink.h"
#include "common/TagViews.h"
#include "common/Texts.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Connection.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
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

ZarvoAppDelegate* sharedDelegate = nullptr;

const char* const kNoInternetEs = "Por favor, comprueba tu conexión a Internet.";
const char* const kNoInternetEn = "Please, check your Internet connection.";
const char* const kMaintenanceEs =
    "Cerrado por mantenimiento, estamos trabajando para seguir mejorando el juego. En breve "
    "volveremos a estar operativos.";
const char* const kMaintenanceEn =
    "In maintenance, we are working to improve the game. We will be live soon.";

std::string infoText(const char* key) {
    return fd::textValue(fd::Bundle::main().infoValue(key));
}

} // namespace

ZarvoAppDelegate::ZarvoAppDelegate(std::shared_ptr<ShakeWindow> w) : window(std::move(w)) {
    sharedDelegate = this;
    common::AppContext::setCurrent(this);
    registerAllLayouts();
}

ZarvoAppDelegate::~ZarvoAppDelegate() {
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
    loadMainLayout();

    // 1. The language: the first preferred one.
    currentLanguage =
        fd::textValue(fd::lookup(fd::UserDefaults::standard().object("AppleLanguages"), 0));

    // 2. The closed view starts empty.
    lblClosed->setText("");
    lblAppStore->setText("");
    btnAppStore->setHidden(true);
    btnAppStore->setImage(currentLanguage == "es" ? "appstore_es.png" : "appstore_en.png");

    // 3. The connection monitor.
    monitorObserver_ = fd::NotificationCenter::defaultCenter().observe(
        services::ConnectionMonitor::kChangedNotification, nullptr, lifetime_,
        [this](const fd::Notification& note) { connectionChanged(note); });
    internetReach = services::ConnectionMonitor::forInternetConnection(
        ZVConfig().returnValueFromKey("url_game").value_or(""));
    internetReach->startNotifier();
    updateInterfaceWithMonitor(*internetReach);

    // 4. Nothing reachable: only the closed view.
    if (!isReachable(internetReach->currentStatus())) {
        NoInternetMsg();
        return;
    }

    // 5. Version and device.
    appVersion = infoText("CFBundleVersion");
    deviceDuid = fd::Device::current().uniqueIdentifier();

    // 6. The bootstrap.
    const auto url = getUrlServer();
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
    parentView->addSubview(loadingFakeView);
    startAnimacionLoading();

    // 8. The second stage.
    fd::RunLoop::main().performAfter(lifetime_, "loadEveryThingNow", 0.2,
                                     [this] { loadEveryThingNow(); });

    // 9.
    ui::Application::shared().setIconBadgeNumber(0);
    updateHeader = 1;
    fd::log("Application did Finish Launching!!!");
    baja = 0;
    logout = 0;
}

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
    fd::logf("url post: %s", fd::redactForm(body).c_str());
    const std::string host = ZVConfig().returnValueFromKey("url_game").value_or("");
    const std::string bootstrapURL = "http://" + host + "/url_iphone.php";
    const auto result = fd::sendSynchronous(common::ServerRequest::formRequest(bootstrapURL, body));
    const auto* sync = std::get_if<fd::SyncResult>(&result);
    if (!sync) {
        NoInternetMsg();
        return std::nullopt;
    }
    const Reply reply = common::ServerRequest::decode(sync->body);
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
    if (dictTextos.empty()) {
        // The closed view of the failed fetch covers the loading view. A
        // readable reply without texts puts up none: without this the balls
        // would turn for ever.
        if (!closedView->superview()) {
            InMaintenenceMsg();
        }
        return;
    }
    textosPublicaciones = common::Texts::section("publicaciones");

    loginViewController = LoginViewController::make();
    loginViewController->setGetSocios(0);
    loginViewController->view()->addSubview(makeVersionLabel());

    rootController = RootViewController::make();
    navController = ui::NavigationController::make(rootController);

    webViewHelp->setDelegate(this, lifetime_);

    loadingFakeView->removeFromSuperview();
    // Below the headers, which screens show over their content.
    parentView->insertSubviewAt(navController->view(), 0);
    cabecera->setHidden(true);
    cabeceraNoData->setHidden(true);

    rootController->presentModal(loginViewController, false);
    window->makeKeyAndVisible();

    imgTransicion =
        ui::ImageView::make(ui::Rect(0, 0, 320, 460), ui::Image::named("transicion.png"));
    imgTransicion->setName("imgTransicion");

    textosCabecera = common::Texts::section("cabecera_iphone");
    if (!textosCabecera.empty()) {
        txtPresupuesto->setText(common::Texts::text(textosCabecera, "presupuesto"));
        txtExperiencia->setText(common::Texts::text(textosCabecera, "experiencia"));
        txtSocios->setText(common::Texts::text(textosCabecera, "socios"));
        txtEscudos->setText(common::Texts::text(textosCabecera, "escudos"));
        txtTiempoEnergia->setText(common::Texts::text(textosCabecera, "energia_recarga"));
    }

    cerrarAyuda->addTarget(this, "mostrarAyuda", ui::ControlEvent::TouchUpInside, lifetime_,
                           [this](ui::Control&) { mostrarAyuda(); });
    cerrarConsejos->addTarget(this, "muestraConsejo", ui::ControlEvent::TouchUpInside, lifetime_,
                              [this](ui::Control&) { muestraConsejo(); });
    btnLogout2->addTarget(this, "logoff", ui::ControlEvent::TouchUpInside, lifetime_,
                          [this](ui::Control&) { logoff(); });
    btnAtras2->addTarget(this, "goBack", ui::ControlEvent::TouchUpInside, lifetime_,
                         [this](ui::Control&) { goBack(); });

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
    updateInterfaceWithMonitor(*internetReach);
}

void ZarvoAppDelegate::updateInterfaceWithMonitor(services::ConnectionMonitor& monitor) {
    configureAccess(monitor);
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
    if (monitor.connectionRequired()) {
        fd::log("Connection Required");
    }
}

void ZarvoAppDelegate::openAppStore() {
    common::openStorePage();
}

void ZarvoAppDelegate::applicationWillTerminate() {
    Utilities().clearCache();
    fd::UserDefaults::synchronizeIfLoaded();
}

// ---------------------------------------------------------------------------
// Screen texts

void ZarvoAppDelegate::getTextosApp() {
    fd::log("Petición de textos al servidor...");
    fd::logf("Session antes de getTextos: %s", fd::redactSessionValue());
    if (common::SessionStore::hasRecord()) {
        setCurrentLanguage(common::SessionStore::text("idioma"));
    }
    const std::string body = fd::FormBody().add("idioma", currentLanguage).str();
    fd::logf("Post Idioma: %s", fd::redactForm(body).c_str());

    const auto result = fd::sendSynchronous(
        common::ServerRequest::formRequest(url_conexion + "textos_secciones_iphone.php", body));
    const auto* sync = std::get_if<fd::SyncResult>(&result);
    if (!sync) {
        NoInternetMsg();
        return;
    }
    const Reply reply = common::ServerRequest::decode(sync->body);
    if (!reply) {
        dictTextos = Value::object();
        InMaintenenceMsg();
        return;
    }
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
    if (updateHeader != 1) {
        datosCabeceraAction();
        updateHeader = 1;
        return;
    }
    const Value session = common::SessionStore::sessionArray();
    if (session.empty()) {
        return;
    }
    fd::FormBody body;
    body.add("misesion", fd::writeJson(session));
    if (!myList.empty()) {
        body.add("amigos", fd::writeJson(myList));
    }
    body.add("idioma", currentLanguage);
    if (escritorio) {
        body.add("escritorio", 1);
    }
    dictAppDelegate.reset();
    request_.callFrom = "datos_cabecera";
    request_.connectToServer("session_iphone.php", body);
}

// ---- Club header fill and energy countdown -----------------------------------

void ZarvoAppDelegate::datosCabeceraAction() {
    barraExperiencia->setProgress(0);
    fd::logf("appDel: %s",
             dictAppDelegate ? fd::redactLine(fd::describe(&*dictAppDelegate)).c_str() : "(null)");
    // The header reply's record replaces the stored one whenever it is there.
    common::SessionStore::replaceFromHeaderReply(dictAppDelegate);

    const Value record = common::SessionStore::record();
    int energia = 0;
    int maxima = 0;
    int periodo = 0;
    int recarga = 0;
    double nivel = 0;
    if (!record.empty()) {
        sube_nivel = fd::intValue(fd::find(record, "sube_nivel"));
        energyCountdown.m = fd::intValue(fd::find(record, "countdown_energia"));
        fillHeaderFromRecord(record);
        fillDeskFromRecord(record);
        energia = fd::intValue(fd::find(record, "energia"));
        maxima = fd::intValue(fd::find(record, "energia_maxima"));
        periodo = fd::intValue(fd::find(record, "config_energia_time"));
        recarga = fd::intValue(fd::find(record, "energia_recarga"));
        nivel = fd::doubleValue(fd::find(record, "nivel_%"));
        if (sube_nivel != 0) {
            logout = 0;
            baja = 0;
            SubeNivelView();
        }
    } else {
        // Without a record there is no period to count down: a countdown left
        // from the last player would otherwise start again.
        energyCountdown.m = 0;
    }
    barraExperiencia->setProgress(static_cast<float>(nivel));
    if (energia < maxima && energyCountdown.m == 0) {
        energyCountdown.m = 60 * periodo;
    }
    const Value section = common::Texts::section("cabecera_iphone");
    if (energyCountdown.m != 0) {
        txtTiempoEnergia->setText("+ " + std::to_string(recarga) + " " +
                                  common::Texts::text(section, "energia_recarga"));
        // A fill while it runs only moves `m`.
        if (!energyCountdown.running()) {
            startTime();
        }
    } else {
        lblTiempoEnergia->setText("");
        if (!section.empty()) {
            txtTiempoEnergia->setText(common::Texts::text(section, "energia"));
        }
        timerStop();
    }
}

void ZarvoAppDelegate::fillHeaderFromRecord(const Value& record) {
    auto text = [&record](const char* key) { return fd::textValue(fd::find(record, key)); };
    const bool negative = fd::intValue(fd::find(record, "presupuesto")) < 0;
    changeColorOfLabelWithTag(10, negative ? ui::Color::red() : ui::Color::white(1.0f, 1.0f),
                              *cabecera);
    lblPresupuesto->setText(text("presupuesto") + " €");
    lblEnergia_user->setText(text("energia"));
    lblEnergia->setText(text("energia_maxima"));
    lblExp_user->setText(text("experiencia"));
    lblExp->setText(text("siguiente_nivel"));
    lblNivel->setText(text("nivel"));
    lblEscudos->setText(text("escudos"));
    lblSocios->setText(text("socios"));
    lblTiempoEnergia->setText(text("countdown_energia_fake"));
    imgDravik->setHidden(fd::intValue(fd::find(record, "dir_carnet")) == 0);
}

void ZarvoAppDelegate::fillDeskFromRecord(const Value& record) {
    const int mensajes = fd::intValue(fd::find(record, "mensajes_sin_leer"));
    const int instalaciones = fd::intValue(fd::find(record, "inst_sin_recoger"));
    if (rootController && rootController->btnAccion) {
        auto& desk = *rootController;
        desk.btnEnfrentamiento->setBackgroundImage("puntuacion_escritorio.png");
        desk.btnEnfrentamiento->setTitle(fd::textValue(fd::find(record, "fecha_jornada")));
        desk.lblPuntosJornada->setText(fd::textValue(fd::find(record, "puntos_jornada")) + " " +
                                       common::Texts::text(desk.textosComun, "ptos"));
        desk.imgFlecha->setHidden(false);

        // Exactly one of the two targets: the call-up first, then the line-up.
        desk.btnAccion->removeTarget(&desk, "convocatoriaView", ui::ControlEvent::TouchUpInside);
        desk.btnAccion->removeTarget(&desk, "alineacionView", ui::ControlEvent::TouchUpInside);
        if (fd::intValue(fd::find(record, "convo_realizada")) != 0) {
            desk.btnAccion->addTarget(&desk, "alineacionView", ui::ControlEvent::TouchUpInside,
                                      desk.lifetime(),
                                      [&desk](ui::Control& c) { desk.alineacionView(c); });
            const bool hecha = fd::intValue(fd::find(record, "ali_realizada")) != 0;
            desk.btnAccion->setTitle(
                common::Texts::text(desk.textosCabecera, hecha ? "ver_ali" : "realizar_ali"));
        } else {
            desk.btnAccion->addTarget(&desk, "convocatoriaView", ui::ControlEvent::TouchUpInside,
                                      desk.lifetime(),
                                      [&desk](ui::Control& c) { desk.convocatoriaView(c); });
            desk.btnAccion->setTitle(common::Texts::text(desk.textosCabecera, "realizar_convo"));
        }

        const bool sinLeer = mensajes >= 1;
        desk.lblMsgSinLeer->setHidden(!sinLeer);
        desk.imgMsgSinLeer->setHidden(!sinLeer);
        if (sinLeer) {
            desk.lblMsgSinLeer->setText(std::to_string(mensajes));
        }
        desk.btnMensajes->setBackgroundImage(sinLeer ? "mensajes_on.png" : "mensajes_off.png");

        const bool porRecoger = instalaciones >= 1;
        desk.lblInstSinRecoger->setHidden(!porRecoger);
        desk.imgInstSinRecoger->setHidden(!porRecoger);
        if (porRecoger) {
            desk.lblInstSinRecoger->setText(std::to_string(instalaciones));
        }
    }
    const int total = mensajes + instalaciones;
    ui::Application::shared().setIconBadgeNumber(total >= 1 ? total : 0);
}

void ZarvoAppDelegate::rechargeEnergy() {
    const Value record = common::SessionStore::record();
    if (!record.empty()) {
        const int maxima = fd::intValue(fd::find(record, "energia_maxima"));
        const int nueva = fd::intValue(fd::find(record, "energia")) +
                          fd::intValue(fd::find(record, "energia_recarga"));
        const int countdown =
            nueva >= maxima ? 0 : 60 * fd::intValue(fd::find(record, "config_energia_time")) - 1;
        // The patch fills the header once from the stored record.
        if (common::SessionStore::energyPatch(std::min(nueva, maxima), countdown)) {
            return;
        }
    }
    dictAppDelegate.reset();
    datosCabeceraAction();
}

void ZarvoAppDelegate::changeColorOfLabelWithTag(int tag, ui::Color color, ui::View& view) {
    if (auto label = common::directSubviewWithTag<ui::Label>(&view, tag)) {
        label->setTextColor(color);
    }
}

void ZarvoAppDelegate::SubeNivelView() {
    LevelUpNotice::show(publi, parentView);
}

// -----------------------------------------------------------------------------

void ZarvoAppDelegate::showClubHeader() {
    if (cabecera) {
        cabecera->setHidden(false);
    }
}

void ZarvoAppDelegate::hideClubHeader() {
    if (cabecera) {
        cabecera->setHidden(true);
    }
}

common::CompactHeader ZarvoAppDelegate::compactHeader() {
    return {cabeceraNoData,   lblPresupuesto2, lblEscudos2,   lblNivel2,  txtPresupuesto2,
            txtNivel2,        txtEscudos2,     btnAtras2,     btnLogout2, btnDirectiva2,
            btnPremios2,      btnMasMill2,     btnInfo21,     btnInfo22,  btnInfoPremios,
            btnInfoDirectiva, btnInfoEscudos,  btnPlantilla2, btnConsejos};
}

void ZarvoAppDelegate::attachCompactHeader() {
    if (!cabeceraNoData || !parentView) {
        return;
    }
    // Where the main layout put it: over the club header, under the panels.
    if (cabeceraNoData->superview() != parentView) {
        parentView->insertSubviewAbove(cabeceraNoData, cabecera.get());
    }
    // The help page and the tips hide it while they are open.
    cabeceraNoData->setHidden(tipsShown() || (helpView && helpView->superview()));
}

void ZarvoAppDelegate::detachCompactHeader() {
    if (cabeceraNoData) {
        cabeceraNoData->setHidden(true);
        cabeceraNoData->removeFromSuperview();
    }
    showClubHeader();
}

void ZarvoAppDelegate::setWallPost(const std::string& titulo, const std::string& caption,
                                   const std::string& imagen) {
    setFb_titulo(titulo);
    setFb_caption(caption);
    setFb_imagen(imagen);
    showPublicacion();
}

std::optional<std::string> ZarvoAppDelegate::configValue(const std::string& key) const {
    return ZVConfig().returnValueFromKey(key);
}

ui::ImagePtr ZarvoAppDelegate::getImageNaty(std::string_view name, std::string_view ext) {
    return Utilities().getImageNaty(name, ext);
}

ui::ImagePtr ZarvoAppDelegate::getCachedImage(const std::string& url, std::string_view fileName) {
    return Utilities().getCachedImage(url, fileName);
}

void ZarvoAppDelegate::headerFillFromStoredRecord() {
    setUpdateHeader(0);
    setDictAppDelegate(std::nullopt);
    datosCabecera();
}

// ---------------------------------------------------------------------------
// Requests

void ZarvoAppDelegate::connectToServer(const std::string& script, const std::string& body) {
    request_.connectToServer(script, body);
}

void ZarvoAppDelegate::requestFinished(const std::string& tag, const Reply& reply) {
    setDictAppDelegate(reply);
    if (tag == "datos_cabecera") {
        datosCabeceraAction();
    } else if (tag == "baja_user") {
        bajaUsuAction();
    }
}

std::string ZarvoAppDelegate::requestAcceptTitle() {
    return common::Texts::text(common::Texts::section("comun"), "btn_aceptar");
}

// ---------------------------------------------------------------------------
// The loading overlay

ui::ImagePtr ZarvoAppDelegate::getImageNaty(const std::string& name,
                                             const std::string& extension) {
    return Utilities().getImageNaty(name, extension);
}

ui::ImageViewPtr ZarvoAppDelegate::transitionImage() {
    if (!imgTransicion) {
        imgTransicion =
            ui::ImageView::make(ui::Rect(0, 0, 320, 460), ui::Image::named("transicion.png"));
        imgTransicion->setName("imgTransicion");
    }
    return imgTransicion;
}

void ZarvoAppDelegate::showLoadingView() {
    for (const auto& b :
         {btnLogout2, btnConsejos, btnInfo21, btnInfo22, btnInfoDirectiva, btnInfoEscudos,
          btnInfoPremios, btnDirectiva2, btnPremios2, btnMasMill2}) {
        b->setUserInteractionEnabled(false);
    }
    if (!currentView) {
        return;
    }
    currentView->setUserInteractionEnabled(false);
    transitionImage();
    if (!lblTransaccion) {
        lblTransaccion = ui::Label::make(ui::Rect(40, 42, 242, 70));
        lblTransaccion->setName("lblTransaccion");
        lblTransaccion->setBackgroundColor(ui::Color::clear());
        lblTransaccion->setTextColor(ui::Color::whiteColor());
        lblTransaccion->setTextAlignment(ui::TextAlignment::Center);
        lblTransaccion->setLineBreakMode(ui::LineBreak::WordWrap);
        lblTransaccion->setNumberOfLines(0);
    }
    makeSpinner();
    // A show while the overlay is up lays the same overlay again.
    const bool alreadyUp = imgTransicion->superview() != nullptr;
    spinner->startAnimating();
    imgTransicion->setTransform(ui::AffineTransform::scale(3.0f, 3.0f));
    currentView->addSubview(imgTransicion);
    currentView->addSubview(spinner);
    currentView->addSubview(lblTransaccion);
    if (!alreadyUp) {
        lblTransaccion->setText("");
    }
    ui::Animation::animate(
        1.0, [this] { imgTransicion->setTransform(ui::AffineTransform::identity()); });
}

void ZarvoAppDelegate::stopLoadingView() {
    for (const auto& b :
         {btnLogout2, btnConsejos, btnInfo21, btnInfo22, btnInfoDirectiva, btnInfoEscudos,
          btnInfoPremios, btnDirectiva2, btnPremios2, btnMasMill2}) {
        b->setUserInteractionEnabled(true);
    }
    if (currentView) {
        currentView->setUserInteractionEnabled(true);
    }
    if (imgTransicion) {
        imgTransicion->removeFromSuperview();
    }
    if (lblTransaccion) {
        lblTransaccion->removeFromSuperview();
    }
    if (spinner) {
        spinner->stopAnimating();
        spinner->removeFromSuperview();
    }
}

// ---------------------------------------------------------------------------
// Panels, navigation, logout (filled in by the shell screens)

// ---- Help page and tips panels -----------------------------------------------

void ZarvoAppDelegate::mostrarAyuda() {
    if (!currentView) {
        return;
    }
    if (helpView->superview()) {
        ui::Animation::transition(*currentView, ui::AnimationTransition::FlipFromLeft, 0.5, [this] {
            helpView->removeFromSuperview();
            cabeceraNoData->setHidden(false);
            if (spinner) {
                spinner->stopAnimating();
            }
        });
        return;
    }
    ui::Animation::transition(*currentView, ui::AnimationTransition::FlipFromRight, 0.5, [this] {
        auto page = common::ServerRequest::formRequest(
            url_conexion + "help_iphone/ayuda_seccion.php",
            fd::FormBody().add("seccion", "ayuda_" + seccion + "_" + currentLanguage).str());
        // The page's form names only its section: it may be served from anywhere.
        page.redirects = fd::Redirects::Follow;
        webViewHelp->loadRequest(std::move(page));
        webViewHelp->setOpaque(false);
        webViewHelp->setBackgroundColor(ui::Color::clear());
        currentView->addSubview(helpView);
        cabeceraNoData->setHidden(true);
    });
}

void ZarvoAppDelegate::muestraConsejo() {
    if (consejosView->superview()) {
        consejosView->removeFromSuperview();
        cabeceraNoData->setHidden(false);
    } else if (currentView) {
        setupPage();
        currentView->addSubview(consejosView);
        cabeceraNoData->setHidden(true);
    }
}

// -----------------------------------------------------------------------------

bool ZarvoAppDelegate::shouldStartLoad(ui::WebView&, const fd::Request& request,
                                       ui::WebNavigationType type) {
    if (type != ui::WebNavigationType::LinkClicked) {
        return true;
    }
    if (!ui::Application::shared().openURL(request.url)) {
        fd::logf("Failed to open url:%s", request.url.c_str());
    }
    return false;
}

void ZarvoAppDelegate::didStartLoad(ui::WebView&) {
    makeSpinner();
    spinner->startAnimating();
    if (currentView) {
        currentView->addSubview(spinner);
    }
}

void ZarvoAppDelegate::didFinishLoad(ui::WebView&) {
    if (spinner) {
        spinner->stopAnimating();
    }
}

void ZarvoAppDelegate::makeSpinner() {
    if (!spinner) {
        spinner = ui::ActivityIndicator::make(ui::ActivityIndicator::Style::LargeWhite);
        spinner->setName("spinner");
    }
    spinner->setCenter(ui::Point{160, 200});
}

std::shared_ptr<services::AdBannerView> ZarvoAppDelegate::sharedBannerView() {
    return common::sharedBannerView();
}

void ZarvoAppDelegate::goHome() {
    if (navController) {
        navController->popToRoot(true);
    }
}

void ZarvoAppDelegate::goBack() {
    if (navController) {
        navController->pop(true);
    }
}

// ---- Level-up notice and wall post --------------------------------------------

void ZarvoAppDelegate::cerrarPubli(ui::Control&) {
    publi.cerrarPubli();
}

void ZarvoAppDelegate::feedPublish(ui::Control&) {
    const auto post = LevelUpNotice::feedPublish(textosPublicaciones);
    setFb_titulo(post.fb_titulo);
    setFb_caption(post.fb_caption);
    setFb_imagen(post.fb_imagen);
    showPublicacion();
}

// ---- Shared shell services ---------------------------------------------------

std::string ZarvoAppDelegate::getformatedNumber(std::int64_t number) const {
    return common::getformatedNumber(number);
}

bool ZarvoAppDelegate::coprobarEquipoCorp(const std::string& teamId) const {
    return common::coprobarEquipoCorp(teamId);
}

// -----------------------------------------------------------------------------

// ---- Logout and account deletion --------------------------------------------

void ZarvoAppDelegate::logoff() {
    logout = 1;
    baja = 0;
    const Value comun = common::Texts::section("comun");
    auto alert = ui::AlertView::make("Logout", common::Texts::text(comun, "seguro_logout"), this,
                                     common::Texts::text(comun, "btn_aceptar"),
                                     {common::Texts::text(comun, "btn_cancelar")});
    logoutAlert_ = alert;
    alert->show();
}

void ZarvoAppDelegate::clickedButton(ui::AlertView& alert, int index) {
    fd::logf("Logout: %d", logout);
    fd::logf("Baja: %d", baja);
    // Keyed on the alert itself: the flag stays set after a cancel, and the
    // failure alert shares this delegate.
    const auto pending = logoutAlert_.lock();
    if (pending.get() != &alert) {
        return;
    }
    logoutAlert_.reset();
    if (index != 0) {
        return;
    }
    const Value session = common::SessionStore::sessionArray();
    timerStop();
    forgetPlayer();
    if (loginViewController) {
        loginViewController->logout();
    }
    showLoginAgain();
    if (!session.empty()) {
        dictAppDelegate.reset();
        request_.callFrom = "logout_user";
        request_.connectToServer("logout_iphone.php",
                                 fd::FormBody().add("misesion", fd::writeJson(session)));
        if (loginViewController) {
            loginViewController->mostrarBotones();
        }
    }
    ui::Application::shared().setIconBadgeNumber(0);
}

void ZarvoAppDelegate::bajaUsu() {
    logout = 0;
    baja = 1;
    const Value comun = common::Texts::section("comun");
    txtBaja->setText(common::Texts::text(comun, "seguro_baja"));
    btnAceptarBaja->setTitle(common::Texts::text(comun, "btn_aceptar"));
    btnCancelarBaja->setTitle(common::Texts::text(comun, "btn_cancelar"));
    parentView->addSubview(BajaUserView);
}

void ZarvoAppDelegate::bajaUsuarioCancelar(ui::Control&) {
    BajaUserView->removeFromSuperview();
}

void ZarvoAppDelegate::bajaUsuarioAction(ui::Control&) {
    // A level-up since the panel opened has cleared the question: nothing happens.
    const Value session = common::SessionStore::sessionArray();
    if (baja == 0 || session.empty()) {
        return;
    }
    dictAppDelegate.reset();
    request_.callFrom = "baja_user";
    request_.connectToServer("baja_iphone.php",
                             fd::FormBody().add("misesion", fd::writeJson(session)));
    if (loginViewController) {
        loginViewController->mostrarBotones();
    }
    BajaUserView->removeFromSuperview();
}

void ZarvoAppDelegate::bajaUsuAction() {
    // Bytes that are no reply say nothing of the deletion: the player stays.
    if (!dictAppDelegate) {
        const Value comun = common::Texts::section("comun");
        common::showFailureAlert(common::Texts::text(comun, "error_conexion"),
                                 common::Texts::text(comun, "btn_aceptar"), this);
        return;
    }
    timerStop();
    forgetPlayer();
    if (navController) {
        parentView->insertSubviewAt(navController->view(), 0);
    }
    if (loginViewController && loginViewController->loginView) {
        loginViewController->view()->addSubview(loginViewController->loginView);
    }
    showLoginAgain();
}

void ZarvoAppDelegate::forgetPlayer() {
    auto& defaults = fd::UserDefaults::standard();
    // The social identity and login flags go too, so the next player's social
    // login cannot send this player's e-mail.
    for (const char* key : {"name", "uid", "name_fb", "id_fb", "session", "email_fb", "FBUserId",
                            "login_i", "login_fb"}) {
        defaults.remove(key);
    }
    defaults.synchronize();
    myList = Value::array();
    if (loginViewController && loginViewController->txtFieldEntrenador) {
        loginViewController->txtFieldEntrenador->setText("");
    }
}

void ZarvoAppDelegate::showLoginAgain() {
    if (loginViewController && rootController && !rootController->presentedViewController()) {
        rootController->presentModal(loginViewController, true);
    }
    goHome();
    cabecera->setHidden(true);
    cabeceraNoData->setHidden(true);
}

// -----------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// Push notifications

void ZarvoAppDelegate::didRegisterForRemoteNotifications(const std::string& tokenBytes) {
    deviceDuid = fd::Device::current().uniqueIdentifier();
    appVersion = infoText("CFBundleVersion");
    const unsigned types = ui::Application::shared().enabledRemoteNotificationTypes();
    auto state = [types](unsigned bit) { return (types & bit) ? "enabled" : "disabled"; };

    // The base URL without its scheme and its closing "/": a path stays part of it.
    std::string host = url_conexion;
    std::string scheme = "http";
    if (host.rfind("https://", 0) == 0) {
        scheme = "https";
        host.erase(0, 8);
    } else if (host.rfind("http://", 0) == 0) {
        host.erase(0, 7);
    }
    if (!host.empty()) {
        host.pop_back();
    }
    auto& device = fd::Device::current();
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
    fd::logf("urlData: %s", fd::redactForm(request.url).c_str());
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
    ui::Application::shared().setIconBadgeNumber(fd::intValue(fd::find(aps, "badge")));
}

} // namespace zarvo::shell
