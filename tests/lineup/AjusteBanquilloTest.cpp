// The bench-order editor, driven as a person would: the bench places, a drag
// and the renumbering half a second later, the order sent, the saved line-up
// shown, and the replies that save nothing.
#include "common/SessionStore.h"
#include "lineup/AjusteBanquilloViewController.h"
#include "lineup/AlineacionViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/AdBannerView.h"
#include "platform/ui/TableView.h"
#include "tests/lineup/LineupSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvo::lineup {
namespace {

namespace ui = platform::ui;
using lineup_test::lineUp;
using lineup_test::player;
using server::Json;
using server::Reply;

// Drives the bench-order editor against a scripted server and checks its rows, its list, the
// request it sends, and the screens or alerts that follow. The helper open() gives a new editor
// its players and texts and pushes it; row() reads what the table shows, order() the list behind
// it, and sentSuplentes() what was posted. The last two can run ahead of the table: a drag changes
// the list at once, while the place numbers wait for a reload half a second later. Loops that open
// an editor per case pop it at the end, because the harness and its navigation stack are shared.
std::string imageOf(const ui::ViewPtr& v) {
    return v ? v->visibleImageName() : "<none>";
}

// Eight substitutes "P1".."P8", ids "1".."8"; the first a goalkeeper, the
// last a forward of a team without portraits.
Json eight() {
    // Position is 1 for the first player, 4 for the eighth and 2 for the six between, so icon and
    // shirt depend on the row that is read.
    Json list = Json::array();
    for (int i = 1; i <= 8; ++i) {
        list.push_back(player(i, "P" + std::to_string(i), i == 1 ? 1 : i == 8 ? 4 : 2));
    }
    // The eighth also differs in team and in ef, 30 against the 80% checked for the first two,
    // which gives him another portrait and another face.
    list[7]["id_equipo_real"] = "5";
    list[7]["ef"] = 30;
    return list;
}

class AjusteBanquillo : public lineup_test::LineupTest {
protected:
    // Players and texts go in before the push, so the screen has them when it first lays out. Each
    // call replaces the editor field, and the other helpers then read the newest one.
    std::shared_ptr<AjusteBanquilloViewController> open(const Json& players) {
        editor = AjusteBanquilloViewController::make();
        // Copies the JSON array element by element; an empty array gives an empty list, which is
        // the "nobody" case of the send test.
        common::PlayerList list(players.begin(), players.end());
        editor->setJugadoresB(std::move(list));
        const Json t = lineup_test::texts();
        editor->setTextosAlineacion(t["alineacion"]);
        editor->setTextosComun(t["comun"]);
        editor->setTextosPlantilla(t["plantilla"]);
        push(editor);
        return editor;
    }
    // Scrolls first because a table hands out cells only for rows on screen, then runs the loop so
    // the cell is laid out. The result is null when there is no such row or the cell is of another
    // type, so callers that are unsure assert it.
    std::shared_ptr<TableCellModAlineacion> row(int r) {
        editor->tablaJugadores->scrollToRow({0, r}, ui::TableViewScrollPosition::None, false);
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellModAlineacion>(
            editor->tablaJugadores->cellForRow({0, r}));
    }
    // Reads the names from the editor's own list, not from cells, so it shows a move before the
    // table has been renumbered. A player without a name gives an empty string.
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (const auto& p : editor->jugadoresB) {
            out.push_back(p.value("nombre", ""));
        }
        return out;
    }
    std::string sentSuplentes() {
        const auto sent = h.lastRequestTo("alineacion_mod_iphone.php");
        return sent ? sent->field("suplentes") : "<nothing sent>";
    }

    std::shared_ptr<AjusteBanquilloViewController> editor;
};

