// The team card, driven as a person would.
#include "club/DirectivaViewController.h"
#include "common/BoardShopReceiver.h"
#include "common/SessionStore.h"
#include "matches/FichaEquipoViewController.h"
#include "matches/LanzarRetoViewController.h"
#include "matches/PartidosViewController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableView.h"
#include "support/Picture.h"
#include "tests/matches/MatchesSupport.h"

#include <gtest/gtest.h>

namespace zarvo::matches {
namespace {

namespace ui = platform::ui;
using server::Json;

// A view that is missing, or that has no image, gives an empty name, so a comparison with an
// expected file name fails cleanly instead of dereferencing null.
std::string imageOf(const ui::ImageViewPtr& v) {
    return v && v->image() ? v->image()->name() : "";
}

Json squadPlayer(const std::string& id, const std::string& nombre, Json posicion,
                 const std::string& equipo = "1") {
    return {
        {"id_jugador", id},        {"nombre", nombre},         {"posicion", std::move(posicion)},
        {"equipo_real", "Norvia"}, {"id_equipo_real", equipo}, {"sueldo", "12000"}};
}

// A manager's card; user 1001 is the player.
Json card(Json datos = Json::object(), Json contador = "3600") {
    // Numbers come partly as text and partly as numbers ("2" won, 1 drawn), so the screen has to
    // read both forms.
    Json d = {{"id", "2003"},
              {"juego", "22"},
              {"nombre", "Deportivo Ensayo"},
              {"nivel", "3"},
              {"rango", 3},
              {"presupuesto", "1430000"},
              {"sueldo_semanal", 210000},
              {"ataque", "71"},
              {"defensa", "66"},
              {"vg_ataque", "(+2)"},
              {"vg_defensa", "(+3)"},
              {"ret_ganados", "2"},
              {"ret_empatados", 1},
              {"ret_perdidos", "0"},
              {"manten_ef", "0"},
              {"plantilla",
               Json::array({squadPlayer("1", "Ander Lasa", "1"), squadPlayer("9", "Eneko Olano", 3),
                            squadPlayer("20", "Imanol Ezkurra", "4", "5")})},
              {"VG", nullptr}};
    // Keys in datos replace the defaults whole: passing VG swaps the complete equipment list, and
    // keys not passed keep their value. The countdown is a separate argument because contador sits
    // beside datos under salida, not inside it.
    d.update(datos);
    return {{"salida", {{"error", 0}, {"contador", std::move(contador)}, {"datos", d}}}};
}

Json ownCard(Json datos = Json::object(), Json contador = "3600") {
    // Id 1001 matches the logged-in player, which makes the screen treat the card as the player's
    // own. The caller's keys go in after these three, so they can override even the identity
    // before card() lays the result over its defaults.
    Json d = {{"id", 1001}, {"juego", "1"}, {"nombre", "Atlético Demo"}};
    d.update(datos);
    return card(d, std::move(contador));
}

// Each test gets its own running app and scripted server. Table sections as used below: 0 is the
// top row, 2 the stimuli, 3 the equipment heading, 4 the equipment followed by its acquire row,
// and 6 the squad. A test that opens several cards goes home between them, so every open() starts
// from the same stack.
class Ficha : public ::testing::Test {
protected:
    void SetUp() override {
        h.launchToHomeWithTexts(matches_test::texts(), matches_test::record());
        // Drops what the launch itself sent, so request counts start from the test's own actions.
        h.server().clearRequests();
    }
    // The card as the rivals list opens it: the list at index 1, the card over it.
    std::shared_ptr<FichaEquipoViewController> open(const Json& reply) {
        nav().push(PartidosViewController::make(), false);
        ficha = FichaEquipoViewController::make();
        // The reply is handed over before the push, so the card already has its data when it comes
        // on screen. No request for the card is made here; the tests that come back to it script
        // that reply themselves.
        ficha->setDict(reply);
        nav().push(ficha, false);
        h.runUntilIdle();
        return ficha;
    }
    // The row, scrolled into view.
    std::shared_ptr<TableCellFichaEquipo> row(int section, int r = 0) {
        ficha->tablaFE->scrollToRow({section, r}, ui::TableViewScrollPosition::None, false);
        h.runUntilIdle();
        // The cast gives null when there is no cell or it is of another type, hence the
        // ASSERT_TRUE where the row is first read. Call row() again after a reload or a scroll
        // rather than keeping an old cell.
        return std::dynamic_pointer_cast<TableCellFichaEquipo>(
            ficha->tablaFE->cellForRow({section, r}));
    }
    // Reading the label scrolls the table back to the top. contador() reads the data instead, so
    // it also works while another screen covers the card or after the card has left the stack.
    std::string countdown() { return row(0)->lblCuentaAtras->text(); }
    // What the countdown's copy of the reply holds.
    std::string contador() {
        return platform::foundation::textValue(
            platform::foundation::lookup(ficha->dictAux, "salida", "contador"));
    }
    ui::NavigationController& nav() { return *h.app().navigationController(); }

