// The board shop driven as a person would: the offers, the purchases and
// their forms, the tabs, the limited editions counting down and the pickers.
#include "common/SessionStore.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/SegmentedControl.h"
#include "support/Picture.h"
#include "tests/club/DirectivaSupport.h"

#include <gtest/gtest.h>


namespace zarvo::club {
namespace {

using directiva_test::board;
using directiva_test::offer;
using directiva_test::offers;
using server::Json;
using server::Reply;
using Form = std::vector<std::pair<std::string, std::string>>;
using Cell = TableCellDirectiva;

// Pushes a shop with a ready reply, then taps rows, tabs and pickers and reads back the forms
// sent, the labels and the shop's fields. The fixture answers the three scripts with an empty
// success unless a test scripts more, and that has to happen before the tap that fetches. Time
// moves only by advance, which drives the scrolling, the delayed list request and the countdowns.
// Requests add up within a test, so cases in a loop compare with a count taken just before the
// tap.
std::string shown(const platform::ui::ViewPtr& v) {
    return v && !v->hidden() ? v->visibleImageName() : "";
}

// The price button a row shows: money from a "coste" of 1, else crests.
platform::ui::ButtonPtr Cell::*priceButton(const Json& row) {
    // The lookup is guarded because operator[] on a const Json must not be given a missing key.
    // The conditional makes a temporary, which the const reference keeps alive.
    const Json& coste = row.contains("coste") ? row["coste"] : Json(0);
    const int money = coste.is_string() ? std::stoi(coste.get<std::string>()) : coste.get<int>();
    return money >= 1 ? &Cell::btnCoste : &Cell::btnEscudos;
}

class Directiva : public directiva_test::DirectivaTest {};

// ---- The offers -------------------------------------------------------------

TEST_F(Directiva, OpensScrolledToTheLastRowOfItsOffer) {
    struct Case {
        const char* what;
        int indScroll;
        float offset;
    } cases[] = {
        {"the later of two rows of offer 3", 3, 3 * 176},
        {"an offer no row has", 9, 0},
        {"no offer", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(board(offers({2, 3, 4, 3, 5, 6})), [&](auto& s) { s.setIndScroll(c.indScroll); });
        h.advance(0.5); // the scroll is animated
        EXPECT_FLOAT_EQ(shop->tablaDirectiva->contentOffset().y, c.offset);
        // Takes this shop off the stack, so that the next case opens on the same screen as the
        // first did.
        h.app().navigationController()->pop(false);
        h.runUntilIdle();
    }
}

TEST_F(Directiva, ARowShowsItsOfferAndItsPrice) {
    // The rows mix numbers and texts on purpose, since a field may come as either. Each covers one
    // price rule: crests alone, money and crests, both 0, and crests of 0 with a negative "coste".
    open(board(Json::array(
             {offer(2, {{"nuevo", "1"}}), offer(3, {{"coste", 1200000}, {"escudos", "9"}}),
              offer(4, {{"escudos", 0}}), offer(5, {{"escudos", "0"}, {"coste", -3}})})),
         [](auto& s) { s.setIndScroll(-1); });
    EXPECT_EQ(shop->txtTituloPantalla->text(), "Board");
    EXPECT_EQ(shop->scTienda->titleForSegment(2), "Stimuli");
    EXPECT_EQ(shop->txtTienes->text(), "You have");
    // The 25 crests come from the session record the fixture launches with, not from the board's
    // reply.
    EXPECT_EQ(shop->lblEscudos->text(), "25");

    auto c = cell(0);
    EXPECT_EQ(c->txtTitulo->text(), "Offer 2");
    EXPECT_EQ(c->lblDescripcion->text(), "What offer 2 gives");
    EXPECT_EQ(c->txtComprar->text(), "Buy for:");
    EXPECT_EQ(shown(c->fondo), "celda_tienda.png");
    EXPECT_FALSE(c->imgNuevo->hidden());
    EXPECT_EQ(c->btnEscudos->currentTitle(), "5");
    EXPECT_TRUE(c->btnCoste->hidden());
    // The default offer has -1 for both figures, which hides the bonus, and id 2 is not one of the
    // offers with a picker.
    EXPECT_TRUE(c->lblModif->hidden());
    EXPECT_TRUE(c->btnRepesca->hidden());
    // Money wins over crests.
    c = cell(1);
    EXPECT_TRUE(c->imgNuevo->hidden());
    EXPECT_TRUE(c->btnEscudos->hidden());
    EXPECT_EQ(c->btnCoste->currentTitle(), "1.200.000€");
    // A crest price of 0 still shows, as does 0 against the same "coste".
    EXPECT_EQ(cell(2)->btnEscudos->currentTitle(), "0");
    EXPECT_FALSE(cell(2)->btnEscudos->hidden());
    // With crests of 0 and a "coste" of -3 neither price shows, whereas in the row before both are
    // 0 and the crest button does.
    EXPECT_TRUE(cell(3)->btnEscudos->hidden());
    EXPECT_TRUE(cell(3)->btnCoste->hidden());
}

TEST_F(Directiva, AnItemShowsItsBonusOnItsPositions) {
    struct Case {
        // Kept as Json so that one table can hold both a number and a text for the same field.
        Json posicion;
        std::vector<float> alphas;
    } cases[] = {
        {2, {0.3f, 1, 0.3f, 0.3f}},
        {"5", {1, 1, 1, 1}},
        {9, {0.3f, 0.3f, 0.3f, 0.3f}},
    };
    Json rows = Json::array();
    for (const auto& c : cases) {
        // A figure of 0 still counts as a bonus and reads "+0". The block is hidden by negative
        // figures only.
        rows.push_back(offer(30, {{"ataque", "3"}, {"defensa", 0}, {"posicion", c.posicion}}));
    }
    // One negative figure is enough, even beside an "ataque" of 2.
    rows.push_back(offer(31, {{"ataque", 2}, {"defensa", -1}}));
    open(board(rows));
    for (int r = 0; r < 3; ++r) {
        auto c = cell(r);
        EXPECT_EQ(c->lblModif->text(), "Bonus");
        EXPECT_EQ(c->lblAfecta->text(), "Position:");
        EXPECT_EQ(c->lblAtaque->text(), "+3");
        EXPECT_EQ(c->lblDefensa->text(), "+0");
        const std::vector<float> alphas = {c->icoP1->alpha(), c->icoP2->alpha(), c->icoP3->alpha(),
                                           c->icoP4->alpha()};
        // Comparing floats exactly works here because both sides hold plain constants and no
        // arithmetic is done on them.
        EXPECT_EQ(alphas, cases[r].alphas) << "row " << r;
    }
    // A negative figure hides the whole block.
    EXPECT_TRUE(cell(3)->lblAtaque->hidden());
    EXPECT_TRUE(cell(3)->icoP1->hidden());
}

TEST_F(Directiva, TheLastRowCanBeTheLevelThatUnlocksMore) {
    // The level is the text "7" and sits on the last row, the one place where it turns the row
    // into the locked teaser.
    open(board(Json::array({offer(2), offer(3, {{"nivel", "7"}})})));
    auto c = cell(1);
    EXPECT_EQ(c->lblLocked->text(), "More offers at level 7");
    EXPECT_EQ(shown(c->fondo), "celda_tienda_locked.png");
    EXPECT_EQ(c->txtTitulo->text(), "");
    // Offer 3 would otherwise show its 5 crests, so the locked look has to hide the row's own
    // controls and not merely draw over them.
    for (const auto& v : std::initializer_list<platform::ui::ViewPtr>{
             c->btnEscudos, c->btnCoste, c->btnRepesca, c->imgNuevo, c->lblAtaque}) {
        EXPECT_TRUE(v->hidden()) << v->name();
    }
    // "nivel" on any other row means nothing.
    open(board(Json::array({offer(2, {{"nivel", 7}}), offer(3)})));
    EXPECT_EQ(cell(0)->lblLocked->text(), "");
    EXPECT_FALSE(cell(0)->btnEscudos->hidden());
}

TEST_F(Directiva, HelpAndTipsAreTheBoards) {
    open(board(offers({2})));
    ASSERT_TRUE(h.tap("btnConsejos"));
    EXPECT_EQ(h.app().helpAndTips().seccion(), "directiva");
    EXPECT_EQ(h.app().helpAndTips().secConsejos(), "directiva");
    // A row tap only flashes its selection.
    ASSERT_TRUE(h.tapRow("tablaDirectiva", 0, 0));
    EXPECT_TRUE(shop->tablaDirectiva->indexPathForSelectedRow());
    // The selection is cleared about a second after the tap, so the test waits slightly longer.
    h.advance(1.1);
    EXPECT_FALSE(shop->tablaDirectiva->indexPathForSelectedRow());
    // Neither the help button nor the row tap may reach the server. Buying takes a tap on the
    // price itself.
    EXPECT_EQ(boardRequests(), 0u);
}

// ---- Buying -------------------------------------------------------------------

TEST_F(Directiva, EveryPurchaseSendsItsForm) {
    // The offer id decides the form unless the row is limited. Then "tipo_limited" picks the
    // script, 1 for equipment and 2 for stimuli, and the fields become "vg" and "modo_compra". The
    // latter is "dinero" when the row has a money price, as with the "coste" of 300, and "escudos"
    // otherwise.
    struct Case {
        const char* what;
        Json row;
        const char* script;
        Form form;
    } cases[] = {
        {"energy, form A", offer(2), "junta_directiva_iphone.php", {{"envio", "1"}, {"zona", "2"}}},
        {"an extra place, form A",
         offer(14),
         "junta_directiva_iphone.php",
         {{"envio", "1"}, {"zona", "14"}}},
        {"re-signing, form B with the player",
         offer(13),
         "junta_directiva_iphone.php",
         {{"envio", "1"}, {"zona", "13"}, {"par", "27"}}},
        {"land, form B with the opener's row",
         offer(19),
         "junta_directiva_iphone.php",
         {{"envio", "1"}, {"zona", "19"}, {"par", "27"}}},
        {"a country not chosen, form C",
         offer(17),
         "junta_directiva_iphone.php",
         {{"envio", "1"}, {"zona", "17"}, {"pais", "-1"}}},
        {"an offer outside the table, form D",
         offer(5),
         "junta_directiva_iphone.php",
         {{"envio", "1"}, {"zona", "5"}}},
        {"a limited item on the board tab, form E",
         offer(40, {{"limited", 1}, {"tipo_limited", 1}}),
         "junta_equipamiento_iphone.php",
         {{"envio", "1"}, {"vg", "40"}, {"modo_compra", "escudos"}}},
        {"a limited stimulus for money, form E",
         offer(41, {{"limited", "1"}, {"tipo_limited", "2"}, {"coste", 300}}),
         "junta_estimulos_iphone.php",
         {{"envio", "1"}, {"vg", "41"}, {"modo_compra", "dinero"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(board(Json::array({c.row})), [](auto& s) {
            // The same index and id are set for each case, so the forms differ by the row alone.
            // The 27 is sent as the player for offer 13 and as the land row for offer 19, and
            // offer 17 ignores it.
            s.setIndScroll(13);
            s.setId_rep_jug(27);
        });
        const std::size_t before = boardRequests();
        ASSERT_TRUE(tapIn(0, priceButton(c.row)));
        // The count covers all three scripts, so it would also catch a list request set off when a
        // limited item switches the tab.
        EXPECT_EQ(boardRequests(), before + 1) << "the purchase alone, no list request";
        EXPECT_EQ(lastForm(c.script), c.form);
        // lastForm drops the session field, so this is the place where its value is checked.
        EXPECT_EQ(h.lastRequestTo(c.script)->field("misesion"), common::SessionStore::misesion());
        h.app().navigationController()->popToRoot(false);
        h.runUntilIdle();
    }
}

// The form of offer 5 has the same fields as that of offer 2. The difference is this side effect:
// an index of 2 becomes 0.
TEST_F(Directiva, FormDSetsTheOfferIndexToZero) {
    open(board(offers({5})), [](auto& s) { s.setIndScroll(2); });
    ASSERT_TRUE(tapIn(0, &Cell::btnEscudos));
    EXPECT_EQ(shop->indScroll, 0);
}

TEST_F(Directiva, EquipmentAndStimuliSendFormEToTheirScripts) {
    open(board(offers({2})));
    for (const auto& [segment, script] :
         {std::pair{1, "junta_equipamiento_iphone.php"}, {2, "junta_estimulos_iphone.php"}}) {
        SCOPED_TRACE(script);
        // Row 0 costs money and row 1 keeps the default "coste" of "0", so one list covers both
        // ways to pay. The purchases get this same reply, so the rows are still there for the
        // second tap.
        h.server().reply(script, board(Json::array({offer(7, {{"coste", "250"}}), offer(8)})));
        ASSERT_TRUE(h.selectSegment("scTienda", segment));
        ASSERT_TRUE(tapIn(0, &Cell::btnCoste));
        // On these tabs an ordinary row is sent as "vg" with a way to pay. It needs no "limited"
        // mark, and "zona" is not used.
        EXPECT_EQ(lastForm(script), (Form{{"envio", "1"}, {"vg", "7"}, {"modo_compra", "dinero"}}));
        ASSERT_TRUE(tapIn(1, &Cell::btnEscudos));
        EXPECT_EQ(lastForm(script),
                  (Form{{"envio", "1"}, {"vg", "8"}, {"modo_compra", "escudos"}}));
        // Buying on these tabs selects no tab: the list stays.
        EXPECT_EQ(shop->scTienda->selectedSegmentIndex(), segment);
    }
}

TEST_F(Directiva, WhatThePlayerCannotAffordOpensThePanelAndSendsNothing) {
    // The player holds 25 crests and 5000 of money. Having exactly the price is enough, so 25 and
    // 5000 are bought while 26 and 5001 are not. The board tab checks crests alone, and a free
    // stimulus neither opens the panel nor sends a request.
    struct Case {
        const char* what;
        int segment;
        Json row;
        const char* outcome; // the panel's picture, "bought" or "nothing"
    } cases[] = {
        {"board tab: more crests than 25", 0, offer(2, {{"escudos", "26"}}), "alert_escudo.png"},
        {"board tab: money is not checked", 0, offer(2, {{"coste", 999999}, {"escudos", 0}}),
         "bought"},
        {"board tab: exactly the crests", 0, offer(2, {{"escudos", 25}}), "bought"},
        {"equipment: more money than 5000", 1, offer(7, {{"coste", "5001"}}),
         "alert_presupuesto.png"},
        {"equipment: more crests than 25", 1, offer(7, {{"escudos", 30}}), "alert_escudo.png"},
        {"stimuli: exactly the money", 2, offer(7, {{"coste", 5000}, {"escudos", 900}}), "bought"},
        {"stimuli: free", 2, offer(7, {{"escudos", 0}}), "nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One list serves both as the reply handed to the shop and as the answer of the tab's own
        // script.
        const Json list = board(Json::array({c.row}));
        open(list);
        if (c.segment != 0) {
            h.server().reply(c.segment == 1 ? "junta_equipamiento_iphone.php"
                                            : "junta_estimulos_iphone.php",
                             list);
            ASSERT_TRUE(h.selectSegment("scTienda", c.segment));
        }
        // Counted after the tab was selected, because that selection sends a request which is not
        // part of the purchase.
        const std::size_t before = boardRequests();
        ASSERT_TRUE(tapIn(0, priceButton(c.row)));
        const std::string outcome = c.outcome;
        if (outcome == "bought") {
            EXPECT_EQ(boardRequests(), before + 1);
            EXPECT_FALSE(h.isVisible("SinXView"));
        } else {
            EXPECT_EQ(boardRequests(), before);
            // "nothing" has to be told apart from a refusal: no request is sent in either case,
            // but only the refusal shows the panel.
            EXPECT_EQ(h.isVisible("SinXView"), outcome != "nothing");
            if (outcome != "nothing") {
                EXPECT_EQ(shown(shop->imgSinX), outcome);
            }
        }
        h.app().navigationController()->popToRoot(false);
        h.runUntilIdle();
    }
}

TEST_F(Directiva, MoreMoneyShowsTheBudgetOfferOfTheBoard) {
    // A price of 99 is above the 25 crests, and the index of 13 gives the later change to 3
    // something to overwrite.
    open(board(Json::array({offer(2, {{"escudos", 99}})})), [](auto& s) { s.setIndScroll(13); });
    h.server().reply("junta_equipamiento_iphone.php",
                     board(Json::array({offer(7, {{"coste", 9000}})})));
    // The crest panel first, then the money panel: only the money action is left.
    ASSERT_TRUE(tapIn(0, &Cell::btnEscudos));
    EXPECT_EQ(shop->txtSinX1->text(), "Not enough crests");
    EXPECT_EQ(shop->txtSinX2->text(), "Get more");
    ASSERT_TRUE(h.tap("btnCancelX"));
    EXPECT_FALSE(h.isVisible("SinXView"));
    ASSERT_TRUE(h.selectSegment("scTienda", 1));
    ASSERT_TRUE(tapIn(0, &Cell::btnCoste));
    EXPECT_EQ(shop->txtSinX1->text(), "Not enough budget");
    h.screenshotOf("DirectivaSinXView");

    // The board tab again, scrolled to the budget offer 0.5 s later.
    h.server().reply("junta_directiva_iphone.php", board(offers({2, 4, 3, 6})));
    ASSERT_TRUE(h.tap("btnMasX"));
    EXPECT_FALSE(h.isVisible("SinXView"));
    // This view belongs to the crest action. If it appeared, the cancelled panel's action would
    // have run as well.
    EXPECT_FALSE(h.isVisible("DescatalogedView"));
    EXPECT_EQ(shop->scTienda->selectedSegmentIndex(), 0);
    EXPECT_EQ(h.requestsTo("junta_directiva_iphone.php").size(), 1u);
    EXPECT_EQ(shop->indScroll, 3);
    // The scroll starts half a second after the tap and is animated, so a full second covers both.
    // Row 2 at 176 points gives an offset of 352.
    h.advance(1.0);
    EXPECT_FLOAT_EQ(shop->tablaDirectiva->contentOffset().y, 2 * 176);
}

TEST_F(Directiva, MoreCrestsAreOnlyInTheNewVersion) {
    open(board(Json::array({offer(2, {{"escudos", 99}})})));
    ASSERT_TRUE(tapIn(0, &Cell::btnEscudos));
    // The same button as in the money panel, but after a lack of crests it opens this notice and
    // fetches nothing.
    ASSERT_TRUE(h.tap("btnMasX"));
    EXPECT_FALSE(h.isVisible("SinXView"));
    EXPECT_TRUE(h.isVisible("DescatalogedView"));
    EXPECT_EQ(boardRequests(), 0u);
    ASSERT_TRUE(h.tap("btnClose"));
    EXPECT_FALSE(h.isVisible("DescatalogedView"));
    EXPECT_EQ(shop->btnComprarEscudos->currentTitle(), "Get crests");
    // The button in the shop itself leads to the same notice, without a refused purchase before
    // it.
    ASSERT_TRUE(h.tap("btnComprarEscudos"));
    EXPECT_TRUE(h.isVisible("DescatalogedView"));
}

TEST_F(Directiva, ARowOfAnUnknownKindOnTheBoardTabSendsNothing) {
    // A "tipo_limited" of 3 is neither equipment nor stimuli, so there is no tab to select and no
    // script to send the purchase to.
    open(board(Json::array({offer(40, {{"limited", 1}, {"tipo_limited", 3}})})));
    const std::size_t before = boardRequests();
    ASSERT_TRUE(tapIn(0, &Cell::btnEscudos));
    EXPECT_EQ(boardRequests(), before);
    EXPECT_EQ(shop->scTienda->selectedSegmentIndex(), 0);
    EXPECT_TRUE(shop->dictInst);
    // The kind of the tapped row is put back to -1, so it cannot affect a later purchase.
    EXPECT_EQ(shop->tipo_limited, -1);
    // The next tab tap is not swallowed.
    ASSERT_TRUE(h.selectSegment("scTienda", 1));
    // Buying a limited item selects a tab without loading its list. A row of no known kind must
    // not leave that exception pending, or this tap would fetch nothing.
    EXPECT_EQ(h.requestsTo("junta_equipamiento_iphone.php").size(), 1u);
}

// ---- Replies ------------------------------------------------------------------

TEST_F(Directiva, ARefusalShowsItsTextAndASuccessFetchesTheListAgain) {
    open(board(offers({2, 3})));
    // A refusal has an "error" of 1, here as text, and its message is a plain string. A success
    // has 2 and holds the message in "texto".
    h.server().reply("junta_directiva_iphone.php",
                     Json{{"salida", {{"error", "1"}, {"error_txt", "Not today"}}}});
    ASSERT_TRUE(tapIn(0, &Cell::btnEscudos));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->message(), "Not today");
    EXPECT_EQ(h.topAlert()->title(), "");
    // The lists the refusal left out stay.
    EXPECT_EQ(shop->tablaDirectiva->numberOfRows(0), 2);
    // The alert has to be closed before the row below it can be tapped again.
    ASSERT_TRUE(h.tapAlertButton("Accept"));

    h.server().reply(
        "junta_directiva_iphone.php",
        Json{{"salida", {{"error", 2}, {"error_txt", {{"texto", "Energy refilled"}}}}}});
    ASSERT_TRUE(tapIn(0, &Cell::btnEscudos));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->message(), "Energy refilled");
    const std::size_t sent = h.requestsTo("junta_directiva_iphone.php").size();
    // Changed after the purchase was answered, so only the list request that follows can pick up
    // the three rows.
    h.server().reply("junta_directiva_iphone.php", board(offers({2, 3, 4})));
    // Nothing may be sent at 0.9 seconds and one request must have gone by 1.1, which pins the
    // delay at about a second. The alert is still open meanwhile, so the request does not wait for
    // it to be closed.
    h.advance(0.9);
    EXPECT_EQ(h.requestsTo("junta_directiva_iphone.php").size(), sent);
    h.advance(0.2);
    EXPECT_EQ(h.requestsTo("junta_directiva_iphone.php").size(), sent + 1);
    const auto list = h.lastRequestTo("junta_directiva_iphone.php");
    // Purchases carry "envio" and list requests do not, which is how the two are told apart on one
    // script.
    EXPECT_FALSE(list->hasField("envio"));
    EXPECT_EQ(shop->tablaDirectiva->numberOfRows(0), 3);
}

TEST_F(Directiva, AnEquipmentPurchaseOffersTheWallPostAndClosingItFetchesTheList) {
    // The item stands on the board tab, but its kind of 1 sends the purchase to the equipment
    // script, so that is the script answered below.
    open(board(Json::array({offer(40, {{"limited", 1}, {"tipo_limited", 1}, {"unidades", 3}})})));
    h.server().reply("junta_equipamiento_iphone.php",
                     Json{{"salida",
                           {{"error", 2},
                            {"error_txt", {{"texto", "Boots bought"}}},
                            {"titulo_fb", "New boots"},
                            {"msg_fb", "My team wears"},
                            {"concepto_fb", "Golden boots"},
                            {"imagen_fb", "botas"}}}});
    ASSERT_TRUE(tapIn(0, &Cell::btnEscudos));
    // The board tab's limited item selected its own tab without a list request.
    EXPECT_EQ(shop->scTienda->selectedSegmentIndex(), 1);
    ASSERT_EQ(h.requestsTo("junta_equipamiento_iphone.php").size(), 1u);
    EXPECT_TRUE(h.isVisible("FB_PubliView"));
    EXPECT_FALSE(h.topAlert());
    EXPECT_EQ(shop->publi.txtPubli1->text(), "New boots");
    // The message and the item's name are joined by a dash, with the name in quotes.
    EXPECT_EQ(shop->publi.txtPubli2->text(), "My team wears - \"Golden boots\"");
    // With these two hidden, btnSkip2 is the button used to leave the panel.
    EXPECT_FALSE(h.isVisible("btnPublicar"));
    EXPECT_FALSE(h.isVisible("btnSkip"));
    // The panel lies in the shop's view: it starts below the club header over it.
    const auto header = h.areaOf("cabecera");
    EXPECT_GE(h.areaOf("panelPubli").y, header.y + header.h);
    h.screenshotOf("DirectivaFB_PubliView");
    // Scripted before the panel closes, because closing it sends the list request at once. No time
    // has to pass, unlike after an alert.
    h.server().reply("junta_equipamiento_iphone.php", board(offers({7, 8})));
    ASSERT_TRUE(h.tap("btnSkip2"));
    EXPECT_FALSE(h.isVisible("FB_PubliView"));
    // The purchase and then the list. The missing "envio" shows that closing the panel did not buy
    // a second time.
    ASSERT_EQ(h.requestsTo("junta_equipamiento_iphone.php").size(), 2u);
    EXPECT_FALSE(h.lastRequestTo("junta_equipamiento_iphone.php")->hasField("envio"));
    EXPECT_EQ(shop->tablaDirectiva->numberOfRows(0), 2);
}

TEST_F(Directiva, ListsTheReplyLeavesOutOrSendsAsNullStay) {
    // The two rows and two countries that the first three replies must leave untouched.
    open(board(offers({2, 3}), {{"array_paises", {"Spain", "France"}}}));
    struct Case {
        const char* what;
        Json reply;
        int rows;
        std::size_t countries;
    } cases[] = {
        {"null lists", board(nullptr, {{"array_paises", nullptr}}), 2, 2},
        {"lists left out", Json{{"salida", {{"error", 0}}}}, 2, 2},
        {"a list of the wrong kind", board("many", {{"array_paises", 3}}), 2, 2},
        {"new lists", board(offers({4}), {{"array_paises", Json::array()}}), 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.server().reply("junta_directiva_iphone.php", c.reply);
        // Tab 0 is already selected, and setting it again still loads its list.
        ASSERT_TRUE(h.selectSegment("scTienda", 0));
        EXPECT_EQ(shop->tablaDirectiva->numberOfRows(0), c.rows);
        EXPECT_EQ(shop->arrayPaises.size(), c.countries);
    }
}

TEST_F(Directiva, AnUnreadablePurchaseReplyIsNoPurchase) {
    open(board(offers({2, 3})));
    h.server().replyBytes("junta_directiva_iphone.php", "<html>busy</html>");
    ASSERT_TRUE(tapIn(0, &Cell::btnEscudos));
    ASSERT_TRUE(h.topAlert());
    // The wording is left open. What counts is that the player is told something and that no
    // success is assumed.
    EXPECT_NE(h.topAlert()->message(), "");
    EXPECT_EQ(shop->tablaDirectiva->numberOfRows(0), 2);
    ASSERT_TRUE(h.tapAlertButton(0));
    // An unreadable list is only a list that stays.
    ASSERT_TRUE(h.selectSegment("scTienda", 0));
    EXPECT_FALSE(h.topAlert());
    EXPECT_EQ(shop->tablaDirectiva->numberOfRows(0), 2);
}

// ---- Tabs -----------------------------------------------------------------------

TEST_F(Directiva, EverySetOfATabLoadsItsList) {
    open(board(offers({2})));
    EXPECT_EQ(boardRequests(), 0u) << "the opener's reply is shown as it came";
    const struct {
        int segment;
        const char* script;
    } taps[] = {{1, "junta_equipamiento_iphone.php"},
                {1, "junta_equipamiento_iphone.php"},
                {2, "junta_estimulos_iphone.php"},
                {0, "junta_directiva_iphone.php"}};
    // Counts the requests to all three scripts together, so each tap must add exactly one,
    // whichever script it goes to.
    std::size_t n = 0;
    for (const auto& t : taps) {
        // The offer is numbered after its tab, 70, 71 or 72, so a title left over from another tab
        // would be noticed.
        h.server().reply(t.script, board(offers({70 + t.segment})));
        ASSERT_TRUE(h.selectSegment("scTienda", t.segment));
        EXPECT_EQ(boardRequests(), ++n);
        const auto r = h.lastRequestTo(t.script);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->form.size(), 1u) << "only the session";
        EXPECT_EQ(cell(0)->txtTitulo->text(), "Offer " + std::to_string(70 + t.segment));
    }
}

// An opener sets one of two fields to start on another tab: estimulos of 1 or 3 leads to segment
// 2, equipamiento of 1 to segment 1. The values left behind are checked as well: 1 becomes 2,
// while 3 becomes 1 and raises equipamiento to 1.
TEST_F(Directiva, OpenersOfStimuliAndEquipmentOpenOnTheirTab) {
    struct Case {
        const char* what;
        int estimulos, equipamiento;
        int segment;
        const char* script;
        int estimulosAfter, equipamientoAfter;
    } cases[] = {
        {"the rivals list's stimuli", 1, 0, 2, "junta_estimulos_iphone.php", 2, 0},
        {"the team card's stimuli", 3, 0, 2, "junta_estimulos_iphone.php", 1, 1},
        {"the team card's equipment", 0, 1, 1, "junta_equipamiento_iphone.php", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to be scripted before the shop opens, because appearing on another tab fetches that
        // tab's list straight away.
        h.server().reply(c.script, board(offers({70})));
        const std::size_t before = h.requestsTo(c.script).size();
        open(board(offers({2})), [&](auto& s) {
            s.setIndScroll(-1);
            s.setEstimulos(c.estimulos);
            s.setEquipamiento(c.equipamiento);
        });
        EXPECT_EQ(shop->scTienda->selectedSegmentIndex(), c.segment);
        // Selecting the tab while the shop opens must load the list once, not once for the
        // selection and again for the appearance.
        EXPECT_EQ(h.requestsTo(c.script).size(), before + 1);
        EXPECT_EQ(cell(0)->txtTitulo->text(), "Offer 70") << "the opener's list is never shown";
        EXPECT_EQ(shop->estimulos, c.estimulosAfter);
        EXPECT_EQ(shop->equipamiento, c.equipamientoAfter);
        h.app().navigationController()->popToRoot(false);
        h.runUntilIdle();
    }
}

// ---- Limited editions -----------------------------------------------------------

Json limitedFor(int seconds) {
    return offer(50, {{"limited", "1"}, {"fecha_limited", std::to_string(seconds)}});
}

TEST_F(Directiva, ALimitedEditionShowsItsTimeLeftAndCountsDown) {
    struct Case {
        int seconds;
        const char* now;
        const char* later; // one second on
    } cases[] = {
        {90061, "01d 01h 01m 01s", "01d 01h 01m 00s"},
        {86400, "01d 00h 00m 00s", "23h 59m 59s"},
        {86399, "23h 59m 59s", "23h 59m 58s"},
        {59, "00h 00m 59s", "00h 00m 58s"},
    };
    Json rows = Json::array();
    for (const auto& c : cases) {
        // The rows are built in the order of the table, so row r belongs to case r in both loops
        // below.
        rows.push_back(limitedFor(c.seconds));
    }
    open(board(rows));
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(cell(r)->lblTiempoEd->text(), cases[r].now);
        EXPECT_EQ(cell(r)->txtTiempoEd->text(), "Time left");
        EXPECT_EQ(shown(cell(r)->fondo), "celda_tienda_le.png");
        EXPECT_TRUE(cell(r)->lblUnidadesEd->text().empty());
    }
    // One tick must bring down all four rows, as each of them has its own remaining time.
    h.advance(1.0);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(cell(r)->lblTiempoEd->text(), cases[r].later);
    }
    EXPECT_EQ(boardRequests(), 0u);
}

// An edition is limited by units or by time, and units come first: row 0 has 500 seconds as well
// but shows just its 2 units. With both at 0, as in row 1, neither label is filled.
TEST_F(Directiva, UnitsLeftShowWithoutATimer) {
    open(board(Json::array({offer(50, {{"limited", 1}, {"unidades", "2"}, {"fecha_limited", 500}}),
                            offer(51, {{"limited", 1}, {"unidades", 0}, {"fecha_limited", 0}})})));
    auto c = cell(0);
    EXPECT_EQ(c->lblUnidadesEd->text(), "2");
    EXPECT_EQ(c->txtUnidadesEd->text(), "Units left");
    EXPECT_EQ(c->lblTiempoEd->text(), "");
    EXPECT_EQ(cell(1)->lblUnidadesEd->text(), "");
    EXPECT_EQ(cell(1)->lblTiempoEd->text(), "");
    EXPECT_EQ(shop->updateData, 0);
    // 600 seconds go past the 500 of row 0. A timer running unseen would have fetched the list by
    // then.
    h.advance(600);
    EXPECT_EQ(boardRequests(), 0u);
}

TEST_F(Directiva, AnEditionRunningOutFetchesTheListOnce) {
    // Two run out in the same second, a third later; the plain rows only count down.
    open(board(Json::array({offer(2), limitedFor(2), limitedFor(2), limitedFor(4)})));
    // The request is counted when sent but not answered until release, which opens a gap in which
    // another edition can run out.
    h.server().hold("junta_directiva_iphone.php");
    h.server().reply("junta_directiva_iphone.php", board(Json::array({offer(2), limitedFor(100)})));
    // Both editions of 2 seconds end on this tick, so one request each would make the count two.
    h.advance(2.0);
    EXPECT_EQ(h.requestsTo("junta_directiva_iphone.php").size(), 1u);
    // While that list is on its way, the third running out sends nothing.
    h.advance(2.0);
    EXPECT_EQ(h.requestsTo("junta_directiva_iphone.php").size(), 1u);
    h.server().release("junta_directiva_iphone.php");
    h.runUntilIdle();
    // The new edition starts from its full 100 seconds, 1 minute and 40, when the list arrives.
    // The time spent waiting is not taken off.
    EXPECT_EQ(cell(1)->lblTiempoEd->text(), "00h 01m 40s");
    h.advance(30);
    // Thirty seconds later it stands at 70, and no further request has gone out: the countdowns of
    // the replaced list ended with it.
    EXPECT_EQ(h.requestsTo("junta_directiva_iphone.php").size(), 1u);
    EXPECT_EQ(cell(1)->lblTiempoEd->text(), "00h 01m 10s");
}

TEST_F(Directiva, LeavingStopsTheCountdown) {
    open(board(Json::array({limitedFor(3)})), [](auto& s) { s.setIndScroll(-1); });
    // Leaves with 2 of the 3 seconds still to run. The ten that follow would be more than enough
    // for the edition to end and fetch the list.
    h.advance(1.0);
    ASSERT_TRUE(h.tap("btnAtras"));
    h.advance(10);
    EXPECT_EQ(boardRequests(), 0u);
    // The fixture still holds the shop, so its timer can be looked at after the pop.
    EXPECT_FALSE(shop->one_timer.isValid());
}

// ---- Pickers --------------------------------------------------------------------

class DirectivaPickers : public directiva_test::DirectivaTest {
protected:
    // Gives each kind of picker its own list. The player ids come once as text and once as a
    // number, and idRepJug serves offer 13 as a player id and offer 19 as a row of the land list.
    void openWithChoices(int idRepJug) {
        open(board(offers({13, 17, 19}),
                   {{"array_repesca", Json::array({{{"id", "26"}, {"nombre", "Aitor"}},
                                                   {{"id", 27}, {"nombre", "Bruno"}}})},
                    {"array_paises", {"Spain", "France"}},
                    {"array_inst", {"Small plot", "Large plot", "Huge plot"}}}),
             [&](auto& s) {
                 s.setIndScroll(13);
                 s.setId_rep_jug(idRepJug);
             });
    }
    std::string choice(int row) { return cell(row)->btnRepesca->currentTitle(); }
    // Goes through the whole choice and closes the picker with Done, so that the next row can be
    // tapped.
    void pick(int row, int choiceRow) {
        ASSERT_TRUE(tapIn(row, &Cell::btnRepesca));
        ASSERT_TRUE(h.isVisible("myPickerView"));
        ASSERT_TRUE(h.pickRow("myPickerView", 0, choiceRow));
        ASSERT_TRUE(h.tapBarItem("Done"));
    }
};

TEST_F(DirectivaPickers, EachChoiceIsKeptApartAndSentByItsOwnOffer) {
    openWithChoices(27);
    // 27 is looked up among the player ids and found in the second entry. As a land row it lies
    // outside the three plots, so that button still asks for a choice.
    EXPECT_EQ(choice(0), "Bruno");
    EXPECT_EQ(choice(1), "Select");
    EXPECT_EQ(choice(2), "Select") << "no land row 27";

    // The country picker names the countries and forgets an earlier choice.
    ASSERT_TRUE(tapIn(1, &Cell::btnRepesca));
    EXPECT_EQ(shop->picker.picker->numberOfRows(0), 2);
    EXPECT_EQ(shop->picker.picker->selectedRow(0), 0);
    ASSERT_TRUE(h.pickRow("myPickerView", 0, 1));
    // The button takes the new name as soon as the row is picked, before Done is tapped.
    EXPECT_EQ(choice(1), "France");
    ASSERT_TRUE(h.tapBarItem("Done"));
    EXPECT_FALSE(h.isVisible("myPickerView"));
    pick(2, 2);
    EXPECT_EQ(choice(2), "Huge plot");
    pick(0, 0);
    EXPECT_EQ(choice(0), "Aitor");

    // Reloading fills the cells again from the shop, so a choice that was kept in a cell alone
    // would be lost here.
    shop->tablaDirectiva->reloadData();
    h.runUntilIdle();
    EXPECT_EQ(choice(0), "Aitor");
    EXPECT_EQ(choice(1), "France");
    EXPECT_EQ(choice(2), "Huge plot");
    EXPECT_EQ(shop->indScroll, 13) << "a picker changes no offer index";

    ASSERT_TRUE(tapIn(0, &Cell::btnEscudos));
    // The picked player replaces the opener's 27, and his id goes out although it was read as
    // text.
    EXPECT_EQ(lastForm("junta_directiva_iphone.php"),
              (Form{{"envio", "1"}, {"zona", "13"}, {"par", "26"}}));
    h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"error", 0}}}});
    ASSERT_TRUE(tapIn(1, &Cell::btnEscudos));
    // A country is sent as its row, so "France" is 1. The land below goes out the same way, with
    // "Huge plot" as 2.
    EXPECT_EQ(lastForm("junta_directiva_iphone.php"),
              (Form{{"envio", "1"}, {"zona", "17"}, {"pais", "1"}}));
    ASSERT_TRUE(tapIn(2, &Cell::btnEscudos));
    EXPECT_EQ(lastForm("junta_directiva_iphone.php"),
              (Form{{"envio", "1"}, {"zona", "19"}, {"par", "2"}}));

    // Reopening the country picker clears the country choice.
    ASSERT_TRUE(tapIn(1, &Cell::btnRepesca));
    ASSERT_TRUE(h.tapBarItem("Done"));
    shop->tablaDirectiva->reloadData();
    h.runUntilIdle();
    EXPECT_EQ(choice(1), "Select");
    EXPECT_EQ(choice(0), "Aitor");
}

