/*
 * Runs a menu desk whose buttons mostly lead to a server request and then to a new screen. A press
 * clears dictRoot and posts a script under a tag; requestFinished stores the reply in dictRoot and
 * uses the same tag to find the step that builds the screen, hands it the reply and pushes it.
 * Some steps first look for an error in the reply and show a refusal instead. Texts are set once
 * when the view loads, while the panel and background are chosen again at each appearance. The
 * scoring table opens and closes over the desk without any request.
 */
#include "shell/Root2ViewController.h"

#include "club/BancoViewController.h"
#include "club/EntradasViewController.h"
#include "club/FinanzasViewController.h"
#include "club/PremiosViewController.h"
#include "club/SociosViewController.h"
#include "common/FailureAlert.h"
#include "common/ReplyEnvelope.h"
#include "common/Texts.h"
#include "lineup/AlineacionViewController.h"
#include "market/MercadoViewController.h"
#include "market/OfertasRealizadasViewController.h"
#include "market/OfertasRecibidasViewController.h"
#include "matches/EnfrentamientoViewController.h"
#include "matches/FichaEquipoViewController.h"
#include "matches/HcoPuntuacionesViewController.h"
#include "matches/RankingViewController.h"
#include "platform/foundation/WiringFault.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "shell/DeskMenu.h"
#include "shell/RootViewController.h"
#include "shell/ZarvoAppDelegate.h"
#include "squad/EntrenamientoViewController.h"
#include "squad/PlantillaViewController.h"

