// The account screen: the last row by the kind of account, renaming, and the
// language change with its new texts.
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "shell/MensajesViewController.h"
#include "shell/MiCuentaViewController.h"
#include "tests/shell/MessagesSupport.h"

#include <gtest/gtest.h>

namespace zarvo::shell {
namespace {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using common::SessionStore;
using messages_test::launchToDesk;
using messages_test::push;
using messages_test::record;
using server::Json;
using server::Reply;
using testing::AppHarness;

// Builds the server's reply for the account screen with no error and the given language list.
// Entry 0 is the prompt and the codes follow, so with the default list picker row 1 stands for
// "es". The argument may be something other than a list, and the tests for missing languages pass
// null or a bare string.
Json account(Json idiomas = Json::array({"Choose", "es", "en"})) {
    return {{"salida", {{"error", 0}, {"error_txt", ""}, {"idiomas", std::move(idiomas)}}}};
}

// Each test gets its own harness and opens the screen itself, so it can choose the player's record
// and the reply first. Members are destroyed in reverse order, so the fixture lets go of its
// screen before the harness goes.
class Account : public ::testing::Test {
protected:
    // The reply is handed over before the push, so the screen already has its data when it
    // appears. With the default record the last row is the one that opens BajaUserView.
    void open(const Json& rec = record(), const Json& reply = account()) {
        launchToDesk(h, rec);
        screen = MiCuentaViewController::make();
        screen->setDict(reply);
        push(h, screen);
    }
    // "(none)" stands for no alert at all, which keeps it apart from an alert with an empty
    // message and lets one comparison cover both outcomes.
    std::string alertText() {
        const auto a = h.topAlert();
        return a ? a->message() : "(none)";
    }
    // A failed ASSERT here returns from this helper only: the failure is recorded, but the calling
    // test runs on.
    void accept() { ASSERT_TRUE(h.tapAlertButton("Accept")); }

