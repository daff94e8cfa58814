// The facilities screen and its catalogue of items, opened from the home desk
// and driven as a person would: collecting, selling, the countdowns, the
// categories, more land and the purchases with their checks and panels.
#include "club/DirectivaViewController.h"
#include "club/InstalacionesViewController.h"
#include "club/TableCellInstalaciones.h"
#include "common/SessionStore.h"
#include "platform/automation/Actions.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableView.h"
#include "shell/ShakeWindow.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/Picture.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

namespace zarvo::club {
namespace {

namespace ui = platform::ui;
using server::Json;
using server::Reply;
using Cell = TableCellInstalaciones;

// Drives the facilities screen and its catalogue from the home desk. One script serves entering,
// switching category, collecting, selling and buying, so tests tell requests apart by their fields
// and by a count taken just before an action. open() scripts the reply and taps the desk's button;
// the table then holds the facilities and a closing row for more land, and a free plot opens the
// catalogue over the same screen. Rows are scrolled into view before they are read. The clock
// moves through advance(), and hold() keeps a reply under way while time passes.
constexpr const char* kScript = "instalaciones_iphone.php";

Json texts() {
    return {{"comun",
             {{"btn_aceptar", "Accept"},
              {"btn_cancelar", "Cancel"},
              {"atras", "Back"},
              {"consigue_mas", "Get more at the shop."},
              {"no_suficiente", "Not enough"},
              {"no_suficientes", "Not enough"},
              {"presupuesto", "budget"},
              {"escudos", "crests"},
              {"publish_muro", "Post"},
              {"cab_instalaciones", "Facilities"}}},
            {"instalaciones",
             {{"tit_instalaciones", "Facilities"},
              {"toravel_i", "Toravel"},
              {"ciudad_depor", "Sports city"},
              {"rest_mundo_i", "World"},
              {"btnConstruir", "Build"},
              {"btnMasInst", "More land"},
              {"recibes", "You get"},
              {"cada", "every"},
              {"precio_venta", "Sale price"},
              {"bt_vender", "Sell"},
              {"eur_en", " in"},
              {"recoger", "Collect"},
              {"preg_vender", "Sell this facility?"},
              {"mas_insta", "Build more first:"},
              {"bt_comprar", "Buy"}}},
            {"publicaciones", {{"tit_compra_instalacion", "A new facility"}}}};
}

// 10000 of money and 25 crests.
Json record() {
    Json r = testing::AppHarness::homeRecord();
    // These two amounts are the limits of the purchase test: 10000 and 25 can be spent, 10001 and
    // 26 cannot.
    r["presupuesto_actual_usuario"] = "10000";
    r["escudos"] = "25";
    return r;
}

// A built facility; numbers as texts and as JSON numbers.
Json facility(int id, Json extra = Json::object()) {
    // By default built, for sale at 3000 and not ready to collect, with 3725 s left. Tests
    // override single keys through `extra`.
    Json f = {{"id", std::to_string(id)},
              {"libre", 0},
              {"nombre", "Shop " + std::to_string(id)},
              {"imagen", "tienda"},
              {"beneficio", "1500"},
              {"tiempo_beneficio", "2 hours"},
              {"venta", 3000},
              {"recoger", "0"},
              {"tiempo_siguiente", 3725}};
    f.update(extra);
    return f;
}

Json item(int id, Json extra = Json::object()) {
    // By default paid in money, unlocked, unlimited and not new. A "coste" of 0 with some
    // "escudos" turns it into an item paid in crests.
    Json i = {{"id", id},
              {"nombre", "Item " + std::to_string(id)},
              {"imagen", "kiosko"},
              {"beneficio", 800},
              {"tiempo_formateado", "1 hour"},
              {"coste", "1500"},
              {"escudos", "0"},
              {"nivel", 0},
              {"limited", "0"},
              {"unidades", 0},
              {"fecha_limited", "0"},
              {"nuevo", 0}};
    i.update(extra);
    return i;
}

// Leaving out `items` gives an empty catalogue. `extra` can overwrite "error" as well as add
// fields, which is how refusals are made.
Json reply(Json instalaciones, Json items = Json::array(), Json extra = Json::object()) {
    Json salida = {
        {"error", 0}, {"instalaciones", std::move(instalaciones)}, {"items", std::move(items)}};
    salida.update(extra);
    return {{"salida", salida}};
}

// Empty for a missing view and for a hidden one, so a comparison with "" checks that no picture is
// seen.
std::string shown(const ui::ViewPtr& v) {
    return v && !v->hidden() ? v->visibleImageName() : "";
}

class Instalaciones : public ::testing::Test {
protected:
    void SetUp() override {
        h.launchToHomeWithTexts(texts(), record());
        // The board's script gets a plain success by default, for the tests that go on to the
        // board shop.
        h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"error", 0}}}});
    }

    // The home desk's facilities button, answered with `first`.
    std::shared_ptr<InstalacionesViewController> open(const Json& first) {
        h.server().reply(kScript, first);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // After a failure the returned screen may be null.
        EXPECT_TRUE(h.tap("btnInstalaciones"));
        h.runUntilIdle();
        screen = h.topScreen<InstalacionesViewController>();
        EXPECT_TRUE(screen);
        return screen;
    }
    std::shared_ptr<Cell> cellIn(const std::shared_ptr<ui::TableView>& table, int row) {
        // Brings the row on screen and lets the table settle before its cell is asked for. The
        // result is null if the row has no cell of this type.
        table->scrollToRow({0, row}, ui::TableViewScrollPosition::Top, false);
        h.runUntilIdle();
        return std::dynamic_pointer_cast<Cell>(table->cellForRow({0, row}));
    }
    std::shared_ptr<Cell> cell(int row) { return cellIn(screen->tablaInst, row); }
    std::shared_ptr<Cell> itemCell(int row) { return cellIn(screen->tablaItems, row); }
    // The button is passed as a member of Cell, such as &Cell::btnVender, so one helper serves all
    // the row kinds. These carry different buttons, hence the false for one that is missing.
    bool tapIn(const std::shared_ptr<Cell>& c, ui::ButtonPtr Cell::*button) {
        if (!c || !((*c).*button)) {
            return false;
        }
        // The outcome is kept before the loop runs, since the work the tap sets off may rebuild
        // the row.
        const bool ok = platform::automation::tapView(h.window(), (*c).*button).ok;
        h.runUntilIdle();
        return ok;
    }
    // Opens the catalogue from the free plot of row `row`.
    void openCatalogue(int row) {
        // The two ASSERTs leave this helper but not the test that called it.
        ASSERT_TRUE(tapIn(cell(row), &Cell::btnConstruir));
        ASSERT_TRUE(h.isVisible("viewItems"));
    }
    // Counts requests of all kinds to the script, the opening one included, so callers compare
    // with an earlier value.
    std::size_t requests() { return h.requestsTo(kScript).size(); }

    testing::AppHarness h;
    std::shared_ptr<InstalacionesViewController> screen;
};

