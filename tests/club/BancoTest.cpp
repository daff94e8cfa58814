// The bank: its amounts, a deposit and a withdrawal with the budget corrected
// in the stored record, the answers' panel and the way to the board shop.
#include "club/BancoViewController.h"
#include "club/DirectivaViewController.h"
#include "club/OfficeSupport.h"
#include "common/SessionStore.h"
#include "platform/ui/TextField.h"

namespace zarvo::club {
namespace {

using office_test::OfficeTest;
using office_test::shown;
using server::Json;
namespace ui = platform::ui;

// Wraps an answer in the "salida" object under which the server's replies carry their fields.
Json bank(Json salida) {
    return {{"salida", std::move(salida)}};
}

// Opens the bank screen through its button before each test, with 250000 in the bank and a budget
// of 1200000. Tests then replace the server's reply, operate the controls and compare three
// things: the form sent, the stored session and the texts on screen.
class Banco : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        // The reply has to be in place before the screen opens and asks for its amounts. One
        // amount is a text and the other a number, so both forms have to be readable.
        h.server().reply("banco_iphone.php",
                         bank({{"en_banco", "250000"}, {"en_presupuesto", 1200000}}));
        open("btnBanco");
        screen = h.topScreen<BancoViewController>();
        ASSERT_TRUE(screen);
        // Forgets the request made by opening the screen, so the counts in a test start from its
        // own operations.
        h.server().clearRequests();
    }
    // The budget is stored twice, as plain digits and as grouped text. Both start at the same
    // value, and a success has to change them together.
    Json record() override {
        Json r = testing::AppHarness::homeRecord();
        r["presupuesto_actual_usuario"] = "1200000";
        r["presupuesto"] = "1.200.000";
        return r;
    }
    std::string stored(const std::string& key) { return common::SessionStore::text(key); }

    std::shared_ptr<BancoViewController> screen;
};

