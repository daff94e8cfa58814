// Buying in the player shop: for crests after a confirmation, for money with
// up to two own players sold in part payment, and the purchase replies.
#include "platform/ui/ActionSheet.h"
#include "platform/ui/PickerView.h"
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
using shop_test::row;

// Buys players by both routes of the shop and checks the screen against the fields posted to
// mercado_iphone.php. Button 1 of a row asks for confirmation in an action sheet and pays in
// crests; button 2 opens a popup that takes up to two own players off the price before it is
// accepted. A purchase replaces the shop's lists with those of the reply, while a refused or
// unreadable reply leaves them as they were. Each test opens the shop with a catalogue first, then
// presses a row by section, row and button.
constexpr const char* kScript = "mercado_iphone.php";

// The candidates to sell: the no-sale entry first, as the server sends it.
Json candidatos() {
    // A candidate's place here is his row in the picker: 0 is no sale, 1 brings 2,000,000 and 2
    // brings 850,000. Ids, positions and prices come partly as numbers and partly as texts, and
    // both must be read.
    return Json::array({
        {{"id_jugador", 0}, {"nombre", "Nobody"}, {"posicion", 0}, {"precio_venta", 0}},
        {{"id_jugador", "6"},
         {"nombre", "Gorka Ibar"},
         {"posicion", "3"},
         {"precio_venta", 2000000}},
        {{"id_jugador", 17},
         {"nombre", "Jon Arrieta"},
         {"posicion", 2},
         {"precio_venta", "850000"}},
    });
}

Json shopWith(Json plantilla) {
    // The lists become the table's sections in this order. Section 1 has the goalkeeper at
    // 1,500,000 used for most sums, section 2 a defender at price 0; a null "plantilla" stands for
    // a catalogue without candidates.
    return catalogue(
        Json::array({row("14", "Xabier Etxeita", 2, {{"unidades", 3}})}),
        Json::array({row("3", "Gorka Iraizoz", "1", {{"id_equipo", 2}, {"precio", "1500000"}})}),
        Json::array({row(5, "Mikel Balenziaga", 2, {{"precio", 0}})}), Json::array(), Json::array(),
        {{"plantilla", std::move(plantilla)}});
}

class Mercado2Compra : public shop_test::ShopTest {
protected:
    // Opens slot k's picker, picks the rows given (none: just looks), then Done.
    void choose(int k, std::initializer_list<int> picks) {
        // A failed ASSERT ends this helper but not the test that called it. Slot 1 is chosen by k
        // equal to 1, and any other value means slot 2.
        ASSERT_TRUE(h.tap(k == 1 ? "btnPopupDesplegable1" : "btnPopupDesplegable2"));
        ASSERT_TRUE(shop->picker.picker);
        for (int r : picks) {
            ASSERT_TRUE(h.pickRow("myPickerView", 0, r));
        }
        ASSERT_TRUE(h.tapBarItem("Done"));
    }
    std::string finalAmount() { return labelText("lblPopupPrecioFinal"); }
    // Green stands for an amount of zero or less, when nothing is left to pay: 650.000 € is not
    // green, while 0 € is.
    bool green() { return shop->lblPopupPrecioFinal->textColor() == ui::Color::green(); }
};

TEST_F(Mercado2Compra, CrestPurchasesAreConfirmedAndSentWithTheirKind) {
    open(shopWith(candidatos()));
    // "tipo" is "3" for a crest purchase from section 0 and "1" from sections 1 and 2; the
    // purchase for money further down sends "2".
    struct Case {
        int section;
        const char *id, *tipo;
    } cases[] = {{0, "14", "3"}, {1, "3", "1"}, {2, "5", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        // A refusal keeps the lists, so the row for the next round is still there.
        h.server().reply(kScript, Json{{"error", 1}, {"msg", "No."}});
        press(c.section, 0, 1);
        auto sheet = ui::ActionSheet::topVisibleSheet();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->buttonTitleAt(sheet->cancelButtonIndex()), "Cancel");
        ASSERT_TRUE(h.tapSheetButton("Accept"));
        ASSERT_EQ(sent(kScript), 1u);
        EXPECT_EQ(field(kScript, "jugador"), c.id);
        EXPECT_EQ(field(kScript, "tipo"), c.tipo);
        // The sale fields belong to the popup's purchase, so a crest purchase goes without them.
        EXPECT_FALSE(h.lastRequestTo(kScript)->hasField("venta1"));
        ASSERT_TRUE(h.tap("btnAlertCerrrar"));
        // Each round expects exactly one request, so the count starts again.
        h.server().clearRequests();
    }
    // Every "$$$" names the player; cancelling sends nothing.
    press(1, 0, 1);
    auto sheet = ui::ActionSheet::topVisibleSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), "\nSign Gorka Iraizoz for crests? Gorka Iraizoz is great.");
    ASSERT_TRUE(h.tapSheetButton("Cancel"));
    EXPECT_EQ(sent(kScript), 0u);
}

