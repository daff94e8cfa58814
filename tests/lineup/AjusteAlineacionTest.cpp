// The starting-eleven editor, driven as a person would.
#include "common/SessionStore.h"
#include "common/Texts.h"
#include "lineup/AjusteAlineacionViewController.h"
#include "lineup/AjusteBanquilloViewController.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace zarvo::lineup {
namespace {

using server::Json;
using server::Reply;
namespace ui = platform::ui;

// The three sections that open() hands to the editor. Expected titles in the tests come from here:
// "sig_paso" is the accept button's title and "btn_aceptar" the alert button's.
Json texts() {
    return {{"comun", {{"btn_aceptar", "Accept"}, {"atras", "Back"}}},
            {"plantilla", {{"gk", "GK"}, {"df", "DF"}, {"me", "MF"}, {"fw", "FW"}}},
            {"alineacion",
             {{"titulo_pantalla", "Line-up"},
              {"sig_paso", "Next step"},
              {"selec_11titular", "Pick your starting 11"}}}};
}

// A player as "alineacion_jug_iphone.php" sends him; ids as texts unless told.
Json player(Json id, const std::string& nombre, Json extra = Json::object()) {
    // Some figures are texts and some numbers on purpose, so a row must cope with both: "ef" is
    // "80" while "co" is 55.
    Json p = {{"id_jugador", std::move(id)},
              {"nombre", nombre},
              {"titular", "0"},
              {"ef", "80"},
              {"co", 55},
              {"limite_inf", "40"},
              {"limite_sup", 70},
              {"ataque", "61"},
              {"defensa", 47},
              {"id_equipo_real", "1"}};
    // Keys in extra replace the defaults above or add new ones: {"ef", 40} takes the place of
    // "80", and "posicion" appears just where a test passes it.
    p.update(extra);
    return p;
}

// Ids count up from first while names count from 1: players(10, 4, "Back") gives ids 10 to 13
// named "Back 1" to "Back 4", so row r of the group has id first + r.
Json players(int first, int n, const std::string& prefix, bool numericIds = false) {
    Json list = Json::array();
    for (int i = 0; i < n; ++i) {
        const int id = first + i;
        list.push_back(player(numericIds ? Json(id) : Json(std::to_string(id)),
                              prefix + " " + std::to_string(i + 1)));
    }
    return list;
}

// 2 goalkeepers (ids 1-2), 4 defenders (10-13), 3 midfielders (20-22), 2 forwards (30-31).
Json squad(bool numericIds = false) {
    // The order of the arguments is the order of the table's sections: 0 goalkeepers, 1 defenders,
    // 2 midfielders, 3 forwards. The tests name rows by these section numbers.
    return testing::positionLists(
        players(1, 2, "Keeper", numericIds), players(10, 4, "Back", numericIds),
        players(20, 3, "Mid", numericIds), players(30, 2, "Forward", numericIds));
}

// The reply that lets the editor go on to the bench. The substitutes may also be null, which one
// test uses.
Json accepted(Json suplentes) {
    return {{"salida", {{"exito", 1}, {"txt_error", ""}, {"suplentes", std::move(suplentes)}}}};
}

// Launches the app to its home screen, then lets a test open an editor on a chosen reply, tap rows
// and read back what is shown. A test sets the server's answer before it accepts, since accepting
// sends the request. Opening again replaces the editor held here, so loops leave the old one
// first.
class AjusteAlineacion : public ::testing::Test {
protected:
    void SetUp() override {
        Json record = testing::AppHarness::homeRecord();
        // The teams whose players may show a portrait. It is part of the record the app is
        // launched with, so it has to be set before the launch.
        record["config_equipos_corp"] = "1,9";
        h.launchToHomeWithTexts(texts(), record);
    }