namespace zarvo::shell {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::Texts;
namespace envelope = common::envelope;

// The constructor is protected, so std::make_shared could not call it; a member can use new and
// hand the object straight to a shared_ptr.
std::shared_ptr<Root2ViewController> Root2ViewController::make() {
    return std::shared_ptr<Root2ViewController>(new Root2ViewController());
}

// Screen is the first base in the class, so it is already built when *this is passed to
// BannerHost.
Root2ViewController::Root2ViewController() : Screen("Root2"), BannerHost(*this, {44, 0}) {}

Root2ViewController::~Root2ViewController() = default;

// Pairs each label name with a text key. Keys may repeat: "entre" serves six rows, which differ
// only by the figures beside them, and "tit_portero" serves both rows and headings. The list is
// built at the first call and shared afterwards. Labels are found by name, so the order here does
// not affect the page.
const std::vector<std::pair<const char*, const char*>>& Root2ViewController::scoringLabels() {
    static const std::vector<std::pair<const char*, const char*>> labels = {
        {"tit_tabla", "tabla"},         {"titEst_fisico", "est_fisico"},
        {"titConf", "confianza"},       {"txtEntreEF1", "entre"},
        {"txtEntreEF2", "entre"},       {"txtEntreEF3", "entre"},
        {"txtEntreCO1", "entre"},       {"txtEntreCO2", "entre"},
        {"txtEntreCO3", "entre"},       {"titAccCampom", "tit_actua"},
        {"txtNoDes", "nodest"},         {"txtDest", "dest"},
        {"txtMuyDest", "muydest"},      {"titPorJugar", "tit_jugar"},
        {"txtJugar", "jugar"},          {"txtTit", "jugar_titular"},
        {"txtNoJugar", "nojugar"},      {"txtGanar", "ganar"},
        {"txtPerder", "perder"},        {"titPorGolMar", "tit_goles"},
        {"txtGK", "tit_portero"},       {"txtDF", "tit_defensa"},
        {"txtME", "tit_medio"},         {"txtFW", "tit_delantero"},
        {"txtPP", "tit_propia"},        {"titPorNoGol", "tit_goles2"},
        {"txtPort", "tit_portero"},     {"txtDef", "tit_defensa"},
        {"titEncGol", "tit_goles3"},    {"titGK", "tit_portero"},
        {"txtEncaja1", "encaja1"},      {"txtEncaja2", "encaja2"},
        {"txtEncaja3", "encaja3"},      {"txtEncaja4", "encaja4"},
        {"txtSucesiva", "sucesiva"},    {"titDF", "tit_defensa"},
        {"txtEncajaDef1", "encajadef"}, {"txtEncajaDef2", "encajadef2"},
        {"titPenaltis", "tit_penal"},   {"titPenalGK", "tit_portero"},
        {"titPenalFW", "tit_lanzador"}, {"txtParado", "parado"},
        {"txtFuera", "fuera"},          {"txtGol", "gol"},
        {"txtFallado", "fallado"},      {"titExpulsion", "tit_expul"},
        {"txtExpulsion", "tit_expul"},
    };
    return labels;
}

void Root2ViewController::viewDidLoad() {
    // May be null, so each later use in this class sits behind a test.
    appDelegate = ZarvoAppDelegate::shared();
    // Back leads home as well; help and tips open the sections that the
    // panel shown sets when the desk appears.
    wireBar({.back = btnAtras, .home = btnHome, .info = btnInfo, .tips = btnConsejos, .onBack = [] {
                 // The app is looked up at the press and not captured, so the closure holds
                 // nothing of this controller. Without a current app the press does nothing.
                 if (auto* app = common::AppContext::current()) {
                     app->goHome();
                 }
             }});
    // Done once, as the layout leaves this view without a parent. From here on only its contents
    // change.
    view()->addSubview(iconsView);
    if (appDelegate) {
        appDelegate->showClubHeader();
    }
    // Has to come before the titles below, which read it. The section is kept in a field because
    // the refusals shown by the reply steps use it too.
    textosComun = Texts::section("comun");
    textosCabecera = Texts::section("cabecera_iphone");
    lblComingSoon->setText(Texts::text(textosComun, "proximamente"));
    // Holds the addresses of the outlets, which the layout has filled by now. A key can serve
    // twice: "confianza" is the title of btnPsico and also a heading of the scoring table.
    const std::pair<const ui::ButtonPtr*, const char*> titles[] = {
        {&btnPlantilla, "cab_plantilla"},
        {&btnFichaEquipo, "cab_ficha"},
        {&btnAlineacion, "cab_alineacion"},
        {&btnEnt, "fisico"},
        {&btnPsico, "confianza"},
        {&btnCalendario, "menu_calendario"},
        {&btnUltJornada, "ult._jornada"},
        {&btnPuntuaciones, "tabla_pts"},
        {&btnFichar, "fichar"},
        {&btnOferRealizadas, "ofertas_rea"},
        {&btnOferRecibidas, "ofertas_rec"},
        {&btnBanco, "cab_banco"},
        {&btnEntradas, "entradas"},
        {&btnSocios, "socios"},
        {&btnRanking, "cab_ranking"},
        {&btnPremios, "premios"},
        {&btnAtras, "atras"},
    };
    for (const auto& [button, key] : titles) {
        (*button)->setTitle(Texts::text(textosComun, key));
    }
    // The scoring table's titles.
    svPuntuacionesView->setContentSize(ui::Size{300, 1762});
    // Walks the names and not the map, so a label missing from the layout is noticed instead of
    // just staying blank.
    for (const auto& [name, key] : scoringLabels()) {
        auto it = labelsPuntuaciones.find(name);
        // The iterator may be at the end of the map here, so it is followed only when the check
        // passes.
        if (fd::checkWiring(it != labelsPuntuaciones.end(),
                            std::string("layout \"Root2\" has no scoring label ") + name)) {
            it->second->setText(Texts::text(textosComun, key));
        }
    }
    // Hidden once for the life of the view; viewWillAppear does not touch this button.
    btnConsejos->setHidden(true);
}

// Runs at each appearance, since another home button may have been pressed in between. The old
// panels come out first, or the team and club menus could lie on top of each other in iconsView.
// If no home button matches, iconsView stays empty and the background keeps its picture.
void Root2ViewController::viewWillAppear(bool) {
    // 1.
    equipoView->removeFromSuperview();
    clubView->removeFromSuperview();
    mercadoView->removeFromSuperview();
    // 2. The panel of the home desk's button that opened the desk.
    if (appDelegate && appDelegate->rootController && appDelegate->btnRoot) {
        const RootViewController& root = *appDelegate->rootController;
        const ui::ButtonPtr& pressed = appDelegate->btnRoot;
        // Holds references, not copies, so an entry is valid only while the home desk and this
        // controller's panels exist; the list is gone when the loop ends.
        struct Area {
            const ui::ButtonPtr& button;
            const char* seccion;
            const char* picture;
            const ui::ViewPtr& panel;
        };
        for (const Area& area :
             {Area{root.btnEquipo, "equipo", "escritorio_equipo.png", equipoView},
              Area{root.btnClub, "club", "escritorio_club.png", clubView}}) {
            // Compares which object was pressed, not its title. The pressed button is known to be
            // non-null here, so a home outlet that is not set cannot match.
            if (pressed != area.button) {
                continue;
            }
            // The same word goes to both sections: with btnClub pressed, each becomes "club", the
            // picture is escritorio_club.png and clubView goes into iconsView.
            appDelegate->setSeccion(area.seccion);
            appDelegate->setSecConsejos(area.seccion);
            appDelegate->setCurrentView(view());
            backgroundView->setImage(ui::Image::named(area.picture));
            iconsView->addSubview(area.panel);
            btnInfo->setHidden(true);
        }
    }
    // 3.
    if (auto nav = navigationController()) {
        nav->setNavigationBarHidden(true, false);
    }
    // 4.
    txtResUltJornada->setText(Texts::text(textosCabecera, "res_ult_jornada") + ":");
    // 5.
    if (attachBannerIfAllowed()) {
        // Places the banner without animation, and only when one was attached.
        layoutForCurrentOrientation(false);
    }
}

void Root2ViewController::verPuntuaciones(ui::Control& sender) {
    // Read before the views change, because it picks the direction of the flip: from the right to
    // open, from the left to close. What is done to the views depends on the sender alone.
    const bool shown = puntuacionesView->superview() != nullptr;
    // The view changes must stay between this call and the commit to be part of the flip. An early
    // return in between would leave the animation block open.
    ui::Animation::beginAnimations();
    ui::Animation::setAnimationDuration(0.5);
    ui::Animation::setAnimationTransition(shown ? ui::AnimationTransition::FlipFromLeft
                                                : ui::AnimationTransition::FlipFromRight,
                                          view().get(), true);
    if (&sender == btnPuntuaciones.get()) {
        // Back is hidden while the table is open. The closing branch has to undo each thing done
        // here: the table, the transition image and this button.
        btnAtras->setHidden(true);
        if (appDelegate) {
            // Added before the table, so it lies beneath it.
            view()->addSubview(appDelegate->transitionImage());
        }
        view()->addSubview(puntuacionesView);
    } else if (&sender == btnCerrarPuntuaciones.get()) {
        puntuacionesView->removeFromSuperview();
        if (appDelegate) {
            appDelegate->transitionImage()->removeFromSuperview();
        }
        btnAtras->setHidden(false);
    }
    ui::Animation::commitAnimations();
}

// ---------------------------------------------------------------------------
// Requests

void Root2ViewController::plantillaView(ui::Control&) {
    // Drops the last reply, so an old one cannot be mistaken for the answer to this request. The
    // tag posted next must be a key of the steps in requestFinished, or the reply will open
    // nothing. The other request methods follow the same pattern.
    dictRoot.reset();
    post("plantilla", "plantilla_iphone.php");
}
void Root2ViewController::fichaEquipoView(ui::Control&) {
    dictRoot.reset();
    post("ficha_equipo", "ficha_equipo_iphone.php");
}
void Root2ViewController::alineacionView(ui::Control&) {
    dictRoot.reset();
    post("alineacion", "alineacion_iphone.php");
}
void Root2ViewController::entrenamientoView(ui::Control&) {
    dictRoot.reset();
    // The same script as in psicologoView. The two replies are told apart only by the tag, which
    // leads to a different step.
    post("entrenamiento", "plantilla2_iphone.php");
}
void Root2ViewController::psicologoView(ui::Control&) {
    dictRoot.reset();
    post("psicologo", "plantilla2_iphone.php");
}
void Root2ViewController::ficharView(ui::Control&) {
    dictRoot.reset();
    // This request carries a form field besides the script name, as do the two offer lists and the
    // finances.
    post("mercado", "mercado_iphone.php", fd::FormBody().add("posicion", 1));
}
void Root2ViewController::oferReaView(ui::Control&) {
    dictRoot.reset();
    post("ofer_realizadas", "mercado_ofer_rea_iphone.php", fd::FormBody().add("estado", -1));
}
void Root2ViewController::oferRecView(ui::Control&) {
    dictRoot.reset();
    post("ofer_recibidas", "mercado_ofer_rec_iphone.php", fd::FormBody().add("estado", -1));
}
void Root2ViewController::bancoView(ui::Control&) {
    dictRoot.reset();
    post("banco", "banco_iphone.php");
}
void Root2ViewController::calendarioView(ui::Control&) {
    dictRoot.reset();
    // The tag and the script have different names here; only the tag has to match the steps.
    post("calendario", "historico_iphone.php");
}
void Root2ViewController::entradasView(ui::Control&) {
    dictRoot.reset();
    post("entradas", "estadio_iphone.php");
}
void Root2ViewController::sociosView(ui::Control&) {
    dictRoot.reset();
    post("socios", "socios_iphone.php");
}
void Root2ViewController::enfrentamientoView(ui::Control&) {
    dictRoot.reset();
    post("enfrentamiento", "enfrentamiento_iphone.php");
}
void Root2ViewController::rankingView(ui::Control&) {
    dictRoot.reset();
    post("ranking", "ranking_iphone.php");
}

void Root2ViewController::finanzasView() {
    dictRoot.reset();
    post("finanzas", "finanzas_iphone.php", fd::FormBody().add("jornada_sel", 0));
}

void Root2ViewController::premiosView(ui::Control&) {
    // Needs no reply, so the screen is made and pushed at once, and dictRoot is left as it was.
    premiosViewController = club::PremiosViewController::make();
    push(premiosViewController);
}

void Root2ViewController::requestFinished(const std::string& tag, const common::Reply& reply) {
    // Stored before the step runs, because the steps take no arguments and read the reply from
    // this field.
    dictRoot = reply;
    // The overlay goes before the push: a pushed screen that lays the one
    // overlay for a request of its own keeps it.
    request().stopOverlayNow();
    // Built once and shared by all calls. Each key repeats a tag from the request methods:
    // "psicologo" posted by psicologoView comes back here and runs psicologoAction.
    static const std::map<std::string, void (Root2ViewController::*)()> steps = {
        {"plantilla", &Root2ViewController::plantillaAction},
        {"ficha_equipo", &Root2ViewController::fichaEquipoAction},
        {"alineacion", &Root2ViewController::alineacionAction},
        {"entrenamiento", &Root2ViewController::entrenamientoAction},
        {"psicologo", &Root2ViewController::psicologoAction},
        {"mercado", &Root2ViewController::ficharAction},
        {"ofer_realizadas", &Root2ViewController::oferReaAction},
        {"ofer_recibidas", &Root2ViewController::oferRecAction},
        {"banco", &Root2ViewController::bancoAction},
        {"calendario", &Root2ViewController::calendarioAction},
        {"entradas", &Root2ViewController::entradasAction},
        {"socios", &Root2ViewController::sociosAction},
        {"enfrentamiento", &Root2ViewController::enfrentamientoAction},
        {"ranking", &Root2ViewController::rankingAction},
        {"finanzas", &Root2ViewController::finanzasAction},
    };
    // A tag without a step is ignored, though dictRoot has been replaced and the overlay stopped
    // by then.
    if (auto it = steps.find(tag); it != steps.end()) {
        (this->*(it->second))();
    }
}

// The one way from this desk to another screen: the reply steps and premiosView all go through it,
// so a change here affects each of them.
void Root2ViewController::push(const ui::ViewControllerPtr& screen) {
    desk::push(*this, screen, true, true);
}

// Makes a new screen each time, and the field then lets go of the one before. The reply is set
// before the push so that the screen has its data before it can appear. Most other steps work the
// same way.
void Root2ViewController::plantillaAction() {
    plantillaViewController = squad::PlantillaViewController::make();
    plantillaViewController->setDictPlantilla(dictRoot);
    push(plantillaViewController);
}

void Root2ViewController::fichaEquipoAction() {
    fichaEquipoViewController = matches::FichaEquipoViewController::make();
    fichaEquipoViewController->setDict(dictRoot);
    push(fichaEquipoViewController);
}

void Root2ViewController::alineacionAction() {
    alineacionViewController = lineup::AlineacionViewController::make();
    alineacionViewController->setDictAlineacion(dictRoot);
    push(alineacionViewController);
}

// Reuses the screen in the field, which may be the one psicologoAction left there with the flags 0
// and 1. Both flags are therefore set on each call, which turns it back to 1 and 0; setting one
// alone would leave both at 1.
void Root2ViewController::entrenamientoAction() {
    if (!entrenamientoViewController) {
        entrenamientoViewController = squad::EntrenamientoViewController::make();
    }
    entrenamientoViewController->setDictPlantilla(dictRoot);
    entrenamientoViewController->setCallEnt(1);
    entrenamientoViewController->setCallPsico(0);
    push(entrenamientoViewController);
}

void Root2ViewController::psicologoAction() {
    // A new one each time, kept in place of the last for the physical entry.
    entrenamientoViewController = squad::EntrenamientoViewController::make();
    entrenamientoViewController->setDictPlantilla(dictRoot);
    // The reverse of the flags in entrenamientoAction. They go in before the push, like the reply.
    entrenamientoViewController->setCallEnt(0);
    entrenamientoViewController->setCallPsico(1);
    push(entrenamientoViewController);
}

void Root2ViewController::ficharAction() {
    mercadoViewController = market::MercadoViewController::make();
    mercadoViewController->setDict(dictRoot);
    push(mercadoViewController);
}

void Root2ViewController::oferReaAction() {
    // An empty reply skips the error test and goes on to the screen. A non-zero error shows the
    // refusal and returns before a screen is made, so the field keeps the last one.
    if (dictRoot && envelope::salidaError(dictRoot) != 0) {
        desk::showRefusal(envelope::salidaTxtError(dictRoot), textosComun, this);
        return;
    }
    ofertasRealizadasViewController = market::OfertasRealizadasViewController::make();
    ofertasRealizadasViewController->setDict(dictRoot);
    push(ofertasRealizadasViewController);
}

void Root2ViewController::oferRecAction() {
    // The same test as for the offers made, and the text is read with the same call.
    if (dictRoot && envelope::salidaError(dictRoot) != 0) {
        desk::showRefusal(envelope::salidaTxtError(dictRoot), textosComun, this);
        return;
    }
    ofertasRecibidasViewController = market::OfertasRecibidasViewController::make();
    ofertasRecibidasViewController->setDict(dictRoot);
    push(ofertasRecibidasViewController);
}

void Root2ViewController::bancoAction() {
    bancoViewController = club::BancoViewController::make();
    bancoViewController->setDict(dictRoot);
    push(bancoViewController);
}

void Root2ViewController::calendarioAction() {
    hcoPuntuacionesViewController = matches::HcoPuntuacionesViewController::make();
    hcoPuntuacionesViewController->setDictJornadas(dictRoot);
    push(hcoPuntuacionesViewController);
}

void Root2ViewController::entradasAction() {
    if (dictRoot && envelope::salidaError(dictRoot) != 0) {
        // The text comes from salidaErrorTxt, not from the salidaTxtError used by the offer steps.
        // The names are close, but they are two different functions.
        desk::showRefusal(envelope::salidaErrorTxt(dictRoot), textosComun, this);
        return;
    }
    entradasViewController = club::EntradasViewController::make();
    entradasViewController->setDict(dictRoot);
    push(entradasViewController);
}

void Root2ViewController::finanzasAction() {
    finanzasViewController = club::FinanzasViewController::make();
    finanzasViewController->setDict(dictRoot);
    push(finanzasViewController);
}

void Root2ViewController::sociosAction() {
    sociosViewController = club::SociosViewController::make();
    sociosViewController->setDict(dictRoot);
    push(sociosViewController);
}

void Root2ViewController::enfrentamientoAction() {
    // "salida" "error" is a dictionary with its own "error"; a number, or no
    // such dictionary, passes.
    if (envelope::nestedError(dictRoot) != 0) {
        desk::showRefusal(envelope::nestedErrorText(dictRoot), textosComun, this);
        return;
    }
    // One screen serves all visits: its calendar flag is set when it is made, and later visits
    // replace only the reply. Anything else the screen holds carries over from the visit before.
    if (!enfrentamientoViewController) {
        enfrentamientoViewController = matches::EnfrentamientoViewController::make();
        enfrentamientoViewController->setCallCalendario(1);
    }
    enfrentamientoViewController->setDictAlineacion(dictRoot);
    push(enfrentamientoViewController);
}

void Root2ViewController::rankingAction() {
    rankingViewController = matches::RankingViewController::make();
    rankingViewController->setDictRanking(dictRoot);
    push(rankingViewController);
}

} // namespace zarvo::shell
