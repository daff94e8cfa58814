// The squad-building board shop, reached from the compact header of the
// squad building as a person reaches it.
#include "club/Directiva2ViewController.h"
#include "club/Escudos2ViewController.h"
#include "club/TableCellDirectiva.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TableView.h"
#include "squad/ConfeccionarPlantillaViewController.h"
#include "support/Picture.h"
#include "tests/club/SquadBuildingSupport.h"

#include <gtest/gtest.h>

namespace zarvo::club {
namespace {

using server::Json;
using server::Reply;
using Form = std::vector<std::pair<std::string, std::string>>;

// Drives the board shop through the squad building, with a scripted server and a clock the tests
// move by hand. offer and board build the reply, open scripts it and taps through to the shop, and
// cell brings a row into view for reading or tapping. A reply must be scripted before the tap that
// fetches it. Reading the board leaves the shop open, while a purchase returns to the squad
// building one second later, so several tests reopen the shop to go on.
Json offer(Json id, Json extra = Json::object()) {
    // An id may come as text or as a number, and both give the same wording: offer("14") and
    // offer(14) are both titled "Offer 14".
    const std::string n = id.is_string() ? id.get<std::string>() : std::to_string(id.get<int>());
    Json o = {{"id", id},
              {"titulo", "Offer " + n},
              {"descripcion", "What " + n + " gives"},
              {"escudos", "5"},
              {"coste", 0},
              {"nuevo", 0},
              {"ataque", -1},
              {"defensa", "-1"},
              {"imagen", "jd_energia"}};
    // The extra keys replace the defaults one by one, so an offer given a "coste" of "250000"
    // still carries its 5 crests.
    o.update(extra);
    return o;
}

// Energy, an extra place for money, the re-sign, the country and the land
// offers; a limited row and a teaser are read as plain offers here.
Json board(Json extra = Json::object()) {
    // The order of these offers fixes the row numbers the tests use: rows 0 to 6 are offers 2, 14,
    // 13, 17, 19, 60 and 0.
    Json salida = {
        {"error", 0},
        {"datos_directiva",
         Json::array({offer(2), offer("14", {{"coste", "250000"}, {"imagen", "jd_ficha"}}),
                      offer(13, {{"nuevo", 1}}), offer("17"), offer(19),
                      offer(60, {{"limited", 1}, {"ataque", 3}, {"defensa", 0}, {"posicion", 5}}),
                      offer(0, {{"nivel", 7}, {"escudos", 0}})})},
        {"array_repesca", Json::array({{{"id", "20"}, {"nombre", "Imanol Ezkurra"}},
                                       {{"id", 21}, {"nombre", "Jon Etxeberria"}}})},
        {"array_paises", Json::array({"Spain", "France", "Portugal"})},
        {"array_inst", Json::array({"Small plot"})}};
    // The update works on whole keys: a "datos_directiva" in extra replaces all seven rows, and a
    // null replaces the list with null.
    salida.update(extra);
    return {{"salida", salida}};
}

class Directiva2 : public squad_building_test::SquadBuildingTest {
protected:
    void open(const Json& reply = board()) {
        // The reply has to be in place before the tap, because the squad building fetches the
        // board on that tap and hands the result over.
        h.server().reply("junta_directiva_iphone.php", reply);
        // The ASSERT macros need a function that returns void, so the screen goes into the shop
        // member instead of being returned.
        ASSERT_TRUE(h.tap("btnDirectiva2"));
        shop = h.topScreen<Directiva2ViewController>();
        ASSERT_TRUE(shop);
    }
    std::shared_ptr<TableCellDirectiva> cell(int row) {
        // The row is scrolled to the top and pending work is run first, so that the cell is on
        // screen when the table is asked for it.
        shop->tablaDirectiva->scrollToRow({0, row}, platform::ui::TableViewScrollPosition::Top,
                                          false);
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellDirectiva>(
            shop->tablaDirectiva->cellForRow({0, row}));
    }
    bool onSquadBuilding() {
        return h.topScreen<squad::ConfeccionarPlantillaViewController>() != nullptr;
    }

