// Logout and account deletion: what they clear, what reaches the server and
// how the login comes back; and an incoming push.
#include "common/SessionStore.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Application.h"
#include "shell/LoginViewController.h"
#include "shell/RootViewController.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

namespace zarvo::shell {
namespace {

namespace fd = platform::foundation;
using server::Json;
using server::Reply;
using testing::AppHarness;

// Energy of 8 out of 10 with a countdown gives the club header a countdown to run. Without it, the
// checks that it stops at logout or goes on after a refusal would prove nothing.
const Json kRecord = {{"user_vq", "812"},
                      {"id_fb", "0"},
                      {"idioma", "en"},
                      {"energia", "8"},
                      {"energia_maxima", "10"},
                      {"countdown_energia", "100"},
                      {"config_iphone_abierto", "1"}};
// The keys that logging out must remove. launchLoggedIn fills them and expectLoggedOut looks for
// each, so a key added here is covered by both.
const char* const kIdentity[] = {"name",     "uid",      "name_fb", "id_fb",   "session",
                                 "email_fb", "FBUserId", "login_i", "login_fb"};

// A player logged in on this device: record, identity, and the desk showing.
void launchLoggedIn(AppHarness& h) {
    auto& defaults = fd::UserDefaults::standard();
    defaults.set("session", Json::array({kRecord}));
    for (const char* key : kIdentity) {
        // The session already holds the record as an array, and "x" would overwrite it.
        if (std::string(key) != "session") {
            defaults.set(key, "x");
        }
    }
    // Kept out of kIdentity, so expectLoggedOut does not look at it; the logout test checks it by
    // itself.
    defaults.set("inicioIphone", "1");
    h.launchToLogin();
    // The player is not let in by a server reply here. The login is dismissed by hand, then the
    // header is filled from the stored record and shown.
    h.app().rootController->dismissModal(false);
    h.app().headerFillFromStoredRecord();
    h.app().showClubHeader();
    // Any number but 0 will do, so that the 0 expected after a logout means it was cleared.
    h.application().setIconBadgeNumber(4);
    h.runUntilIdle();
    // A failed assert leaves only this function; the calling test goes on and then fails at its
    // own checks.
    ASSERT_FALSE(h.isVisible("Login"));
}

void expectLoggedOut(AppHarness& h) {
    auto& defaults = fd::UserDefaults::standard();
    for (const char* key : kIdentity) {
        EXPECT_EQ(defaults.object(key), nullptr) << key;
    }
    EXPECT_TRUE(h.app().myList.empty());
    EXPECT_FALSE(h.app().clubHeader().countdownRunning());
    EXPECT_FALSE(h.isVisible("cabecera"));
    EXPECT_TRUE(h.app().compactHeader().cabeceraNoData->hidden());
    EXPECT_TRUE(h.isVisible("Login"));
}

// The record must be equal in full, so a logout that removed or changed just one of its values is
// noticed. "uid" speaks for the identity kept beside it.
void expectLoggedIn(AppHarness& h) {
    EXPECT_EQ(common::SessionStore::record(), kRecord);
    EXPECT_NE(fd::UserDefaults::standard().object("uid"), nullptr);
    EXPECT_FALSE(h.isVisible("Login"));
}

TEST(Logout, AcceptLogsOutAtOnceAndSendsTheRecordStoredBefore) {
    AppHarness h;
    launchLoggedIn(h);
    // One friend in the list, so that finding it empty later means something.
    h.app().myList = Json::array({Json{{"uid", "5"}}});
    // Logging out needs no answer from the server.
    h.server().reply("logout_iphone.php", Reply::closeConnection());

    h.app().logoff();
    auto alert = h.topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "Logout");
    EXPECT_EQ(alert->message(), "Do you really want to log out?");
    EXPECT_EQ(alert->buttonTitles(), (std::vector<std::string>{"Accept", "Cancel"}));
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    ASSERT_TRUE(h.tap("\"Accept\""));