// Place numbers come from the row index: row 5 reads "6º" on the bench ground, while rows 6 and 7
// have an empty number and the plain ground.
TEST_F(AjusteBanquillo, TheFirstSixRowsAreTheBench) {
    open(eight());
    ASSERT_EQ(editor->tablaJugadores->numberOfRows(0), 8);
    for (int r = 0; r < 8; ++r) {
        SCOPED_TRACE(r);
        auto cell = row(r);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->lblNombre->text(), "P" + std::to_string(r + 1));
        EXPECT_EQ(cell->lblOrden_banquillo->text(), r < 6 ? std::to_string(r + 1) + "º" : "");
        EXPECT_EQ(imageOf(cell->imageView()),
                  r < 6 ? "fondo_celda_banquillo60.png" : "fondo_celda_60.png");
        EXPECT_TRUE(cell->showsReorderControl());
        EXPECT_EQ(cell->barraCO->progress(), 0.0f);
    }
    // The table stays in editing mode so that rows can be dragged; the style None keeps delete and
    // insert controls off them.
    EXPECT_TRUE(editor->tablaJugadores->editing());
    EXPECT_EQ(editor->editingStyle(*editor->tablaJugadores, {0, 0}),
              ui::TableViewCellEditingStyle::None);
    EXPECT_TRUE(h.isVisible("\"Line-up\""));
    EXPECT_TRUE(h.isVisible("\"Order your bench\""));
    EXPECT_EQ(editor->btnAceptarAlineacion->currentTitle(), "Next step");
    EXPECT_EQ(editor->btnAtras->currentTitle(), "Back");
    EXPECT_FALSE(h.isVisible("btnConsejos"));
}

