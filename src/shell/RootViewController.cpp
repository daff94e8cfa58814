/*
 * Runs the home desk: it wires the menu on load, refreshes whatever depends on the session record
 * at each appearance, and turns server replies into pushed screens. A menu tap usually clears
 * dictRoot and posts a request under a tag; requestFinished stores the reply there and calls the
 * step listed for that tag, which hands the reply to a new or kept screen and pushes it. The team,
 * club and squad building buttons, and the inbox once it is kept, push without waiting for a
 * reply. The banner waits for two flags, dailyYet and newsYet, the second being set when the
 * notice is closed. The texts loaded in viewDidLoad are needed by all later titles.
 */
#include "shell/RootViewController.h"

#include "club/DirectivaViewController.h"
#include "club/InstalacionesViewController.h"
#include "club/StoreKitManager.h"
#include "club/TrabajosViewController.h"
#include "common/FailureAlert.h"
#include "common/ReplyEnvelope.h"
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "lineup/AlineacionViewController.h"
#include "lineup/ConvocatoriaViewController.h"
#include "market/Mercado2ViewController.h"
#include "matches/PartidosViewController.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "shell/DescatalogedView.h"
#include "shell/DeskMenu.h"
#include "shell/MensajesViewController.h"
#include "shell/MiCuentaViewController.h"
#include "shell/Root2ViewController.h"
#include "shell/ZarvoAppDelegate.h"
#include "squad/ConfeccionarPlantillaViewController.h"

#include <map>