// ---- The facilities ----------------------------------------------------------

TEST_F(Instalaciones, ABuiltFacilityShowsItsYieldSaleAndCountdown) {
    // One row for each state: counting down and for sale, ready to collect and not for sale, and a
    // free plot. Flags come as numbers and as texts.
    open(reply(Json::array({facility(7), facility(8, {{"venta", "0"}, {"recoger", 1}}),
                            facility(9, {{"libre", "1"}})})));
    EXPECT_EQ(screen->txtTituloPantalla->text(), "Facilities");
    EXPECT_EQ(screen->scInst->titleForSegment(2), "World");
    auto c = cell(0);
    EXPECT_EQ(c->lblNombre->text(), "Shop 7");
    // The yield came as the text "1500" and the sale price as the number 3000; both are grouped
    // with a dot.
    EXPECT_EQ(c->lblRecibes->text(), "You get 1.500€ every 2 hours");
    EXPECT_EQ(c->lblPrecioVenta->text(), "Sale price: 3.000€");
    EXPECT_FALSE(c->btnVender->hidden());
    EXPECT_EQ(c->btnVender->currentTitle(), "Sell");
    // 3725 = 1 × 3600 + 2 × 60 + 5.
    EXPECT_EQ(c->lblCuentaAtras->text(), "+1.500 in 01h 02m 05s");
    EXPECT_FALSE(c->lblCuentaAtras->hidden());
    EXPECT_FALSE(c->imgChrono->hidden());
    EXPECT_TRUE(c->btnRecoger->hidden());

    // Ready to collect, not for sale.
    c = cell(1);
    EXPECT_TRUE(c->lblPrecioVenta->hidden());
    EXPECT_TRUE(c->btnVender->hidden());
    EXPECT_TRUE(c->lblCuentaAtras->hidden());
    EXPECT_TRUE(c->imgChrono->hidden());
    EXPECT_FALSE(c->btnRecoger->hidden());
    EXPECT_EQ(c->btnRecoger->currentTitle(), "Collect 1.500€");

    // A free plot, then the more-land row last.
    EXPECT_EQ(cell(2)->reuseIdentifier(), "tblCellConstruir");
    EXPECT_EQ(cell(2)->btnConstruir->currentTitle(), "Build");
    EXPECT_EQ(cell(3)->reuseIdentifier(), "tblCellMasTerrenos");
    EXPECT_EQ(cell(3)->btnMasTerrenos->currentTitle(), "More land");
    // Three facilities and the more-land row.
    EXPECT_EQ(screen->tablaInst->numberOfRows(0), 4);
}

