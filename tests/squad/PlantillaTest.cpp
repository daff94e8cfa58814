// The season squad, driven as a person would.
#include "club/DirectivaViewController.h"
#include "common/SessionStore.h"
#include "platform/ui/TableView.h"
#include "squad/FichaJugadorViewController.h"
#include "tests/squad/SquadSupport.h"

#include <gtest/gtest.h>

namespace zarvo::squad {
namespace {

using server::Json;
using server::Reply;
using squad_test::fullSquad;
using squad_test::player;
using squad_test::players;

// A null or hidden view gives an empty string, so one comparison checks both that the view is on
// show and which image it carries.
std::string shown(const platform::ui::ViewPtr& v) {
    return v && !v->hidden() ? v->visibleImageName() : "";
}

class Plantilla : public squad_test::SquadTest {
protected:
    // Reads through row(), which scrolls each row into view, so the table's scroll position has
    // changed afterwards. A section whose group is switched off has no rows and gives an empty
    // list.
    std::vector<std::string> names(int section) {
        std::vector<std::string> out;
        for (int r = 0; r < plantilla->tablaJugadores->numberOfRows(section); ++r) {
            out.push_back(row(section, r)->lblNombre->text());
        }
        return out;
    }
    // The order is goalkeepers, defenders, midfielders, forwards, the same as table sections 0 to
    // 3, so counts()[i] belongs to section i.
    std::vector<std::string> counts() {
        return {plantilla->lblGK->text(), plantilla->lblDF->text(), plantilla->lblME->text(),
                plantilla->lblFW->text()};
    }
};

// Checks that the four group counts, the total and the table agree for complete, null, empty and
// absent lists. A null or absent group counts as 0: without goalkeepers the total is 0 + 6 + 7 + 5
// = 18. The maximum of 25 is the 22 + 3 set in record().
TEST_F(Plantilla, CountsTheSquadAgainstItsMaximum) {
    struct Case {
        const char* what;
        Json reply;
        std::vector<std::string> counts;
        const char* total;
    } cases[] = {
        {"full squad", fullSquad(), {"2", "6", "7", "5"}, "20"},
        {"null goalkeepers",
         squad_test::squad(nullptr, players(10, 6, "B"), players(20, 7, "M"), players(30, 5, "F")),
         {"0", "6", "7", "5"},
         "18"},
        {"forwards missing",
         Json{{"porteros", players(1, 1, "K")},
              {"defensas", Json::array()},
              {"medios", players(20, 2, "M")}},
         {"1", "0", "2", "0"},
         "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openSquad(c.reply);
        EXPECT_EQ(counts(), c.counts);
        EXPECT_EQ(plantilla->lblFichas->text(), c.total);
        EXPECT_EQ(plantilla->lblFichasMax->text(), "25");
        // The rows are added up separately from the labels, so a right total above a table that
        // lost or doubled a player still fails.
        int rows = 0;
        for (int s = 0; s < 4; ++s) {
            rows += plantilla->tablaJugadores->numberOfRows(s);
        }
        EXPECT_EQ(std::to_string(rows), c.total);
        // Each case pushes a new squad screen, so the old one is popped and the loop drained
        // before the next starts from the same place.
        h.app().navigationController()->pop(false);
        h.runUntilIdle();
    }
}

// The goalkeeper has both "titular" and "suplente" set and must get the "titular" mark, which
// fixes which flag wins. Flags come as the number 1 in some fields and the text "1" in others, and
// both have to count as set.
TEST_F(Plantilla, ANormalRowShowsThePlayersFigures) {
    openSquad(squad_test::squad(Json::array({player(1, "Ander",
                                                    {{"ef", 40},
                                                     {"co", "71"},
                                                     {"titular", 1},
                                                     {"suplente", 1},
                                                     {"extracomunitario", "1"}})}),
                                Json::array({player(10, "Iker", {{"suplente", "1"}})}),
                                Json::array(), nullptr));
    auto gk = row(0, 0);
    EXPECT_EQ(gk->lblNombre->text(), "Ander");
    EXPECT_EQ(gk->lblEquipo->text(), "Norvia");
    // The thresholds are the defaults from player(): ef 40 equals limite_inf "40", and co "71" is
    // one above limite_sup 70. Moving those defaults changes which faces and bar colour are right
    // here.
    EXPECT_EQ(gk->lblEstFisico->text(), "40%");
    EXPECT_EQ(gk->lblConfianza->text(), "Confidence: 71%");
    EXPECT_EQ(gk->lblAtaque->text(), "Attack:");
    EXPECT_EQ(gk->lblDefensa->text(), "Defence:");
    EXPECT_EQ(gk->lblEstAtaque->text(), "61");
    EXPECT_EQ(gk->lblEstDefensa->text(), "47");
    EXPECT_EQ(gk->lblActualiza->text(), "Updated 14/12");
    EXPECT_EQ(gk->lblPts->text(), "6");
    // Fitness at the lower threshold is bad; confidence above the upper one good.
    EXPECT_EQ(shown(gk->icoSmile1), "smile_mal.png");
    EXPECT_EQ(gk->barraEF->progressTintColor(), platform::ui::Color::rgb255(255, 0, 0));
    // The bar takes a fraction, so 40 percent becomes 0.40; the comparison allows for float
    // rounding.
    EXPECT_FLOAT_EQ(gk->barraEF->progress(), 0.40f);
    EXPECT_EQ(shown(gk->icoSmile2), "smile_bien.png");
    EXPECT_EQ(shown(gk->icoPosicion), "posicion_gk_peq.png");
    EXPECT_EQ(shown(gk->icoCamiseta), "camiseta_portero.png");
    EXPECT_EQ(shown(gk->icoComExt), "extracomunitario.png");
    EXPECT_EQ(shown(gk->marcaAliBan), "marca_ali.png");
    EXPECT_EQ(shown(gk->fondo), "fondo_celda_entrenamiento.png");
    EXPECT_TRUE(gk->lblEntSal->hidden());
    EXPECT_TRUE(gk->btnRepescar->hidden());

    // Only "suplente" is overridden for this player, so "extracomunitario" keeps its default 0 and
    // the row must show euro.png. His shirt also differs from the goalkeeper's, as it depends on
    // the group he is in.
    auto df = row(1, 0);
    EXPECT_EQ(shown(df->icoCamiseta), "camiseta_oficial.png");
    EXPECT_EQ(shown(df->icoPosicion), "posicion_df_peq.png");
    EXPECT_EQ(shown(df->marcaAliBan), "marca_ban.png");
    EXPECT_EQ(shown(df->icoComExt), "euro.png");
}

// A player with "comprado" or "vendido" set gets a row with its own background and one sentence in
// place of his figures. The outgoing sentence is joined from se_ira, the "vendedor" value and
// se_ira_2, giving "Leaving for Costa in June." With both flags set, "vendido" decides the
// background, the text and the button.
TEST_F(Plantilla, IncomingAndOutgoingRowsShowOnlyTheirText) {
    struct Case {
        const char* what;
        Json flags;
        const char* ground;
        const char* text;
        bool repescar;
    } cases[] = {
        {"incoming", {{"comprado", 1}}, "celda_jugador_entrante.png", "Signed!", false},
        {"outgoing",
         {{"vendido", "1"}, {"vendedor", "Real Oriente"}},
         "celda_jugador_saliente.png",
         "Leaving for Real Oriente in June.",
         true},
        {"sold wins over signed",
         {{"vendido", 1}, {"comprado", 1}, {"vendedor", "Costa"}},
         "celda_jugador_saliente.png",
         "Leaving for Costa in June.",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The player is the only midfielder, so his row is section 2, row 0, and the other three
        // sections are empty.
        openSquad(squad_test::squad(Json::array(), Json::array(),
                                    Json::array({player(20, "Eneko", c.flags)}), Json::array()));
        auto r = row(2, 0);
        EXPECT_EQ(shown(r->fondo), c.ground);
        EXPECT_FALSE(r->lblEntSal->hidden());
        EXPECT_EQ(r->lblEntSal->text(), c.text);
        EXPECT_EQ(!r->btnRepescar->hidden(), c.repescar);
        // Everything that shows a figure or leads to the player's card must be hidden. The view's
        // name is printed on failure, since the loop alone would not tell which one stayed
        // visible.
        for (const auto& v : std::vector<platform::ui::ViewPtr>{
                 r->lblEstFisico, r->lblConfianza, r->icoSmile1,     r->icoSmile2,
                 r->icoEF,        r->icoCO,        r->icoPts,        r->barraEF,
                 r->barraCO,      r->btnFichaJug,  r->lblPts,        r->lblAtaque,
                 r->lblDefensa,   r->lblEstAtaque, r->lblEstDefensa, r->icoAtaque,
                 r->icoDefensa,   r->imgActualiza, r->lblActualiza,  r->btnInfo2}) {
            EXPECT_TRUE(v->hidden()) << v->name();
        }
        // The views that say who the player is stay visible under the sentence, so hiding the
        // whole content of the row would fail here.
        for (const auto& v :
             std::vector<platform::ui::ViewPtr>{r->lblNombre, r->lblEquipo, r->icoRetrato,
                                                r->icoCamiseta, r->icoPosicion, r->icoComExt}) {
            EXPECT_FALSE(v->hidden()) << v->name();
        }
        h.app().navigationController()->pop(false);
        h.runUntilIdle();
    }
}

// The accepted teams are those in config_equipos_corp, "1,9" in record(). Both conditions must
// hold: id 1 has an image but gets gris.png with team "2" or an empty team, and id 777 gets it
// although team "1" is accepted.
TEST_F(Plantilla, PortraitOnlyForAcceptedTeamsWithTheImage) {
    struct Case {
        int id;
        const char* team;
        const char* portrait;
    } cases[] = {
        {1, "1", "1.png"},      // accepted, among the resources
        {1, "2", "gris.png"},   // rejected team, image there all the same
        {777, "1", "gris.png"}, // accepted, no such image
        {1, "", "gris.png"},
    };
    // All cases go into one goalkeeper list in order, so row i of section 0 shows case i. Three of
    // them share id 1, which must not merge their rows or portraits.
    Json gk = Json::array();
    for (const auto& c : cases) {
        gk.push_back(player(c.id, "P", {{"id_equipo_real", c.team}}));
    }
    openSquad(squad_test::squad(gk, Json::array(), Json::array(), Json::array()));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shown(row(0, i)->icoRetrato), cases[i].portrait) << i;
    }
}

// Follows one tap from the highlighted row through the request to the pushed card, checking what
// is sent and what the new screen receives.
TEST_F(Plantilla, TappingAPlayerOpensHisCard) {
    openSquad(fullSquad());
    const Json card = {{"datosJugador", {{"nombre", "Mid 2"}, {"posicion", "3"}}}};
    h.server().reply("plantilla_ficha_jug_iphone.php", card);
    // Holding the reply keeps the request open while the highlight is timed, so the card cannot
    // open in the middle of those checks.
    h.server().hold("plantilla_ficha_jug_iphone.php");
    // Section 2, row 1 is the second midfielder of fullSquad(), whose ids start at 20, hence the
    // "21" expected below.
    ASSERT_TRUE(h.tapRow("tablaJugadores", 2, 1));
    // The row stays highlighted for a second.
    h.advance(0.9);
    EXPECT_TRUE(plantilla->tablaJugadores->indexPathForSelectedRow());
    // 0.9 and then 0.2 seconds make 1.1, so the two checks lie on either side of the one-second
    // mark.
    h.advance(0.2);
    EXPECT_FALSE(plantilla->tablaJugadores->indexPathForSelectedRow());
    // The reply must be released before the loop is drained; a held transfer counts as idle, and
    // the card would not have opened yet.
    h.server().release("plantilla_ficha_jug_iphone.php");
    h.runUntilIdle();
    const auto sent = h.lastRequestTo("plantilla_ficha_jug_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("ident"), "21");
    // The position in the form is checked too: "ident" has to be the last field sent, after the
    // session's.
    EXPECT_EQ(sent->form.back().first, "ident");
    EXPECT_EQ(sent->field("misesion"), common::SessionStore::misesion());
    auto ficha = h.topScreen<FichaJugadorViewController>();
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->id_jug, "21");
    ASSERT_TRUE(ficha->dictPlayer);
    EXPECT_EQ(*ficha->dictPlayer, card);
}

// Rows with either flag react to a tap by dropping the highlight almost at once, sending nothing
// and leaving the same screen on top.
TEST_F(Plantilla, IncomingOrOutgoingRowsOpenNothing) {
    openSquad(squad_test::squad(
        Json::array({player(1, "In", {{"comprado", "1"}}), player(2, "Out", {{"vendido", 1}})}),
        Json::array(), Json::array(), Json::array()));
    for (int r = 0; r < 2; ++r) {
        ASSERT_TRUE(h.tapRow("tablaJugadores", 0, r));
        // A hundredth of a second is far below the second a normal row stays highlighted, so this
        // tells the two behaviours apart.
        h.advance(0.01);
        EXPECT_FALSE(plantilla->tablaJugadores->indexPathForSelectedRow());
    }
    EXPECT_TRUE(h.requestsTo("plantilla_ficha_jug_iphone.php").empty());
    EXPECT_EQ(h.topScreen(), plantilla);
}

// The board shop opens from two buttons and is told by its fields why it was opened: 13, player 27
// and 0 for re-signing, then 14, -1 and 1 for the extra place. Both routes set the squad screen as
// opener.
TEST_F(Plantilla, BoardShopOffersForReSigningAndAnExtraPlace) {
    // Only the second midfielder is sold, so id_rep_jug has to come from his row: 27, not the 20
    // of the player above him.
    openSquad(squad_test::squad(
        Json::array(), Json::array(),
        Json::array({player(20, "Stays"), player(27, "Out", {{"vendido", 1}})}), Json::array()));
    const Json board = {{"salida", {{"error", 0}, {"ofertas", Json::array()}}}};
    h.server().reply("junta_directiva_iphone.php", board);
    ASSERT_TRUE(h.tap("btnRepescar"));
    auto shop = h.topScreen<club::DirectivaViewController>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->indScroll, 13);
    EXPECT_EQ(shop->id_rep_jug, 27);
    EXPECT_EQ(shop->indScrollVolver, 0);
    EXPECT_EQ(*shop->dict, board);
    EXPECT_EQ(shop->opener.screen(), plantilla);
    EXPECT_EQ(h.lastRequestTo("junta_directiva_iphone.php")->field("misesion"),
              common::SessionStore::misesion());
    // The second button is on the squad screen, so the shop must be gone before it is tapped.
    h.app().navigationController()->pop(false);
    h.runUntilIdle();

