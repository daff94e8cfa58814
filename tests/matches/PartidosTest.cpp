// The rivals list, opened from the home desk and driven as a person would.
#include "club/DirectivaViewController.h"
#include "common/BoardShopReceiver.h"
#include "common/SessionStore.h"
#include "matches/FichaEquipoViewController.h"
#include "matches/LanzarRetoViewController.h"
#include "matches/PartidosViewController.h"
#include "platform/automation/Actions.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TableView.h"
#include "shell/ShakeWindow.h"
#include "support/Picture.h"
#include "tests/matches/MatchesSupport.h"

#include <gtest/gtest.h>

namespace zarvo::matches {
namespace {

namespace ui = platform::ui;
using server::Json;

// A missing view and a view without a picture both give "", so a test can ask for "no picture"
// with a plain comparison and a missing view does not crash it.
std::string imageOf(const ui::ImageViewPtr& v) {
    return v && v->image() ? v->image()->name() : "";
}

// The match counts and the edition are taken as Json so that each caller chooses between text and
// number; the screen has to read both alike.
Json rival(const std::string& id, const std::string& nombre, Json ganados, Json empatados,
           Json perdidos, Json juego = "2") {
    return {{"id", id},
            {"nombre", nombre},
            {"nivel", "2"},
            {"presupuesto", "850000"},
            {"ganados", std::move(ganados)},
            {"empatados", std::move(empatados)},
            {"perdidos", std::move(perdidos)},
            {"med_ataque", "64"},
            {"med_defensa", 58},
            {"juego", std::move(juego)}};
}

// The rivals reply; numbers as texts and as JSON numbers.
Json rivales(Json extra = Json::object()) {
    // The figures are picked for the labels they lead to. The rivals have 7 wins of 12, 2 of 3 and
    // 0 of 0 for the share of wins, and the player's media_ef of 78 lies above limite_sup, 70.
    // Each rival has another juego, so a request shows which row it came from.
    Json salida = {{"error", 0},
                   {"rivales", Json::array({rival("2002", "Rayo Pruebas", "7", 2, "3"),
                                            rival("2003", "Deportivo Ensayo", 2, "0", 1, 22),
                                            rival("2004", "Unión Maqueta", "0", "0", "0", "1")})},
                   {"array_juegos", Json::array({{{"juego", 0}, {"nombre", "All"}},
                                                 {{"juego", "1"}, {"nombre", "Norvia"}},
                                                 {{"juego", 22}, {"nombre", "Wuberia"}}})},
                   {"mi_rango", "3"},
                   {"media_ataque", "67"},
                   {"vg_ataque", "(+5)"},
                   {"media_defensa", 61},
                   {"vg_defensa", "(+7)"},
                   {"media_ef", "78"},
                   {"limite_inf", "40"},
                   {"limite_sup", 70},
                   {"manten_ef", "0"},
                   {"energia_requiere", "5"}};
    // Members in extra replace the defaults whole, so a test can set the list to null or add an
    // error while the rest of the reply stays complete.
    salida.update(extra);
    return {{"salida", salida}};
}

// Each test gets a new fixture and with it a newly launched app. open() has to come first in a
// test, because row() and tapRowButton() work on the screen it stores.
class Partidos : public ::testing::Test {
protected:
    void SetUp() override {
        h.launchToHomeWithTexts(matches_test::texts(), matches_test::record());
        // Drops what the launch itself sent, so the request counts in the tests start at zero.
        h.server().clearRequests();
    }
    // From the home desk's matches button.
    std::shared_ptr<PartidosViewController> open(const Json& reply = rivales()) {
        // The reply must be in place before the tap, since the tap sends the request at once. The
        // checks here are EXPECT, because the fatal ASSERT forms cannot be used in a function that
        // returns a value.
        h.server().reply("partidos_iphone.php", reply);
        EXPECT_TRUE(h.tap("btnPartidos"));
        partidos = h.topScreen<PartidosViewController>();
        EXPECT_TRUE(partidos);
        // Forgets the request that filled the list, so that a later count of 0 or 1 covers just
        // what the test did after opening.
        h.server().clearRequests();
        return partidos;
    }
    // The row, scrolled into view.
    std::shared_ptr<TableCellPartidos> row(int r) {
        // Scrolling and settling come before the cell is asked for. The cast gives null when there
        // is no cell or one of another type.
        partidos->tablaPartidos->scrollToRow({0, r}, ui::TableViewScrollPosition::None, false);
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellPartidos>(
            partidos->tablaPartidos->cellForRow({0, r}));
    }
    // Taps the row's challenge (1) or card (2) button.
    void tapRowButton(int r, int tag) {
        // A failed ASSERT leaves this helper and not the test that called it, so the checks after
        // a missed tap still run and may fail as well. Tag 1 is the challenge button; any other
        // value takes the card button.
        auto cell = row(r);
        ASSERT_TRUE(cell);
        const ui::ViewPtr button = tag == 1 ? cell->btnPartido : cell->btnFicha;
        ASSERT_TRUE(platform::automation::tapView(h.window(), button)) << "row " << r;
        h.runUntilIdle();
    }
    ui::NavigationController& nav() { return *h.app().navigationController(); }