    // Opened as the line-up view opens it.
    void open(const Json& reply) {
        // The texts and the players are set before the push, so the editor has them by the time it
        // comes on screen. The push isn't animated, and the run until idle lets the screen settle
        // before a test reads it.
        editor = AjusteAlineacionViewController::make();
        editor->setTextosAlineacion(common::Texts::section("alineacion"));
        editor->setTextosComun(common::Texts::section("comun"));
        editor->setTextosPlantilla(common::Texts::section("plantilla"));
        editor->setDictAjusteAlineacion(reply);
        h.app().navigationController()->push(editor, false);
        h.runUntilIdle();
    }
    std::shared_ptr<TableCellModAlineacion> row(int section, int r) {
        // Brings the row into view before asking for its cell, since a table holds cells for the
        // rows in sight. The result is null if there is no cell or it is of another class.
        editor->tablaJugadores->scrollToRow({section, r}, ui::TableViewScrollPosition::None, false);
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellModAlineacion>(
            editor->tablaJugadores->cellForRow({section, r}));
    }
    // Gives the name of the image showing, or "no row" for a missing cell, so that a failed
    // comparison says what went wrong instead of crashing on a null pointer.
    std::string tick(int section, int r) {
        auto c = row(section, r);
        return c ? c->selectionImage->visibleImageName() : "no row";
    }
    // The labels as shown, in section order, which is why the expected counts are texts such as
    // "4".
    std::vector<std::string> counts() {
        return {editor->lblGK->text(), editor->lblDF->text(), editor->lblME->text(),
                editor->lblFW->text()};
    }
    // A hidden group keeps its section with 0 rows, so the four numbers keep their places and the
    // section numbers used in taps don't shift.
    std::vector<int> rows() {
        std::vector<int> out;
        for (int s = 0; s < 4; ++s) {
            out.push_back(editor->tablaJugadores->numberOfRows(s));
        }
        return out;
    }
    // Accepts and returns the "titulares" field that reached the server.
    std::string accept() {
        // EXPECT and not ASSERT, because gtest's fatal checks need a function that returns void.
        // The field comes back as raw JSON text, so a test can tell ["1"] from [1].
        EXPECT_TRUE(h.tap("btnAceptarAlineacion"));
        auto sent = h.lastRequestTo("alineacion_mod2_iphone.php");
        return sent ? sent->field("titulares") : "not sent";
    }
    // A tap toggles, so naming a row that is already ticked unticks it. A failed ASSERT here
    // leaves this helper but not the test that called it.
    void tickRows(std::initializer_list<std::pair<int, int>> taps) {
        for (const auto& [s, r] : taps) {
            ASSERT_TRUE(h.tapRow("tablaJugadores", s, r));
        }
    }