    // Checked right after the tap and once more after the failure alert is accepted: the closed
    // connection neither delays the logout nor undoes it.
    expectLoggedOut(h);
    EXPECT_EQ(fd::UserDefaults::standard().object("inicioIphone"), nullptr);
    EXPECT_EQ(h.application().iconBadgeNumber(), 0);
    EXPECT_FALSE(h.app().loginScreen()->btnAlta->hidden());
    auto sent = h.server().lastTo("logout_iphone.php");
    ASSERT_TRUE(sent);
    // The request carries the whole stored array as JSON text although the session is gone from
    // the defaults by now, so it has to be read before they are cleared.
    EXPECT_EQ(Json::parse(sent->field("misesion")), Json::array({kRecord}));
    // Without a parent view the loading image is off the screen, even though the request failed.
    EXPECT_EQ(h.app().transitionImage()->superview(), nullptr);
    ASSERT_NE(h.topAlert(), nullptr);
    ASSERT_TRUE(h.tap("\"Accept\""));
    expectLoggedOut(h);
}

TEST(Logout, CancelThenAFailureAlertLeavesThePlayerLoggedIn) {
    AppHarness h;
    launchLoggedIn(h);
    h.app().logoff();
    ASSERT_TRUE(h.tap("\"Cancel\""));
    expectLoggedIn(h);
    // The confirmation is still marked as asked after "Cancel". That makes the next step matter:
    // accepting another alert must not be taken as the answer to this one.
    EXPECT_EQ(h.app().logoutAndDeletion().logout(), 1);

    // The failure alert's only button sits where the confirmation's accept was.
    h.server().reply("session_iphone.php", Reply::closeConnection());
    // Asks for the header's data, and the scripted failure brings up the alert that the test
    // needs.
    h.app().datosCabecera();
    h.runUntilIdle();
    ASSERT_NE(h.topAlert(), nullptr);
    ASSERT_TRUE(h.tap("\"Accept\""));
    expectLoggedIn(h);
    EXPECT_EQ(h.server().countTo("logout_iphone.php"), 0u);
}

TEST(Deletion, AcceptAsksTheServerAndAnAnswerOfDoneLogsOut) {
    // "error" as a number or as a text: both read as done.
    for (const Json& done : {Json{{"salida", {{"error", 0}, {"error_txt", ""}}}},
                             Json{{"salida", {{"error", "0"}}}}}) {
        AppHarness h;
        launchLoggedIn(h);
        h.server().reply("baja_iphone.php", done);

        h.app().bajaUsu();
        ASSERT_TRUE(h.isVisible("BajaUserView"));
        EXPECT_EQ(h.find<platform::ui::Label>("txtBaja")->text(),
                  "Do you really want to leave? You will lose your club.");
        ASSERT_TRUE(h.tap("btnAceptarBaja"));
        EXPECT_FALSE(h.isVisible("BajaUserView"));
        auto sent = h.server().lastTo("baja_iphone.php");
        ASSERT_TRUE(sent);
        // As in a logout, the server gets the record as it was before anything was cleared.
        EXPECT_EQ(Json::parse(sent->field("misesion")), Json::array({kRecord}));
        expectLoggedOut(h);
        // A deletion that went through leads straight to the login, with no message to accept,
        // even when the reply has an "error_txt".
        EXPECT_EQ(h.topAlert(), nullptr);
        EXPECT_EQ(h.app().transitionImage()->superview(), nullptr);
    }
}

// Whatever does not say the game is gone keeps the player, with the alert
// that says why.
TEST(Deletion, ARefusalAFailureOrAnUnreadableReplyClearsNothing) {
    // A null message means that the wording is not checked, only that an alert appears. An empty
    // string is still compared, so replies without an "error_txt" must give an alert with no text.
    const struct {
        const char* what;
        Reply reply;
        const char* message;
    } cases[] = {
        {"refused",
         Reply::json(Json{{"salida", {{"error", 1}, {"error_txt", "Tienes una oferta abierta"}}}}),
         "Tienes una oferta abierta"},
        {"no salida", Reply::json(Json{{"error", 0}}), ""},
        {"empty", Reply::json(Json::object()), ""},
        {"salida without error", Reply::json(Json{{"salida", Json::object()}}), ""},
        {"unreadable", Reply::bytes("<html>", "text/html"),
         "The server's reply could not be read."},
        {"no connection", Reply::closeConnection(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness h;
        launchLoggedIn(h);
        h.server().reply("baja_iphone.php", c.reply);
        h.app().bajaUsu();
        ASSERT_TRUE(h.tap("btnAceptarBaja"));
        // Proves that the request was made once, so what follows is the effect of the reply and
        // not of a tap that did nothing.
        ASSERT_EQ(h.server().countTo("baja_iphone.php"), 1u);
        auto alert = h.topAlert();
        ASSERT_NE(alert, nullptr);
        if (c.message) {
            EXPECT_EQ(alert->message(), c.message);
        }
        // The player must still be logged in after this tap too, since accepting the alert is one
        // more place where a logout could start by mistake.
        ASSERT_TRUE(h.tap("\"Accept\""));
        expectLoggedIn(h);
        EXPECT_TRUE(h.isVisible("cabecera"));
        EXPECT_TRUE(h.app().clubHeader().countdownRunning());
        EXPECT_EQ(h.app().transitionImage()->superview(), nullptr);
    }
}

TEST(Deletion, CancelOrALevelUpInBetweenSendsNothing) {
    AppHarness h;
    launchLoggedIn(h);
    h.app().bajaUsu();
    ASSERT_TRUE(h.tap("btnCancelarBaja"));
    EXPECT_FALSE(h.isVisible("BajaUserView"));

    h.app().bajaUsu();
    // Changes the stored record while the panel is already open, so the deletion meets a level-up
    // that was not there when it was asked for.
    common::SessionStore::patch({{"sube_nivel", "1"}});
    // Still 0 with the panel showing: opening it does not count as a confirmed deletion.
    EXPECT_EQ(h.app().logoutAndDeletion().baja(), 0);
    // The level-up notice lies over the panel; the player accepts it first.
    ASSERT_TRUE(h.tap("btnSkip2"));
    ASSERT_TRUE(h.tap("btnAceptarBaja"));
    // With the level-up in the record the button has no effect: the panel stays open and no
    // request goes out.
    EXPECT_TRUE(h.isVisible("BajaUserView"));
    EXPECT_EQ(h.server().countTo("baja_iphone.php"), 0u);
}

TEST(IncomingPush, SetsTheBadgeAndVibrates) {
    AppHarness h;
    h.launchToLogin();
    // The current device keeps the count, so the test measures the difference and does not assume
    // a start at 0.
    const int before = fd::Device::current().vibrationCount();
    h.application().deliverRemoteNotification(
        Json{{"aps", {{"alert", "Tu rival ha jugado"}, {"sound", "default"}, {"badge", 3}}}});
    h.runUntilIdle();
    EXPECT_EQ(h.application().iconBadgeNumber(), 3);
    EXPECT_EQ(fd::Device::current().vibrationCount(), before + 1);
    EXPECT_TRUE(h.logContains("Received Push Alert: Tu rival ha jugado"));

    h.application().deliverRemoteNotification(Json{{"aps", {{"alert", "Hola"}}}});
    h.runUntilIdle();
    // A push without a "badge" does not leave the 3 from the first one: the number goes back to 0.
    EXPECT_EQ(h.application().iconBadgeNumber(), 0);
    EXPECT_TRUE(h.isVisible("Login"));
}

} // namespace
} // namespace zarvo::shell