namespace zarvo::shell {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;
namespace envelope = common::envelope;

// The constructor is protected, so std::make_shared could not reach it; the plain new works
// because it is inside a member.
std::shared_ptr<RootViewController> RootViewController::make() {
    return std::shared_ptr<RootViewController>(new RootViewController());
}

namespace {

// The action name is also the key for taking the target off again: showHeaderRecord removes by the
// same strings, so a name changed in one place only would leave an old target on the button.
void wire(const ui::ButtonPtr& button, RootViewController& desk, const char* action,
          void (RootViewController::*handler)(ui::Control&)) {
    button->addTarget(&desk, action, ui::ControlEvent::TouchUpInside, desk.lifetime(),
                      [&desk, handler](ui::Control& c) { (desk.*handler)(c); });
}

// The row under the match-day score: the action button alone, or beside the
// squad building, whose title is the longer one.
constexpr float kActionRowWidth = 304;
// The squad building button gets what is left of the row: 304 - 132 - 8 = 164.
constexpr float kSharedActionWidth = 132;
constexpr float kActionRowGap = 8;
constexpr float kActionRowFont = 15;
constexpr float kSharedRowFont = 11;

} // namespace

// The text sections are loaded before any title is set, and the account ids are read before the
// logout button is wired, because each later step reads the earlier one's fields.
void RootViewController::viewDidLoad() {
    appDelegate = ZarvoAppDelegate::shared();
    textosComun = Texts::section("comun");
    textosCabecera = Texts::section("cabecera_iphone");
    textosPortada = Texts::section("portada");
    btnBases->setTitle(Texts::text(textosComun, "bases_premios"));

    // Without a record both ids keep their initial 0, and wireLogoutButton then wires nothing.
    if (common::SessionStore::hasRecord()) {
        usu_vq = common::SessionStore::integer("user_vq");
        id_fb = common::SessionStore::integer("id_fb");
    }
    // A freshly built button has no target yet, so there is nothing to remove.
    wireLogoutButton(false);

    btnMiCuenta->setTitle(Texts::text(textosComun, "cab_cuenta"));
    wire(btnMiCuenta, *this, "miCuentaView", &RootViewController::miCuentaView);
    wire(btnPartidos, *this, "partidosView", &RootViewController::partidosView);
    wire(btnTrabajos, *this, "trabajosView", &RootViewController::trabajosView);
    wire(btnMensajes, *this, "mensajesView", &RootViewController::mensajesView);
    wire(btnDirectiva, *this, "directivaView", &RootViewController::directivaView);
    wire(btnInstalaciones, *this, "instalacionesView", &RootViewController::instalacionesView);
    wire(btnMercado, *this, "mercadoView", &RootViewController::mercadoView);
    // Team and club share one handler, which tells them apart by the sender.
    wire(btnEquipo, *this, "secondRootView", &RootViewController::secondRootView);
    wire(btnClub, *this, "secondRootView", &RootViewController::secondRootView);

    if (appDelegate) {
        appDelegate->showClubHeader();
    }
    btnEquipo->setTitle(Texts::text(textosComun, "equipo"));
    btnClub->setTitle(Texts::text(textosComun, "cab_club"));
    btnMercado->setTitle(Texts::text(textosComun, "cab_fichajes"));
    btnMensajes->setTitle(Texts::text(textosComun, "mensajes"));
    btnDirectiva->setTitle(Texts::text(textosComun, "cab_tienda"));
    btnTrabajos->setTitle(Texts::text(textosComun, "cab_trabajos"));
    btnInstalaciones->setTitle(Texts::text(textosComun, "cab_instalaciones"));
    btnPartidos->setTitle(Texts::text(textosPortada, "jug_partido"));
    wireBar({.info = btnInfo, .tips = btnConsejos, .seccion = "portada", .consejos = "portada"});
    // The product list is empty, so nothing is fetched; the answer is not used.
    club::StoreKitManager::sharedStoreKitManager().fetchProducts(
        appDelegate ? appDelegate->getProductsID() : std::set<std::string>{});
    // Lets configNewsPaperView put the notice into this newly loaded view.
    yaHePasado = 0;
}

// Chooses by the ids: id_fb 5 means logoff, whatever usu_vq holds; usu_vq 7 with id_fb 0 means
// bajaUsu. With both 0 the button keeps the state it had, since the return comes before the
// removal.
void RootViewController::wireLogoutButton(bool removeFirst) {
    if (!appDelegate) {
        return;
    }
    ZarvoAppDelegate& app = *appDelegate;
    const bool social = id_fb >= 1;
    const bool device = usu_vq != 0 && id_fb == 0;
    if (!social && !device) {
        return;
    }
    // This runs at every appearance and the kind of account may have changed in between, so both
    // targets go, not just the one about to be added. Otherwise one tap could run several actions.
    if (removeFirst) {
        btnLogoff->removeTarget(&app, "logoff", ui::ControlEvent::TouchUpInside);
        btnLogoff->removeTarget(&app, "bajaUsu", ui::ControlEvent::TouchUpInside);
    }
    if (social) {
        // The compact header's own logout button follows the same choice: shown for logoff, hidden
        // for bajaUsu.
        app.compactHeader().btnLogout2->setHidden(false);
        btnLogoff->addTarget(&app, "logoff", ui::ControlEvent::TouchUpInside, lifetime(),
                             [&app](ui::Control&) { app.logoff(); });
        btnLogoff->setTitle(Texts::text(textosComun, "cerrar_ses"));
    } else {
        app.compactHeader().btnLogout2->setHidden(true);
        btnLogoff->addTarget(&app, "bajaUsu", ui::ControlEvent::TouchUpInside, lifetime(),
                             [&app](ui::Control&) { app.bajaUsu(); });
        btnLogoff->setTitle(Texts::text(textosComun, "borrar_part"));
    }
}

// The locals start from their no-record values each time, while usu_vq and id_fb are overwritten
// only when there is a record. Step 5 depends on those two, so the record is read first.
void RootViewController::viewWillAppear(bool) {
    // 1. Without a record nothing is known: no name, not playing, no gate.
    std::string nombre;
    int jugando = 0;
    bool abierto = true;
    double obsoleta = 0;
    bool conObsoleta = false;
    const fd::Value record = common::SessionStore::record();
    if (!record.empty()) {
        nombre = fd::textValue(fd::find(record, "nombre"));
        jugando = fd::intValue(fd::find(record, "jugando"));
        usu_vq = fd::intValue(fd::find(record, "user_vq"));
        id_fb = fd::intValue(fd::find(record, "id_fb"));
        // A record without the flag reads as closed: only the server opens the game.
        abierto = fd::intValue(fd::find(record, "config_iphone_abierto")) != 0;
        // Presence is kept apart from the number, so that a missing or null version does not close
        // the game as if it were a real limit.
        const fd::Value* v = fd::find(record, "version_obsoleta");
        conObsoleta = v && !v->is_null();
        obsoleta = fd::doubleValue(v);
    }
    // 2.
    lblNombreUsu->setText(nombre);
    if (!appDelegate) {
        return;
    }
    ZarvoAppDelegate& app = *appDelegate;
    // 3.
    const double version = fd::doubleValue(fd::Value(app.appVersion));
    // 4. The gates; the steps after them run in every case.
    if (!abierto) {
        app.lblClosed->setText(Texts::text(textosComun, "mantenimiento"));
        app.showClosedView();
    } else if (conObsoleta && obsoleta >= version) {
        // The limit itself counts as outdated: with version_obsoleta 1.5, app version 1.5 is
        // stopped and 1.6 goes on. Maintenance is tested first, so its message wins when both
        // apply.
        app.lblAppStore->setText(Texts::text(textosComun, "version_obsoleta"));
        app.btnAppStore->setHidden(false);
        app.showClosedView();
    } else if (jugando != 0) {
        // Reached only when neither gate closed the game and the user is playing.
        app.detachCompactHeader();
    }
    showSquadBuilding(!fd::textValue(fd::find(record, "disponible")).empty());
    // 5.
    wireLogoutButton(true);
    // 6.
    if (auto nav = navigationController()) {
        // Some menu screens are pushed with hideBar false, so the bar is hidden again on each
        // return to the desk.
        nav->setNavigationBarHidden(true, false);
    }
    // 7.
    app.datosCabeceraEscritorio();
    // 8.
    txtResUltJornada->setText(Texts::text(textosCabecera, "res_ult_jornada") + ":");
    // 9.
    app.setSeccion("portada");
    app.setSecConsejos("portada");
    app.setCurrentView(view());
    // 10. The tips once, after the first squad.
    auto& defaults = fd::UserDefaults::standard();
    if (jugando != 0 && fd::intValue(defaults.object("aparece_zuk")) != 0) {
        showHelp(*btnConsejos);
        // Cleared and saved as soon as the tips are shown, so the next appearance skips them, even
        // after a restart.
        defaults.set("aparece_zuk", "0");
        defaults.synchronize();
    }
    // 11.
    if (common::bannerAllowed()) {
        // On a return after the notice was closed both flags are 1 and the banner is attached at
        // once. On the first appearance they are 0, so the timer starts instead.
        if (dailyYet == 1 && newsYet == 1) {
            checkiAdReady();
        } else {
            startTime();
        }
    }
    // 12.
    configNewsPaperView();
}

void RootViewController::showBases(ui::Control&) {
    if (!appDelegate) {
        return;
    }
    // The section stays "bases" until the next viewWillAppear sets "portada" again. It is set
    // before mostrarAyuda is called.
    appDelegate->setSeccion("bases");
    appDelegate->setCurrentView(view());
    appDelegate->mostrarAyuda();
}

// Stops any running timer first: the desk can appear again while the notice is still open, and a
// second repeating timer would be left without a handle to stop it.
void RootViewController::startTime() {
    timerStop();
    thetimer = scheduleTimer(1.0, true, [this] { checkiAdReady(); });
}

void RootViewController::timerStop() {
    if (thetimer.isValid()) {
        thetimer.invalidate();
    }
    thetimer = {};
}

// Called by the timer and directly. The first call sets dailyYet; while newsYet is 0 it returns
// early and the timer goes on ticking. Once the notice is closed the next call stops the timer and
// attaches the banner, so one attachment ends the poll.
void RootViewController::checkiAdReady() {
    dailyYet = 1;
    if (newsYet != 1) {
        return;
    }
    timerStop();
    // Asked again because continuePlaying2 gets here without the check in viewWillAppear, and the
    // answer may have changed while the timer ran.
    if (common::bannerAllowed()) {
        attachSharedBanner();
    }
}

// Uses the same two flags as the poll, so a rotation cannot bring the banner in before the notice
// is closed. The origin is kept and only the size is set, to 320 by 50, before the banner is
// placed.
void RootViewController::layoutForCurrentOrientation(bool animated) {
    if (dailyYet != 1 || newsYet != 1 || !iADBannerView) {
        return;
    }
    const ui::Rect f = iADBannerView->frame();
    iADBannerView->setFrame(ui::Rect(f.x(), f.y(), 320, 50));
    placeSharedBanner(animated);
}

// yaHePasado is set only after a notice was loaded and added. A load that gives nothing leaves it
// at 0, and the next appearance tries again.
void RootViewController::configNewsPaperView() {
    if (yaHePasado != 0) {
        return;
    }
    auto notice = DescatalogedView::load(*this);
    if (!notice) {
        return;
    }
    // Kept so that continuePlaying2 can take the notice off the screen, also when the close button
    // was not what called it.
    descatalogedView = notice;
    // Its own close also closes it for the desk, so the header is asked
    // again and the banner follows.
    if (notice->btnClose) {
        notice->btnClose->addTarget(this, "continuePlaying2", ui::ControlEvent::TouchUpInside,
                                    lifetime(),
                                    [this](ui::Control& sender) { continuePlaying2(&sender); });
    }
    view()->addSubview(notice);
    yaHePasado = 1;
}

// Reached from the close button and, with a null sender, from mercadoAction; the sender is not
// used. It may run many times, as each market reply calls it.
void RootViewController::continuePlaying2(ui::Control*) {
    if (descatalogedView) {
        descatalogedView->removeFromSuperview();
    }
    // Must come before checkiAdReady below, which returns early while newsYet is not 1.
    newsYet = 1;
    if (appDelegate) {
        appDelegate->setUpdateHeader(1);
        appDelegate->datosCabecera();
    }
    checkiAdReady();
}

void RootViewController::showSquadBuilding(bool building) {
    // The action button is the only way to the call-up and the line-up, so it
    // never goes: the squad building shares its row while the record still
    // carries the first squad's budget ("0" too: all of it may be spent).
    const ui::Rect row = btnAccion->frame();
    const float accion = building ? kSharedActionWidth : kActionRowWidth;
    btnAccion->setFrame({row.x(), row.y(), accion, row.height()});
    // With x 8, the action button covers 8 to 140 and this one 148 to 312. The frame is set even
    // when the button is about to be hidden.
    btnConfeccionar->setFrame({row.x() + kSharedActionWidth + kActionRowGap, row.y(),
                               kActionRowWidth - kSharedActionWidth - kActionRowGap, row.height()});
    btnConfeccionar->setHidden(!building);
    btnConfeccionar->setTitle(Texts::text(textosPortada, "confeccionar_plantilla"));
    // Half a row holds the titles only in a smaller face.
    const ui::Font font = ui::Font::boldSystem(building ? kSharedRowFont : kActionRowFont);
    btnAccion->setTitleFont(font);
    btnConfeccionar->setTitleFont(font);
}

void RootViewController::showHeaderRecord(const fd::Value& record) {
    // The header fill may come before this desk's layout is built; the outlets are then still null
    // and there is nothing to write to.
    if (!btnAccion) {
        return;
    }
    btnEnfrentamiento->setBackgroundImage("puntuacion_escritorio.png");
    btnEnfrentamiento->setTitle(fd::textValue(fd::find(record, "fecha_jornada")));
    lblPuntosJornada->setText(fd::textValue(fd::find(record, "puntos_jornada")) + " " +
                              Texts::text(textosComun, "ptos"));
    imgFlecha->setHidden(false);

    // Exactly one of the two targets: the call-up first, then the line-up.
    btnAccion->removeTarget(this, "convocatoriaView", ui::ControlEvent::TouchUpInside);
    btnAccion->removeTarget(this, "alineacionView", ui::ControlEvent::TouchUpInside);
    // Both targets were just removed because the state can move on between two fills.
    // convo_realizada 0 offers the call-up; 1 with ali_realizada 0 offers making the line-up; 1
    // with 1 offers viewing it. The last two open the same screen and differ only in title.
    if (fd::intValue(fd::find(record, "convo_realizada")) != 0) {
        wire(btnAccion, *this, "alineacionView", &RootViewController::alineacionView);
        const bool hecha = fd::intValue(fd::find(record, "ali_realizada")) != 0;
        btnAccion->setTitle(Texts::text(textosCabecera, hecha ? "ver_ali" : "realizar_ali"));
    } else {
        wire(btnAccion, *this, "convocatoriaView", &RootViewController::convocatoriaView);
        btnAccion->setTitle(Texts::text(textosCabecera, "realizar_convo"));
    }

    // A count of 3 shows the badge with "3"; 0 or less hides label and picture together. The old
    // text then stays in the hidden label and is replaced before it is shown again.
    const int mensajes = fd::intValue(fd::find(record, "mensajes_sin_leer"));
    const bool sinLeer = mensajes >= 1;
    lblMsgSinLeer->setHidden(!sinLeer);
    imgMsgSinLeer->setHidden(!sinLeer);
    if (sinLeer) {
        lblMsgSinLeer->setText(std::to_string(mensajes));
    }
    btnMensajes->setBackgroundImage(sinLeer ? "mensajes_on.png" : "mensajes_off.png");

    // Same rule as for the messages, but the button keeps its background.
    const int instalaciones = fd::intValue(fd::find(record, "inst_sin_recoger"));
    const bool porRecoger = instalaciones >= 1;
    lblInstSinRecoger->setHidden(!porRecoger);
    imgInstSinRecoger->setHidden(!porRecoger);
    if (porRecoger) {
        lblInstSinRecoger->setText(std::to_string(instalaciones));
    }
}

// ---- Menu --------------------------------------------------------------------

void RootViewController::push(const ui::ViewControllerPtr& screen, bool hideBar) {
    desk::push(*this, screen, true, hideBar);
}

// dictRoot is filled before the step runs, because the steps take no argument and read the reply
// from there. The tags in the table must match those given to post.
void RootViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    // The overlay goes before the push.
    request().stopOverlayNow();
    dictRoot = reply;
    static const std::map<std::string, void (RootViewController::*)()> steps = {
        {"partidos", &RootViewController::partidosAction},
        {"convocatoria", &RootViewController::convocatoriaAction},
        {"alineacion", &RootViewController::alineacionAction},
        {"junta_directiva", &RootViewController::directivaAction},
        {"trabajos", &RootViewController::trabajosAction},
        {"instalaciones", &RootViewController::instalacionesAction},
        {"mercado", &RootViewController::mercadoAction},
        {"mensajes", &RootViewController::mensajesRequestAction},
        {"mi_cuenta", &RootViewController::miCuentaAction},
    };
    // A reply with an unlisted tag is still stored in dictRoot but opens no screen.
    if (auto it = steps.find(tag); it != steps.end()) {
        (this->*(it->second))();
    }
}