TEST_F(Instalaciones, TheCountdownShowsHoursMinutesAndSecondsOfItsAbsoluteValue) {
    struct Case {
        // Json and not int, since the seconds may come as a number or as a text.
        Json seconds;
        const char* text;
    } cases[] = {
        {3725, "+1.500 in 01h 02m 05s"},    {"40000", "+1.500 in 11h 06m 40s"},
        {360000, "+1.500 in 100h 00m 00s"}, {"-2", "+1.500 in 00h 00m 02s"},
        {"9", "+1.500 in 00h 00m 09s"},
    };
    Json rows = Json::array();
    for (const auto& c : cases) {
        // The id is the number of rows added so far, so it equals the row's position.
        rows.push_back(facility(static_cast<int>(rows.size()), {{"tiempo_siguiente", c.seconds}}));
    }
    open(reply(rows));
    // The clock is not advanced here, so the rows still show the seconds as they came.
    for (int r = 0; r < static_cast<int>(std::size(cases)); ++r) {
        EXPECT_EQ(cell(r)->lblCuentaAtras->text(), cases[r].text) << "row " << r;
    }
}

TEST_F(Instalaciones, ListsLeftOutEmptyTheTableAndNullKeepsTheListInHand) {
    open(Json{{"salida", {{"error", 0}}}});
    // With no facility the more-land row is still there, so an empty table counts 1.
    EXPECT_EQ(screen->tablaInst->numberOfRows(0), 1);
    EXPECT_EQ(cell(0)->reuseIdentifier(), "tblCellMasTerrenos");

    h.server().reply(kScript, reply(Json::array({facility(1), facility(2)})));
    ASSERT_TRUE(h.selectSegment("scInst", 1));
    EXPECT_EQ(screen->tablaInst->numberOfRows(0), 3);
    // JSON null, or no list at all, in the next reply.
    h.server().reply(kScript, Json{{"salida", {{"error", 0}, {"instalaciones", nullptr}}}});
    ASSERT_TRUE(h.selectSegment("scInst", 2));
    // Null leaves the two facilities in place: 2 + 1 rows.
    EXPECT_EQ(screen->tablaInst->numberOfRows(0), 3);
    h.server().reply(kScript, Json{{"salida", {{"error", 0}, {"instalaciones", "none"}}}});
    ASSERT_TRUE(h.selectSegment("scInst", 0));
    // A text in place of the list is not treated like null: it empties the table down to the
    // more-land row.
    EXPECT_EQ(screen->tablaInst->numberOfRows(0), 1);
}

TEST_F(Instalaciones, CollectingAndSellingSendTheFacilityAndTheCategory) {
    // Facility 7 can be collected; facility 8 is still counting and is the one sold.
    const Json both = reply(Json::array({facility(7, {{"recoger", 1}}), facility(8)}));
    open(both);
    h.server().reply(kScript, both);
    // The third segment, so the requests below must carry category 3 and not the first one: the
    // category is the segment's position plus 1.
    ASSERT_TRUE(h.selectSegment("scInst", 2));
    ASSERT_TRUE(tapIn(cell(0), &Cell::btnRecoger));
    auto sent = h.lastRequestTo(kScript);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("misesion"), common::SessionStore::misesion());
    EXPECT_EQ(sent->field("id_categoria"), "3");
    EXPECT_EQ(sent->field("id_instalacion_recoger"), "7");
    // Collecting and selling name the facility in different fields. Sending both would ask for two
    // actions at once.
    EXPECT_FALSE(sent->hasField("id_user_instalacion"));

    // The sale is asked first: cancelling sends nothing, accepting sends the sale.
    const std::size_t before = requests();
    // Tapping the button opens a sheet, and nothing is sent until that is answered.
    ASSERT_TRUE(tapIn(cell(1), &Cell::btnVender));
    ASSERT_TRUE(h.tapSheetButton("Cancel"));
    EXPECT_EQ(requests(), before);
    ASSERT_TRUE(tapIn(cell(1), &Cell::btnVender));
    ASSERT_TRUE(h.tapSheetButton("Accept"));
    ASSERT_EQ(requests(), before + 1);
    sent = h.lastRequestTo(kScript);
    EXPECT_EQ(sent->field("id_categoria"), "3");
    EXPECT_EQ(sent->field("id_user_instalacion"), "8");
}

