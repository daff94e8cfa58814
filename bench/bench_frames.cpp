// Frames as the window shows them: every screen built so far, and a long
// table of player rows, drawn in software.
//
// BM_Frame/<name> is the frame the run loop pays on that screen: the header's
// energy countdown ticks (where the screen shows it) and only what changed is
// repainted. BM_FullFrame/<name> repaints the whole window, as the first frame
// of a screen, a screenshot or a push does.
//
// A new screen adds one line to kScreens: its class name and the steps that
// bring a freshly launched client to it, written with AppHarness as its tests
// do (launch, log in to the desk, push or tap, advance the clock). Its frame
// is then measured as BM_Frame/<name>.
#include "club/BancoViewController.h"
#include "club/Directiva2ViewController.h"
#include "club/DirectivaViewController.h"
#include "club/EntradasViewController.h"
#include "club/Escudos2ViewController.h"
#include "club/EscudosViewController.h"
#include "club/FinanzasViewController.h"
#include "club/InstalacionesViewController.h"
#include "club/Premios2ViewController.h"
#include "club/PremiosViewController.h"
#include "club/SociosFBViewController.h"
#include "club/SociosViewController.h"
#include "club/TrabajosViewController.h"
#include "lineup/AjusteAlineacionViewController.h"
#include "lineup/AjusteBanquilloViewController.h"
#include "lineup/AlineacionViewController.h"
#include "lineup/ConvocatoriaViewController.h"
#include "market/Mercado2ViewController.h"
#include "market/MercadoViewController.h"
#include "market/NegociarViewController.h"
#include "market/OfertasDetalleViewController.h"
#include "market/OfertasRealizadasViewController.h"
#include "market/OfertasRecibidasViewController.h"
#include "matches/EnfrentamientoViewController.h"
#include "matches/FichaEquipoViewController.h"
#include "matches/HcoPuntuacionesViewController.h"
#include "matches/LanzarRetoViewController.h"
#include "matches/PartidosViewController.h"
#include "matches/RankingViewController.h"
#include "platform/foundation/Lifetime.h"
#include "platform/render/Renderer.h"
#include "platform/services/ConnectionMonitor.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutQueue.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "shell/MensajesViewController.h"
#include "shell/MiCuentaViewController.h"
#include "shell/RootViewController.h"
#include "shell/ShakeWindow.h"
#include "shell/ZarvoAppDelegate.h"
#include "squad/CPBuscarJugadoresViewController.h"
#include "squad/EntrenamientoViewController.h"
#include "support/app/AppHarness.h"
#include "support/app/HomeDesk.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace ui = zarvo::platform::ui;
namespace render = zarvo::platform::render;
using zarvo::platform::services::NetworkStatus;
using zarvo::server::Json;
using zarvo::testing::AppHarness;
namespace desk = zarvo::testing::home_desk;

// One row of the screen table. main builds both benchmark names from name and hands the row on by
// reference, so a row has to outlive the whole benchmark run, not just its registration.
struct ScreenCase {
    const char* name;
    // Runs before the timed loop, on a harness made for that one call, so its cost stays out of
    // the figures. The library may call a benchmark function several times while it settles on an
    // iteration count, so the steps must work from a newly launched client each time and rely on
    // nothing left by an earlier call.
    std::function<void(AppHarness&)> reach;
};

// An inbox row and list as the messages script answers them.
Json inboxRow(int id, int sender, int read, const std::string& subject) {
    // Only the id, sender, read flag and subject differ between rows; the body text is built from
    // the subject, so "Gate receipts" gets "About Gate receipts".
    return {{"id", id},
            {"id_remitente", sender},
            {"leido", read},
            {"fecha", "12/03"},
            {"titulo", subject},
            {"desc", "About " + subject},
            {"remitente", "The board"}};
}

Json inbox() {
    return {{"salida",
             {{"error", 0},
              {"mensajes",
               Json::array(
                   {inboxRow(1, 1, 0, "Welcome to the club"), inboxRow(2, 2, 1, "Gate receipts"),
                    inboxRow(3, 3, 0, "Challenge result"), inboxRow(4, 7, 1, "A note")})}}}};
}

// A reply of the demo world, as `make run` serves it.
Json demoReply(const std::string& script) {
    // The script name is used as the file name unchanged, with any "+key=value" suffix, so
    // "mercado_iphone.php+posicion=0" opens a file of that name with ".json" added.
    std::ifstream in(std::string(ZARVO_DEMO_WORLD_DIR) + "/" + script + ".json");
    // The false turns parse exceptions off: a file that is absent or malformed gives a discarded
    // value instead of a throw, and the screen is handed that value.
    return Json::parse(in, nullptr, false);
}