    // Declared before ficha, so it is destroyed after it: the fixture lets go of the card while
    // the app still exists.
    testing::AppHarness h;
    std::shared_ptr<FichaEquipoViewController> ficha;
};

TEST_F(Ficha, TheTopRowShowsTheTeamItsWageAndItsRecord) {
    open(card());
    auto top = row(0);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->lblNombreEq->text(), "Deportivo Ensayo");
    EXPECT_EQ(top->lblNivel->text(), "Level: 3");
    EXPECT_EQ(top->lblPresupuesto->text(), "1.430.000€");
    EXPECT_EQ(top->lblSueldoPlant->text(), "210.000 €/md");
    EXPECT_EQ(top->txtSueldoPlant->text(), "Wages");
    EXPECT_EQ(top->lblAtaquePlant->text(), "71 (+2)");
    EXPECT_EQ(top->lblDefensaPlant->text(), "66 (+3)");
    EXPECT_EQ(imageOf(top->icoRango), "level3.png");
    // Shares are cut, not rounded: 2 of 3 matches is 66.67% and shows 66%, 1 of 3 shows 33%.
    EXPECT_EQ(top->lblPG->text(), "2 (66%)");
    EXPECT_EQ(top->lblPE->text(), "1 (33%)");
    EXPECT_EQ(top->lblPP->text(), "0 (0%)");
    EXPECT_EQ(top->txtPE->text(), "D");
    EXPECT_TRUE(h.isVisible("btnJugar"));
    EXPECT_EQ(ficha->txtTituloPantalla->text(), "Team card");
    // Another manager's card lists no stimuli nor equipment.
    for (int section = 1; section <= 4; ++section) {
        EXPECT_EQ(ficha->tablaFE->numberOfRows(section), 0) << section;
    }
    // The three players in the default plantilla.
    EXPECT_EQ(ficha->tablaFE->numberOfRows(6), 3);
}

TEST_F(Ficha, RecordsWithoutMatchesReadZero) {
    // The total is zero, so the percentage must not divide by it. Zero is sent as a number, as
    // text and as null, and all three must read the same.
    open(card({{"ret_ganados", 0}, {"ret_empatados", "0"}, {"ret_perdidos", nullptr}}));
    auto top = row(0);
    EXPECT_EQ(top->lblPG->text(), "0 (0%)");
    EXPECT_EQ(top->lblPE->text(), "0 (0%)");
    EXPECT_EQ(top->lblPP->text(), "0 (0%)");
}

// The day part appears only from 86400 seconds on. 93784 is 86400 (1 day) + 7200 (2 h) + 180 (3
// min) + 4 s. A negative count shows as zero.
TEST_F(Ficha, TheCountdownReadsInDaysHoursMinutesAndSeconds) {
    struct Case {
        Json contador;
        const char* shown;
    } cases[] = {{"86399", "(23h 59m 59s)"},
                 {86400, "(1d 00h 00m 00s)"},
                 {"93784", "(1d 02h 03m 04s)"},
                 {"-30", "(00h 00m 00s)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        open(card(Json::object(), c.contador));
        EXPECT_EQ(countdown(), c.shown);
        h.app().goHome();
        h.runUntilIdle();
    }
}

TEST_F(Ficha, TheCountdownTicksStopsAtZeroAndStopsOffTheStack) {
    open(card(Json::object(), "2"));
    EXPECT_EQ(countdown(), "(00h 00m 02s)");
    h.advance(1.0);
    EXPECT_EQ(countdown(), "(00h 00m 01s)");
    h.advance(1.0);
    EXPECT_EQ(countdown(), "(00h 00m 00s)");
    h.advance(1.0);
    // Checked one second after zero is shown, so the test accepts a timer that stops on reaching
    // zero as well as one that stops on the tick after.
    EXPECT_FALSE(ficha->one_timer.isValid());

    // A card let go by the stack but still held elsewhere counts down no more.
    h.app().goHome();
    h.runUntilIdle();
    open(card(Json::object(), "50"));
    ASSERT_TRUE(ficha->one_timer.isValid());
    h.app().goHome();
    h.runUntilIdle();
    EXPECT_FALSE(ficha->one_timer.isValid());
    h.advance(3.0);
    // The fixture's own pointer keeps the card alive here. Were the timer still running, three
    // seconds would have brought 50 down to 47.
    EXPECT_EQ(contador(), "50");
}

TEST_F(Ficha, WithoutAWageNoCountdownIsShownOrRun) {
    open(card({{"sueldo_semanal", "0"}}));
    // Brings the top row into view first, so the labels below are absent because they are hidden
    // and not because they are scrolled away. The default count of 3600 is still in the reply: the
    // zero wage alone switches the countdown off.
    auto top = row(0);
    EXPECT_FALSE(h.isVisible("lblSueldoPlant"));
    EXPECT_FALSE(h.isVisible("txtSueldoPlant"));
    EXPECT_FALSE(h.isVisible("lblCuentaAtras"));
    EXPECT_FALSE(ficha->one_timer.isValid());
}

// One match takes the singular, and a negative count reads like zero.
TEST_F(Ficha, TheOwnCardListsStimuliAndEquipmentWithAnAcquireRow) {
    struct Case {
        Json manten;
        const char* shown;
    } cases[] = {{1, "Stimuli for 1 match"},
                 {"3", "Stimuli for 3 Matches"},
                 {"0", "No stimuli left"},
                 {-2, "No stimuli left"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        open(ownCard({{"manten_ef", c.manten}}));
        EXPECT_FALSE(h.isVisible("btnJugar"));
        EXPECT_EQ(row(2)->lblEstimulos->text(), c.shown);
        EXPECT_EQ(imageOf(row(2)->icoVG), "estimulos_fe.png");
        h.app().goHome();
        h.runUntilIdle();
    }
    // No equipment: the acquire row alone.
    open(ownCard());
    // VG is null in the default card, which counts as no items and leaves just the acquire row.
    ASSERT_EQ(ficha->tablaFE->numberOfRows(4), 1);
    EXPECT_EQ(row(4)->lblEstimulos->text(), "Buy equipment");
    EXPECT_EQ(imageOf(row(4)->icoVG), "plus.png");
    EXPECT_EQ(row(3)->lblTitSec->text(), "Equipment");
}

TEST_F(Ficha, EquipmentLightsItsLinesAndOnlyTheLastRowOpensTheShop) {
    Json items = Json::array();
    // The positions 5, "0" and "2" become rows 0, 1 and 2. Position 5 lights icoP3, 2 lights icoP2
    // and leaves icoP1 dim, and 0 leaves icoP1 and icoP4 dim. Lit is alpha 1.0, dim 0.3.
    for (const Json& posicion : {Json(5), Json("0"), Json("2")}) {
        items.push_back({{"nombre", "Item"},
                         {"ataque", "2"},
                         {"defensa", 1},
                         {"imagen", "vg_botas"},
                         {"posicion", posicion}});
    }
    open(ownCard({{"VG", items}}));
    // Three items plus the acquire row, which therefore has index 3.
    ASSERT_EQ(ficha->tablaFE->numberOfRows(4), 4);
    EXPECT_FLOAT_EQ(row(4, 0)->icoP3->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(row(4, 1)->icoP1->alpha(), 0.3f);
    EXPECT_FLOAT_EQ(row(4, 1)->icoP4->alpha(), 0.3f);
    EXPECT_FLOAT_EQ(row(4, 2)->icoP2->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(row(4, 2)->icoP1->alpha(), 0.3f);
    EXPECT_EQ(row(4, 2)->lblAtaque->text(), "+2");

    ASSERT_TRUE(h.tapRow("tablaFE", 4, 1));
    // Gives a request time to go out, so that the zero count below means something.
    h.advance(0.2);
    EXPECT_EQ(h.requestsTo("junta_directiva_iphone.php").size(), 0u);

    // The extra marca key makes this reply recognisable, so comparing shop->dict with it shows the
    // shop was handed this very reply.
    const Json board = {{"salida", {{"error", 0}, {"marca", "board"}}}};
    h.server().reply("junta_directiva_iphone.php", board);
    ASSERT_TRUE(h.tapRow("tablaFE", 4, 3));
    auto shop = h.topScreen<club::DirectivaViewController>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->equipamiento, 1);
    EXPECT_EQ(shop->indScroll, -1);
    EXPECT_EQ(shop->dict, board);
    EXPECT_EQ(shop->opener.screen(), ficha);
    // Opening the shop stops the countdown, unlike a challenge, under which it runs on.
    EXPECT_FALSE(ficha->one_timer.isValid());
}

TEST_F(Ficha, TheStimuliRowOpensTheShopOnItsTabAndTheFreshCardComesBack) {
    open(ownCard());
    // Both replies are set before the tap, because that one tap leads to two fetches: the board,
    // then the list for the stimuli tab.
    h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"error", 0}}}});
    h.server().reply("junta_estimulos_iphone.php", Json{{"salida", {{"error", 0}}}});
    ASSERT_TRUE(h.tapRow("tablaFE", 2, 0));
    auto shop = h.topScreen<club::DirectivaViewController>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->indScroll, -1);
    // On the stimuli tab, its list fetched.
    EXPECT_EQ(shop->scTienda->selectedSegmentIndex(), 2);
    EXPECT_EQ(h.requestsTo("junta_estimulos_iphone.php").size(), 1u);
    // The shop's way back hands the card fetched again, shown with its countdown anew.
    h.server().reply("ficha_equipo_iphone.php", ownCard({{"manten_ef", 1}}, "7"));
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(h.requestsTo("ficha_equipo_iphone.php").size(), 1u);
    // The same card object is shown again with new data, not a second card on the stack. Its
    // stimuli go from "0" to 1 and its count from 3600 to 7.
    EXPECT_EQ(h.topScreen<FichaEquipoViewController>(), ficha);
    EXPECT_EQ(row(2)->lblEstimulos->text(), "Stimuli for 1 match");
    EXPECT_EQ(countdown(), "(00h 00m 07s)");
    // The extra second shows that the timer was started again and the label not merely redrawn.
    h.advance(1.0);
    EXPECT_EQ(countdown(), "(00h 00m 06s)");
}