void RootViewController::partidosView(ui::Control&) {
    // Dropping the previous reply first keeps a step from showing another screen's data; the other
    // request handlers do the same.
    dictRoot.reset();
    post("partidos", "partidos_iphone.php");
}

void RootViewController::partidosAction() {
    if (!dictRoot) {
        return;
    }
    // Only 1 stops it: the rivals list shows its own panel for 2.
    if (envelope::salidaError(dictRoot) == 1) {
        desk::showRefusal(envelope::salidaErrorTxt(dictRoot), textosComun, this);
        return;
    }
    // A new screen for each visit, given its data before the push so that it has it when its view
    // loads.
    partidosViewController = matches::PartidosViewController::make();
    partidosViewController->setDictPartidos(dictRoot);
    push(partidosViewController, true);
}

void RootViewController::convocatoriaView(ui::Control&) {
    dictRoot.reset();
    post("convocatoria", "convocatoria_iphone.php");
}

// Unlike partidosAction, this step does not look at salidaError: the reply goes to the screen as
// it came, and so it does in alineacionAction and directivaAction.
void RootViewController::convocatoriaAction() {
    convocatoriaViewController = lineup::ConvocatoriaViewController::make();
    convocatoriaViewController->setCallRoot(1);
    convocatoriaViewController->setDict(dictRoot);
    push(convocatoriaViewController, true);
}