    ASSERT_TRUE(h.tap("btnFichasDisp"));
    shop = h.topScreen<club::DirectivaViewController>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->indScroll, 14);
    EXPECT_EQ(shop->indScrollVolver, 1);
    EXPECT_EQ(shop->id_rep_jug, -1);
    EXPECT_EQ(shop->opener.screen(), plantilla);
    // Two openings make two requests, so the second shop does not reuse the first one's reply.
    EXPECT_EQ(h.requestsTo("junta_directiva_iphone.php").size(), 2u);
}

// Switching a group off changes only the table, and lasts until the button is tapped again or the
// screen returns from behind another.
TEST_F(Plantilla, HiddenGroupsComeBackWhenTheScreenShowsAgain) {
    openSquad(fullSquad());
    // Taken before the group is hidden, to prove that the same players return in the same order
    // and not merely the same number.
    const auto midfield = names(2);
    // The button titled "md" hides the midfielders; the counts stay.
    ASSERT_TRUE(h.tap("btnME"));
    EXPECT_EQ(plantilla->tablaJugadores->numberOfRows(2), 0);
    EXPECT_EQ(counts(), (std::vector<std::string>{"2", "6", "7", "5"}));
    EXPECT_EQ(plantilla->btnME->image(platform::ui::ControlState::Selected)->name(),
              "medio3_off.png");
    ASSERT_TRUE(h.tap("btnME"));
    EXPECT_EQ(names(2), midfield);

    // The forwards are left hidden on purpose here: opening a card and going back must restore
    // them without a second tap.
    ASSERT_TRUE(h.tap("btnFW"));
    EXPECT_EQ(plantilla->tablaJugadores->numberOfRows(3), 0);
    h.server().reply("plantilla_ficha_jug_iphone.php", Json{{"datosJugador", Json::object()}});
    ASSERT_TRUE(h.tapRow("tablaJugadores", 0, 0));
    ASSERT_TRUE(h.topScreen<FichaJugadorViewController>());
    h.app().navigationController()->pop(false);
    h.runUntilIdle();
    // Rows and button are checked together, as a button still selected over visible rows would
    // make the next tap do the opposite of what it shows.
    EXPECT_EQ(plantilla->tablaJugadores->numberOfRows(3), 5);
    EXPECT_FALSE(plantilla->btnFW->selected());
}