// Shared by two cases: one measures this screen as it stands, the other goes on from it by tapping
// btnModConvocatoria. A change to these steps moves both figures.
void toCallUp(AppHarness& h) {
    desk::launchToDesk(h);
    auto screen = zarvo::lineup::ConvocatoriaViewController::make();
    screen->setCallRoot(1);
    screen->setDict(demoReply("convocatoria_iphone.php"));
    desk::push(h, screen);
}

// Also the first half of the MensajesDetalleViewController case, which taps a row of
// tablaMensajes, so the inbox must keep at least one row.
void toInbox(AppHarness& h) {
    desk::launchToDesk(h);
    auto screen = zarvo::shell::MensajesViewController::make();
    screen->setDict(inbox());
    desk::push(h, screen);
}

// A screen its opener hands the demo world's reply with setDict, pushed over the desk.
template <typename Screen> void pushWithDict(AppHarness& h, const char* script) {
    desk::launchToDesk(h);
    auto screen = Screen::make();
    screen->setDict(demoReply(script));
    desk::push(h, screen);
}

// Rows are registered in this order, and each gives two benchmarks. Cases that push a screen hand
// it its reply and flags first, so that it already has them when the push runs. Keep the names
// unique, since they are what tells the results apart.
const ScreenCase kScreens[] = {
    {"ClosedView",
     [](AppHarness& h) {
         // The network state goes in with the launch options, so the client finds no connection
         // from its very start instead of losing one later.
         AppHarness::Launch offline;
         offline.network = NetworkStatus::NotReachable;
         h.launch(offline);
     }},
    {"LoadingView", [](AppHarness& h) { h.launch(); }},
    {"LoginViewController", [](AppHarness& h) { h.launchToLogin(); }},
    {"RootViewController", [](AppHarness& h) { desk::launchToDesk(h); }},
    {"MensajesViewController", toInbox},
    {"MensajesDetalleViewController",
     [](AppHarness& h) {
         toInbox(h);
         // Registered before the tap below, so the answer is waiting when opening the row asks for
         // the message. It is a fixed reply: its text does not depend on which row is tapped.
         h.server().reply("mensajes_leer_iphone.php",
                          Json{{"salida",
                                {{"id", "0042"},
                                 {"id_remitente", "3"},
                                 {"pestana", 3},
                                 {"remitente", "The board"},
                                 {"fecha", "12/03/2026"},
                                 {"titulo", "Challenge result"},
                                 {"desc", "Your challenge ended 2 - 1."},
                                 {"param_name", "partido"},
                                 {"param_valor", 17}}}});
         h.tapRow("tablaMensajes", 0, 0);
     }},
    {"MiCuentaViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         desk::push(h, zarvo::shell::MiCuentaViewController::make());
     }},
    {"ConvocatoriaViewController", toCallUp},
    {"ModificarConvocatoriaViewController",
     [](AppHarness& h) {
         toCallUp(h);
         // The tap on btnModConvocatoria comes last because the squad reply has to be at the
         // server by then; toCallUp alone does not register it.
         h.server().reply("convocatoria_plantilla_iphone.php",
                          demoReply("convocatoria_plantilla_iphone.php"));
         h.tap("btnModConvocatoria");
     }},
    {"EntrenamientoViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::squad::EntrenamientoViewController::make();
         // Numbers and numeric strings are mixed on purpose of the format: ef is the string "64"
         // while co is the number 45. The ef value lies between limite_inf 40 and limite_sup 70.
         const Json p = {{"id_jugador", "1"},
                         {"nombre", "Ander Lasa"},
                         {"equipo_real", "Norvia"},
                         {"id_equipo_real", "1"},
                         {"ef", "64"},
                         {"co", 45},
                         {"limite_inf", "40"},
                         {"limite_sup", "70"},
                         {"titular", 1},
                         {"energia_ent_requiere", "2"}};
         // The one record is repeated, giving two porteros and three defensas that all carry id
         // "1". The record has no other groups beside these two.
         screen->setDictPlantilla(
             Json{{"porteros", Json::array({p, p})}, {"defensas", Json::array({p, p, p})}});
         screen->setCallEnt(1);
         desk::push(h, screen);
     }},
    {"AlineacionViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::lineup::AlineacionViewController::make();
         screen->setDictAlineacion(demoReply("alineacion_iphone.php"));
         desk::push(h, screen);
     }},
    {"AjusteBanquilloViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::lineup::AjusteBanquilloViewController::make();
         const Json offered = demoReply("alineacion_mod2_iphone.php");
         // The pointer refers into offered, which is why that reply is kept in a named local:
         // looking the path up in a temporary would leave players dangling by the next statement.
         const Json* players = zarvo::platform::foundation::lookup(offered, "salida", "suplentes");
         // Both tests are needed before iterating: the path may be absent, or hold something other
         // than a list. In either case the screen is still pushed, without substitutes set.
         if (players && players->is_array()) {
             screen->setJugadoresB({players->begin(), players->end()});
         }
         desk::push(h, screen);
     }},
    {"ConfeccionarPlantillaViewController",
     [](AppHarness& h) {
         Json player = {{"id_jugador", "1"},
                        {"nombre", "Ander"},
                        {"equipo_real", "Norvia"},
                        {"clausula", "1200000"},
                        {"sueldo", "30000"}};
         // In place before the root controller is asked for the screen, as no reply is handed over
         // by a setter here. The same player fills all four groups, 2 + 3 + 2 + 1 = 8 rows.
         h.server().reply("plantilla_conf_iphone.php",
                          Json{{"porteros", Json::array({player, player})},
                               {"defensas", Json::array({player, player, player})},
                               {"medios", Json::array({player, player})},
                               {"delanteros", Json::array({player})}});
         desk::launchToDesk(h);
         // The root controller opens this screen itself, so the case has no make() and no push of
         // its own.
         h.app().rootController->confeccionarPlantillaView();
         // The loop has to run until nothing is left to do before the tap, because cerrarConsejos
         // can only be tapped once the screen that holds it is up.
         h.runUntilIdle();
         h.tap("cerrarConsejos");
     }},
    {"LanzarRetoViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::matches::LanzarRetoViewController::make();
         Json reply = demoReply("partidos_lanzar_reto_iphone.php");
         // Overrides one field of the demo reply, which is why this copy is not const. The write
         // goes two levels down, so the reply must have parsed to an object.
         reply["salida"]["popup"] = "0";
         screen->setDictSalida(reply);
         screen->setCallFromView("partidos");
         desk::push(h, screen);
     }},
    {"PartidosViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::matches::PartidosViewController::make();
         screen->setDictPartidos(demoReply("partidos_iphone.php"));
         desk::push(h, screen);
     }},
    {"FichaEquipoViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::matches::FichaEquipoViewController::make();
         screen->setDict(demoReply("ficha_equipo_iphone.php"));
         desk::push(h, screen);
     }},
    {"EnfrentamientoViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::matches::EnfrentamientoViewController::make();
         screen->setCallCalendario(1);
         screen->setDictAlineacion(demoReply("enfrentamiento_iphone.php"));
         desk::push(h, screen);
     }},
    {"HcoPuntuacionesViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::matches::HcoPuntuacionesViewController::make();
         screen->setDictJornadas(demoReply("historico_iphone.php"));
         desk::push(h, screen);
     }},
    {"RankingViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::matches::RankingViewController::make();
         screen->setDictRanking(demoReply("ranking_iphone.php"));
         desk::push(h, screen);
     }},
    {"AjusteAlineacionViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto editor = zarvo::lineup::AjusteAlineacionViewController::make();
         editor->setDictAjusteAlineacion(demoReply("alineacion_jug_iphone.php"));
         desk::push(h, editor);
     }},
    {"DirectivaViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::club::DirectivaViewController::make();
         screen->setDict(demoReply("junta_directiva_iphone.php"));
         screen->setIndScroll(-1);
         desk::push(h, screen);
     }},
    {"InstalacionesViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::club::InstalacionesViewController::make();
         screen->setDictInst(demoReply("instalaciones_iphone.php"));
         desk::push(h, screen);
     }},
    {"TrabajosViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::club::TrabajosViewController::make();
         screen->setDict(demoReply("trabajos_iphone.php"));
         desk::push(h, screen);
     }},
    {"BancoViewController",
     [](AppHarness& h) { pushWithDict<zarvo::club::BancoViewController>(h, "banco_iphone.php"); }},
    {"SociosViewController",
     [](AppHarness& h) {
         pushWithDict<zarvo::club::SociosViewController>(h, "socios_iphone.php");
     }},
    {"SociosFBViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::club::SociosFBViewController::make();
         screen->setDictSocios(demoReply("socios_fb_iphone.php"));
         desk::push(h, screen);
     }},
    {"EntradasViewController",
     [](AppHarness& h) {
         pushWithDict<zarvo::club::EntradasViewController>(h, "estadio_iphone.php");
     }},
    {"FinanzasViewController",
     [](AppHarness& h) {
         pushWithDict<zarvo::club::FinanzasViewController>(h, "finanzas_iphone.php");
     }},
    {"Directiva2ViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         // The reply is the one DirectivaViewController is given above. What sets this case apart,
         // beside the class, is the compact header, attached before the push so that the screen
         // arrives under it.
         h.app().attachCompactHeader();
         auto screen = zarvo::club::Directiva2ViewController::make();
         screen->setDict(demoReply("junta_directiva_iphone.php"));
         desk::push(h, screen);
     }},
    {"Escudos2ViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         h.app().attachCompactHeader();
         auto screen = zarvo::club::Escudos2ViewController::make();
         screen->setDict(demoReply("escudos_iphone.php"));
         desk::push(h, screen);
     }},
    {"Premios2ViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         // Takes the same premios_iphone.php reply as PremiosViewController below, but with the
         // compact header attached first; the two figures therefore differ by screen and header,
         // not by data.
         h.app().attachCompactHeader();
         auto screen = zarvo::club::Premios2ViewController::make();
         screen->setDict(demoReply("premios_iphone.php"));
         desk::push(h, screen);
     }},
    // The desk's crest store and prizes show the new-version notice over themselves.
    {"EscudosViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         // Pushed with no reply set and none registered, unlike its neighbours.
         desk::push(h, zarvo::club::EscudosViewController::make());
     }},
    {"PremiosViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::club::PremiosViewController::make();
         screen->setDict(demoReply("premios_iphone.php"));
         desk::push(h, screen);
     }},
    {"CPBuscarJugadoresViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         // This screen is given no data by a setter. Its reply is registered at the server
         // instead, and must be there before the push.
         h.server().reply("plantilla_conf_busc_iphone.php",
                          demoReply("plantilla_conf_busc_iphone.php"));
         h.app().attachCompactHeader();
         desk::push(h, zarvo::squad::CPBuscarJugadoresViewController::make());
     }},
    {"MercadoViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::market::MercadoViewController::make();
         screen->setDict(demoReply("mercado_iphone.php+posicion=0"));
         desk::push(h, screen);
     }},
    {"Mercado2ViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::market::Mercado2ViewController::make();
         screen->setDict(demoReply("mercado_iphone.php"));
         desk::push(h, screen);
     }},
    {"NegociarViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::market::NegociarViewController::make();
         // The player number in the file name and the one given to setId_jug are the same, 61.
         // Change them together, or the screen would show one player and carry the id of another.
         screen->setDictSalida(demoReply("mercado_fichaje_iphone.php+jugador=61"));
         screen->setId_jug("61");
         desk::push(h, screen);
     }},
    {"OfertasRealizadasViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::market::OfertasRealizadasViewController::make();
         screen->setDict(demoReply("mercado_ofer_rea_iphone.php"));
         desk::push(h, screen);
     }},
    {"OfertasRecibidasViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::market::OfertasRecibidasViewController::make();
         screen->setDict(demoReply("mercado_ofer_rec_iphone.php"));
         desk::push(h, screen);
     }},
    {"OfertasDetalleViewController",
     [](AppHarness& h) {
         desk::launchToDesk(h);
         auto screen = zarvo::market::OfertasDetalleViewController::make();
         screen->setDictSalida(demoReply("mercado_ofer_rea_det_iphone.php"));
         screen->setCallRea(1);
         desk::push(h, screen);
     }},
};