TEST_F(Instalaciones, TheDeskAsksForTheCategoryLastChosen) {
    open(reply(Json::array({facility(1)})));
    // The first visit, before the screen had a view: category 1.
    EXPECT_EQ(h.lastRequestTo(kScript)->field("id_categoria"), "1");
    ASSERT_TRUE(h.selectSegment("scInst", 2));
    EXPECT_EQ(h.lastRequestTo(kScript)->field("id_categoria"), "3");
    // The choice of category has to outlive leaving the screen.
    ASSERT_TRUE(h.tap("btnAtras"));
    const std::size_t before = requests();
    auto again = open(reply(Json::array({facility(2)})));
    EXPECT_EQ(again, screen);
    // One request for the visit: the desk's, for the third category.
    ASSERT_EQ(requests(), before + 1);
    EXPECT_EQ(h.lastRequestTo(kScript)->field("id_categoria"), "3");
    EXPECT_EQ(cell(0)->lblNombre->text(), "Shop 2");
}

TEST_F(Instalaciones, ACountdownReachingZeroFetchesTheCategoryOnce) {
    // Two ready in the same second, one later, one already past zero.
    open(reply(Json::array(
        {facility(1, {{"tiempo_siguiente", "2"}}), facility(2, {{"tiempo_siguiente", 2}}),
         facility(3, {{"tiempo_siguiente", "4"}}), facility(4, {{"tiempo_siguiente", "0"}})})));
    // Taken after the opening request, so what follows counts what the countdown sends.
    const std::size_t before = requests();
    h.advance(1.0);
    EXPECT_EQ(cell(0)->lblCuentaAtras->text(), "+1.500 in 00h 00m 01s");
    // This one began at 0 and is now at -1, shown as its absolute value. It sent nothing: a fetch
    // comes from reaching zero, not from being past it.
    EXPECT_EQ(cell(3)->lblCuentaAtras->text(), "+1.500 in 00h 00m 01s");
    EXPECT_EQ(requests(), before);
    // Held so that the request stays unanswered while the clock goes on to the third countdown.
    h.server().hold(kScript);
    h.server().reply(kScript, reply(Json::array({facility(1, {{"tiempo_siguiente", 100}})})));
    h.advance(1.0);
    // Two rows reach zero in this tick, but one request refreshes the whole category.
    EXPECT_EQ(requests(), before + 1);
    // While it is on its way, the third reaching zero sends nothing more.
    h.advance(2.0);
    // Four seconds in all, so row 2 is now at zero while the earlier request is still open.
    EXPECT_EQ(requests(), before + 1);
    h.server().release(kScript);
    h.runUntilIdle();
    EXPECT_EQ(screen->tablaInst->numberOfRows(0), 2);
    // The new list starts its own countdown: 100 s is 1 min 40 s. The time spent waiting is not
    // taken off it.
    EXPECT_EQ(cell(0)->lblCuentaAtras->text(), "+1.500 in 00h 01m 40s");
    h.advance(30);
    EXPECT_EQ(requests(), before + 1);
    // 100 - 30 = 70 s. The timer carries on after a fetch, and no further request was needed.
    EXPECT_EQ(cell(0)->lblCuentaAtras->text(), "+1.500 in 00h 01m 10s");
}

TEST_F(Instalaciones, LeavingStopsTheCountdown) {
    open(reply(Json::array({facility(1, {{"tiempo_siguiente", "3"}})})));
    // updateData is true while the countdown is running, so its later false shows that it was
    // stopped.
    ASSERT_TRUE(screen->updateData);
    const std::size_t before = requests();
    ASSERT_TRUE(h.tap("btnAtras"));
    // Well past the 3 s that were left; a countdown still running would have fetched.
    h.advance(10);
    EXPECT_FALSE(screen->updateData);
    EXPECT_EQ(requests(), before);
}