void RootViewController::alineacionView(ui::Control&) {
    dictRoot.reset();
    post("alineacion", "alineacion_iphone.php");
}

void RootViewController::alineacionAction() {
    alineacionViewController = lineup::AlineacionViewController::make();
    alineacionViewController->setDictAlineacion(dictRoot);
    push(alineacionViewController, true);
}

void RootViewController::directivaView(ui::Control&) {
    dictRoot.reset();
    post("junta_directiva", "junta_directiva_iphone.php", {}, "POST: ");
}

void RootViewController::directivaAction() {
    directivaViewController = club::DirectivaViewController::make();
    directivaViewController->setIndScroll(-1);
    directivaViewController->setId_rep_jug(-1);
    directivaViewController->setDict(dictRoot);
    // The opener is made from this desk, and like the other values it is set before the push.
    directivaViewController->setOpener(common::BoardShopOpener::of(*this));
    push(directivaViewController, true);
}

void RootViewController::trabajosView(ui::Control&) {
    dictRoot.reset();
    post("trabajos", "trabajos_iphone.php", {}, "Post trabajos: ");
}

void RootViewController::trabajosAction() {
    if (!dictRoot) {
        return;
    }
    // Any other value is the jobs screen's return state (2: not enough budget).
    const int error = envelope::salidaError(dictRoot);
    // So 1 shows the refusal and stays on the desk, while 0 or 2 opens the screen and is passed on
    // through setEstado_ret.
    if (error == 1) {
        desk::showRefusal(envelope::salidaErrorTxt(dictRoot), textosComun, this);
        return;
    }
    trabajosViewController = club::TrabajosViewController::make();
    trabajosViewController->setDict(dictRoot);
    trabajosViewController->setEstado_ret(error);
    push(trabajosViewController, false);
}