TEST_F(Ficha, SquadRowsWearTheirEditionsShirtsAndAdmittedPortraits) {
    open(card());
    auto keeper = row(6, 0);
    EXPECT_EQ(keeper->lblNombreJug->text(), "Ander Lasa");
    EXPECT_EQ(keeper->lblSueldo->text(), "12.000 €/md");
    EXPECT_EQ(imageOf(keeper->icoCamiseta), "wub_portero.png");
    EXPECT_EQ(imageOf(keeper->icoPosicion), "cat_verde_i.png");
    EXPECT_EQ(imageOf(keeper->icoRetrato), "1.png");
    // The keeper, position "1", wears wub_portero.png; position 3 gets the outfield shirt.
    EXPECT_EQ(imageOf(row(6, 1)->icoCamiseta), "wub_oficial.png");
    // Team 5 is not admitted by the portrait rule.
    EXPECT_EQ(imageOf(row(6, 2)->icoRetrato), "gris.png");
    h.app().goHome();
    h.runUntilIdle();
    // An edition without club shirts leaves the row's own.
    open(card({{"juego", "3"}}));
    EXPECT_EQ(imageOf(row(6, 0)->icoCamiseta), "camiseta_oficial.png");
}

TEST_F(Ficha, AChallengeShowsTheResultAndBackBringsTheCardAgain) {
    open(card());
    h.server().reply("partidos_lanzar_reto_iphone.php", matches_test::result());
    ASSERT_TRUE(h.tap("btnJugar"));
    const auto sent = h.lastRequestTo("partidos_lanzar_reto_iphone.php");
    ASSERT_TRUE(sent);
    // The challenger is the session's user; the rival's id and juego are taken from the card on
    // screen.
    EXPECT_EQ(sent->field("id_usuario1"), "1001");
    EXPECT_EQ(sent->field("id_usuario2"), "2003");
    EXPECT_EQ(sent->field("juego_rival"), "22");
    auto reto = h.topScreen<LanzarRetoViewController>();
    ASSERT_TRUE(reto);
    EXPECT_FALSE(h.isVisible("AnimacionView"));
    EXPECT_EQ(reto->callFromView, "ficha_equipo");
    EXPECT_EQ(common::SessionStore::record()["energia"], "5");
    // The countdown runs on under the result.
    h.advance(2.0);
    // 3600 less the two seconds, read from the data since the result screen covers the card.
    EXPECT_EQ(contador(), "3598");

    h.server().reply("ficha_equipo_iphone.php", card(Json::object(), "99"));
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(h.topScreen(), ficha);
    // 99 seconds is 1 min 39 s, which can only come from the card fetched on the way back.
    EXPECT_EQ(countdown(), "(00h 01m 39s)");
}