    testing::AppHarness h;
    // Declared after the harness and so released before it, as members are destroyed in reverse
    // order.
    std::shared_ptr<AjusteAlineacionViewController> editor;
};

TEST_F(AjusteAlineacion, TheCurrentStartersComeTickedAndCountedPerGroup) {
    // "titular" is a truth value, as text or number; a missing one is no starter.
    Json gk = Json::array({player("1", "A", {{"titular", "1"}}), player("2", "B")});
    Json df = Json::array({player("10", "C", {{"titular", 1}}), player("11", "D", {{"titular", 0}}),
                           player("12", "E", {{"titular", true}})});
    Json fw = Json::array({player("30", "F")});
    // player() adds "titular" to everyone, so it has to be taken out to get a player without one.
    fw[0].erase("titular");
    // The midfielders are null instead of a list, which must give a section with no rows and a
    // count of 0.
    open(testing::positionLists(gk, df, nullptr, fw));
    EXPECT_EQ(rows(), (std::vector<int>{2, 3, 0, 1}));
    // Two defenders count, the one with 1 and the one with true; the one with 0 doesn't.
    EXPECT_EQ(counts(), (std::vector<std::string>{"1", "2", "0", "0"}));
    EXPECT_EQ(tick(0, 0), "select_on.png");
    EXPECT_EQ(tick(0, 1), "select_off.png");
    EXPECT_EQ(tick(1, 0), "select_on.png");
    EXPECT_EQ(tick(1, 1), "select_off.png");
    EXPECT_EQ(tick(1, 2), "select_on.png");
    EXPECT_EQ(tick(3, 0), "select_off.png");
    EXPECT_EQ(editor->txtTituloPantalla->text(), "Line-up");
    EXPECT_EQ(editor->lblSelec11->text(), "Pick your starting 11");
    EXPECT_EQ(editor->btnAceptarAlineacion->title(ui::ControlState::Normal), "Next step");
    EXPECT_EQ(editor->txtME->text(), "MF");
    EXPECT_TRUE(editor->btnConsejos->hidden());
}

TEST_F(AjusteAlineacion, ATapTicksOrUnticksWithoutLimit) {
    open(squad());
    tickRows({{1, 0}, {1, 1}, {1, 2}, {1, 3}});
    EXPECT_EQ(counts(), (std::vector<std::string>{"0", "4", "0", "0"}));
    EXPECT_EQ(tick(1, 3), "select_on.png");
    // Both goalkeepers: the screen sets no limit, the server judges.
    tickRows({{0, 0}, {0, 1}});
    EXPECT_EQ(counts(), (std::vector<std::string>{"2", "4", "0", "0"}));
    // A second tap on the same row takes the tick back, and the count drops from 4 to 3.
    tickRows({{1, 3}});
    EXPECT_EQ(tick(1, 3), "select_off.png");
    EXPECT_EQ(counts(), (std::vector<std::string>{"2", "3", "0", "0"}));
}

TEST_F(AjusteAlineacion, TicksOfAHiddenGroupStayCountedAndAreSent) {
    open(squad());
    // Ticks the second goalkeeper, id 2, and the third defender, id 12.
    tickRows({{0, 1}, {1, 2}});
    ASSERT_TRUE(h.tap("btnDF"));
    // The button took the four defenders out of the table, yet the count for them stays at 1.
    EXPECT_EQ(rows(), (std::vector<int>{2, 0, 3, 2}));
    EXPECT_EQ(counts(), (std::vector<std::string>{"1", "1", "0", "0"}));
    EXPECT_EQ(editor->btnDF->image(ui::ControlState::Selected)->name(), "defensa3_off.png");
    // The midfield button is titled "md"; a tap in another group leaves the defender ticked.
    ASSERT_TRUE(h.tap("btnME"));
    EXPECT_EQ(rows(), (std::vector<int>{2, 0, 0, 2}));
    // With two groups hidden, section 3 is still the forwards, and its first row is id 30.
    tickRows({{3, 0}});
    EXPECT_EQ(counts(), (std::vector<std::string>{"1", "1", "0", "1"}));

    h.server().reply("alineacion_mod2_iphone.php", accepted(Json::array()));
    // Defender 12 is sent although his group was hidden when accept was tapped: what goes out
    // follows the ticks and not the rows in sight.
    EXPECT_EQ(accept(), R"(["2","12","30"])");
    // Accept showed every row again under the bench editor; the toggles kept their state.
    ASSERT_TRUE(h.topScreen<AjusteBanquilloViewController>());
    EXPECT_EQ(rows(), (std::vector<int>{2, 4, 3, 2}));
    EXPECT_TRUE(editor->btnDF->selected());
    EXPECT_TRUE(editor->btnME->selected());
}

// Sends the ticks group by group and in list order, whatever the order of the taps, and writes
// each id back in the type it came in. Tapping id 11, then 1, then 10 still gives 1, 10, 11.
TEST_F(AjusteAlineacion, TheIdsGoGoalkeepersFirstInTheirOwnJsonTypes) {
    struct Case {
        const char* what;
        bool numericIds;
        std::vector<std::pair<int, int>> taps;
        const char* sent;
    } cases[] = {
        {"text ids", false, {{1, 1}, {0, 0}, {1, 0}}, R"(["1","10","11"])"},
        {"number ids", true, {{1, 1}, {0, 0}, {1, 0}}, "[1,10,11]"},
        {"forward ticked first", false, {{3, 1}, {2, 0}, {0, 1}}, R"(["2","20","31"])"},
        {"nothing ticked", true, {}, "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A refusal keeps the editor on top, so that one pop at the end of the round is enough to
        // get back home.
        h.server().reply("alineacion_mod2_iphone.php", Json{{"salida", {{"exito", 0}}}});
        open(squad(c.numericIds));
        for (const auto& [s, r] : c.taps) {
            ASSERT_TRUE(h.tapRow("tablaJugadores", s, r));
        }
        EXPECT_EQ(accept(), c.sent);
        const auto sent = h.lastRequestTo("alineacion_mod2_iphone.php");
        ASSERT_TRUE(sent);
        // The form has just two fields, the session first and the starters second. An empty choice
        // is still sent, as "[]".
        ASSERT_EQ(sent->form.size(), 2u);
        EXPECT_EQ(sent->form[0].first, "misesion");
        EXPECT_EQ(sent->form[0].second, common::SessionStore::misesion());
        // The refusal puts up an alert, which is closed before the editor under it is popped.
        if (h.topAlert()) {
            h.tapAlertButton(0);
        }
        h.app().navigationController()->pop(false);
        h.runUntilIdle();
    }
    // Mixed types within one list stay as they came.
    open(testing::positionLists(Json::array({player(7, "K", {{"titular", 1}})}),
                                Json::array({player("12", "D", {{"titular", "1"}})}), Json::array(),
                                Json::array()));
    // No row is tapped here: both players arrive ticked, and that alone puts them in the request.
    EXPECT_EQ(accept(), R"([7,"12"])");
}

// The bench gets the substitutes from the server's reply, in the reply's order, and not from the
// unticked rows. A missing or null list gives an empty bench and still opens the screen, and
// "exito" counts as success as 1 or "1".
TEST_F(AjusteAlineacion, AnAcceptedElevenOpensTheBenchWithTheOthers) {
    struct Case {
        const char* what;
        Json reply;
        std::vector<std::string> bench;
    } cases[] = {
        {"three substitutes",
         accepted(Json::array(
             {player("2", "Keeper 2"), player("13", "Back 4"), player("31", "Forward 2")})),
         {"Keeper 2", "Back 4", "Forward 2"}},
        {"exito as text, no substitutes key", Json{{"salida", {{"exito", "1"}}}}, {}},
        {"null substitutes", accepted(nullptr), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.server().reply("alineacion_mod2_iphone.php", c.reply);
        open(squad());
        // Nothing is ticked: the editor sends an empty eleven all the same, and the reply alone
        // decides what comes next.
        accept();
        auto bench = h.topScreen<AjusteBanquilloViewController>();
        ASSERT_TRUE(bench);
        std::vector<std::string> names;
        for (const auto& p : bench->jugadoresB) {
            names.push_back(
                platform::foundation::textValue(platform::foundation::find(p, "nombre")));
        }
        EXPECT_EQ(names, c.bench);
        // One text from each of the three sections shows that the editor passes them on to the
        // bench.
        EXPECT_EQ(common::Texts::text(bench->textosAlineacion, "sig_paso"), "Next step");
        EXPECT_EQ(common::Texts::text(bench->textosComun, "atras"), "Back");
        EXPECT_EQ(common::Texts::text(bench->textosPlantilla, "gk"), "GK");
        // Both the bench and the editor are on the stack by now, so a single pop wouldn't reach
        // the home screen.
        h.app().navigationController()->popToRoot(false);
        h.runUntilIdle();
    }
}

TEST_F(AjusteAlineacion, AcceptCoversTheEditorWithItsOwnOverlayUntilTheReply) {
    h.server().reply("alineacion_mod2_iphone.php", accepted(Json::array()));
    // Holding the reply keeps the request in flight, so the state in between can be checked;
    // release below lets it through.
    h.server().hold("alineacion_mod2_iphone.php");
    open(squad());
    editor->aceptarAlineacion();
    h.runUntilIdle(0.3);
    EXPECT_TRUE(editor->loadingOverlay().isShown());
    // The spinner sits in the editor's own view, and that view takes no touches while the request
    // runs.
    EXPECT_EQ(editor->loadingOverlay().spinner()->superview(), editor->view());
    EXPECT_FALSE(editor->view()->userInteractionEnabled());
    h.server().release("alineacion_mod2_iphone.php");
    h.runUntilIdle();
    // The editor stays on the stack under the bench, so the overlay must be gone and touches
    // allowed again for the manager who comes back.
    EXPECT_FALSE(editor->loadingOverlay().isShown());
    EXPECT_TRUE(editor->view()->userInteractionEnabled());
    EXPECT_TRUE(h.topScreen<AjusteBanquilloViewController>());
}

TEST_F(AjusteAlineacion, BackFromTheBenchKeepsTheTicksAndShowsEveryGroup) {
    h.server().reply("alineacion_mod2_iphone.php", accepted(Json::array()));
    open(squad());
    tickRows({{0, 0}, {2, 2}});
    // Hides the goalkeepers, one of whom is ticked, so that the return has something to put right.
    ASSERT_TRUE(h.tap("btnGK"));
    accept();
    ASSERT_TRUE(h.topScreen<AjusteBanquilloViewController>());
    h.app().navigationController()->pop(false);
    h.runUntilIdle();
    ASSERT_EQ(h.topScreen(), editor);
    EXPECT_EQ(rows(), (std::vector<int>{2, 4, 3, 2}));
    // Right after accept the toggles are still selected under the bench, as another test shows; by
    // the time the editor is back on top they are cleared, in step with the rows.
    EXPECT_FALSE(editor->btnGK->selected());
    EXPECT_EQ(counts(), (std::vector<std::string>{"1", "0", "1", "0"}));
    EXPECT_EQ(tick(0, 0), "select_on.png");
    EXPECT_EQ(tick(2, 2), "select_on.png");
}

// Three answers that keep the manager in the editor. A reply that was read but refuses has the
// title "Error!" and the server's message, or "(null)" if it sent none; a reply that can't be read
// has an empty title and a message of the app's own. In all three the ticks survive, the hidden
// groups come back and accept can be used again.
TEST_F(AjusteAlineacion, ARefusalShowsTheServersTextAndEveryGroupAgain) {
    struct Case {
        const char* what;
        Reply reply;
        const char* title;
        const char* message;
    } cases[] = {
        {"refused",
         Reply::json(
             Json{{"salida", {{"exito", 0}, {"txt_error", "Your eleven fits no formation."}}}}),
         "Error!", "Your eleven fits no formation."},
        {"refused without a message", Reply::json(Json{{"salida", {{"exito", "0"}}}}), "Error!",
         "(null)"},
        // Not a refusal the server wrote: the reply could not be read.
        {"unreadable", Reply::bytes("<html>busy</html>"), "",
         "The server's reply could not be read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.server().reply("alineacion_mod2_iphone.php", c.reply);
        open(squad());
        tickRows({{1, 0}, {3, 1}});
        // Hides the two groups that hold the ticks, so the checks after the alert show that both
        // rows and ticks return.
        ASSERT_TRUE(h.tap("btnDF"));
        ASSERT_TRUE(h.tap("btnFW"));
        accept();
        ASSERT_TRUE(h.topAlert());
        EXPECT_EQ(h.topAlert()->title(), c.title);
        EXPECT_EQ(h.topAlert()->message(), c.message);
        EXPECT_EQ(h.topAlert()->buttonTitles(), std::vector<std::string>{"Accept"});
        ASSERT_TRUE(h.tapAlertButton("Accept"));
        EXPECT_EQ(h.topScreen(), editor);
        EXPECT_EQ(rows(), (std::vector<int>{2, 4, 3, 2}));
        EXPECT_FALSE(editor->btnDF->selected());
        EXPECT_FALSE(editor->btnFW->selected());
        EXPECT_EQ(counts(), (std::vector<std::string>{"0", "1", "0", "1"}));
        EXPECT_EQ(tick(1, 0), "select_on.png");
        EXPECT_EQ(tick(3, 1), "select_on.png");
        // The manager can change the ticks and try again.
        tickRows({{0, 0}});
        // Adds keeper 1 to the defender 10 and forward 31 ticked before, so the second request
        // carries old and new ticks together.
        EXPECT_EQ(accept(), R"(["1","10","31"])");
        // The server still gives the same answer, so the second try can raise an alert too, and it
        // has to go before the pop.
        if (h.topAlert()) {
            h.tapAlertButton(0);
        }
        h.app().navigationController()->pop(false);
        h.runUntilIdle();
    }
}

// The connection closes without a reply, which must end like an unreadable one: an alert with no
// title, the editor still on top and its ticks intact.
TEST_F(AjusteAlineacion, AFailedConnectionKeepsTheTicksAndTheScreen) {
    h.server().reply("alineacion_mod2_iphone.php", Reply::closeConnection());
    open(squad());
    tickRows({{0, 1}, {2, 0}});
    accept();
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->title(), "");
    EXPECT_EQ(h.topAlert()->buttonTitles(), std::vector<std::string>{"Accept"});
    ASSERT_TRUE(h.tapAlertButton("Accept"));
    EXPECT_EQ(h.topScreen(), editor);
    // The overlay must go on failure as well, or the editor would stay covered with no reply to
    // free it.
    EXPECT_FALSE(editor->loadingOverlay().isShown());
    EXPECT_EQ(counts(), (std::vector<std::string>{"1", "0", "1", "0"}));
    EXPECT_EQ(tick(0, 1), "select_on.png");
}

TEST_F(AjusteAlineacion, ARowShowsThePlayerByTheSectionHesListedIn) {
    // A forward by "posicion" listed under the goalkeepers wears the keeper's shirt.
    open(testing::positionLists(
        Json::array({player("1", "Ander", {{"posicion", "4"}, {"ef", 40}, {"co", "71"}}),
                     player("777", "Nadie")}),
        Json::array({player("1", "Iker", {{"id_equipo_real", "2"}})}), Json::array(),
        Json::array()));
    // Two players share id 1 but differ in team, and a third has an accepted team but another id,
    // so each condition for the portrait is tested apart from the other.
    auto gk = row(0, 0);
    EXPECT_EQ(gk->lblNombre->text(), "Ander");
    // The number 40 and the text "71" both have to be read: they give "40%" here, and 0.40 and
    // 0.71 on the bars, which run from 0 to 1.
    EXPECT_EQ(gk->lblEstFisico->text(), "40%");
    EXPECT_EQ(gk->lblAtaque->text(), "61");
    EXPECT_EQ(gk->lblDefensa->text(), "47");
    EXPECT_EQ(gk->icoPosicion->visibleImageName(), "posicion_gk_peq.png");
    EXPECT_EQ(gk->icoCamiseta->visibleImageName(), "camiseta_portero.png");
    EXPECT_EQ(gk->icoRetrato->visibleImageName(), "1.png");
    // 40 is exactly this player's "limite_inf" and gets the bad face and a red bar; 71 is one
    // above his "limite_sup" of 70 and gets the good face.
    EXPECT_EQ(gk->icoSmile1->visibleImageName(), "smile_mal.png");
    EXPECT_EQ(gk->barraEF->progressTintColor(), ui::Color::rgb255(255, 0, 0));
    EXPECT_FLOAT_EQ(gk->barraEF->progress(), 0.40f);
    EXPECT_EQ(gk->icoSmile2->visibleImageName(), "smile_bien.png");
    EXPECT_FLOAT_EQ(gk->barraCO->progress(), 0.71f);
    ASSERT_TRUE(gk->selectionBackground);
    EXPECT_EQ(gk->selectionBackground->name(), "fondo_celda_60off.png");
    // The portrait needs the image and an accepted team.
    EXPECT_EQ(row(0, 1)->icoRetrato->visibleImageName(), "gris.png");
    auto df = row(1, 0);
    // Id 1 has an image, as the goalkeeper's row shows, but team 2 is not in the "1,9" set at
    // launch, so the grey picture is used.
    EXPECT_EQ(df->icoRetrato->visibleImageName(), "gris.png");
    EXPECT_EQ(df->icoCamiseta->visibleImageName(), "camiseta_oficial.png");
    EXPECT_EQ(df->icoPosicion->visibleImageName(), "posicion_df_peq.png");
}

TEST_F(AjusteAlineacion, TheFormationsPanelFlipsInAndOut) {
    open(squad());
    // Empties the log so that a flip found below comes from this test's own taps and not from the
    // launch or the push.
    ui::Animation::clearLog();
    ASSERT_TRUE(h.tap("btnAlineaciones"));
    EXPECT_TRUE(h.isVisible("alineacionesView"));
    EXPECT_TRUE(h.isVisible("formacion1442"));
    EXPECT_FALSE(h.isVisible("btnAtras"));
    auto flip = [](ui::AnimationTransition kind) {
        for (const auto& a : ui::Animation::log()) {
            // Comparing with == is fine here, as 0.5 has an exact binary form.
            if (a.transition == kind && a.duration == 0.5) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(flip(ui::AnimationTransition::FlipFromRight));
    // Goes past the half-second flip, so the screenshot shows the panel at rest.
    h.advance(0.6);
    h.screenshotOf("AjusteAlineacionFormaciones");
    ASSERT_TRUE(h.tap("btnCerrarAlineaciones"));
    // The log still holds the first flip, which does no harm because the way back is logged as the
    // other direction.
    EXPECT_TRUE(flip(ui::AnimationTransition::FlipFromLeft));
    EXPECT_FALSE(h.isVisible("alineacionesView"));
    EXPECT_FALSE(h.isVisible("imgTransicion"));
    EXPECT_TRUE(h.isVisible("btnAtras"));
}

TEST_F(AjusteAlineacion, TheBannerSitsAboveTheAcceptButtonAndTheTableGivesWay) {
    Json rec = testing::AppHarness::homeRecord();
    rec["config_iad_abierto"] = "1";
    rec["config_iad_min_version"] = "4.0";
    // The app was already launched by SetUp with another record, so the stored session is replaced
    // here, before the editor opens and reads whether it needs a banner.
    platform::foundation::UserDefaults::standard().set("session", Json::array({rec}));
    open(squad());
    const auto banner = editor->iADBannerView;
    ASSERT_TRUE(banner);
    // The banner exists but hasn't loaded, so the table still has its full height.
    EXPECT_FLOAT_EQ(editor->tablaJugadores->frame().height(), 248);
    banner->simulateLoad();
    h.advance(0.3);
    // The centre comes to 460 - 25 - 89 = 346. The table shrinks from 248 to 198, so it gives up
    // 50 points, twice the 25 taken off here.
    EXPECT_FLOAT_EQ(banner->center().y, 460 - 25 - 89);
    EXPECT_FLOAT_EQ(editor->tablaJugadores->frame().height(), 198);
}

TEST_F(AjusteAlineacion, HelpOpensTheEditorsSectionAndBackLeaves) {
    open(squad());
    ASSERT_TRUE(h.tap("btnInfo"));
    // The help screen is given two different names, one for its section and one for the tips, so
    // mixing them up would fail here.
    EXPECT_EQ(h.app().helpAndTips().seccion(), "ajuste_alineacion2");
    EXPECT_EQ(h.app().helpAndTips().secConsejos(), "ajuste_alineacion");
    h.app().navigationController()->popToRoot(false);
    h.runUntilIdle();
    open(squad());
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_NE(h.topScreen(), editor);
    // A single controller left means Back removed the editor and put nothing in its place.
    EXPECT_EQ(h.app().navigationController()->viewControllers().size(), 1u);
}

// The demo world's offered players and its answer, as `make run` serves them.
TEST(AjusteAlineacionDemoWorld, TheOfferedSquadOpensTicked_AcceptGoesOnToTheBench) {
    // Builds a harness of its own, since the fixture's one is launched with the texts and record
    // made up above and not with the demo world.
    testing::AppHarness h{testing::AppHarness::Options{true, ZARVO_DEMO_WORLD_DIR}};
    h.launchToHome();
    // Closes whatever has a close button over the home screen, if it is there, so that it isn't in
    // the way of the editor.
    if (h.isVisible("btnClose")) {
        h.tap("btnClose");
    }
    // Reads the demo world's own file, so the counts, ids and bench size below belong to that data
    // and have to change with it.
    std::ifstream in(std::string(ZARVO_DEMO_WORLD_DIR) + "/alineacion_jug_iphone.php.json");
    auto editor = AjusteAlineacionViewController::make();
    editor->setTextosAlineacion(common::Texts::section("alineacion"));
    editor->setTextosComun(common::Texts::section("comun"));
    editor->setTextosPlantilla(common::Texts::section("plantilla"));
    editor->setDictAjusteAlineacion(platform::foundation::decodeReplyObject(
        std::string(std::istreambuf_iterator<char>(in), {})));
    h.app().navigationController()->push(editor, false);
    h.runUntilIdle();
    // 1 + 4 + 4 + 2 makes the full eleven, matching the eleven ids sent below without a single row
    // being tapped.
    EXPECT_EQ((std::vector<std::string>{editor->lblGK->text(), editor->lblDF->text(),
                                        editor->lblME->text(), editor->lblFW->text()}),
              (std::vector<std::string>{"1", "4", "4", "2"}));
    EXPECT_FALSE(editor->lblSelec11->text().empty());
    EXPECT_FALSE(editor->btnAceptarAlineacion->title(ui::ControlState::Normal)->empty());
    ASSERT_TRUE(h.tap("btnAceptarAlineacion"));
    EXPECT_EQ(h.lastRequestTo("alineacion_mod2_iphone.php")->field("titulares"),
              R"(["1","3","4","5","6","9","10","11","12","16","17"])");
    auto bench = h.topScreen<AjusteBanquilloViewController>();
    ASSERT_TRUE(bench);
    EXPECT_EQ(bench->jugadoresB.size(), 9u);
}

TEST_F(AjusteAlineacion, Screenshot) {
    // Team 9 is the other one in the "1,9" set at launch, while the second goalkeeper keeps the
    // default team 1.
    Json gk = Json::array({player("1", "Ander Lasa", {{"titular", 1}, {"id_equipo_real", "9"}}),
                           player("2", "Unai Goñi", {{"ef", 35}, {"co", 90}})});
    Json df = Json::array();
    const char* backs[] = {"Iker Soto", "Jon Arrieta", "Mikel Ibarra", "Xabi Zubia", "Aitor Lekue"};
    for (int i = 0; i < 5; ++i) {
        df.push_back(player(std::to_string(3 + i), backs[i],
                            {{"titular", i < 4 ? 1 : 0}, {"ef", 60 + 7 * i}, {"co", 30 + 12 * i}}));
    }
    open(testing::positionLists(gk, df, players(9, 4, "Mid"), players(16, 2, "Forward")));
    ASSERT_TRUE(h.isVisible("tablaJugadores"));
    EXPECT_EQ(counts(), (std::vector<std::string>{"1", "4", "0", "0"}));
    const testing::Picture pic(h.screenshotOf("AjusteAlineacionViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // A starter's tick is drawn otherwise than the empty ring of Unai Goñi,
    // who is not one; the group counts stand in light figures.
    auto tick = [this](int section, int r) {
        // Hides the fixture's tick() and returns where the tick is drawn, not its image name. It
        // doesn't scroll, because the picture is already taken and moving the table would make the
        // areas point at the wrong pixels.
        auto cell = std::dynamic_pointer_cast<TableCellModAlineacion>(
            editor->tablaJugadores->cellForRow({section, r}));
        return cell ? testing::AppHarness::areaOf(*cell->selectionImage) : testing::Picture::Area{};
    };
    // A missing cell gives an empty area, so this makes sure there is something to compare.
    ASSERT_GT(tick(0, 1).w, 0);
    EXPECT_GT(pic.differing(tick(0, 0), tick(0, 1)), 100);
    // Two starters in different sections must look the same to the pixel, which shows that the
    // difference found above comes from the tick and not from the place in the table.
    EXPECT_EQ(pic.differing(tick(0, 0), tick(1, 0)), 0);
    // Both groups have starters, and their figures must show up as more than 10 light pixels in
    // the picture.
    for (const char* count : {"lblGK", "lblDF"}) {
        EXPECT_GT(pic.lightPixels(h.areaOf(count), 200), 10) << count;
    }
}

} // namespace
} // namespace zarvo::lineup