// The harness's own frames and their check against a full repaint stay out
// of the figures.
AppHarness::Options quiet() {
    AppHarness::Options options;
    options.checkFrames = false;
    return options;
}

// Measures a repaint of what changed. Launch, navigation and the first paints happen before the
// loop; inside it, one label at most changes between two renders.
void frameOf(benchmark::State& state, const ScreenCase& screen) {
    AppHarness h(quiet());
    screen.reach(h);
    render::Renderer renderer;
    // Two renders before timing starts. The first paints the whole window, since this renderer has
    // drawn nothing yet; by the second there is an earlier frame to build on, as there is in every
    // timed iteration.
    renderer.render(h.window());
    renderer.render(h.window());
    // The cast gives null both when the screen has no such view and when the view is not a label.
    // The loop then times a render in which nothing has changed.
    auto countdown = std::dynamic_pointer_cast<ui::Label>(h.find("lblTiempoEnergia"));
    int tick = 0;
    for (auto _ : state) {
        if (countdown) {
            // The text has to differ from the one before, or the label would have nothing new to
            // show. tick is raised first, so iteration 1 sets "04:58", iteration 2 "04:59",
            // iteration 3 "04:58" again.
            countdown->setText(++tick % 2 == 0 ? "04:59" : "04:58");
        }
        benchmark::DoNotOptimize(renderer.render(h.window()));
    }
    // Marks which of the two kinds of frame was timed, as their figures are not comparable: one
    // includes drawing a label, the other only finding that nothing changed.
    state.SetLabel(countdown ? "countdown ticking" : "nothing changing");
}