TEST_F(Instalaciones, AFailureOfErrorTwoIsShownAgainOnEveryAppearance) {
    // The desk refuses such a reply itself; the screen gets it for a category.
    open(reply(Json::array()));
    // A refusal that brings a list all the same, which the screen has to take.
    h.server().reply(kScript, reply(Json::array({facility(1)}), Json::array(),
                                    {{"error", "2"}, {"error2", 0}, {"error_txt", "Not now"}}));
    ASSERT_TRUE(h.selectSegment("scInst", 1));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->message(), "Not now");
    // The lists are taken, the table is drawn once the alert is dismissed.
    EXPECT_EQ(screen->arrayInst.size(), 1u);
    ASSERT_TRUE(h.tapAlertButton(0));
    // Gives the dismissal time to finish, since the table is drawn after it.
    h.advance(0.5);
    EXPECT_EQ(cell(0)->lblNombre->text(), "Shop 1");

    // Covered and shown again: the reply in hand shows its alert again.
    h.app().navigationController()->push(DirectivaViewController::make(), false);
    h.runUntilIdle();
    h.app().navigationController()->pop(false);
    h.runUntilIdle();
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->message(), "Not now");
}

TEST_F(Instalaciones, UnreadableOrFailedRepliesLeaveTheScreenAsItWas) {
    open(reply(Json::array({facility(1, {{"recoger", "1"}})})));
    // First a body that is no JSON, then a dropped connection. After each an alert appears, and
    // the row must read as before.
    h.server().replyBytes(kScript, "<html>");
    ASSERT_TRUE(tapIn(cell(0), &Cell::btnRecoger));
    ASSERT_TRUE(h.topAlert());
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_EQ(cell(0)->lblNombre->text(), "Shop 1");
    h.server().reply(kScript, Reply::closeConnection());
    ASSERT_TRUE(tapIn(cell(0), &Cell::btnRecoger));
    ASSERT_TRUE(h.topAlert());
    ASSERT_TRUE(h.tapAlertButton(0));
    h.advance(0.5);
    EXPECT_EQ(cell(0)->lblNombre->text(), "Shop 1");
    // The facility is still ready, so the collection can be tried again.
    EXPECT_FALSE(cell(0)->btnRecoger->hidden());
}

TEST_F(Instalaciones, MoreLandOpensTheBoardShopOnTheLandOfTheCategory) {
    open(reply(Json::array({facility(1)})));
    // The second category is chosen first, so that the land asked for cannot be taken from a
    // default of 1.
    h.server().reply(kScript, reply(Json::array({facility(1)})));
    ASSERT_TRUE(h.selectSegment("scInst", 1));
    const Json board = {{"salida", {{"error", 0}, {"datos_directiva", Json::array()}}}};
    h.server().reply("junta_directiva_iphone.php", board);
    // Row 1 is the more-land row, right after the single facility.
    ASSERT_TRUE(tapIn(cell(1), &Cell::btnMasTerrenos));
    auto shop = h.topScreen<DirectivaViewController>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->indScroll, 19);
    // The category, passed on to the shop: second segment, so 2.
    EXPECT_EQ(shop->id_rep_jug, 2);
    // The shop keeps the screen it was opened from.
    EXPECT_EQ(shop->opener.screen(), screen);
    // Going on to the shop stops the countdown just as going back does.
    EXPECT_FALSE(screen->updateData);
}

// ---- The catalogue -----------------------------------------------------------