    // Held here as well as by the navigation stack, so the shop outlives a pop and a later visit
    // can be compared with it.
    std::shared_ptr<Directiva2ViewController> shop;
};

TEST_F(Directiva2, TheFirstVisitShowsTheOffersTheSquadBuildingFetched) {
    open();
    // The single request is the squad building's. A second one would mean that the shop fetched
    // again on its first visit.
    EXPECT_EQ(sent("junta_directiva_iphone.php"), 1u) << "no fetch of its own";
    EXPECT_EQ(labelText("txtTituloPantalla"), "Board");
    EXPECT_EQ(shop->btnAtras->currentTitle(), "Back");
    EXPECT_EQ(labelText("txtTienes"), "You have");
    EXPECT_EQ(shop->btnComprarEscudos->currentTitle(), "Get crests");
    EXPECT_EQ(shop->lblEscudos->text(), "12");
    ASSERT_EQ(shop->tablaDirectiva->numberOfRows(0), 7);

    // Offer 2 has 5 crests and a "coste" of 0, so just the crest button shows. Its -1 figures keep
    // the bonus block hidden.
    auto energy = cell(0);
    EXPECT_EQ(energy->txtTitulo->text(), "Offer 2");
    EXPECT_EQ(energy->lblDescripcion->text(), "What 2 gives");
    EXPECT_EQ(energy->txtComprar->text(), "Buy for:");
    EXPECT_EQ(energy->btnEscudos->currentTitle(), "5");
    EXPECT_TRUE(energy->btnCoste->hidden());
    EXPECT_TRUE(energy->imgNuevo->hidden());
    EXPECT_TRUE(energy->btnRepesca->hidden());
    EXPECT_TRUE(energy->lblModif->hidden());
    // The picture is the app's own image of that name.
    EXPECT_EQ(energy->imgJD->visibleImageName(), "jd_energia.png");
    auto place = cell(1);
    // Money wins over the 5 crests the offer also carries, and the digits are grouped by dots:
    // 250000 becomes 250.000€.
    EXPECT_EQ(place->btnCoste->currentTitle(), "250.000€");
    EXPECT_TRUE(place->btnEscudos->hidden());
    EXPECT_EQ(place->imgJD->visibleImageName(), "jd_ficha.png");
    EXPECT_FALSE(cell(2)->imgNuevo->hidden());
    // The offers with a choice have their picker button, none chosen yet.
    for (int row : {2, 3, 4}) {
        // Rows 2, 3 and 4 are offers 13, 17 and 19, the ones bought together with a player, a
        // country or a piece of land.
        EXPECT_FALSE(cell(row)->btnRepesca->hidden()) << row;
        EXPECT_EQ(cell(row)->btnRepesca->currentTitle(), "Select") << row;
    }
    // No limited edition and no teaser: the rows are plain offers.
    auto item = cell(5);
    // Offer 60 has "limited" set to 1, yet both edition labels stay empty. Its figures of 3 and 0
    // are not negative, so the bonus block does show.
    EXPECT_EQ(item->lblUnidadesEd->text(), "");
    EXPECT_EQ(item->lblTiempoEd->text(), "");
    EXPECT_FALSE(item->lblModif->hidden());
    EXPECT_EQ(item->lblAtaque->text(), "+3");
    // A "posicion" of 5 lights this icon fully.
    EXPECT_FLOAT_EQ(item->icoP4->alpha(), 1.0f);
    auto last = cell(6);
    // Offer 0 is the last row and has a "nivel" of 7, but here it stays a plain offer with its
    // title and a crest price of 0.
    EXPECT_EQ(last->lblLocked->text(), "");
    EXPECT_EQ(last->txtTitulo->text(), "Offer 0");
    EXPECT_EQ(last->btnEscudos->currentTitle(), "0");

    // The compact header offers none of its own buttons here.
    for (const char* b : {"btnDirectiva2", "btnMasMill2", "btnPremios2", "btnInfo21", "btnInfo22",
                          "btnInfoPremios", "btnInfoEscudos", "btnInfoDirectiva", "btnConsejos"}) {
        EXPECT_FALSE(h.isVisible(b)) << b;
    }
    // The header is refreshed, and refilled 1.0 s after the reading; a reading does not pop.
    EXPECT_EQ(sent("session_iphone.php"), 1u);
    h.advance(1.0);
    EXPECT_EQ(labelText("lblNivel2"), "3");
    EXPECT_EQ(labelText("lblEscudos2"), "12");
    EXPECT_EQ(labelText("lblPresupuesto2"), "5.000.000€");
    EXPECT_EQ(h.topScreen(), shop);

    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_TRUE(onSquadBuilding());
    // The button hidden in the shop's header must be back once the squad building is on top again.
    EXPECT_TRUE(h.isVisible("btnDirectiva2"));
}

TEST_F(Directiva2, LaterVisitsShowWhatTheBoardFetchesItself) {
    open();
    ASSERT_TRUE(h.tap("btnAtras"));
    // The squad building fetches the board again, which fetches once more and shows that.
    Json fresh = board({{"datos_directiva", Json::array({offer(3)})}, {"array_paises", nullptr}});
    // The order of the two replies matters: the squad building's fetch takes the first, with two
    // rows, and the shop's own fetch takes the second, with one.
    h.server().replySequence(
        "junta_directiva_iphone.php",
        {Reply::json(board({{"datos_directiva", Json::array({offer(4), offer(5)})}})),
         Reply::json(fresh)});
    ASSERT_TRUE(h.tap("btnMasMill2"));
    // The shop is the same object as on the first visit, which is why it can still hold that
    // visit's lists.
    EXPECT_EQ(h.topScreen<Directiva2ViewController>(), shop);
    // One request from the first visit plus two from this one. The single row named "Offer 3" then
    // proves that the last reply is the one shown.
    ASSERT_EQ(sent("junta_directiva_iphone.php"), 3u);
    ASSERT_EQ(shop->tablaDirectiva->numberOfRows(0), 1);
    EXPECT_EQ(cell(0)->txtTitulo->text(), "Offer 3");
    // A null list keeps the one held.
    EXPECT_EQ(shop->arrayPaises.size(), 3u);
    h.advance(1.0);
    EXPECT_EQ(h.topScreen(), shop) << "a reload stays";
}

TEST_F(Directiva2, EveryPurchaseGoesBackToTheSquadBuildingASecondLater) {
    struct Case {
        const char* name;
        Json reply;
        const char* alert;
    };
    // The three replies differ in form too: an "error" of 2 with its text inside an object, an
    // "error" of "1" as text with a plain string, and bytes that are not JSON at all.
    const Case cases[] = {
        {"made", Json{{"salida", {{"error", 2}, {"error_txt", {{"texto", "Bought!"}}}}}},
         "Bought!"},
        {"refused", Json{{"salida", {{"error", "1"}, {"error_txt", "Not for sale now."}}}},
         "Not for sale now."},
        {"unreadable", Json(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.server().reply("junta_directiva_iphone.php", board());
        ASSERT_TRUE(h.tap("btnDirectiva2"));
        shop = h.topScreen<Directiva2ViewController>();
        ASSERT_TRUE(shop);
        // Lets the header refill that follows a reading pass first, so that the one counted below
        // belongs to the purchase.
        h.advance(1.0);
        h.server().clearRequests();
        // A null Json marks the unreadable case, which has to be sent as raw bytes.
        if (c.reply.is_null()) {
            h.server().reply("junta_directiva_iphone.php", Reply::bytes("<html>oops</html>"));
        } else {
            h.server().reply("junta_directiva_iphone.php", c.reply);
        }
        // The session record after the purchase: 5000000 less the 250000 of row 1 leaves 4750000.
        // Crests of 7 instead of 12 show that the header was read anew.
        Json after = squad_building_test::record();
        after.update(Json{{"escudos", "7"}, {"disponible", "4750000"}});
        h.server().reply("session_iphone.php", Json{{"session", Json::array({after})}});

        ASSERT_TRUE(tapView(cell(1)->btnCoste));
        // Form D, whatever the row: the board names no offer here.
        EXPECT_EQ(lastForm("junta_directiva_iphone.php"), (Form{{"envio", "1"}, {"zona", "14"}}));
        ASSERT_TRUE(h.topAlert());
        // An empty text in the table means that an alert must appear but its wording is left open.
        if (*c.alert) {
            EXPECT_EQ(alertMessage(), c.alert);
            EXPECT_EQ(h.topAlert()->title(), "");
        }
        ASSERT_TRUE(h.tapAlertButton(0));
        // 0.9 and then 0.1 seconds pin the delay from both sides: the shop is still on top just
        // before the full second and gone at it.
        h.advance(0.9);
        EXPECT_EQ(h.topScreen(), shop);
        h.advance(0.1);
        EXPECT_TRUE(onSquadBuilding());
        EXPECT_EQ(labelText("lblEscudos2"), "7");
        EXPECT_EQ(labelText("lblPresupuesto2"), "4.750.000€");
        // A depth of two shows that the shop was popped. Pushing another squad building on top
        // would also look right but leave more screens.
        EXPECT_EQ(stackCount(), 2u);
        // Puts the first record back, so that the next case can reach 7 crests only by a refresh
        // of its own.
        h.server().reply("session_iphone.php",
                         Json{{"session", Json::array({squad_building_test::record()})}});
    }
}

TEST_F(Directiva2, ARowsPickerChoosesWhatItsPurchaseSends) {
    open();
    // A purchase reply without lists, so the rows and choices read at the open stay for the steps
    // below.
    h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"error", 0}}}});
    // The country picker: its names, the choice on the button and in the purchase.
    ASSERT_TRUE(tapView(cell(3)->btnRepesca));
    ASSERT_TRUE(shop->picker.picker);
    EXPECT_EQ(shop->picker.picker->numberOfRows(0), 3);
    // Row 2 counts from zero, so it is "Portugal", and the purchase sends that same position as
    // "pais".
    ASSERT_TRUE(h.pickRow("myPickerView", 0, 2));
    ASSERT_TRUE(h.tapBarItem("Done"));
    EXPECT_EQ(cell(3)->btnRepesca->currentTitle(), "Portugal");
    ASSERT_TRUE(tapView(cell(3)->btnEscudos));
    EXPECT_EQ(lastForm("junta_directiva_iphone.php"),
              (Form{{"envio", "1"}, {"zona", "17"}, {"pais", "2"}}));
    // The purchase has closed the shop after its second, so it has to be opened again before the
    // next picker.
    h.advance(1.0);
    ASSERT_TRUE(h.tap("btnDirectiva2"));

    // The re-sign picker: the players by name; the choice is the player's id.
    h.server().reply("junta_directiva_iphone.php", board());
    // The reply scripted for this visit had no lists, so the row and the player names are still
    // those of the first one.
    ASSERT_TRUE(tapView(cell(2)->btnRepesca));
    ASSERT_TRUE(h.pickRow("myPickerView", 0, 1));
    ASSERT_TRUE(h.tapBarItem("Done"));
    EXPECT_EQ(cell(2)->btnRepesca->currentTitle(), "Jon Etxeberria");
    // Only the offer in play shows a choice.
    EXPECT_EQ(cell(3)->btnRepesca->currentTitle(), "Select");
    h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"error", 0}}}});
    ASSERT_TRUE(tapView(cell(2)->btnEscudos));
    // "par" is 21, the id of the chosen player, and not 1, the picker row he was chosen from.
    EXPECT_EQ(lastForm("junta_directiva_iphone.php"),
              (Form{{"envio", "1"}, {"zona", "13"}, {"par", "21"}}));
    h.advance(1.0);

    // Another row's purchase takes the offer out of play.
    ASSERT_TRUE(h.tap("btnDirectiva2"));
    h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"error", 0}}}});
    ASSERT_TRUE(tapView(cell(0)->btnEscudos));
    EXPECT_EQ(lastForm("junta_directiva_iphone.php"), (Form{{"envio", "1"}, {"zona", "2"}}));
    // Buying an offer that takes no choice leaves the index at 0, so the player picked earlier is
    // no longer in play.
    EXPECT_EQ(shop->indScroll, 0);
}