// Counterpart of frameOf for the whole window. No view is altered in the loop, because drawWindow
// paints everything whether it changed or not.
void fullFrameOf(benchmark::State& state, const ScreenCase& screen) {
    AppHarness h(quiet());
    screen.reach(h);
    render::Renderer renderer;
    // This first render is there to obtain a surface of the window's size. The renderer must stay
    // alive as long as target is drawn to, and nothing here frees the surface.
    SDL_Surface* target = renderer.render(h.window());
    for (auto _ : state) {
        renderer.drawWindow(h.window(), target);
        benchmark::DoNotOptimize(target);
    }
}

// A squad list row: shirt number, name, position, club and four ratings.
class PlayerRows : public ui::TableViewDataSource {
public:
    explicit PlayerRows(int count) : count_(count) {}

    // The section is ignored, so each section asked about has count_ rows.
    int numberOfRows(ui::TableView&, int) override { return count_; }
    ui::TableViewCellPtr cellForRow(ui::TableView& table, ui::IndexPath p) override {
        // A reused cell still carries the texts and background of its former row, so everything
        // that depends on the row is set again below. Frames, fonts and text colours are the same
        // for all rows and stay as makeCell set them. The identifier must match the one makeCell
        // gives, or no cell would be found for reuse.
        auto cell = table.dequeueReusableCell("jugador");
        if (!cell) {
            cell = makeCell();
        }
        // Labels are found by position, in the order makeCell adds them: 0 shirt number, 1 name, 2
        // position, 3 club, 4 to 7 the ratings.
        const auto& parts = cell->contentView()->subviews();
        const int id = p.row + 1;
        label(parts[0]).setText(std::to_string(id));
        label(parts[1]).setText("Jugador Número " + std::to_string(id));
        label(parts[2]).setText(kPositions[p.row % 4]);
        label(parts[3]).setText("Norvia");
        for (int i = 0; i < 4; ++i) {
            // Spreads the ratings over 40 to 99 without random numbers, so each run draws the same
            // texts. For id 25 the four are 40 + 75 % 60 = 55, 40 + 100 % 60 = 80, 40 + 125 % 60 =
            // 45 and 40 + 150 % 60 = 70.
            label(parts[static_cast<std::size_t>(4 + i)])
                .setText(std::to_string(40 + (id * (i + 3)) % 60));
        }
        // Set on both branches, since a reused cell may come from a row of the other parity.
        cell->setBackgroundColor(p.row % 2 == 0 ? ui::Color::whiteColor()
                                                : ui::Color::rgb255(238, 242, 248));
        return cell;
    }