void RootViewController::instalacionesView(ui::Control&) {
    // Made before the request, not after the reply, so that the segment chosen on an earlier visit
    // can be read from the kept screen.
    if (!instalacionesViewController) {
        instalacionesViewController = club::InstalacionesViewController::make();
    }
    // Before the screen's view has loaded there is no control: segment 0.
    // No segment selected sends the first category too.
    const auto& control = instalacionesViewController->scInst;
    const int segment = control ? control->selectedSegmentIndex() : 0;
    // Segments count from 0 and categories from 1: 0, 1 and 2 become 1, 2 and 3. Anything outside,
    // such as -1 for no selection, becomes 1.
    const int categoria = segment >= 0 && segment <= 2 ? segment + 1 : 1;
    dictRoot.reset();
    post("instalaciones", "instalaciones_iphone.php",
         fd::FormBody().add("id_categoria", categoria));
}

void RootViewController::instalacionesAction() {
    if (!dictRoot) {
        return;
    }
    // Here any value but 0 is a refusal, not just 1; the market, inbox and account steps follow
    // the same rule.
    if (envelope::salidaError(dictRoot) != 0) {
        desk::showRefusal(envelope::salidaErrorTxt(dictRoot), textosComun, this);
        return;
    }
    if (!instalacionesViewController) {
        instalacionesViewController = club::InstalacionesViewController::make();
    }
    // The kept screen receives the new reply on every visit.
    instalacionesViewController->setDictInst(dictRoot);
    push(instalacionesViewController, true);
}