TEST_F(Mercado2Compra, TheSalePopupShowsWhatIsLeftToPay) {
    open(shopWith(candidatos()));
    press(1, 0, 2);
    ASSERT_TRUE(h.isVisible("PopupView"));
    EXPECT_EQ(labelText("txtPopupDesc"), "You are signing Gorka Iraizoz");
    EXPECT_EQ(labelText("lblPopupNomJug"), "Gorka Iraizoz");
    EXPECT_EQ(labelText("lblPopupPrecio"), "1.500.000 €");
    EXPECT_EQ(labelText("lblPopupFinal"), "Final price of Gorka Iraizoz");
    EXPECT_EQ(finalAmount(), "1.500.000 €");
    EXPECT_FALSE(green());
    // The note belongs to money coming back, so it is hidden while there is still something to
    // pay.
    EXPECT_FALSE(h.isVisible("txtPopupAsterisco"));
    EXPECT_EQ(shop->btnPopupDesplegable1->currentTitle(), "None");
    EXPECT_EQ(labelText("lblPopupPrecio2"), "-");
    EXPECT_FALSE(h.isVisible("icoPopupPos1"));
    EXPECT_EQ(shown(shop->imgPopupRetrato), "3.png");
    EXPECT_EQ(shown(shop->imgPopupCamiseta), "kal_portero.png");
    EXPECT_EQ(shown(shop->icoPopupPos), "posicion_gk_peq.png");

    // A sale worth more than the price: money back, in green, with the note.
    choose(1, {1});
    EXPECT_EQ(shop->btnPopupDesplegable1->currentTitle(), "Gorka Ibar");
    EXPECT_EQ(shown(shop->icoPopupPos1), "posicion_md_peq.png");
    EXPECT_EQ(labelText("lblPopupPrecio1"), "-2.000.000 €");
    // 1,500,000 - 2,000,000 = -500,000. The amount is shown without its sign, and the asterisk
    // leads to the note.
    EXPECT_EQ(finalAmount(), "500.000 €*");
    EXPECT_TRUE(green());
    EXPECT_EQ(labelText("txtPopupAsterisco"), "* You get this back");

    // The no-sale entry gives the price back.
    choose(1, {0});
    EXPECT_EQ(shop->btnPopupDesplegable1->currentTitle(), "None");
    EXPECT_EQ(labelText("lblPopupPrecio1"), "-");
    EXPECT_FALSE(h.isVisible("icoPopupPos1"));
    EXPECT_EQ(finalAmount(), "1.500.000 €");
    EXPECT_FALSE(green());

    // Two picks in a row: only the second one's sale counts.
    choose(1, {1, 2});
    // 1,500,000 - 850,000 = 650,000. Had the first pick's 2,000,000 been kept as well, the result
    // would be -1,350,000, shown in green.
    EXPECT_EQ(finalAmount(), "650.000 €");
    EXPECT_EQ(labelText("lblPopupPrecio1"), "-850.000 €");
    // Opening the slot again shows its player chosen.
    ASSERT_TRUE(h.tap("btnPopupDesplegable1"));
    EXPECT_EQ(shop->picker.picker->selectedRow(0), 2);
    ASSERT_TRUE(h.tapBarItem("Done"));

    // An empty slot opened and closed without a pick stays empty, though the
    // first candidate shows as selected.
    ASSERT_TRUE(h.tap("btnPopupDesplegable2"));
    EXPECT_EQ(shop->picker.picker->selectedRow(0), 0);
    ASSERT_TRUE(h.tapBarItem("Done"));
    // Only a pick fills a slot, not Done by itself. An id of 0 marks the empty slot and is also
    // what "venta2" sends below.
    EXPECT_EQ(shop->id_MyPlayer2, 0);
    EXPECT_EQ(labelText("lblPopupPrecio2"), "-");
    EXPECT_EQ(finalAmount(), "650.000 €");

    // Accepting sends the slots as they are and closes the popup at once.
    h.server().hold(kScript);
    ASSERT_TRUE(h.tap("btnPopupAceptar"));
    EXPECT_FALSE(h.isVisible("PopupView"));
    h.server().release(kScript);
    h.runUntilIdle();
    ASSERT_EQ(sent(kScript), 1u);
    EXPECT_EQ(field(kScript, "jugador"), "3");
    EXPECT_EQ(field(kScript, "tipo"), "2");
    // The slot sends the candidate's id, 17, and not his picker row, 2.
    EXPECT_EQ(field(kScript, "venta1"), "17");
    EXPECT_EQ(field(kScript, "venta2"), "0");
}