    // Goes to setDataSource beside the bare pointer to these rows. As a member it ends when they
    // do.
    zarvo::platform::foundation::Lifetime lifetime;

private:
    // Four entries, matching the p.row % 4 that indexes them; a change in length has to be made in
    // both places.
    static constexpr const char* kPositions[] = {"POR", "DEF", "MED", "DEL"};
    int count_;

    // An unchecked cast, valid because makeCell puts nothing but labels into the content view. A
    // subview of another type added there would make this undefined behaviour.
    static ui::Label& label(const ui::ViewPtr& v) { return static_cast<ui::Label&>(*v); }

    static ui::TableViewCellPtr makeCell() {
        auto cell = ui::TableViewCell::make("jugador");
        const auto& content = cell->contentView();
        auto add = [&](ui::Rect frame, ui::Font font, ui::Color color) {
            auto l = ui::Label::make(frame);
            l->setFont(std::move(font));
            l->setTextColor(color);
            // Clear, so that the striped row colour set in cellForRow shows through behind the
            // text.
            l->setBackgroundColor(ui::Color::clear());
            content->addSubview(l);
        };
        const ui::Color ink = ui::Color::black();
        const ui::Color grey = ui::Color::white(0.4f);
        // The order of these calls is what cellForRow indexes by. A label added in between shifts
        // all that follow.
        add({4, 4, 26, 36}, ui::Font::boldSystem(15), ink);
        add({34, 3, 170, 20}, ui::Font::boldSystem(14), ink);
        add({34, 23, 40, 17}, ui::Font::system(12), grey);
        add({78, 23, 120, 17}, ui::Font::system(12), grey);
        for (int i = 0; i < 4; ++i) {
            // The ratings start at x = 206, 234, 262 and 290, each 26 wide with a gap of 2. The
            // last ends at 316, inside the 320-wide table, and the first clears the name label,
            // which ends at 204.
            add({206 + 28 * static_cast<float>(i), 12, 26, 20}, ui::Font::system(13), ink);
        }
        return cell;
    }
};