TEST_F(Instalaciones, ItemsShowTheirPriceLockAndLimitedEdition) {
    // The flags and figures mix texts and numbers on purpose. 90061 is 86400 + 3600 + 60 + 1, one
    // of each unit; 86399 is a second short of a day, so its text has no day part.
    const Json items =
        Json::array({item(1, {{"nivel", "2"}, {"nuevo", 1}}),      // first row: never locked
                     item(2, {{"coste", 0}, {"escudos", "25"}}),   // crests
                     item(3, {{"nivel", 2}}),                      // locked
                     item(4, {{"limited", 1}, {"unidades", "3"}}), // units left
                     item(5, {{"limited", "1"}, {"fecha_limited", 90061}}),   // a day and more
                     item(6, {{"limited", 1}, {"fecha_limited", "86399"}})}); // under a day
    // A free plot is needed in the first row, since its button is what opens the catalogue.
    open(reply(Json::array({facility(1, {{"libre", 1}})}), items));
    openCatalogue(0);

    auto c = itemCell(0);
    EXPECT_EQ(c->lblNombre->text(), "Item 1");
    // This item asks for level 2 like the third one, yet stays open for being first.
    EXPECT_TRUE(c->lblLocked->text().empty());
    EXPECT_EQ(c->lblRecibes->text(), "You get 800€ every 1 hour");
    EXPECT_EQ(c->lblPrecioVenta->text(), "1.500€");
    EXPECT_EQ(shown(c->icoCompra), "presupuesto_icono_peq.png");
    EXPECT_EQ(shown(c->imgNuevo), "ico_nuevo.png");
    EXPECT_EQ(c->btnComprar->currentTitle(), "Buy");
    // The usual colour of a name; limited editions have another, checked below.
    EXPECT_EQ(c->lblNombre->textColor(), (ui::Color{0.66f, 0.67f, 0.83f, 1.0f}));
    EXPECT_EQ(c->imageView()->visibleImageName(), "celda_comprar_instalaciones.jpg");

    c = itemCell(1);
    // With a "coste" of 0 the price is the crests, shown with their own icon and no euro sign.
    EXPECT_EQ(shown(c->icoCompra), "escudos.png");
    EXPECT_EQ(c->lblPrecioVenta->text(), "25");
    EXPECT_EQ(shown(c->imgNuevo), "");

    c = itemCell(2);
    EXPECT_EQ(shown(c->imgInst), "inst_locked.png");
    EXPECT_EQ(c->lblLocked->text(), "Build more first: 2");
    // A locked item keeps its picture frame and the message; its name, price, icon and buy button
    // are away, so it cannot be bought.
    EXPECT_TRUE(c->lblNombre->hidden());
    EXPECT_TRUE(c->btnComprar->hidden());
    EXPECT_TRUE(c->icoCompra->hidden());
    EXPECT_TRUE(c->lblPrecioVenta->text().empty());

    c = itemCell(3);
    // The remaining units take the place a countdown has on the two items below.
    EXPECT_EQ(c->lblLimitedEdition->text(), "3");
    EXPECT_EQ(c->lblNombre->textColor(), (ui::Color{1.0f, 0.82f, 0.2f, 1.0f}));
    EXPECT_EQ(c->imageView()->visibleImageName(), "celda_items_le.png");
    EXPECT_EQ(itemCell(4)->lblLimitedEdition->text(), "01d 01h 01m 01s");
    EXPECT_EQ(itemCell(5)->lblLimitedEdition->text(), "23h 59m 59s");
    // One tick separates the two kinds: the time goes down by a second and the units stay at 3.
    h.advance(1.0);
    EXPECT_EQ(itemCell(4)->lblLimitedEdition->text(), "01d 01h 01m 00s");
    EXPECT_EQ(itemCell(3)->lblLimitedEdition->text(), "3");
}

TEST_F(Instalaciones, UnitsLeftStartNoCountdownButALimitedEditionEndingFetchesAgain) {
    const Json plot = Json::array({facility(1, {{"libre", 1}})});
    open(reply(plot, Json::array({item(4, {{"limited", 1}, {"unidades", 3}})})));
    openCatalogue(0);
    // A free plot and an item limited by units leave nothing to count down, so no timer runs.
    EXPECT_FALSE(screen->updateData);
    // The catalogue lies over the categories and is closed before another one is chosen.
    ASSERT_TRUE(h.tap("btnCancelar"));

    h.server().reply(kScript,
                     reply(plot, Json::array({item(5, {{"limited", 1}, {"fecha_limited", 2}})})));
    ASSERT_TRUE(h.selectSegment("scInst", 1));
    openCatalogue(0);
    EXPECT_EQ(itemCell(0)->lblLimitedEdition->text(), "00h 00m 02s");
    const std::size_t before = requests();
    // The item's 2 s run out with the catalogue open. The refresh asks for the category on show,
    // the second.
    h.advance(2.0);
    EXPECT_EQ(requests(), before + 1);
    EXPECT_EQ(h.lastRequestTo(kScript)->field("id_categoria"), "2");
}