TEST_F(Mercado2Compra, AClosedPopupStartsEmptyForTheNextRow) {
    open(shopWith(candidatos()));
    press(1, 0, 2);
    choose(1, {1});
    // Both slots are filled before closing, so the next row shows that each of them is cleared.
    choose(2, {2});
    ASSERT_TRUE(h.tap("btnPopupCerrar"));
    EXPECT_FALSE(h.isVisible("PopupView"));
    EXPECT_EQ(sent(kScript), 0u);

    // A player for nothing: nothing to pay shows green with the note.
    press(2, 0, 2);
    EXPECT_EQ(shop->btnPopupDesplegable1->currentTitle(), "None");
    EXPECT_EQ(shop->btnPopupDesplegable2->currentTitle(), "None");
    EXPECT_EQ(labelText("lblPopupPrecio1"), "-");
    // At exactly zero the amount has no asterisk, unlike the 500.000 €* of money back, although
    // the note is shown in both cases.
    EXPECT_EQ(finalAmount(), "0 €");
    EXPECT_TRUE(green());
    EXPECT_TRUE(h.isVisible("txtPopupAsterisco"));
    ASSERT_TRUE(h.tap("btnPopupAceptar"));
    EXPECT_EQ(field(kScript, "venta1"), "0");
    EXPECT_EQ(field(kScript, "venta2"), "0");
    EXPECT_EQ(field(kScript, "jugador"), "5");
}

TEST_F(Mercado2Compra, WithoutCandidatesTheSalePickerIsEmpty) {
    // The first catalogue brings none: the picker has no rows and Done changes nothing.
    open(shopWith(nullptr));
    press(1, 0, 2);
    ASSERT_TRUE(h.tap("btnPopupDesplegable1"));
    // This part has to come before any candidates arrive, because they are kept from then on.
    EXPECT_EQ(shop->picker.picker->numberOfRows(0), 0);
    ASSERT_TRUE(h.tapBarItem("Done"));
    EXPECT_EQ(finalAmount(), "1.500.000 €");
    EXPECT_EQ(labelText("lblPopupPrecio1"), "-");
    ASSERT_TRUE(h.tap("btnPopupCerrar"));

    // Candidates once received stay while later catalogues send null.
    ASSERT_TRUE(h.tap("btnAtras"));
    open(shopWith(candidatos()));
    ASSERT_TRUE(h.tap("btnAtras"));
    open(shopWith(nullptr));
    press(1, 0, 2);
    ASSERT_TRUE(h.tap("btnPopupDesplegable1"));
    // The three rows include the no-sale entry. They come from the opening before this one, as a
    // null "plantilla" does not clear them.
    EXPECT_EQ(shop->picker.picker->numberOfRows(0), 3);
    // Each row: the candidate's position icon and name.
    bool jon = false;
    for (const auto& r : shop->picker.picker->visibleRows()) {
        // The number of subviews is checked before they are taken by index: the icon is 0 and the
        // name 1. Jon Arrieta's position 2 gives the defender's icon.
        if (r.row == 2 && r.view && r.view->subviews().size() == 2) {
            auto icono = std::dynamic_pointer_cast<ui::ImageView>(r.view->subviews()[0]);
            auto nombre = std::dynamic_pointer_cast<ui::Label>(r.view->subviews()[1]);
            jon = icono && icono->visibleImageName() == "posicion_df_peq.png" && nombre &&
                  nombre->text() == "Jon Arrieta";
        }
    }
    EXPECT_TRUE(jon);
    ASSERT_TRUE(h.tapBarItem("Done"));
}