void RootViewController::mercadoView(ui::Control&) {
    dictRoot.reset();
    post("mercado", "mercado_iphone.php", {}, "POST: ");
}

void RootViewController::mercadoAction() {
    if (!dictRoot) {
        return;
    }
    if (envelope::salidaError(dictRoot) != 0) {
        desk::showRefusal(envelope::salidaErrorTxt(dictRoot), textosComun, this);
        return;
    }
    if (!mercado2ViewController) {
        mercado2ViewController = market::Mercado2ViewController::make();
    }
    mercado2ViewController->setDict(dictRoot);
    // Opening the market counts as closing the notice: it is removed, newsYet is set and the
    // banner may be attached. A refused reply returns earlier and leaves the notice up.
    continuePlaying2(nullptr);
    push(mercado2ViewController, true);
}

void RootViewController::mensajesView(ui::Control&) {
    // Only the first visit waits for the desk's own reply. If that one is refused no inbox is
    // made, so the next tap asks again.
    if (!mensajesViewController) {
        dictRoot.reset();
        post("mensajes", "mensajes_iphone.php");
        return;
    }
    // The kept inbox asks for its own current tab and is shown at once.
    mensajesViewController->cambiarCategoria(mensajesViewController->scMensajes.get());
    mensajesAction();
}