TEST_F(Banco, ShowsBothAmountsAsMoneyAndTheTextsOfItsSections) {
    EXPECT_EQ(labelText("lblDineroBanco"), "250.000€");
    EXPECT_EQ(labelText("lblDineroDisp"), "1.200.000€");
    EXPECT_EQ(labelText("txtTituloPantalla"), "Bank");
    // The inner quotes ask for a shown text; without them the argument is a control's name, as
    // with "AlertView" below.
    for (const char* text : {"\"In the bank\"", "\"Available\"", "\"Deposit money\"",
                             "\"Withdraw money\"", "\"Deposit\"", "\"Withdraw\"", "\"No fee.\""}) {
        EXPECT_TRUE(h.isVisible(text)) << text;
    }
    EXPECT_EQ(screen->txtFieldIn->placeholder(), "Amount");
    EXPECT_FALSE(h.isVisible("AlertView"));

    // A view can hold the right text and still not be drawn, so the picture itself is checked in
    // the area of each amount and button.
    const testing::Picture pic(h.screenshotOf("BancoViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    for (const char* text : {"lblDineroBanco", "lblDineroDisp", "btnRealizar1", "btnRealizar2"}) {
        EXPECT_GT(pic.marked(h.areaOf(text)), 40) << text;
    }
}

// What each operation sends as typed, and how a success moves the budget.
TEST_F(Banco, AnOperationSendsTheTypedAmountAndASuccessCorrectsTheStoredBudget) {
    struct Case {
        const char* what;
        const char* fieldName;
        const char* button;
        const char* typed;
        std::vector<std::pair<std::string, std::string>> form;
        const char* budget;
        const char* shownBudget;
    };
    // The cases run in order on one session, so each expected budget builds on the one before:
    // 1200000 - 1000 = 1199000, - 1000 = 1198000, + 2500 = 1200500, and + 0 leaves it there.
    // Reordering or removing a case changes the figures after it.
    const Case cases[] = {
        {"deposit",
         "txtFieldIn",
         "btnRealizar1",
         "1000",
         {{"ingreso", "1"}, {"mete", "1000"}},
         "1199000",
         "1.199.000"},
        // The amount field takes digits only: group separators typed are dropped.
        {"deposit with separators",
         "txtFieldIn",
         "btnRealizar1",
         "1.000",
         {{"ingreso", "1"}, {"mete", "1000"}},
         "1198000",
         "1.198.000"},
        {"withdrawal",
         "txtFieldOut",
         "btnRealizar2",
         "2.500",
         {{"retirar", "2500"}},
         "1200500",
         "1.200.500"},
        {"nothing typed",
         "txtFieldOut",
         "btnRealizar2",
         "",
         {{"retirar", "0"}},
         "1200500",
         "1.200.500"},
    };
    // The same answer serves all four cases. Its budget of 1199000 matches the stored one in the
    // first case alone, so the later cases show that the stored budget is worked out from the
    // typed amount and not copied from the answer.
    h.server().reply("banco_iphone.php", bank({{"error", 0},
                                               {"error_txt", "Done."},
                                               {"en_banco", 251000},
                                               {"en_presupuesto", "1199000"}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.server().clearRequests();
        // An empty string leaves the field untouched, and the form then carries "0".
        if (*c.typed) {
            ASSERT_TRUE(h.type(c.fieldName, c.typed));
        }
        // Read before the tap because it differs by case: "250.000€" the first time, "251.000€"
        // once an earlier success has been shown.
        const std::string before = screen->lblDineroBanco->text();
        ASSERT_TRUE(h.tap(c.button));
        EXPECT_EQ(lastForm("banco_iphone.php"), c.form);
        EXPECT_EQ(sent("banco_iphone.php"), 1u);

        EXPECT_EQ(shown(h.find("imgAlert")), "bancook.png");
        EXPECT_EQ(labelText("txtDesc1"), "Done.");
        EXPECT_FALSE(h.isVisible("txtDesc2"));
        EXPECT_FALSE(h.isVisible("btnAlertAceptar"));
        // The header shows the corrected budget without asking the server.
        EXPECT_EQ(stored("presupuesto_actual_usuario"), c.budget);
        EXPECT_EQ(stored("presupuesto"), c.shownBudget);
        // The header puts a space before the euro sign, unlike the two amounts of the bank screen.
        EXPECT_EQ(labelText("lblPresupuesto"), std::string(c.shownBudget) + " €");
        EXPECT_EQ(sent("session_iphone.php"), 0u);

        // Half a second later the answer's amounts show and the fields are empty.
        // (under the panel)
        EXPECT_EQ(screen->lblDineroBanco->text(), before);
        // The check just above and the one just below fix the moment of the change: not at once,
        // but by half a second.
        h.advance(0.5);
        EXPECT_EQ(screen->lblDineroBanco->text(), "251.000€");
        EXPECT_EQ(screen->lblDineroDisp->text(), "1.199.000€");
        EXPECT_EQ(screen->txtFieldIn->text(), "");
        EXPECT_EQ(screen->txtFieldOut->text(), "");
        // The panel has to be closed before the next case can type and tap beneath it.
        ASSERT_TRUE(h.tap("btnAlertCerrrar"));
        EXPECT_FALSE(h.isVisible("AlertView"));
    }
}

TEST_F(Banco, ARefusalShowsItsPanelAndChangesNothingStored) {
    struct Case {
        int error;
        const char* image; // "" no panel
        bool offersMore;
    };
    // Errors 1 and 2 share a picture, but 2 alone adds the second text and the accept button.
    // Error 3 brings no panel at all.
    for (const Case c :
         {Case{1, "alertbanco.png", false}, Case{2, "alertbanco.png", true}, Case{3, "", false}}) {
        SCOPED_TRACE(c.error);
        // The amounts 10 and 20 differ from those on screen, so a refusal that wrongly used them
        // would show. The error is sent as text here and as a number in the success test.
        h.server().reply("banco_iphone.php", bank({{"error", std::to_string(c.error)},
                                                   {"error_txt", "Not so fast."},
                                                   {"en_banco", "10"},
                                                   {"en_presupuesto", "20"}}));
        ASSERT_TRUE(h.type("txtFieldIn", "1000"));
        ASSERT_TRUE(h.tap("btnRealizar1"));
        EXPECT_EQ(h.isVisible("AlertView"), *c.image != '\0');
        EXPECT_EQ(shown(h.find("imgAlert")), c.image);
        // Without a panel there are no texts to read and no button to close it with.
        if (*c.image) {
            EXPECT_EQ(labelText("txtDesc1"), "Not so fast.");
            EXPECT_EQ(h.isVisible("txtDesc2"), c.offersMore);
            EXPECT_EQ(h.isVisible("btnAlertAceptar"), c.offersMore);
            ASSERT_TRUE(h.tap("btnAlertCerrrar"));
        }
        EXPECT_EQ(stored("presupuesto_actual_usuario"), "1200000");
        // Waits twice the half second after which a success updates the labels, so a late change
        // would be caught.
        h.advance(1.0);
        EXPECT_EQ(screen->lblDineroBanco->text(), "250.000€");
    }
}

TEST_F(Banco, WithoutMoneyThePanelOpensTheBoardShopOnItsMoneyOffer) {
    h.server().reply("banco_iphone.php",
                     bank({{"error", 2}, {"error_txt", "Not enough."}, {"en_banco", "0"}}));
    // Set before the accept button is tapped, since opening the shop sends this request straight
    // away.
    h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"error", 0}}}});
    ASSERT_TRUE(h.type("txtFieldIn", "5000"));
    ASSERT_TRUE(h.tap("btnRealizar1"));
    EXPECT_EQ(labelText("txtDesc2"), "Get more");
    ASSERT_TRUE(h.tap("btnAlertAceptar"));
    ASSERT_EQ(sent("junta_directiva_iphone.php"), 1u);
    auto shop = h.topScreen<DirectivaViewController>();
    ASSERT_TRUE(shop);
    // The shop is told which offer to show through this field, so opening the right screen is not
    // enough.
    EXPECT_EQ(shop->indScroll, DirectivaViewController::kOfertaPresupuesto);
    EXPECT_EQ(nav().count(), 4u);

    // Back from the money offer: one pop, nothing fetched, the panel still there.
    h.server().clearRequests();
    // The same screen object must come back, not a new one, which is why the panel is still open
    // and no request is needed.
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(h.topScreen(), screen);
    EXPECT_EQ(h.server().requests().size(), 0u);
    EXPECT_TRUE(h.isVisible("AlertView"));
}