TEST_F(Instalaciones, BuyingIsCheckedAgainstTheMoneyAndTheCrestsInHand) {
    // One over in money, one over in crests, then exactly the crests and exactly the money in
    // hand. The comparison must let an equal amount through.
    const Json items =
        Json::array({item(1, {{"coste", "10001"}}), item(2, {{"coste", "0"}, {"escudos", 26}}),
                     item(3, {{"coste", 0}, {"escudos", "25"}}), item(4, {{"coste", "10000"}})});
    open(reply(Json::array({facility(1, {{"libre", 1}})}), items));
    // Moves to the second category, so that the purchases below must send "2" and not the starting
    // category.
    h.server().reply(kScript, reply(Json::array({facility(1, {{"libre", 1}})}), items));
    ASSERT_TRUE(h.selectSegment("scInst", 1));
    openCatalogue(0);
    // Taken after the switch, so it holds for the refusals and then for the two purchases.
    const std::size_t before = requests();

    // Too dear in money, then in crests: the panel, nothing sent.
    ASSERT_TRUE(tapIn(itemCell(0), &Cell::btnComprar));
    ASSERT_TRUE(h.isVisible("SinXView"));
    EXPECT_EQ(screen->sinX.txtSinX1->text(), "Not enough budget");
    EXPECT_EQ(shown(screen->sinX.imgSinX), "alert_presupuesto.png");
    ASSERT_TRUE(h.tap("btnCancelX"));
    EXPECT_FALSE(h.isVisible("SinXView"));
    // Cancelling the panel closes the catalogue with it, which is why it is opened again for the
    // next item.
    EXPECT_FALSE(h.isVisible("viewItems"));
    openCatalogue(0);
    ASSERT_TRUE(tapIn(itemCell(1), &Cell::btnComprar));
    EXPECT_EQ(screen->sinX.txtSinX1->text(), "Not enough crests");
    EXPECT_EQ(shown(screen->sinX.imgSinX), "alert_escudo.png");
    // Both refusals were decided on the device.
    EXPECT_EQ(requests(), before);
    // More crests: the new-version notice, no store.
    ASSERT_TRUE(h.tap("btnMasX"));
    EXPECT_FALSE(h.isVisible("SinXView"));
    EXPECT_TRUE(h.isVisible("DescatalogedView"));
    // Asking for more crests stops at the notice; the board is not asked for anything.
    EXPECT_TRUE(h.requestsTo("junta_directiva_iphone.php").empty());
    ASSERT_TRUE(h.tap("btnClose"));
    // Unlike the cancel above, closing the notice leads back to the open catalogue.
    EXPECT_TRUE(h.isVisible("viewItems"));

    // Exactly enough: the purchase, with the item and the category.
    for (int row : {2, 3}) {
        ASSERT_TRUE(tapIn(itemCell(row), &Cell::btnComprar));
        const auto sent = h.lastRequestTo(kScript);
        EXPECT_EQ(sent->field("comprar"), "1");
        // The item's own id, which in this list is the row plus 1.
        EXPECT_EQ(sent->field("item"), std::to_string(row + 1));
        EXPECT_EQ(sent->field("id_categoria"), "2");
    }
    // One request per purchase.
    EXPECT_EQ(requests(), before + 2);
    // The catalogue stays open over a purchase, refreshed.
    EXPECT_TRUE(h.isVisible("viewItems"));
}

TEST_F(Instalaciones, MoreMoneyOpensTheBoardShopOnItsMoneyOffer) {
    open(reply(Json::array({facility(1, {{"libre", 1}})}),
               Json::array({item(1, {{"coste", 20000}})})));
    openCatalogue(0);
    ASSERT_TRUE(tapIn(itemCell(0), &Cell::btnComprar));
    ASSERT_TRUE(h.tap("btnMasX"));
    // The shop's contents are fetched once, by the button, before the shop is on top.
    ASSERT_EQ(h.requestsTo("junta_directiva_iphone.php").size(), 1u);
    auto shop = h.topScreen<DirectivaViewController>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->indScroll, 3);
    EXPECT_EQ(shop->indScrollVolver, 0);
    // The panel must be gone, or it would still cover the screen on the way back.
    EXPECT_FALSE(screen->sinX.shown());
}