void RootViewController::mensajesRequestAction() {
    if (!dictRoot) {
        return;
    }
    if (envelope::salidaError(dictRoot) != 0) {
        desk::showRefusal(envelope::salidaErrorTxt(dictRoot), textosComun, this);
        return;
    }
    // Two quick taps can send two requests. The second reply then finds the inbox already made and
    // leaves its data alone, but still pushes it.
    if (!mensajesViewController) {
        mensajesViewController = MensajesViewController::make();
        mensajesViewController->setDict(dictRoot);
    }
    mensajesAction();
}

void RootViewController::mensajesAction() {
    push(mensajesViewController, false);
}

void RootViewController::miCuentaView(ui::Control&) {
    dictRoot.reset();
    post("mi_cuenta", "mi_cuenta_iphone.php");
}

void RootViewController::miCuentaAction() {
    if (!dictRoot) {
        return;
    }
    if (envelope::salidaError(dictRoot) != 0) {
        desk::showRefusal(envelope::salidaErrorTxt(dictRoot), textosComun, this);
        return;
    }
    // Built anew for each accepted reply, unlike the kept inbox.
    miCuentaViewController = MiCuentaViewController::make();
    miCuentaViewController->setDict(dictRoot);
    push(miCuentaViewController, true);
}

void RootViewController::secondRootView(ui::Control& sender) {
    if (appDelegate) {
        // The pressed button is recorded before the push, since both buttons open the same kept
        // screen. A sender that is neither leaves the earlier choice in place.
        if (&sender == btnEquipo.get()) {
            appDelegate->setBtnRoot(btnEquipo);
        } else if (&sender == btnClub.get()) {
            appDelegate->setBtnRoot(btnClub);
        }
    }
    if (!root2ViewController) {
        root2ViewController = Root2ViewController::make();
    }
    push(root2ViewController, true);
}

void RootViewController::confeccionarPlantillaView() {
    if (!confPlantillaViewController) {
        confPlantillaViewController = squad::ConfeccionarPlantillaViewController::make();
    }
    // Calls desk::push directly because the member push fixes the third argument to true, and this
    // screen needs false.
    desk::push(*this, confPlantillaViewController, false, true);
}
// -----------------------------------------------------------------------------

} // namespace zarvo::shell