    testing::AppHarness h;
    // Declared after the harness and so destroyed before it: the screen is let go while the app
    // still exists. Holding it here also keeps the screen alive after it has left the navigation
    // stack.
    std::shared_ptr<PartidosViewController> partidos;
};

TEST_F(Partidos, ShowsTheOwnTeamAndEveryRival) {
    open();
    EXPECT_EQ(partidos->lblRango->text(), "Casimiro Oculto");
    EXPECT_EQ(partidos->lblNivel->text(), "Level 2");
    // The picture name is built from mi_rango: "3" gives level3_m.png. The next test covers 0 and
    // 6, which give no picture.
    EXPECT_EQ(imageOf(partidos->imgRango), "level3_m.png");
    EXPECT_EQ(partidos->lblAtaque->text(), "67 (+5)");
    EXPECT_EQ(partidos->lblDefensa->text(), "61 (+7)");
    EXPECT_EQ(partidos->lblEF->text(), "78%");
    // The face follows media_ef against the two limits of the reply: 78 is over the upper one, 70.
    EXPECT_EQ(imageOf(partidos->imgSmile1), "smile_bien.png");
    EXPECT_EQ(partidos->txtTituloPantalla->text(), "Matches");
    ASSERT_EQ(partidos->tablaPartidos->numberOfRows(0), 3);
    auto first = row(0);
    EXPECT_EQ(first->lblNombre->text(), "Rayo Pruebas");
    EXPECT_EQ(first->txtNivel->text(), "Level: 2");
    EXPECT_EQ(first->lblPresupuesto->text(), "850.000€");
    EXPECT_EQ(first->lblAtaque->text(), "64");
    EXPECT_EQ(first->lblDefensa->text(), "58");
    // The cost comes from energia_requiere of the reply, which is given once for the whole list
    // and not for each rival.
    EXPECT_EQ(first->lblEnergia->text(), "5");
    EXPECT_EQ(first->txtCoste->text(), "Cost:");
    EXPECT_EQ(imageOf(first->imgNivel), "2_logoframe01.png");
    // The share of matches won, truncated, 0 without matches.
    EXPECT_EQ(first->lblPG->text(), "58%");
    // Row 0 won 7 of 7 + 2 + 3 = 12, which is 58.3. Row 1 won 2 of 3, which is 66.6 and would show
    // as 67 if it were rounded. Row 2 played nothing, so there is no total to divide by.
    EXPECT_EQ(row(1)->lblPG->text(), "66%");
    EXPECT_EQ(row(2)->lblPG->text(), "0%");
}

// The label for running stimuli is put together from the text, the count and the screen's heading:
// "Stimuli for", 3, "Matches". The button for more is shown just when manten_ef is 0. A null list
// counts as an empty one.
TEST_F(Partidos, ANullListStimuliAndAnUnknownRankRead) {
    struct Case {
        Json extra;
        int rows;
        const char* estimulos;
        bool button;
    } cases[] = {
        {{{"rivales", nullptr}, {"mi_rango", 6}, {"manten_ef", 3}},
         0,
         "Stimuli for 3 Matches",
         false},
        {{{"manten_ef", "0"}, {"mi_rango", "0"}}, 3, "No stimuli", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.estimulos);
        open(rivales(c.extra));
        EXPECT_EQ(partidos->tablaPartidos->numberOfRows(0), c.rows);
        EXPECT_EQ(partidos->lblEstimulos->text(), c.estimulos);
        EXPECT_EQ(h.isVisible("masEstimulos"), c.button);
        EXPECT_EQ(imageOf(partidos->imgRango), "");
        EXPECT_EQ(partidos->lblRango->text(), "Casimiro Oculto");
        // open() taps a button of the home desk, so the desk has to be back on top before the next
        // case.
        h.app().goHome();
        h.runUntilIdle();
    }
}

TEST_F(Partidos, ABudgetShortfallShowsItsPanelOverTheListEachTime) {
    open(rivales({{"error", 2}, {"error_txt", "Your budget is low."}}));
    // Error 2 comes with a full list, and the rows are filled in spite of it; the panel lies over
    // them.
    EXPECT_EQ(partidos->tablaPartidos->numberOfRows(0), 3);
    ASSERT_TRUE(h.isVisible("AlertView"));
    EXPECT_EQ(partidos->txtDesc1->text(), "Your budget is low.");
    EXPECT_TRUE(h.isVisible("\"Get more at the shop.\""));
    EXPECT_EQ(imageOf(partidos->imgAlert), "money.png");
    ASSERT_TRUE(h.tap("btnAlertCerrrar"));
    EXPECT_FALSE(h.isVisible("AlertView"));

    // The budget offer: the shop opens over the panel, which stays under it.
    h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"error", 0}}}});
    // Pushing a second list and popping it makes the first one appear again, and that alone brings
    // back the panel closed above.
    nav().push(PartidosViewController::make(), false);
    nav().pop(false);
    h.runUntilIdle();
    ASSERT_TRUE(h.isVisible("AlertView"));
    ASSERT_TRUE(h.tap("btnAlertAceptar"));
    auto shop = h.topScreen<club::DirectivaViewController>();
    ASSERT_TRUE(shop);
    // The entry point is told to the shop by number: 3 from this panel, 2 from the energy panel, 0
    // from the stimuli button. The opener is this list, so that the shop knows which screen to
    // hand results back to.
    EXPECT_EQ(shop->indScroll, 3);
    EXPECT_EQ(shop->indScrollVolver, 0);
    EXPECT_EQ(shop->opener.screen(), partidos);
    EXPECT_TRUE(partidos->AlertView->superview());
}