TEST_F(DirectivaPickers, TheyOpenOnTheChoiceInHand) {
    // 1 is a valid row of the land list but no player's id, so the same value gives one picker a
    // start and the other none.
    openWithChoices(1);
    EXPECT_EQ(choice(2), "Large plot") << "the opener's row, until one is picked";
    ASSERT_TRUE(tapIn(2, &Cell::btnRepesca));
    EXPECT_EQ(shop->picker.picker->selectedRow(0), 1);
    ASSERT_TRUE(h.tapBarItem("Done"));
    ASSERT_TRUE(tapIn(0, &Cell::btnRepesca));
    // When no entry matches, the picker starts on its first row.
    EXPECT_EQ(shop->picker.picker->selectedRow(0), 0) << "no player 1 among them";
    EXPECT_EQ(shop->picker.picker->numberOfRows(0), 2);
    ASSERT_TRUE(h.tapBarItem("Done"));
}

TEST_F(DirectivaPickers, AnEmptyListGivesAnEmptyPicker) {
    open(board(offers({17}), {{"array_paises", Json::array()}}));
    EXPECT_EQ(cell(0)->btnRepesca->currentTitle(), "Select");
    ASSERT_TRUE(tapIn(0, &Cell::btnRepesca));
    EXPECT_EQ(shop->picker.picker->numberOfRows(0), 0);
    // With nothing to choose from there is no selected row either, which is -1 and not 0.
    EXPECT_EQ(shop->picker.picker->selectedRow(0), -1);
    ASSERT_TRUE(h.tapBarItem("Done"));
    // A picker only for those offers on the board tab, and not for limited rows.
    open(board(Json::array({offer(13, {{"limited", 1}})})));
    EXPECT_TRUE(cell(0)->btnRepesca->hidden());
}