TEST_F(Instalaciones, APurchaseWithAWallPostOfferShowsItsCategoryAndClosesTheCatalogue) {
    const Json plot = Json::array({facility(1, {{"libre", 1}})});
    // 5 crests of the 25 held: the purchase passes the check and reaches the server.
    open(reply(plot, Json::array({item(3, {{"coste", 0}, {"escudos", 5}})})));
    openCatalogue(0);
    // The reply to the purchase carries the texts of a wall post besides its message.
    h.server().reply(kScript, reply(plot, Json::array(),
                                    {{"error2", "3"},
                                     {"error_txt", "Your kiosk is built"},
                                     {"titulo_fb", "New kiosk"},
                                     {"msg_fb", "Casimiro built"},
                                     {"concepto_fb", "a kiosk"},
                                     {"imagen_fb", "kiosko"},
                                     {"id_categoria", 2}}));
    ASSERT_TRUE(tapIn(itemCell(0), &Cell::btnComprar));
    ASSERT_TRUE(h.isVisible("FB_PubliView"));
    // An ordinary purchase leaves the catalogue open; this panel takes its place.
    EXPECT_FALSE(h.isVisible("viewItems"));
    EXPECT_EQ(screen->publi.txtPubli1->text(), "New kiosk");
    // msg_fb and concepto_fb joined by a dash, the second in quotes.
    EXPECT_EQ(screen->publi.txtPubli2->text(), "Casimiro built - \"a kiosk\"");
    // A picture of its own, not the "kiosko" named in the reply.
    EXPECT_EQ(shown(screen->publi.imgPubli), "quensa_iphone.png");
    // Posting is not offered, and with btnSkip hidden too the panel is closed through btnSkip2.
    EXPECT_FALSE(h.isVisible("btnPublicar"));
    EXPECT_FALSE(h.isVisible("btnSkip"));
    ASSERT_TRUE(h.tap("btnSkip2"));
    EXPECT_FALSE(h.isVisible("FB_PubliView"));
}

// ---- The picture a person sees -----------------------------------------------

TEST_F(Instalaciones, Screenshot) {
    // One row of each kind, with names that can be searched for by their text.
    open(reply(Json::array({facility(1, {{"nombre", "Club shop"}, {"recoger", 1}}),
                            facility(2, {{"nombre", "Car park"}, {"tiempo_siguiente", 3725}}),
                            facility(3, {{"libre", 1}})})));
    const testing::Picture pic(h.screenshotOf("InstalacionesViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The first row's collect button in the accent colour, under the categories.
    const auto collect = h.areaOf(*cell(0)->btnRecoger);
    // Within 12 of the accent colour, to allow for blended edges. A third of the area is enough,
    // as the title covers part of the button.
    const int accent = pic.count(collect, [](testing::Rgb c) { return c.near({0, 122, 255}, 12); });
    EXPECT_GT(accent, collect.w * collect.h / 3) << "no collect button on the first row";
    EXPECT_TRUE(h.isVisible("\"Club shop\""));
    EXPECT_TRUE(h.isVisible("\"Collect 1.500€\""));
    EXPECT_TRUE(h.isVisible("\"+1.500 in 01h 02m 05s\""));
    EXPECT_TRUE(h.isVisible("scInst"));
}

TEST_F(Instalaciones, ScreenshotOfTheCatalogue) {
    // An ordinary item, a limited one paid in crests and a locked one, so a single picture holds
    // the three looks.
    open(reply(Json::array({facility(3, {{"libre", 1}})}),
               Json::array({item(1, {{"nombre", "Kiosk"}, {"nuevo", 1}}),
                            item(2, {{"nombre", "Golden stand"},
                                     {"limited", 1},
                                     {"fecha_limited", 90061},
                                     {"coste", 0},
                                     {"escudos", 12}}),
                            item(3, {{"nivel", 4}})})));
    // The catalogue has to be open before the picture is taken; until then the facilities are what
    // is seen.
    openCatalogue(0);
    const testing::Picture pic(h.screenshotOf("InstalacionesCatalogo"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    const auto buy = h.areaOf(*itemCell(0)->btnComprar);
    EXPECT_GT(pic.count(buy,
                        [](testing::Rgb c) {
                            return c.near({0, 122, 255}, 12);
                        }),
              buy.w * buy.h / 3)
        << "no buy button on the first item";
    EXPECT_TRUE(h.isVisible("\"Kiosk\""));
    EXPECT_TRUE(h.isVisible("\"01d 01h 01m 01s\""));
    // The third item asks for level 4 and is not first, so it shows its lock message in place of a
    // price.
    EXPECT_TRUE(h.isVisible("\"Build more first: 4\""));
}

} // namespace
} // namespace zarvo::club