// Rows 1 to 6 share position 2, so row 1 stands for them; rows 0 and 7 cover the goalkeeper and
// the forward. The attack and defence figures are the same for each case.
TEST_F(AjusteBanquillo, ARowShowsThePlayerByHisOwnPosition) {
    open(eight());
    struct Case {
        int row;
        const char *name, *ef, *icon, *shirt, *portrait, *face;
    } cases[] = {
        {0, "P1", "80%", "posicion_gk_peq.png", "camiseta_portero.png", "1.png", "smile_bien.png"},
        {1, "P2", "80%", "posicion_df_peq.png", "camiseta_oficial.png", "2.png", "smile_bien.png"},
        {7, "P8", "30%", "posicion_fw_peq.png", "camiseta_oficial.png", "gris.png",
         "smile_mal.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = row(c.row);
        EXPECT_EQ(cell->lblEstFisico->text(), c.ef);
        EXPECT_EQ(cell->lblAtaque->text(), "61");
        EXPECT_EQ(cell->lblDefensa->text(), "47");
        EXPECT_EQ(imageOf(cell->icoPosicion), c.icon);
        EXPECT_EQ(imageOf(cell->icoCamiseta), c.shirt);
        EXPECT_EQ(imageOf(cell->icoSmile1), c.face);
        // The portrait for a team the rule accepts, the placeholder otherwise.
        EXPECT_EQ(imageOf(cell->icoRetrato), c.portrait);
    }
}

// The wait is split into 0.4 s and 0.1 s to pin the delay from both sides: still the old numbers
// just before half a second, the new ones at it.
TEST_F(AjusteBanquillo, ADragMovesThePlayerAtOnceAndRenumbersHalfASecondLater) {
    open(eight());
    // Rows on screen: the fourth player dragged to the top keeps his number
    // until the reload.
    auto shownRow = [&](int r) {
        // Unlike row(), this neither scrolls nor runs the loop, so reading a cell cannot itself
        // bring on the reload being timed.
        return std::dynamic_pointer_cast<TableCellModAlineacion>(
            editor->tablaJugadores->cellForRow({0, r}));
    };
    ASSERT_TRUE(h.moveRow("tablaJugadores", 0, 3, 0, 0));
    EXPECT_EQ(order(), (std::vector<std::string>{"P4", "P1", "P2", "P3", "P5", "P6", "P7", "P8"}));
    h.advance(0.4);
    ASSERT_TRUE(shownRow(0));
    EXPECT_EQ(shownRow(0)->lblNombre->text(), "P4");
    // The cell moved with its player, so the top row still carries "4º" and the one below it "1º".
    EXPECT_EQ(shownRow(0)->lblOrden_banquillo->text(), "4º");
    EXPECT_EQ(shownRow(1)->lblOrden_banquillo->text(), "1º");
    h.advance(0.1);
    EXPECT_EQ(shownRow(0)->lblOrden_banquillo->text(), "1º");
    EXPECT_EQ(shownRow(1)->lblNombre->text(), "P1");
    EXPECT_EQ(shownRow(1)->lblOrden_banquillo->text(), "2º");

    // The eighth to the top: the sixth drops off the bench.
    ASSERT_TRUE(h.moveRow("tablaJugadores", 0, 7, 0, 0));
    // The list is now P8, P4, P1, P2, P3, P5, P6, P7. P6 goes from index 5, the last bench place,
    // to index 6, which has no number.
    h.advance(0.5);
    EXPECT_EQ(row(0)->lblNombre->text(), "P8");
    EXPECT_EQ(row(0)->lblOrden_banquillo->text(), "1º");
    EXPECT_EQ(row(6)->lblNombre->text(), "P6");
    EXPECT_EQ(row(6)->lblOrden_banquillo->text(), "");
    EXPECT_EQ(imageOf(row(6)->imageView()), "fondo_celda_60.png");
}

// Ids go out as they came in: a text stays quoted, the number 2 stays bare, and a missing id
// becomes null, so the array keeps one entry per player and the places do not shift.
TEST_F(AjusteBanquillo, AcceptSendsEveryIdInTheOrderShownInItsOwnType) {
    Json mixed = eight();
    mixed[1]["id_jugador"] = 2;
    mixed[2].erase("id_jugador");
    struct Case {
        const char* what;
        Json players;
        bool dragLastToTop;
        const char* sent;
    } cases[] = {
        {"as listed", eight(), false, R"(["1","2","3","4","5","6","7","8"])"},
        {"after a drag", eight(), true, R"(["8","1","2","3","4","5","6","7"])"},
        {"a number and a missing id", mixed, false, R"(["1",2,null,"4","5","6","7","8"])"},
        {"nobody", Json::array(), false, "[]"},
    };
    // One refusal serves the four cases. With error 1 nothing is saved, so the editor remains on
    // top and a single pop clears it.
    h.server().reply("alineacion_mod_iphone.php", Json{{"error", 1}, {"salida", Json::object()}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.players);
        // No half second passes between this drag and the tap, so the ids have to come from the
        // moved list and not from the renumbered rows.
        if (c.dragLastToTop) {
            ASSERT_TRUE(h.moveRow("tablaJugadores", 0, 7, 0, 0));
        }
        ASSERT_TRUE(h.tap("btnAceptarAlineacion"));
        EXPECT_EQ(sentSuplentes(), c.sent);
        const auto sent = h.lastRequestTo("alineacion_mod_iphone.php");
        EXPECT_EQ(Json::parse(sent->field("misesion")), Json::array({lineup_test::record()}));
        ASSERT_TRUE(h.tapAlertButton("Accept"));
        nav().pop(false);
        h.runUntilIdle();
    }
}

// The reply is sent as raw text so that the second case can put whitespace around the JSON; both
// bodies must lead to the same screen.
TEST_F(AjusteBanquillo, ASavedOrderShowsTheSavedLineUpAboveTheEditor) {
    const std::string saved =
        Json{{"error", 0}, {"salida", {{"txt_error", ""}, {"plantilla", lineUp()}}}}.dump();
    struct Case {
        const char* what;
        std::string body;
    } cases[] = {
        {"plain", saved},
        {"blank lines around it", "\n\r\n  \t" + saved + "\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(eight());
        h.server().replyBytes("alineacion_mod_iphone.php", c.body);
        // Called directly rather than tapped, so the overlay can be seen before the loop runs and
        // lets the reply in.
        editor->aceptarBanquillo(*editor->btnAceptarAlineacion);
        EXPECT_TRUE(editor->loadingOverlay().isShown()) << "its own overlay";
        h.runUntilIdle();
        auto shown = h.topScreen<AlineacionViewController>();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->dictAlineacion, common::Reply(lineUp()));
        EXPECT_EQ(editor->dictAlineacion, common::Reply(lineUp()));
        // The saved line-up is pushed above the editor, which stays second from the top. The count
        // is made signed before 2 is taken from it.
        EXPECT_EQ(nav().controllerAt(static_cast<int>(nav().count()) - 2), editor);
        EXPECT_FALSE(editor->loadingOverlay().isShown());
        EXPECT_TRUE(h.isVisible("\"Lasa\""));
        EXPECT_FALSE(h.topAlert());
        // Back from the saved line-up is the desk; the editor's order stays.
        nav().popTo(editor.get(), false);
        h.runUntilIdle();
        EXPECT_EQ(order().front(), "P1");
        // Clears both screens so the next case starts from the home desk.
        nav().popToRoot(false);
        h.runUntilIdle();
    }
}

// Two kinds of failure: a readable refusal is titled "Error!" and shows the server's text, or
// "(null)" without one; a body that is not a JSON object has no title and a fixed message. The
// error code counts as text "1" and as number 2 alike.
TEST_F(AjusteBanquillo, RepliesThatSaveNothingKeepTheOrder) {
    struct Case {
        const char* what;
        Reply reply;
        const char* title;
        const char* message;
    } cases[] = {
        {"refused", Reply::json(Json{{"error", "1"}, {"salida", {{"txt_error", "Too late"}}}}),
         "Error!", "Too late"},
        {"refused without a message", Reply::json(Json{{"error", 2}}), "Error!", "(null)"},
        {"unreadable", Reply::bytes("<html>Service unavailable</html>"), "",
         "The server's reply could not be read."},
        {"not an object", Reply::bytes("[0]"), "", "The server's reply could not be read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(eight());
        // Puts P8 first before saving, so a reset to the loaded order would show as P1.
        ASSERT_TRUE(h.moveRow("tablaJugadores", 0, 7, 0, 0));
        h.server().reply("alineacion_mod_iphone.php", c.reply);
        ASSERT_TRUE(h.tap("btnAceptarAlineacion"));
        ASSERT_TRUE(h.topAlert());
        EXPECT_EQ(h.topAlert()->title(), c.title);
        EXPECT_EQ(h.topAlert()->message(), c.message);
        EXPECT_EQ(h.topAlert()->buttonTitles(), std::vector<std::string>{"Accept"});
        EXPECT_FALSE(editor->loadingOverlay().isShown());
        ASSERT_TRUE(h.tapAlertButton("Accept"));
        EXPECT_EQ(h.topScreen(), editor);
        EXPECT_EQ(order().front(), "P8");
        // Lets the reload from the drag come due after the alert is closed; the row must then
        // agree with the list.
        h.advance(0.5);
        EXPECT_EQ(row(0)->lblNombre->text(), "P8");
        nav().pop(false);
        h.runUntilIdle();
    }
}

// The alert's message is left unchecked here; what is fixed is the empty title, the single button,
// and an editor that keeps its eight players.
TEST_F(AjusteBanquillo, AFailedConnectionShowsTheAlertAndStays) {
    open(eight());
    h.server().reply("alineacion_mod_iphone.php", Reply::closeConnection());
    ASSERT_TRUE(h.tap("btnAceptarAlineacion"));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->title(), "");
    EXPECT_EQ(h.topAlert()->buttonTitles(), std::vector<std::string>{"Accept"});
    ASSERT_TRUE(h.tapAlertButton("Accept"));
    EXPECT_EQ(h.topScreen(), editor);
    EXPECT_EQ(editor->jugadoresB.size(), 8u);
}

TEST_F(AjusteBanquillo, BackPopsOneHomePopsAllHelpIsItsOwn) {
    // Puts a line-up under the editor, so that Back has a screen to return to that is not the
    // root.
    push(AlineacionViewController::make());
    open(eight());
    ASSERT_TRUE(h.tap("btnInfo"));
    // Help has a section of its own, while the tips section is the one the line-up view uses too.
    EXPECT_EQ(h.app().helpAndTips().seccion(), "ajuste_alineacion3");
    EXPECT_EQ(h.app().helpAndTips().secConsejos(), "ajuste_alineacion");
    // Help may cover the screen, so it is closed before the next button is tapped.
    if (h.isVisible("cerrarAyuda")) {
        h.tap("cerrarAyuda");
    }
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_TRUE(h.topScreen<AlineacionViewController>());
    open(eight());
    ASSERT_TRUE(h.tap("btnHome"));
    EXPECT_EQ(nav().count(), 1u);
}

TEST_F(AjusteBanquillo, TheBannerTakesItsPlaceBelowTheTable) {
    Json session = lineup_test::record();
    session["config_iad_abierto"] = "1";
    // Stored before the editor opens, in the form of an array holding one record, so the setting
    // is there when the screen loads.
    platform::foundation::UserDefaults::standard().set("session", Json::array({session}));
    open(eight());
    ASSERT_TRUE(editor->iADBannerView);
    EXPECT_FLOAT_EQ(editor->tablaJugadores->frame().height(), 248);
    // Having a banner is not enough to move the table: it keeps 248 points until the load, then
    // gives up 50 and is left with 198.
    editor->iADBannerView->simulateLoad();
    h.advance(0.2);
    EXPECT_FLOAT_EQ(editor->tablaJugadores->frame().height(), 198);
    EXPECT_FLOAT_EQ(editor->iADBannerView->center().y, 460 - 25 - 89);
}

TEST_F(AjusteBanquillo, Screenshot) {
    Json players = eight();
    players[0]["nombre"] = "Unai Goñi";
    players[1]["nombre"] = "Aitor Lekue";
    players[2]["nombre"] = "Beñat Arana";
    open(players);
    const testing::Picture pic(h.screenshotOf("AjusteBanquilloViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // Each shown place has its number and its player; the accept button is
    // titled on the accent.
    for (const char* text : {"\"1º\"", "\"2º\"", "\"3º\"", "\"Unai Goñi\"", "\"Beñat Arana\""}) {
        // The names with ñ and the º signs must leave marks in the picture, so a glyph that is not
        // drawn is noticed.
        EXPECT_GT(pic.marked(h.areaOf(text)), 20) << text;
    }
    // A row's ground reaches the table's edge, under its reorder control.
    const auto table = h.areaOf("tablaJugadores");
    const auto first = testing::AppHarness::areaOf(*row(0));
    EXPECT_EQ(first.x + first.w, table.x + table.w);
    // Takes the ground colour 200 points into the row and compares it with a point 2 short of the
    // right edge, where the reorder control sits.
    const testing::Rgb inside = pic.at(first.x + 200, first.y + 2);
    EXPECT_TRUE(pic.at(first.x + first.w - 2, first.y + 2).near(inside, 8))
        << "the row stops short of the edge";
    const auto accept = h.areaOf("btnAceptarAlineacion");
    // Sampled 4 points in from the corner, clear of the title; the light pixels counted next are
    // the title itself.
    EXPECT_TRUE(pic.at(accept.x + 4, accept.y + 4).near({0, 122, 255}, 8));
    EXPECT_GT(pic.lightPixels(accept, 200), 60);
}

} // namespace
} // namespace zarvo::lineup
