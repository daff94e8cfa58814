// The player shop: its sections, countdowns, folding, the crest reload and
// the extra squad place, driven as a person would.
#include "club/DirectivaViewController.h"
#include "platform/ui/NavigationController.h"
#include "server/FixtureServer.h"
#include "tests/market/Mercado2Support.h"

#include <gtest/gtest.h>

#include <string>

namespace zarvo::market {
namespace {

namespace ui = platform::ui;
using market_test::shown;
using server::Json;
using shop_test::catalogue;
using shop_test::oneEach;
using shop_test::row;

// Scripts a catalogue as the server's reply, opens the shop from the home desk and checks labels,
// cells, images and requests. The shared open() forgets the requests made on the way in, so the
// counts in a test start when the shop is on screen. Replies have to be scripted before the tap
// that fetches them. Time moves by h.advance(), which drives the countdowns and the delayed header
// refresh. Several tests open the shop twice to see what a new visit resets and what it must not
// double.
class Mercado2 : public shop_test::ShopTest {};

TEST_F(Mercado2, ShowsTheCatalogueInItsFiveSections) {
    // The three limited rows set the order in which a note is chosen: units come first, so 3 units
    // win over 500 seconds; with 0 units the 86400 seconds left are shown; with no units and no
    // time the row is sold out. Text and JSON numbers are mixed on purpose, since both must read
    // alike.
    open(catalogue(
        Json::array({row("14", "Xabier Etxeita", 2, {{"unidades", "3"}, {"fecha_limited", 500}}),
                     row("19", "Kenji Aoyama", 3, {{"unidades", 0}, {"fecha_limited", "86400"}}),
                     row("21", "Iker Muniain", 4, {{"fecha_limited", 0}})}),
        Json::array({row("3", "Gorka Iraizoz", "1", {{"id_equipo", 2}})}), nullptr, "not a list",
        Json::array({row("11", "Aritz Aduriz", 4), row("12", "Iñaki Williams", 4)}),
        {{"mercado_change", "3599"}}));

    EXPECT_EQ(labelText("txtTituloPantalla"), "Sign players");
    EXPECT_EQ(labelText("txtRecarga"), "New players in");
    EXPECT_EQ(shop->btnRecarga->currentTitle(), "Change now");
    // 3599 seconds are 59 minutes and 59 seconds, and no day part is written below a full day.
    EXPECT_EQ(labelText("lblCuentaAtras"), "00h 59m 59s");
    EXPECT_EQ(labelText("lblFichas"), "18");
    EXPECT_EQ(labelText("lblFichasMax"), "27") << "25 and 2 more places";
    // A null list and a value that is no list are empty sections.
    EXPECT_EQ(rows(0), 3);
    EXPECT_EQ(rows(1), 1);
    EXPECT_EQ(rows(2), 0);
    EXPECT_EQ(rows(3), 0);
    EXPECT_EQ(rows(4), 2);

    auto gk = cell(1, 0);
    ASSERT_TRUE(gk);
    EXPECT_EQ(gk->lblNombre->text(), "Gorka Iraizoz");
    EXPECT_EQ(gk->lblEquipo->text(), "Norvia");
    EXPECT_EQ(gk->lblAtaque->text(), "61");
    EXPECT_EQ(gk->lblDefensa->text(), "40");
    EXPECT_EQ(gk->lblSueldos->text(), "9.000€");
    EXPECT_EQ(gk->txtSemana->text(), "/md");
    EXPECT_EQ(gk->btnComprarEscudos->currentTitle(), "18 Crests");
    EXPECT_EQ(gk->btnComprarDinero->currentTitle(), "2.400.000€");
    EXPECT_FALSE(gk->btnComprarDinero->hidden());
    EXPECT_EQ(gk->lblLimitedEdition->text(), "");
    EXPECT_EQ(shown(gk->imgCelda), "celda_mercado.png");

    // Limited editions: crests only, with the units left, the time left or the end.
    auto le = cell(0, 0);
    ASSERT_TRUE(le);
    EXPECT_EQ(shown(le->imgCelda), "celda_mercado_le.png");
    EXPECT_TRUE(le->btnComprarDinero->hidden());
    EXPECT_EQ(note(0, 0), "3 units left");
    // Exactly one day. A row's note pads the day to two digits, "01d", while the market countdown
    // writes the same 86400 seconds as "1d".
    EXPECT_EQ(note(0, 1), "01d 00h 00m 00s");
    EXPECT_EQ(note(0, 2), "Sold out");
}

TEST_F(Mercado2, PortraitShirtPositionAndOriginFollowTheRow) {
    // Teams 1, 2 and 5 are accepted; "3" has a portrait among the resources, "999" none.
    struct Case {
        // Team and player decide the pictures together. Player 3 shows 3.png for teams 1 and 2,
        // but team 22 is not in the accepted list, so the same player falls back to
        // default_22.png. With team 5 the portrait stays empty and default_5.png goes in the
        // shirt's place, whereas player 999 of that team gets it as his portrait.
        Json id, equipo, posicion, extracom;
        const char *retrato, *camiseta, *posicionIcon, *origen;
    } cases[] = {
        {"3", 2, 1, 0, "3.png", "kal_portero.png", "cat_verde.png", "euro.png"},
        {"3", "1", 3, "1", "3.png", "vq_oficial.png", "cat_azul.png", "extracomunitario.png"},
        {3, "22", 2, 0, "default_22.png", "", "cat_amarillo.png", "euro.png"},
        {"3", 5, 1, 0, "", "default_5.png", "cat_verde.png", "euro.png"},
        {"999", "5", 4, 0, "default_5.png", "", "cat_rojo.png", "euro.png"},
        // A position outside 1 to 4 keeps the icon of the row before; an
        // origin neither 0 nor 1 shows none.
        {"999", 7, 9, 2, "default_7.png", "", "cat_rojo.png", ""},
    };
    Json lista = Json::array();
    for (const Case& c : cases) {
        lista.push_back(
            row(c.id, "P", c.posicion, {{"id_equipo", c.equipo}, {"extracom", c.extracom}}));
    }
    // All six rows go in the goalkeepers' section whatever their position, so the icons checked
    // must come from each row's own value and not from its section.
    open(catalogue(Json::array(), lista, Json::array(), Json::array(), Json::array()));
    // The rows are visited in ascending order because the last one depends on it: position 9 sets
    // no icon, so it shows the cat_rojo.png left by position 4 just before. Reordering the cases
    // changes what it should expect.
    for (int r = 0; r < static_cast<int>(std::size(cases)); ++r) {
        SCOPED_TRACE(r);
        auto c = cell(1, r);
        ASSERT_TRUE(c);
        EXPECT_EQ(shown(c->icoRetrato), cases[r].retrato);
        EXPECT_EQ(shown(c->icoCamiseta), cases[r].camiseta);
        EXPECT_EQ(shown(c->icoPosicion), cases[r].posicionIcon);
        EXPECT_EQ(shown(c->icoExtraCom), cases[r].origen);
    }
}

TEST_F(Mercado2, TheMarketCountdownRunsDownAndStops) {
    struct Case {
        // After two seconds 86400 becomes 86398, which loses its day part and reads 23h 59m 58s. A
        // start of 1 must stop at zero instead of reaching -1, and a negative start is shown as
        // zero from the beginning.
        Json change;
        const char *first, *afterTwo;
    } cases[] = {
        {86400, "1d 00h 00m 00s", "23h 59m 58s"},
        {"3599", "00h 59m 59s", "00h 59m 57s"},
        {1, "00h 00m 01s", "00h 00m 00s"},
        {-40, "00h 00m 00s", "00h 00m 00s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        open(oneEach({{"mercado_change", c.change}}));
        EXPECT_EQ(labelText("lblCuentaAtras"), c.first);
        h.advance(2.0);
        EXPECT_EQ(labelText("lblCuentaAtras"), c.afterTwo);
        // Each case ends on the home desk, because open() begins with a tap on its market button.
        ASSERT_TRUE(h.tap("btnHome"));
    }
    // Past zero the timer has stopped, and its end fetches nothing.
    EXPECT_EQ(shop->updateData, 0);
    EXPECT_FALSE(shop->one_timer.isValid());
    EXPECT_EQ(sent("mercado_iphone.php"), 0u);
}

TEST_F(Mercado2, AKeptShopCountsDownOffTheStackAndRestartsFromEachCatalogue) {
    open(oneEach({{"mercado_change", 600}}));
    ASSERT_TRUE(h.tap("btnHome"));
    h.advance(10.0);
    // 600 seconds less the 10 that passed on the home desk.
    EXPECT_EQ(shop->tiempo, 590) << "the market countdown runs while the shop is off the stack";

    open(oneEach({{"mercado_change", 300}}));
    EXPECT_EQ(labelText("lblCuentaAtras"), "00h 05m 00s");
    // One timer, not a second one beside the kept one.
    h.advance(3.0);
    // 300 seconds less 3 leaves 297, or 4 minutes 57. A second timer running beside the first
    // would take off 6 and show 4 minutes 54.
    EXPECT_EQ(labelText("lblCuentaAtras"), "00h 04m 57s");
}

TEST_F(Mercado2, LimitedEditionsCountDownAlsoWhileFolded) {
    // The two times sit on the edges: 86401 drops to exactly one day after a second, and 1 drops
    // to zero, where the note changes from a time to the sold-out text.
    open(catalogue(Json::array({row("19", "Kenji Aoyama", 3, {{"fecha_limited", "86401"}}),
                                row("21", "Iker Muniain", 4, {{"fecha_limited", 1}})}),
                   Json::array(), Json::array(), Json::array(), Json::array()));
    EXPECT_EQ(note(0, 0), "01d 00h 00m 01s");
    h.advance(1.0);
    EXPECT_EQ(note(0, 0), "01d 00h 00m 00s");
    EXPECT_EQ(note(0, 1), "Sold out");

    ASSERT_TRUE(h.tap("btnLE"));
    EXPECT_EQ(rows(0), 0);
    EXPECT_EQ(shop->btnLE->visibleImageName(), "limited3_off.png");
    h.advance(5.0);
    ASSERT_TRUE(h.tap("btnLE"));
    ASSERT_EQ(rows(0), 2);
    EXPECT_EQ(shop->btnLE->visibleImageName(), "limited3.png");
    // 86400 seconds less the 5 spent folded is 86395, so the day part disappears here too.
    EXPECT_EQ(note(0, 0), "23h 59m 55s") << "the folded times kept counting";
}

TEST_F(Mercado2, FoldedSectionsOpenAgainOnTheNextVisit) {
    open(oneEach());
    ASSERT_TRUE(h.tap("btnGK"));
    ASSERT_TRUE(h.tap("btnLE"));
    EXPECT_EQ(rows(1), 0);
    EXPECT_EQ(rows(0), 0);
    EXPECT_TRUE(shop->btnGK->selected());
    EXPECT_EQ(shop->btnGK->visibleImageName(), "portero3_off.png");
    EXPECT_EQ(rows(2), 1) << "only the section tapped folds";

    // Leaving and coming back must reset the rows, the button's selected state and its image
    // together; if one lagged behind, the button would show the opposite of its section.
    ASSERT_TRUE(h.tap("btnAtras"));
    open(oneEach());
    EXPECT_EQ(rows(1), 1);
    EXPECT_EQ(rows(0), 1);
    EXPECT_FALSE(shop->btnGK->selected());
    EXPECT_EQ(shop->btnGK->visibleImageName(), "portero3.png");
}

TEST_F(Mercado2, TheCrestReloadShowsTheNewOfferAndRefreshesTheHeader) {
    open(oneEach());
    // Scripted after open(), so it answers the reload and not the first fetch. Unlike the opening
    // catalogue it has an "error" of its own at the top level, the same key a refused reload sets
    // to 1.
    h.server().reply("mercado_iphone.php",
                     catalogue(Json::array(), Json::array({row("1", "Iago Herrerín", 1)}),
                               Json::array(), Json::array(), Json::array(),
                               {{"error", 0}, {"mercado_change", 86400}}));
    ASSERT_TRUE(h.tap("btnRecarga"));
    ASSERT_EQ(sent("mercado_iphone.php"), 1u);
    EXPECT_EQ(field("mercado_iphone.php", "recarga_escudos"), "1");
    EXPECT_TRUE(h.lastRequestTo("mercado_iphone.php")->hasField("misesion"));
    EXPECT_EQ(rows(0), 0);
    ASSERT_EQ(rows(1), 1);
    EXPECT_EQ(cell(1, 0)->lblNombre->text(), "Iago Herrerín");
    EXPECT_EQ(labelText("lblCuentaAtras"), "1d 00h 00m 00s");

    // Counted after the reload has been answered. The steps of 0.9 and 0.2 seconds then fall on
    // either side of the 1.0 second delay, so a refresh that comes too early fails as well as one
    // that never comes.
    const auto header = sent("session_iphone.php");
    h.advance(0.9);
    EXPECT_EQ(sent("session_iphone.php"), header);
    h.advance(0.2);
    EXPECT_EQ(sent("session_iphone.php"), header + 1) << "the header refreshed 1.0 s later";
}

TEST_F(Mercado2, ARefusedCrestReloadOffersMoreCrestsAndKeepsTheShop) {
    open(oneEach());
    h.server().reply("mercado_iphone.php",
                     Json{{"error", "1"}, {"msg", "You need 5 crests to change the offer."}});
    ASSERT_TRUE(h.tap("btnRecarga"));
    ASSERT_TRUE(h.isVisible("AlertView"));
    EXPECT_EQ(labelText("txtDesc1"), "You need 5 crests to change the offer.");
    EXPECT_EQ(labelText("txtDesc2"), "Get more!");
    EXPECT_EQ(shown(shop->imgAlert), "fichaalert.png");
    EXPECT_EQ(rows(1), 1) << "the shop keeps what it showed";
    // The refusal arrives as the text "1" and is held as a number.
    EXPECT_EQ(shop->error_ret, 1);

    ASSERT_TRUE(h.tap("btnAlertAceptar"));
    EXPECT_FALSE(h.isVisible("AlertView"));
    EXPECT_TRUE(h.isVisible("DescatalogedView")) << "more crests come with the new version";

    ASSERT_TRUE(h.tap("btnClose"));
    EXPECT_FALSE(h.isVisible("DescatalogedView"));

    // The close button only takes the panel away; a second refusal does not
    // stack a second action on the get-more button.
    h.server().reply("mercado_iphone.php", Json{{"error", 1}, {"msg", "Still no."}});
    ASSERT_TRUE(h.tap("btnRecarga"));
    ASSERT_TRUE(h.tap("btnAlertCerrrar"));
    EXPECT_FALSE(h.isVisible("AlertView"));
    EXPECT_FALSE(h.isVisible("DescatalogedView"));
    // With a target added at each refusal, one tap on the button would run its action twice.
    EXPECT_EQ(shop->btnAlertAceptar->targetCount(ui::ControlEvent::TouchUpInside), 1u);
}

TEST_F(Mercado2, AnUnreadableCrestReloadIsNoReload) {
    open(oneEach());
    const auto held = shop->dict;
    // The text breaks off after a key, so it cannot be parsed although its "error" of 0 looks like
    // success.
    h.server().replyBytes("mercado_iphone.php", "{\"error\": 0, \"jugadores\"");
    ASSERT_TRUE(h.tap("btnRecarga"));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(alertMessage(), "The server's reply could not be read.");
    EXPECT_EQ(shop->dict, held);
    EXPECT_EQ(rows(1), 1);
    const auto header = sent("session_iphone.php");
    ASSERT_TRUE(h.tapAlertButton(0));
    // Longer than the 1.0 second after which a reload refreshes the header, so a refresh still
    // pending would be counted.
    h.advance(1.5);
    EXPECT_EQ(sent("session_iphone.php"), header) << "nothing reloads";
}

TEST_F(Mercado2, AFailedConnectionsAlertReloadsTheShopUnlessAReloadWasRefused) {
    open(oneEach());
    // The folded section is the marker: no new catalogue arrives in this case, so its row coming
    // back is what shows that the shop was reloaded.
    ASSERT_TRUE(h.tap("btnGK"));
    EXPECT_EQ(rows(1), 0);
    h.server().reply("mercado_iphone.php", server::Reply::closeConnection());
    ASSERT_TRUE(h.tap("btnRecarga"));
    ASSERT_TRUE(h.topAlert());
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_EQ(rows(1), 1) << "reloaded from the catalogue held, every section open";
    const auto header = sent("session_iphone.php");
    h.advance(1.0);
    EXPECT_EQ(sent("session_iphone.php"), header + 1);

    // After a refused reload the alert's button only closes it.
    h.server().reply("mercado_iphone.php", Json{{"error", 1}, {"msg", "No."}});
    ASSERT_TRUE(h.tap("btnRecarga"));
    ASSERT_TRUE(h.tap("btnAlertCerrrar"));
    h.server().reply("mercado_iphone.php", server::Reply::closeConnection());
    ASSERT_TRUE(h.tap("btnRecarga"));
    ASSERT_TRUE(h.tapAlertButton(0));
    h.advance(1.5);
    // Still the one refresh from the first half; 1.5 seconds would have been enough for another.
    EXPECT_EQ(sent("session_iphone.php"), header + 1);
}

TEST_F(Mercado2, TheExtraSquadPlaceOpensTheBoardShopOnItsOffer) {
    open(oneEach());
    h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"error", 0}}}});
    ASSERT_TRUE(h.tap("btnFichasDisp"));
    ASSERT_EQ(sent("junta_directiva_iphone.php"), 1u);
    auto directiva = h.topScreen<club::DirectivaViewController>();
    ASSERT_TRUE(directiva);
    EXPECT_EQ(directiva->indScroll, 14);
    EXPECT_EQ(directiva->indScrollVolver, 2);
    // The board shop works on the reply that the shop fetched and keeps, which is why a single
    // request was counted above.
    EXPECT_EQ(directiva->dict, shop->dictDirectiva);
    EXPECT_EQ(directiva->opener.screen(), shop);
}