TEST_F(Partidos, EnergyEqualToTheCostLaunchesOneLessOffersTheShop) {
    open();
    // One less than the cost of 5. The energy is compared before anything is sent, so the server
    // sees no challenge at all.
    common::SessionStore::patch({{"energia", "4"}});
    tapRowButton(0, 1);
    EXPECT_TRUE(h.isVisible("SinEnergiaView"));
    EXPECT_EQ(h.requestsTo("partidos_lanzar_reto_iphone.php").size(), 0u);
    h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"error", 0}}}});
    ASSERT_TRUE(h.tap("btnAceptarEsc"));
    auto shop = h.topScreen<club::DirectivaViewController>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->indScroll, 2);
    EXPECT_EQ(shop->indScrollVolver, 4);
    // The energy panel closes on the way to the shop, unlike the budget panel, which stays up
    // under it.
    EXPECT_FALSE(partidos->sinEnergia.shown());
    // The shop's way back hands the fresh list, shown when the list reappears.
    EXPECT_TRUE(shop->opener.handBack(nav(), common::BoardHandBack::Partidos,
                                      rivales({{"rivales", Json::array()}})));
    // handBack only stores the new reply; the table is filled from it when the pop makes the list
    // appear.
    nav().pop(false);
    h.runUntilIdle();
    EXPECT_EQ(partidos->tablaPartidos->numberOfRows(0), 0);

    h.app().goHome();
    h.runUntilIdle();
    open();
    // Exactly the cost, the lowest energy that still launches.
    common::SessionStore::patch({{"energia", "5"}});
    h.server().reply("partidos_lanzar_reto_iphone.php", matches_test::result());
    tapRowButton(1, 1);
    const auto sent = h.lastRequestTo("partidos_lanzar_reto_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("id_usuario1"), "1001");
    EXPECT_EQ(sent->field("id_usuario2"), "2003");
    // The edition sent is the rival's own, row 1 having 22 as a JSON number, and it goes out as
    // text.
    EXPECT_EQ(sent->field("juego_rival"), "22");
    auto reto = h.topScreen<LanzarRetoViewController>();
    ASSERT_TRUE(reto);
    EXPECT_EQ(reto->callFromView, "partidos");
    // The home desk, the list and the result: the list stays on the stack under the result.
    EXPECT_EQ(nav().count(), 3u);
    EXPECT_FALSE(partidos->animacion.shown());
    // The reply holds no energy value, so the 0 is the stored 5 less the cost of 5, kept as text.
    EXPECT_EQ(common::SessionStore::record()["energia"], "0");
}