    AppHarness h;
    std::shared_ptr<MiCuentaViewController> screen;
};

// Both cases share the same user id, so the differing first argument of the record is what decides
// between logging out and deleting the game.
TEST_F(Account, ShowsTheAccountAndWiresTheLastRowByItsKind) {
    struct Case {
        const char* idFb;
        const char* userVq;
        const char* caption;
        const char* title;
        const char* opens; // what a tap shows
    } cases[] = {
        {"3", "52", "Leave this account", "Log out", "logout"},
        {"0", "52", "Delete your club", "Delete game", "BajaUserView"},
    };
    for (const auto& c : cases) {
        // The record is read at launch, so each case needs its own harness and not the fixture's.
        AppHarness fresh;
        launchToDesk(fresh, record(c.idFb, c.userVq));
        auto s = MiCuentaViewController::make();
        s->setDict(account());
        push(fresh, s);
        EXPECT_EQ(s->lblId->text(), c.userVq);
        EXPECT_EQ(s->lblNombre->text(), "Casimiro");
        EXPECT_EQ(s->lblIdioma->text(), "English");
        EXPECT_EQ(s->txtTit2->text(), "Coach");
        EXPECT_EQ(s->lblLogoutDelete->text(), c.caption);
        // The tap looks for the button by its title in quotes, so a wrong title fails here; no
        // other line checks it.
        ASSERT_TRUE(fresh.tap(std::string("\"") + c.title + "\""));
        if (std::string(c.opens) == "logout") {
            ASSERT_TRUE(fresh.topAlert());
            EXPECT_EQ(fresh.topAlert()->title(), "Logout");
        } else {
            // Deleting goes straight to its own view, while logging out asks in an alert first.
            EXPECT_FALSE(fresh.topAlert());
            EXPECT_TRUE(fresh.isVisible(c.opens));
        }
    }
}

TEST_F(Account, ARenameStoresTheServersFormOfTheName) {
    open();
    // The same button has two roles: the first tap swaps the name label for the text field, the
    // second sends what was typed.
    ASSERT_TRUE(h.tap("btnMod1"));
    EXPECT_FALSE(h.isVisible("lblNombre"));
    ASSERT_TRUE(h.type("txtNewNombre", "casi"));
    // The reply must be in place before the second tap. Its name differs from the typed "casi", so
    // the later checks show which of the two was kept.
    h.server().reply(
        "mi_cuenta_iphone.php",
        Json{{"salida", {{"error", 0}, {"error_txt", "Done"}, {"new_name", "Casi FC"}}}});
    ASSERT_TRUE(h.tap("btnMod1"));
    const auto sent = h.lastRequestTo("mi_cuenta_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("cambio_nombre"), "1");
    EXPECT_EQ(sent->field("new_nombre"), "casi");
    EXPECT_EQ(alertText(), "Done");
    accept();
    // The stored name and the button's caption are checked before the clock moves; the label
    // follows only with the reload half a second later.
    EXPECT_EQ(SessionStore::text("nombre"), "Casi FC");
    EXPECT_EQ(screen->btnMod1->currentTitle(), "Change");
    h.advance(0.5);
    EXPECT_EQ(screen->lblNombre->text(), "Casi FC");
    EXPECT_TRUE(h.isVisible("lblNombre"));
}

// A reply without error is not enough to rename: with new_name absent or null the alert still says
// "Done", yet the old name stays. The cases run on one screen, so each must also leave the button
// ready to open the field again.
TEST_F(Account, ARenameWithoutTheStoredNameOrRefusedKeepsTheOldName) {
    open();
    struct Case {
        Reply reply;
        const char* alert;
    } cases[] = {
        {Reply::json(Json{{"salida", {{"error", 0}, {"error_txt", "Done"}}}}), "Done"},
        {Reply::json(
             Json{{"salida", {{"error", 0}, {"error_txt", "Done"}, {"new_name", nullptr}}}}),
         "Done"},
        {Reply::json(Json{{"salida", {{"error", 1}, {"error_txt", "Taken"}}}}), "Taken"},
        {Reply::bytes("oops"), "The server's reply could not be read."},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(h.tap("btnMod1"));
        ASSERT_TRUE(h.type("txtNewNombre", "x"));
        h.server().reply("mi_cuenta_iphone.php", c.reply);
        ASSERT_TRUE(h.tap("btnMod1"));
        EXPECT_EQ(alertText(), c.alert) << c.reply.body;
        accept();
        // Waits out the delay of a reload, so a wrong name arriving late would be seen by the
        // checks below.
        h.advance(0.5);
        EXPECT_EQ(SessionStore::text("nombre"), "Casimiro") << c.reply.body;
        EXPECT_EQ(screen->lblNombre->text(), "Casimiro");
    }
}

TEST_F(Account, TheViewRisesForTypingAndABackgroundTapLowersItAndSends) {
    open();
    // The resting position is measured, so the test depends only on the shift: from 0 the view
    // would rise to -140.
    const float rest = screen->view()->frame().y();
    ASSERT_TRUE(h.tap("btnMod1"));
    ASSERT_TRUE(h.type("txtNewNombre", "Nuevo"));
    h.advance(0.3);
    EXPECT_EQ(screen->view()->frame().y(), rest - 140);
    ASSERT_TRUE(h.pressReturn("txtNewNombre"));
    h.advance(0.3);
    EXPECT_EQ(screen->view()->frame().y(), rest - 140) << "Return leaves it raised";
    // Nothing has been sent after Return, so the single request counted at the end must come from
    // the background tap.
    EXPECT_EQ(h.requestsTo("mi_cuenta_iphone.php").size(), 0u);
    h.server().reply("mi_cuenta_iphone.php", Json{{"salida", {{"error", 1}, {"error_txt", "No"}}}});
    // Beside the rows: the touch goes through the caption to the background.
    const auto tapped = h.tap("lblLogoutDelete");
    ASSERT_TRUE(tapped) << tapped.error;
    h.advance(0.3);
    EXPECT_EQ(screen->view()->frame().y(), rest);
    ASSERT_EQ(h.requestsTo("mi_cuenta_iphone.php").size(), 1u);
    EXPECT_EQ(h.lastRequestTo("mi_cuenta_iphone.php")->field("new_nombre"), "Nuevo");
}

TEST_F(Account, ALanguageChangeStoresTheCodeSentAndLaterScreensShowItsTexts) {
    open();
    ASSERT_TRUE(h.tap("btnMod2"));
    const auto sheet = ui::ActionSheet::topVisibleSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), "How many?");
    EXPECT_EQ(screen->myPickerView->titleForRow(0, 0), "Choose");
    EXPECT_EQ(screen->myPickerView->titleForRow(1, 0), "Spanish");
    // Component first, then row, the reverse of titleForRow above: this picks row 1, "Spanish".
    ASSERT_TRUE(h.pickRow("myPickerView", 0, 1));
    EXPECT_EQ(screen->lblIdioma->text(), "Spanish");
    // The new list comes in another order: the code sent is what counts.
    h.server().reply("mi_cuenta_iphone.php",
                     Json{{"salida",
                           {{"error", 2},
                            {"error_txt", "Cambiado"},
                            {"idiomas", Json::array({"Elige", "en", "es"})}}}});
    // Empties the request log but keeps the reply just set, so the requests checked below come
    // from this change and not from the launch.
    h.server().clearRequests();
    ASSERT_TRUE(h.tapBarItem("Done"));
    const auto sent = h.lastRequestTo("mi_cuenta_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("cambio_idioma"), "1");
    EXPECT_EQ(sent->field("new_idioma"), "es");
    EXPECT_EQ(alertText(), "Cambiado");
    // Row 1 was "es" when sent but is "en" in the list that came back. Looking the row up again in
    // the new list would store the wrong language.
    EXPECT_EQ(SessionStore::text("idioma"), "es");
    EXPECT_EQ(h.lastRequestTo("textos_secciones_iphone.php")->field("idioma"), "es");
    EXPECT_EQ(screen->txtTituloPantalla->text(), "Mi cuenta");
    EXPECT_EQ(screen->arrayIdiomas, Json::array({"Elige", "en", "es"}));
    ASSERT_TRUE(h.tapAlertButton("Accept"));

    // A screen made after the change must take its title from the new texts too, not just the one
    // that was open.
    auto inbox = MensajesViewController::make();
    push(h, inbox);
    EXPECT_EQ(inbox->txtTituloPantalla->text(), "Mensajes");
}

// Only error 2 switches the language. Error 1 shows the server's text, while 0 and 3 stay silent
// even though the reply carries "Nope".
TEST_F(Account, LanguageRepliesOtherThanTwoAndDoneWithoutAChoiceChangeNothing) {
    open();
    ASSERT_TRUE(h.tap("btnMod2"));
    ASSERT_TRUE(h.tapBarItem("Done"));
    EXPECT_EQ(alertText(), "Choose a language");
    accept();
    // Done on the prompt row is answered on the device, without a request.
    EXPECT_EQ(h.requestsTo("mi_cuenta_iphone.php").size(), 0u);
    struct Case {
        int error;
        const char* alert;
    } cases[] = {{0, "(none)"}, {1, "Nope"}, {3, "(none)"}};
    for (const auto& c : cases) {
        h.server().reply("mi_cuenta_iphone.php",
                         Json{{"salida", {{"error", c.error}, {"error_txt", "Nope"}}}});
        ASSERT_TRUE(h.tap("btnMod2"));
        ASSERT_TRUE(h.pickRow("myPickerView", 0, 1));
        ASSERT_TRUE(h.tapBarItem("Done"));
        EXPECT_EQ(alertText(), c.alert) << c.error;
        // Only the case with error 1 leaves an alert to close before the next round.
        if (h.topAlert()) {
            accept();
        }
        EXPECT_EQ(SessionStore::text("idioma"), "en");
    }
    // Reopened, the picker keeps the last choice: Done sends it again.
    h.server().clearRequests();
    h.server().reply("mi_cuenta_iphone.php", Json{{"salida", {{"error", 0}}}});
    ASSERT_TRUE(h.tap("btnMod2"));
    ASSERT_TRUE(h.tapBarItem("Done"));
    EXPECT_EQ(alertText(), "(none)");
    const auto sent = h.lastRequestTo("mi_cuenta_iphone.php");
    ASSERT_TRUE(sent);
    // No row was picked this time, and the stored language is still "en", so "es" can only come
    // from the picker's kept row.
    EXPECT_EQ(sent->field("new_idioma"), "es");
}

// Every load rewires the last row: one target, so one tap asks one question.
TEST_F(Account, TheLastRowFiresOnceAfterTheDataLoadedTwice) {
    for (const char* idFb : {"3", "0"}) {
        SCOPED_TRACE(idFb);
        AppHarness fresh;
        launchToDesk(fresh, record(idFb, "52"));
        auto s = MiCuentaViewController::make();
        s->setDict(account());
        push(fresh, s);
        // A rename loads the data again half a second after its reply.
        ASSERT_TRUE(fresh.tap("btnMod1"));
        ASSERT_TRUE(fresh.type("txtNewNombre", "Casi"));
        fresh.server().reply("mi_cuenta_iphone.php",
                             Json{{"salida", {{"error", 0}, {"new_name", "Casi"}}}});
        ASSERT_TRUE(fresh.tap("btnMod1"));
        // Closing the rename's alert also matters for the count below, which must find the logout
        // question alone.
        ASSERT_TRUE(fresh.tapAlertButton("Accept"));
        fresh.advance(0.5);
        EXPECT_EQ(s->lblNombre->text(), "Casi");
        EXPECT_EQ(s->btnMod3->targetCount(ui::ControlEvent::TouchUpInside), 1u);
        ASSERT_TRUE(fresh.tap("btnMod3"));
        if (std::string(idFb) == "3") {
            // Counts the visible alerts, because a second question would be hidden behind the top
            // one.
            EXPECT_EQ(ui::AlertView::visibleAlerts().size(), 1u);
        } else {
            EXPECT_FALSE(fresh.topAlert());
            EXPECT_TRUE(fresh.isVisible("BajaUserView"));
            fresh.server().reply("baja_iphone.php", Json{{"salida", {{"error", 0}}}});
            ASSERT_TRUE(fresh.tap("btnAceptarBaja"));
            // For the other kind the check goes on to the confirmation, which must send a single
            // request.
            EXPECT_EQ(fresh.requestsTo("baja_iphone.php").size(), 1u);
        }
    }
}

// An empty list, null and a plain string all give a picker without rows, and Done then answers as
// it does on the prompt row.
TEST_F(Account, AnEmptyOrMissingLanguageListOffersNothingToChoose) {
    for (const Json& idiomas : {Json::array(), Json(nullptr), Json("en")}) {
        AppHarness fresh;
        launchToDesk(fresh);
        auto s = MiCuentaViewController::make();
        s->setDict(account(idiomas));
        push(fresh, s);
        ASSERT_TRUE(fresh.tap("btnMod2"));
        EXPECT_EQ(s->myPickerView->numberOfRows(0), 0);
        ASSERT_TRUE(fresh.tapBarItem("Done"));
        const auto a = fresh.topAlert();
        EXPECT_EQ(a ? a->message() : "", "Choose a language");
        EXPECT_EQ(fresh.requestsTo("mi_cuenta_iphone.php").size(), 0u);
    }
}

TEST_F(Account, WithTheBannerShownTheLastRowStaysInReach) {
    Json rec = record();
    // Set before opening, since the launch takes the record as it is then.
    rec["config_iad_abierto"] = "1";
    open(rec);
    ASSERT_TRUE(screen->iADBannerView);
    screen->iADBannerView->simulateLoad();
    // Time passes after the banner loads, so the tap meets the screen as it stands with the banner
    // shown.
    h.advance(0.3);
    ASSERT_TRUE(h.tap("btnMod3"));
    EXPECT_TRUE(h.isVisible("BajaUserView"));
}

TEST_F(Account, Screenshot) {
    open();
    const testing::Picture pic(h.screenshotOf("MiCuentaViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The id, the coach and the language stand in light text in their rows.
    for (const char* label : {"lblId", "lblNombre", "lblIdioma"}) {
        // The pixel counts are lower bounds, not exact values, so small differences in drawing do
        // not fail the test.
        EXPECT_GT(pic.lightPixels(h.areaOf(label), 200), 40) << label;
    }
    // Deleting the game stands apart from the change buttons.
    EXPECT_GT(pic.differing(h.areaOf("btnMod3"), h.areaOf("btnMod1")), 1000);
    EXPECT_GT(pic.marked(h.areaOf("btnMod3")), 100) << "no title on the delete button";
}

} // namespace
} // namespace zarvo::shell