// A dropped connection must end in an alert with one button, and after it the same squad screen
// with its 20 players.
TEST_F(Plantilla, AFailedRequestKeepsTheSquad) {
    openSquad(fullSquad());
    h.server().reply("plantilla_ficha_jug_iphone.php", Reply::closeConnection());
    ASSERT_TRUE(h.tapRow("tablaJugadores", 1, 0));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->buttonTitles(), std::vector<std::string>{"Accept"});
    ASSERT_TRUE(h.tapAlertButton("Accept"));
    EXPECT_EQ(h.topScreen(), plantilla);
    EXPECT_EQ(plantilla->lblFichas->text(), "20");
}

TEST_F(Plantilla, Screenshot) {
    Json me = players(20, 3, "Mid");
    me.push_back(player(23, "Beñat Arana", {{"comprado", 1}}));
    Json fw =
        Json::array({player(30, "Markel Azpiri", {{"titular", 1}, {"ef", 92}, {"co", 30}}),
                     player(31, "Imanol Ezkurra", {{"vendido", 1}, {"vendedor", "Real Oriente"}})});
    // The second goalkeeper differs in two ways: ef 35 lies below limite_inf 40, and team "5" is
    // not in "1,9". The first keeps the defaults, ef 80 and team "1".
    openSquad(squad_test::squad(
        Json::array(
            {player(1, "Ander Lasa", {{"titular", 1}}),
             player(2, "Unai Goñi", {{"suplente", 1}, {"ef", 35}, {"id_equipo_real", "5"}})}),
        players(10, 2, "Back"), me, fw));
    ASSERT_TRUE(h.isVisible("tablaJugadores"));
    const testing::Picture pic(h.screenshotOf("PlantillaViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // Unlike row(), this does not scroll, so the cells' areas still match the picture already
    // taken.
    auto cell = [this](int r) {
        return std::dynamic_pointer_cast<TableCellPlantilla>(
            plantilla->tablaJugadores->cellForRow({0, r}));
    };
    ASSERT_TRUE(cell(0) && cell(1));
    // Counts reddish pixels inside a bar's area. The tint 255, 0, 0 is at most 35 from the centre
    // colour in each channel, within the tolerance of 40.
    auto red = [&](const platform::ui::View& bar) {
        return pic.count(testing::AppHarness::areaOf(bar), [](testing::Rgb c) {
            return c.near({220, 30, 30}, 40);
        });
    };
    // Unai Goñi's low fitness draws red, Ander Lasa's does not; a player of a
    // team without portraits shows the placeholder, not Ander's face.
    EXPECT_GT(red(*cell(1)->barraEF), 20);
    EXPECT_EQ(red(*cell(0)->barraEF), 0);
    EXPECT_GT(pic.differing(testing::AppHarness::areaOf(*cell(0)->icoRetrato),
                            testing::AppHarness::areaOf(*cell(1)->icoRetrato)),
              500);
    EXPECT_GT(pic.marked(h.areaOf("\"Ander Lasa\"")), 60);
    // The squad's size over its maximum, in light figures.
    EXPECT_GT(pic.lightPixels(h.areaOf("lblFichas"), 200), 30);
}

} // namespace
} // namespace zarvo::squad