// Every failure must remove the animation, raise an alert and leave both the card and the session
// record as they were. Only the refusal, a readable reply with an error code, is followed by a
// session request. A null alert means that some alert must appear but its wording is not checked.
TEST_F(Ficha, ARefusedUnreadableOrLostChallengeLeavesTheCard) {
    struct Case {
        const char* what;
        server::Reply reply;
        const char* alert;
        bool headerRefreshed;
    } cases[] = {
        {"refused",
         server::Reply::json(Json{{"salida", {{"error", 2}, {"error_txt", "No energy"}}}}),
         "No energy", true},
        {"unreadable", server::Reply::bytes("[1]"), "The server's reply could not be read.", false},
        {"connection lost", server::Reply::closeConnection(), nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(card());
        const Json before = common::SessionStore::record();
        h.server().reply("partidos_lanzar_reto_iphone.php", c.reply);
        // Cleared after the card is open, so the session requests counted below are those the
        // challenge caused.
        h.server().clearRequests();
        ASSERT_TRUE(h.tap("btnJugar"));
        EXPECT_FALSE(h.isVisible("AnimacionView"));
        ASSERT_TRUE(h.topAlert());
        if (c.alert) {
            EXPECT_EQ(h.topAlert()->message(), c.alert);
        }
        ASSERT_TRUE(h.tapAlertButton("Accept"));
        EXPECT_EQ(h.topScreen(), ficha);
        EXPECT_EQ(common::SessionStore::record(), before);
        EXPECT_EQ(h.requestsTo("session_iphone.php").size(), c.headerRefreshed ? 1u : 0u);
        h.app().goHome();
        h.runUntilIdle();
    }
}

TEST_F(Ficha, Screenshot) {
    Json items = Json::array({{{"nombre", "Boots"},
                               {"ataque", "3"},
                               {"defensa", "1"},
                               {"imagen", "vg_botas"},
                               {"posicion", "4"}}});
    open(ownCard({{"VG", items}, {"manten_ef", "2"}, {"rango", "4"}}, "93784"));
    const testing::Picture pic(h.screenshotOf("FichaEquipoViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The table's top (74) below the status strip: the light top row, its
    // bands in the header's colour, the wage and countdown written at the right.
    const int top = 20 + 74;
    EXPECT_TRUE(pic.at(300, top + 60).near({255, 255, 255}));
    EXPECT_TRUE(pic.at(300, top + 80).near({16, 40, 72}));
    EXPECT_GT(pic.marked({152, top + 130, 156, 34}), 60);
    // The inner quotes belong to the argument: these look for text on the screen, where the other
    // checks pass a control's name.
    EXPECT_TRUE(h.isVisible("\"Atlético Demo\""));
    EXPECT_TRUE(h.isVisible("\"210.000 €/md\""));
    EXPECT_TRUE(h.isVisible("\"(1d 02h 03m 04s)\""));
}

} // namespace
} // namespace zarvo::matches