// The view rises over the keyboard; an operation brings it down and is sent once.
TEST_F(Banco, TheRaisedViewComesDownAndEachTapSendsOneOperation) {
    // Error 1 gives a panel that can be closed and leaves the budget alone, so the test is about
    // position and request count.
    h.server().reply("banco_iphone.php", bank({{"error", 1}, {"error_txt", "No."}}));
    // Taken before typing, because giving a field the focus is what raises the view.
    const float top = screen->view()->frame().y();
    ASSERT_TRUE(h.type("txtFieldOut", "300"));
    EXPECT_FLOAT_EQ(screen->view()->frame().y(), top - BancoViewController::kRaise);
    // Return leaves it up, as the field's done key does.
    ASSERT_TRUE(h.pressReturn("txtFieldOut"));
    EXPECT_FLOAT_EQ(screen->view()->frame().y(), top - BancoViewController::kRaise);

    ASSERT_TRUE(h.tap("btnRealizar2"));
    EXPECT_EQ(sent("banco_iphone.php"), 1u);
    EXPECT_EQ(field("banco_iphone.php", "retirar"), "300");
    // Equality with the first position also shows that the view was lowered by exactly as much as
    // it was raised.
    EXPECT_FLOAT_EQ(screen->view()->frame().y(), top);
    ASSERT_TRUE(h.tap("btnAlertCerrrar"));

    // A tap beside the blocks puts the keyboard away and sends nothing.
    ASSERT_TRUE(h.type("txtFieldIn", "7"));
    // Confirms that the field has the focus, without which the check after the tap would prove
    // nothing.
    ASSERT_TRUE(screen->txtFieldIn->isFirstResponder());
    ASSERT_TRUE(tapView(screen->fondo));
    EXPECT_FALSE(screen->txtFieldIn->isFirstResponder());
    EXPECT_FLOAT_EQ(screen->view()->frame().y(), top);
    // Still the one request of the withdrawal above, as the server's list was not cleared in
    // between.
    EXPECT_EQ(sent("banco_iphone.php"), 1u);
}

TEST_F(Banco, AnUnreadableAnswerOrAFailedConnectionIsNeverTakenForDone) {
    // The connection works but the body is not JSON. The user gets an alert with a message in
    // place of the bank's own panel, and the stored budget stays as it was.
    h.server().replyBytes("banco_iphone.php", "<html>busy</html>", "text/html");
    ASSERT_TRUE(h.type("txtFieldIn", "1000"));
    ASSERT_TRUE(h.tap("btnRealizar1"));
    ASSERT_TRUE(h.topAlert());
    EXPECT_NE(alertMessage(), "");
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_FALSE(h.isVisible("AlertView"));
    EXPECT_EQ(stored("presupuesto_actual_usuario"), "1200000");

    // Here no answer arrives at all. The amount is not typed again; the second tap alone has to
    // lead to an alert.
    h.server().reply("banco_iphone.php", server::Reply::closeConnection());
    ASSERT_TRUE(h.tap("btnRealizar1"));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->buttonTitles(), std::vector<std::string>{"Accept"});
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_EQ(stored("presupuesto_actual_usuario"), "1200000");
    // The labels keep their amounts when the screen fills them again.
    screen->cargarDatos();
    EXPECT_EQ(labelText("lblDineroBanco"), "250.000€");
}

TEST_F(Banco, WithNoSessionStoredASuccessWritesNothingAndStillShowsTheAmounts) {
    // Removed after the screen has opened, so the operation succeeds on a screen whose session is
    // gone.
    common::SessionStore::remove();
    h.server().reply("banco_iphone.php",
                     bank({{"error", 0}, {"error_txt", "Done."}, {"en_banco", "1"}}));
    ASSERT_TRUE(h.type("txtFieldIn", "1000"));
    ASSERT_TRUE(h.tap("btnRealizar1"));
    // A success normally corrects the stored budget. With no record to correct, it must not create
    // one holding just the budget.
    EXPECT_FALSE(common::SessionStore::hasRecord());
    EXPECT_TRUE(common::SessionStore::sessionArray().empty());
    h.advance(0.5);
    EXPECT_EQ(screen->lblDineroBanco->text(), "1€");
    // The answer has no "en_presupuesto", and a missing amount is shown as zero.
    EXPECT_EQ(screen->lblDineroDisp->text(), "0€");
}

} // namespace
} // namespace zarvo::club