// ---- The picture a person sees --------------------------------------------------

TEST_F(Directiva, Screenshot) {
    // One plain crest offer and one limited item for money, so a single picture covers both row
    // styles. The index of 2 names the first row, which leaves the table unscrolled, as the fixed
    // coordinates below require.
    open(board(Json::array({offer(2, {{"titulo", "Full energy"},
                                      {"descripcion", "Your energy back to its maximum."},
                                      {"escudos", 5},
                                      {"imagen", "jd_energia"},
                                      {"nuevo", 1}}),
                            offer(60, {{"titulo", "Golden boots"},
                                       {"descripcion", "Limited edition for your forwards."},
                                       {"escudos", 0},
                                       {"coste", "250000"},
                                       {"limited", 1},
                                       {"tipo_limited", 1},
                                       {"fecha_limited", 90061},
                                       {"ataque", 3},
                                       {"defensa", 1},
                                       {"posicion", 4},
                                       {"imagen", "eq_botas"}})})),
         [](auto& s) { s.setIndScroll(2); });
    const testing::Picture pic(h.screenshotOf("DirectivaViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The first offer whole under the tabs, its crest price in the accent colour on
    // the rows' light ground; the limited edition's gold band starts below it.
    // Window coordinates: the table starts 190 points down, the price 124 into its row.
    const int accent = pic.count({222, 314, 90, 44}, [](testing::Rgb c) {
        return c.near({0, 122, 255}, 12);
    });
    // The upper part of the first row, 190 × 120 = 22800 points. 15000 of them must be light, and
    // the texts and the picture may take the rest.
    const int light = pic.count({120, 190, 190, 120}, [](testing::Rgb c) {
        return c.r > 235 && c.g > 235 && c.b > 240;
    });
    // The second row starts at 190 + 176 = 366. This narrow strip at its left edge holds 200
    // points, and more than 150 have to be gold.
    const int gold = pic.count({0, 370, 5, 40}, [](testing::Rgb c) {
        return c.near({246, 190, 20}, 12);
    });
    EXPECT_GT(accent, 2500) << "no crest price on the first offer";
    EXPECT_GT(light, 15000) << "the offer is not on the rows' light ground";
    EXPECT_GT(gold, 150) << "no limited edition's band below the first offer";
    EXPECT_TRUE(h.isVisible("\"Full energy\""));
    EXPECT_TRUE(h.isVisible("\"Buy for:\""));
    EXPECT_TRUE(h.isVisible("\"Golden boots\""));
    EXPECT_EQ(shown(cell(0)->imgJD), "jd_energia.png");
    // Moves the table by exactly one row, so that the price and the timer of the second offer come
    // into view.
    ASSERT_TRUE(h.scroll("tablaDirectiva", 0, 176));
    EXPECT_TRUE(h.isVisible("\"250.000€\""));
    // The clock has not been moved since the shop opened, so the timer still shows its full 90061
    // seconds.
    EXPECT_TRUE(h.isVisible("\"01d 01h 01m 01s\""));
}

} // namespace
} // namespace zarvo::club