TEST_F(Mercado2, Screenshot) {
    open(catalogue(
        Json::array({row("19", "Kenji Aoyama", 3,
                         {{"fecha_limited", 90061}, {"id_equipo", 7}, {"equipo", "Calder"}})}),
        Json::array({row("3", "Gorka Iraizoz", "1", {{"id_equipo", 2}, {"equipo", "Kalda"}})}),
        Json::array({row("5", "Mikel Balenziaga", 2)}), Json::array(), Json::array()));
    // Both rows are on show from the start.
    auto le =
        std::dynamic_pointer_cast<TableCellMercado2>(shop->tablaJugadores->cellForRow({0, 0}));
    // Taken straight from the table, because cell() scrolls its row to the top and would move the
    // limited row before the picture is made.
    auto gk =
        std::dynamic_pointer_cast<TableCellMercado2>(shop->tablaJugadores->cellForRow({1, 0}));
    ASSERT_TRUE(le && gk);
    const auto path = h.screenshotOf("Mercado2ViewController");
    const testing::Picture pic(path);
    ASSERT_TRUE(pic.ok()) << pic.error();
    EXPECT_TRUE(h.isVisible("\"Kenji Aoyama\""));
    EXPECT_TRUE(h.isVisible("\"01d 01h 01m 01s\""));
    EXPECT_TRUE(h.isVisible("\"Gorka Iraizoz\""));
    // The limited row's gold band at its left edge; the plain row has none.
    auto gold = [](testing::Rgb c) { return c.r > 230 && c.g > 170 && c.g < 210 && c.b < 60; };
    const auto leRow = h.areaOf(*le), gkRow = h.areaOf(*gk);
    // The strip is 4 pixels wide and as high as the row, so asking for three times the height
    // means at least three quarters of it must be gold.
    EXPECT_GE(pic.count({leRow.x, leRow.y, 4, leRow.h}, gold), leRow.h * 3);
    EXPECT_EQ(pic.count({gkRow.x, gkRow.y, 4, gkRow.h}, gold), 0);
    // Each row's crest button in the accent colour; the money button only
    // on the plain row.
    auto accent = [](testing::Rgb p) { return p.r < 10 && p.g > 110 && p.g < 135 && p.b > 240; };
    for (const auto& c : {le, gk}) {
        const auto b = h.areaOf(*c->btnComprarEscudos);
        // Half the area is enough, as the title's letters cover part of the button.
        EXPECT_GE(pic.count(b, accent), b.w * b.h / 2);
    }
    EXPECT_GE(pic.marked(h.areaOf(*gk->btnComprarDinero)), 100);
    // The countdown, white on the pitch.
    const auto count = h.areaOf("lblCuentaAtras");
    EXPECT_GE(pic.count(count, [](testing::Rgb p) { return p.r > 230 && p.g > 230 && p.b > 230; }),
              40);
}

} // namespace
} // namespace zarvo::market