TEST_F(Directiva2, MoreCrestsOpensANewCrestStore) {
    open();
    const Json catalogue = {
        {"salida",
         {{"datos_catalogo",
           Json::array({{{"escudos", 10}, {"precio", 0.79}, {"product", "p10"}}})}}}};
    h.server().reply("escudos_iphone.php", catalogue);
    ASSERT_TRUE(h.tap("btnComprarEscudos"));
    auto first = h.topScreen<Escudos2ViewController>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->tablaEscudos->numberOfRows(0), 1);
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(h.topScreen(), shop);
    ASSERT_TRUE(h.tap("btnComprarEscudos"));
    // The variable first keeps the earlier store alive, so a new one cannot have the same address
    // and the comparison is reliable.
    EXPECT_NE(h.topScreen<Escudos2ViewController>(), first);
    ASSERT_TRUE(h.tap("btnAtras"));

    // A catalogue that cannot be read opens nothing; a failed request neither.
    h.server().reply("escudos_iphone.php", Reply::bytes("not json"));
    // The shop must stay on top and explain itself in an alert, which is closed before the next
    // tap.
    ASSERT_TRUE(h.tap("btnComprarEscudos"));
    EXPECT_EQ(h.topScreen(), shop);
    ASSERT_TRUE(h.topAlert());
    ASSERT_TRUE(h.tapAlertButton(0));
    // Here no reply arrives at all, unlike the case above, where one arrives and cannot be parsed.
    h.server().reply("escudos_iphone.php", Reply::closeConnection());
    ASSERT_TRUE(h.tap("btnComprarEscudos"));
    EXPECT_EQ(h.topScreen(), shop);
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->buttonTitles(), std::vector<std::string>{"Accept"});
}

TEST_F(Directiva2, Screenshot) {
    open();
    // The header is refilled one second after the reading, so the picture is taken with its
    // figures in place.
    h.advance(1.0);
    const testing::Picture pic(h.screenshotOf("Directiva2ViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The compact header at the top, the more-crests button under it, the
    // first offer's crest price in the accent on a white row.
    EXPECT_EQ(pic.at(300, 30), (testing::Rgb{16, 40, 72}));
    const auto more = h.areaOf("btnComprarEscudos");
    EXPECT_GT(more.w, 0);
    EXPECT_GE(more.y, 112);
    // The area is measured after the picture was taken, and cell(0) scrolls to the top, so the two
    // agree only while the table already stood at its top.
    const auto price = h.areaOf(*cell(0)->btnEscudos);
    // More than half of the button's area must be in the accent colour. The title's own pixels
    // take up part of the rest.
    EXPECT_GT(pic.count(price,
                        [](testing::Rgb c) {
                            return c.near({0, 122, 255});
                        }),
              price.w * price.h / 2);
    // A point 20 above the price button lies on the bare row, clear of the button.
    EXPECT_EQ(pic.at(300, price.y - 20), (testing::Rgb{255, 255, 255}));
}

} // namespace
} // namespace zarvo::club