// Members are destroyed in reverse: the table handle, the rows, then the window. The window's
// content view still holds the table, so the table view outlasts its rows briefly. The table also
// keeps the address of rows, so a copied or moved PlayerTable would refer to the rows of the
// original.
struct PlayerTable {
    ui::Window window;
    PlayerRows rows;
    ui::TableViewPtr table;

    explicit PlayerTable(int count = 300) : rows(count) {
        table = ui::TableView::make({0, 0, 320, 460});
        table->setDataSource(&rows, rows.lifetime);
        window.contentView()->addSubview(table);
        // Carries out the pending layout at once, so the table has its visible cells when the
        // constructor returns and no caller has to run the queue first.
        ui::LayoutQueue::shared().run();
    }
};

void BM_PlayerTableBuildAndLayout(benchmark::State& state) {
    AppHarness h(quiet()); // the loop, paths and hooks a screen has
    for (auto _ : state) {
        // Built and destroyed within the iteration, so the figure covers teardown as well as
        // building and layout.
        PlayerTable t;
        benchmark::DoNotOptimize(t.table->visibleCells().size());
    }
}
BENCHMARK(BM_PlayerTableBuildAndLayout);

// A person reading down a table of state.range(0) rows: each frame moves it
// a page further, back to the top after the last page, lays it out and draws
// it. Each page shows other rows, so the table's whole area is repainted, and
// the rows' own texts are new to the text caches while the club, positions
// and ratings recur. The 50-row table is the yardstick of the longer ones.
void BM_PlayerTableFrameScrolledByPage(benchmark::State& state) {
    // Declared before the table, and so destroyed after it: the table is built, scrolled and torn
    // down with the harness in place.
    AppHarness h(quiet());
    PlayerTable t(static_cast<int>(state.range(0)));
    render::Renderer renderer;
    // Takes the first paint of a new renderer out of the timed loop.
    renderer.render(t.window);
    const float page = t.table->frame().height();
    // The largest offset that still fills the page. It is zero or negative when all rows fit on
    // one page.
    const float last = t.table->contentSize().height - page;
    float offset = 0;
    for (auto _ : state) {
        // Cuts the last step short instead of scrolling past the end. With a page of 460 and
        // content 2200 high, last is 1740 and the offsets run 460, 920, 1380, 1740, then 0. When
        // last is not positive the offset stays 0.
        offset = offset >= last ? 0 : std::min(offset + page, last);
        t.table->setContentOffset({0, offset});
        // Has to come between the scroll and the render, so that the cells of the new page are in
        // place when it is drawn.
        ui::LayoutQueue::shared().run();
        benchmark::DoNotOptimize(renderer.render(t.window));
    }
}
BENCHMARK(BM_PlayerTableFrameScrolledByPage)->Arg(50)->Arg(300)->Arg(3000);

} // namespace

int main(int argc, char** argv) {
    for (const auto& screen : kScreens) {
        // The lambda may capture screen by reference because it names an element of kScreens, not
        // a copy made by the loop, and so stays valid until the benchmarks run below.
        benchmark::RegisterBenchmark((std::string("BM_Frame/") + screen.name).c_str(),
                                     [&screen](benchmark::State& s) { frameOf(s, screen); });
        benchmark::RegisterBenchmark((std::string("BM_FullFrame/") + screen.name).c_str(),
                                     [&screen](benchmark::State& s) { fullFrameOf(s, screen); });
    }
    benchmark::Initialize(&argc, argv);
    // Stops before anything is measured when an argument was not understood, so a mistyped flag
    // does not pass for a normal run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