TEST_F(Mercado2Compra, TheServerAnswersAPurchase) {
    // A successful reply is a whole catalogue with the announcement's texts added. Its goalkeeper
    // differs from the shop's first one, which shows whether the lists were replaced.
    const Json bought = catalogue(Json::array(), Json::array({row("1", "Iago Herrerín", 1)}),
                                  Json::array(), Json::array(), Json::array(),
                                  {{"error", 0},
                                   {"msg", ""},
                                   {"titulo_fb", "New signing!"},
                                   {"msg_fb", "Casimiro signed"},
                                   {"concepto_fb", "Player shop"},
                                   {"imagen_fb", "publi_nivel"}});
    // Error 2 opens the panel with a second text and a button towards more crests, error 1 opens
    // it without them, and error 0 shows the announcement instead of the panel.
    struct Case {
        const char* name;
        Json reply;
        bool panel, getMore, publi;
        const char* firstGoalkeeper;
    } cases[] = {
        {"not enough crests", Json{{"error", 2}, {"msg", "Not enough crests."}}, true, true, false,
         "Gorka Iraizoz"},
        {"refused", Json{{"error", "1"}, {"msg", "Your squad is full."}}, true, false, false,
         "Gorka Iraizoz"},
        {"bought", bought, false, false, true, "Iago Herrerín"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(shopWith(candidatos()));
        h.server().reply(kScript, c.reply);
        press(1, 0, 1);
        ASSERT_TRUE(h.tapSheetButton("Accept"));
        EXPECT_EQ(h.isVisible("AlertView"), c.panel);
        if (c.panel) {
            EXPECT_EQ(labelText("txtDesc1"), c.reply.value("msg", ""));
            EXPECT_EQ(h.isVisible("btnAlertAceptar"), c.getMore);
            EXPECT_EQ(h.isVisible("txtDesc2"), c.getMore);
        }
        EXPECT_EQ(h.isVisible("FB_PubliView"), c.publi);
        ASSERT_EQ(rows(1), 1);
        EXPECT_EQ(cell(1, 0)->lblNombre->text(), c.firstGoalkeeper);
        // The count is taken before time moves on: a purchase asks for the session again within
        // about a second, a refusal does not.
        const auto header = sent("session_iphone.php");
        h.advance(1.1);
        EXPECT_EQ(sent("session_iphone.php"), header + (c.publi ? 1 : 0));
        if (c.publi) {
            EXPECT_EQ(labelText("txtPubli1"), "New signing!");
            // The line joins "msg_fb" and "concepto_fb" with a dash and puts the second in quotes.
            EXPECT_EQ(labelText("txtPubli2"), "Casimiro signed - \"Player shop\"");
            EXPECT_EQ(h.textOf("btnSkip2"), "Accept");
            EXPECT_FALSE(h.isVisible("btnPublicar"));
            EXPECT_FALSE(h.isVisible("btnSkip"));
            ASSERT_TRUE(h.tap("btnSkip2"));
            EXPECT_FALSE(h.isVisible("FB_PubliView"));
        } else if (c.getMore) {
            ASSERT_TRUE(h.tap("btnAlertAceptar"));
            EXPECT_TRUE(h.isVisible("DescatalogedView"));
            ASSERT_TRUE(h.tap("btnClose"));
        } else {
            ASSERT_TRUE(h.tap("btnAlertCerrrar"));
        }
        // Leaves the shop so that the next case opens it again with the first catalogue.
        ASSERT_TRUE(h.tap("btnHome"));
    }
}

TEST_F(Mercado2Compra, AnUnreadablePurchaseReplyIsNoPurchase) {
    open(shopWith(candidatos()));
    // Kept from before the purchase, to show that a reply that is not JSON changes nothing in the
    // shop's data.
    const auto held = shop->dict;
    h.server().replyBytes(kScript, "<html>busy</html>", "text/html");
    press(1, 0, 2);
    choose(1, {1});
    ASSERT_TRUE(h.tap("btnPopupAceptar"));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(alertMessage(), "The server's reply could not be read.");
    EXPECT_FALSE(h.isVisible("FB_PubliView"));
    EXPECT_FALSE(h.isVisible("AlertView"));
    EXPECT_EQ(shop->dict, held);
    EXPECT_EQ(rows(1), 1);
    const auto header = sent("session_iphone.php");
    ASSERT_TRUE(h.tapAlertButton(0));
    // Longer than the 1.1 s after which a real purchase has asked for the session again, so an
    // unchanged count means that none was taken to have happened.
    h.advance(1.5);
    EXPECT_EQ(sent("session_iphone.php"), header);
}

TEST_F(Mercado2Compra, Screenshot) {
    open(shopWith(candidatos()));
    press(1, 0, 2);
    // Leaves the popup at 500.000 €*, the case in which the amount is green.
    choose(1, {1});
    const auto path = h.screenshotOf("Mercado2Compra");
    const testing::Picture pic(path);
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The money back in green, the accept button in the accent colour, the
    // shop dimmed under the popup.
    const auto amount = h.areaOf("lblPopupPrecioFinal");
    // Counts nearly pure green pixels. The limit is low because thin letters fill little of the
    // label and their smoothed edges do not match.
    EXPECT_GE(pic.count(amount, [](testing::Rgb c) { return c.g > 200 && c.r < 60 && c.b < 60; }),
              30);
    const auto accept = h.areaOf("btnPopupAceptar");
    // Half of the button's area is enough, which leaves room for the title and the edges in other
    // colours.
    EXPECT_GE(pic.count(accept, [](testing::Rgb c) { return c.r < 10 && c.g > 110 && c.b > 240; }),
              accept.w * accept.h / 2);
    EXPECT_TRUE(h.isVisible("\"Gorka Ibar\""));
    EXPECT_TRUE(h.isVisible("\"500.000 €*\""));
}

} // namespace
} // namespace zarvo::market