TEST_F(Partidos, TheStimuliButtonOpensTheShopOnItsTab) {
    open();
    h.server().reply("junta_estimulos_iphone.php", Json{{"salida", {{"error", 0}}}});
    ASSERT_TRUE(h.tap("masEstimulos"));
    auto shop = h.topScreen<club::DirectivaViewController>();
    ASSERT_TRUE(shop);
    // The third tab is selected from the start and its own request goes out a single time, so the
    // shop does not load its first tab and then switch.
    EXPECT_EQ(shop->scTienda->selectedSegmentIndex(), 2);
    EXPECT_EQ(h.requestsTo("junta_estimulos_iphone.php").size(), 1u);
    EXPECT_EQ(shop->indScroll, 0);
}

TEST_F(Partidos, ARefusedUnreadableOrLostChallengeKeepsTheList) {
    struct Case {
        const char* what;
        server::Reply reply;
        const char* panel;
        // Has three meanings: null stands for no alert, an empty text for an alert whose message
        // is not compared, and other text for the exact message.
        const char* alert;
    } cases[] = {
        {"refused",
         server::Reply::json(Json{{"salida", {{"error", 1}, {"error_txt", "Busy rival"}}}}),
         "Busy rival", nullptr},
        {"unreadable", server::Reply::bytes("not json"), nullptr,
         "The server's reply could not be read."},
        {"connection lost", server::Reply::closeConnection(), nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        // A copy taken before the launch. A challenge that did not take place must leave the whole
        // record as it was, above all the energy.
        const Json before = common::SessionStore::record();
        h.server().reply("partidos_lanzar_reto_iphone.php", c.reply);
        tapRowButton(0, 1);
        EXPECT_FALSE(h.isVisible("AnimacionView"));
        EXPECT_EQ(h.topScreen(), partidos);
        EXPECT_EQ(h.isVisible("AlertView"), c.panel != nullptr);
        if (c.panel) {
            EXPECT_EQ(partidos->txtDesc1->text(), c.panel);
            EXPECT_EQ(imageOf(partidos->imgAlert), "vs.png");
            // The panel is the one used for a low budget, but a refusal has nothing to offer, so
            // the accept button and the second text must be hidden.
            EXPECT_FALSE(h.isVisible("btnAlertAceptar"));
            EXPECT_FALSE(h.isVisible("txtDesc2"));
        }
        // Compares presence both ways, so an alert that should not be there fails the case as well
        // as one that is missing.
        ASSERT_EQ(h.topAlert() != nullptr, c.alert != nullptr);
        if (c.alert && *c.alert) {
            EXPECT_EQ(h.topAlert()->message(), c.alert);
        }
        EXPECT_EQ(common::SessionStore::record(), before);
        h.app().goHome();
        h.runUntilIdle();
        // An alert still up after the way home is accepted here, so that the next case does not
        // find it and take it for its own.
        if (h.topAlert()) {
            h.tapAlertButton("Accept");
        }
    }
}

TEST_F(Partidos, TheCardButtonOpensTheRivalsCard) {
    open();
    // Kept in a variable because the card screen must receive the whole reply, with the salida
    // level around it, and not just the team's data.
    const Json card = {
        {"salida", {{"error", 0}, {"datos", {{"id", "2004"}, {"nombre", "Unión"}}}}}};
    h.server().reply("ficha_equipo_iphone.php", card);
    tapRowButton(2, 2);
    const auto sent = h.lastRequestTo("ficha_equipo_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("id_usuario_ficha"), "2004");
    EXPECT_EQ(sent->field("juego_rival"), "1");
    auto ficha = h.topScreen<FichaEquipoViewController>();
    ASSERT_TRUE(ficha);
    EXPECT_EQ(ficha->dict, card);

    // One reply is refused with its error code as text, the other is JSON cut off in the middle.
    // Both must end in an alert over the list, with no card pushed.
    struct Case {
        server::Reply reply;
        const char* alert;
    } refused[] = {
        {server::Reply::json(Json{{"salida", {{"error", "1"}, {"error_txt", "Private team"}}}}),
         "Private team"},
        {server::Reply::bytes("{\"salida\""), "The server's reply could not be read."},
    };
    h.app().goBack();
    h.runUntilIdle();
    for (const auto& c : refused) {
        SCOPED_TRACE(c.alert);
        h.server().reply("ficha_equipo_iphone.php", c.reply);
        tapRowButton(0, 2);
        ASSERT_TRUE(h.topAlert());
        EXPECT_EQ(h.topAlert()->message(), c.alert);
        ASSERT_TRUE(h.tapAlertButton("Accept"));
        EXPECT_EQ(h.topScreen(), partidos);
    }
}

TEST_F(Partidos, AShakeReloadsTheListAlsoUnderTheResult) {
    open();
    h.server().reply("partidos_iphone.php",
                     rivales({{"rivales", Json::array({rival("2009", "Nuevo", 1, 1, 1)})}}));
    h.shake();
    const auto sent = h.lastRequestTo("partidos_iphone.php");
    ASSERT_TRUE(sent);
    // A reload is marked by cambia_juego, and este_juego carries the chosen edition. Nothing has
    // been picked yet, so it is 0, the entry "All" of array_juegos.
    EXPECT_EQ(sent->field("cambia_juego"), "1");
    EXPECT_EQ(sent->field("este_juego"), "0");
    EXPECT_EQ(row(0)->lblNombre->text(), "Nuevo");

    // Under the result: the new list is there when the player comes back.
    h.server().reply("partidos_lanzar_reto_iphone.php", matches_test::result());
    // The table has the single row "Nuevo" at this point, so the three rows checked after the
    // second shake can come from nothing but the reload under the result.
    tapRowButton(0, 1);
    ASSERT_TRUE(h.topScreen<LanzarRetoViewController>());
    h.server().reply("partidos_iphone.php", rivales());
    h.server().clearRequests();
    h.shake();
    EXPECT_EQ(h.requestsTo("partidos_iphone.php").size(), 1u);
    EXPECT_EQ(partidos->tablaPartidos->numberOfRows(0), 3);

    // Off the stack, a list the desk still holds reloads nothing.
    h.app().goHome();
    h.runUntilIdle();
    h.server().clearRequests();
    h.shake();
    // The fixture still holds the screen, so it is alive and could react; what stops the reload is
    // that it is no longer on the navigation stack.
    EXPECT_EQ(h.requestsTo("partidos_iphone.php").size(), 0u);
}

TEST_F(Partidos, AShakeNeverCancelsALaunchInFlight) {
    open();
    // The server keeps the answer back until release, which leaves the launch open while the shake
    // arrives.
    h.server().hold("partidos_lanzar_reto_iphone.php");
    h.server().reply("partidos_lanzar_reto_iphone.php", matches_test::result());
    // Called directly with the two players and the rival's edition, in the order in which the
    // row's button would send them.
    partidos->LanzarReto(1001, 2002, 2);
    h.runUntilIdle(0.3);
    EXPECT_TRUE(partidos->animacion.shown());
    h.shake();
    // A reload here would take the place of the running launch, and the result would never open.
    // The shake is dropped, and the release below shows that the launch still ends normally.
    EXPECT_EQ(h.requestsTo("partidos_iphone.php").size(), 0u);
    h.server().release("partidos_lanzar_reto_iphone.php");
    h.runUntilIdle();
    EXPECT_TRUE(h.topScreen<LanzarRetoViewController>());
}

TEST_F(Partidos, TheEditionPickerChoosesWhatAReloadAsksFor) {
    open();
    // The drop-down row is never shown, so the picker is only reached from code.
    EXPECT_FALSE(h.isVisible("btnDesplegable"));
    // The table starts where the hidden row would be. The screenshot test counts its row positions
    // from the same 184.
    EXPECT_EQ(partidos->tablaPartidos->frame().y(), 184);
    partidos->createPicker();
    h.runUntilIdle();
    ASSERT_TRUE(partidos->picker.picker);
    EXPECT_EQ(partidos->picker.picker->numberOfRows(0), 3);
    // Row 2 of array_juegos is the edition 22. Picking sets the choice and the button's title; the
    // request waits for Done.
    ASSERT_TRUE(h.pickRow("myPickerView", 0, 2));
    EXPECT_EQ(partidos->juego_listado, 22);
    EXPECT_EQ(partidos->btnDesplegable->currentTitle(), "Wuberia");
    h.server().reply("partidos_iphone.php", rivales());
    ASSERT_TRUE(h.tapBarItem("Done"));
    const auto sent = h.lastRequestTo("partidos_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("este_juego"), "22");
}

TEST_F(Partidos, BackAndHomeBothReturnToTheDesk) {
    for (const char* button : {"btnAtras", "btnHome"}) {
        SCOPED_TRACE(button);
        open();
        ASSERT_TRUE(h.tap(button));
        // A count of 1 is the home desk alone, so neither button may leave the list or anything
        // else on the stack.
        EXPECT_EQ(nav().count(), 1u);
    }
}

TEST_F(Partidos, Screenshot) {
    open(rivales({{"manten_ef", "0"}}));
    // The picture includes the status strip, so each y below is 20 plus the position within the
    // screen. The first row's button, for example, is probed 14 below the table's top: 20 + 184 +
    // 14.
    const testing::Picture pic(h.screenshotOf("PartidosViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // Below the status strip: the own team's band with its name, the green
    // stimuli strip, the first row's challenge button and its name in ink.
    EXPECT_TRUE(pic.at(4, 20 + 140).near({16, 40, 72}));
    // Texts are checked by a lower bound on the pixels found in their area, which proves that
    // something is drawn there without fixing the shape of the letters.
    EXPECT_GT(pic.lightPixels({62, 20 + 70, 180, 22}), 30);
    EXPECT_TRUE(pic.at(4, 20 + 170).near({52, 168, 83}));
    EXPECT_TRUE(pic.at(262, 20 + 184 + 14).near({0, 122, 255}));
    EXPECT_GT(pic.marked({60, 20 + 184 + 8, 188, 22}), 40);
    EXPECT_TRUE(h.isVisible("\"Rayo Pruebas\""));
    EXPECT_TRUE(h.isVisible("\"850.000€\""));
    EXPECT_TRUE(h.isVisible("masEstimulos"));
}

} // namespace
} // namespace zarvo::matches
