// The login screen: the device login by itself, the social login through the
// stand-in client, and what each reply shows.
#include "common/SessionStore.h"
#include "platform/automation/ViewQuery.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/SocialBackend.h"
#include "platform/ui/Label.h"
#include "shell/LoginViewController.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <functional>

namespace zarvo::shell {
namespace {

namespace fd = platform::foundation;
using platform::services::SocialBackend;
using server::Json;
using server::Reply;
using testing::AppHarness;

const char* const kIndex = "index_iphone.php";

fd::UserDefaults& defaults() {
    return fd::UserDefaults::standard();
}

// One session row of a device account with an active game: login_i is 1 and jugando is 1, with no
// social account. Tests pass only the keys that differ, so row({{"login_i", 0}}) keeps "Casimiro",
// "en" and the rest.
Json row(Json changes = Json::object()) {
    Json r = {{"user_vq", "1001"}, {"nombre", "Casimiro"}, {"idioma", "en"},
              {"login_fb", 0},     {"alta_fb", 0},         {"user_fb", 0},
              {"login_i", 1},      {"textos", ""},         {"jugando", 1}};
    // Only an object can be merged key by key. With the default argument it is empty and the row
    // stays as built.
    if (changes.is_object()) {
        r.update(changes);
    }
    return r;
}

// Wraps the rows the way the login reply carries them. Their order is kept, which matters where a
// test relies on the last row deciding.
Json sessionReply(std::vector<Json> rows) {
    return Json{{"session", Json(rows)}};
}

// Names in the order they were sent, repeats included, so comparing the whole vector checks the
// order and also that no extra field went out.
std::vector<std::string> fieldNames(const server::RecordedRequest& r) {
    std::vector<std::string> names;
    for (const auto& [name, value] : r.form) {
        names.push_back(name);
    }
    return names;
}

// What the login itself shows: the home desk under it carries a notice of its own.
bool loginShows(AppHarness& h, const std::string& name) {
    // A std::function and not auto, because the lambda has to call itself by name for the
    // subviews.
    std::function<bool(const platform::ui::View&)> search = [&](const platform::ui::View& v) {
        // A view with the right name that is not visible does not end the search: its subviews and
        // the views after it are still tried.
        if (v.name() == name && platform::automation::isVisible(v)) {
            return true;
        }
        for (const auto& sub : v.subviews()) {
            if (search(*sub)) {
                return true;
            }
        }
        return false;
    };
    // Starting at the login's own view keeps a view of the same name on the desk below from
    // counting as a match.
    return search(*h.app().loginScreen()->view());
}

// The state the login rests in when nobody was let in: both ways to go on are offered and the
// waiting image is gone. A test that finds only the buttons would miss a wait that never ended.
bool buttonsShown(AppHarness& h) {
    return h.isVisible("btnAlta") && h.isVisible("buttonFB") && !h.isVisible("imgLoading");
}

TEST(LoginDevice, AnActiveGameStoresTheSessionAndShowsTheHomeDesk) {
    AppHarness h;
    // Scripted before the launch because the launch itself sends the device login; the request can
    // be read right after it.
    h.server().reply(kIndex, sessionReply({row()}));
    h.launchToLogin();
    auto sent = h.server().lastTo(kIndex);
    ASSERT_TRUE(sent);
    // Exactly these four. A login with a social profile adds "email" as a fifth, and here user_fb
    // and nombre_fb still go out, but empty.
    EXPECT_EQ(fieldNames(*sent),
              (std::vector<std::string>{"user_fb", "nombre_fb", "deviceDuid", "idioma"}));
    EXPECT_EQ(sent->field("user_fb"), "");
    EXPECT_EQ(sent->field("nombre_fb"), "");
    EXPECT_EQ(sent->field("deviceDuid"), fd::Device::current().uniqueIdentifier());
    EXPECT_EQ(sent->field("idioma"), "en");
    // No loading overlay: the screen's own balls turn while it waits.
    EXPECT_FALSE(h.isVisible("imgTransicion"));

    // Gives the login time to leave the screen; the checks after it are about the settled desk.
    h.advance(1.0);
    EXPECT_FALSE(h.isVisible("Login"));
    EXPECT_TRUE(h.isVisible("Root"));
    EXPECT_TRUE(h.isVisible("cabecera"));
    // The rows are stored as they came, with no key dropped or converted.
    EXPECT_EQ(common::SessionStore::sessionArray(), Json::array({row()}));
    EXPECT_EQ(defaults().integer("login_i"), 1);
    // The header was filled from the stored rows, without asking the server.
    EXPECT_EQ(h.server().countTo("session_iphone.php"), 0u);
    EXPECT_EQ(h.app().loginScreen()->lblNameLoged->text(), "User: Casimiro");
}

TEST(LoginDevice, RepliesThatDoNotEnterTheGame) {
    struct Case {
        // notice is whether "DescatalogedView" shows, closable whether it has "btnClose", and
        // alert the expected message, or null when there must be no alert. The defaults let the
        // plain cases leave out the last two.
        const char* name;
        Reply reply;
        bool notice;
        bool closable = false;
        const char* alert = nullptr;
    };
    // The order of the decisions shows in the pairs. A text in "textos" wins over jugando 0, which
    // alone would bring the notice. The text "0" counts as the number 0. With two rows, the first
    // would enter the game, but login_i 0 in the second keeps the login up.
    const Case cases[] = {
        {"no device account", Reply::json(sessionReply({row({{"login_i", 0}})})), false},
        {"a message, whatever jugando says",
         Reply::json(sessionReply({row({{"textos", "Vuelve mañana"}, {"jugando", 0}})})), false,
         false, "Vuelve mañana"},
        {"game over", Reply::json(sessionReply({row({{"jugando", "0"}})})), true, true},
        {"social account without a game",
         Reply::json(sessionReply({row({{"alta_fb", 1}, {"user_fb", "1"}})})), true, false},
        {"the last row decides", Reply::json(sessionReply({row(), row({{"login_i", 0}})})), false},
        {"empty rows", Reply::json(Json{{"session", Json::array()}}), false},
        {"rows are null", Reply::json(Json{{"session", nullptr}}), false},
        {"unreadable", Reply::bytes("<html>"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness h;
        h.server().reply(kIndex, c.reply);
        // A stored 0 does not start the social login, yet it is there to be removed. Without it
        // the game over check further down would pass even if nothing were cleared.
        defaults().set("inicioFB", 0);
        h.launchToLogin();
        h.advance(1.0);
        EXPECT_TRUE(h.isVisible("Login"));
        EXPECT_EQ(loginShows(h, "DescatalogedView"), c.notice);
        EXPECT_EQ(loginShows(h, "btnClose"), c.closable);
        // A notice that cannot be closed is left out here and in the last check of the loop, as
        // the person cannot get from it to the buttons.
        if (!c.notice || c.closable) {
            EXPECT_TRUE(h.app().loginScreen()->btnAlta->hidden() == false);
        }
        // The alert is answered before anything else is tapped, so that it is out of the way for
        // the checks on the buttons.
        if (c.alert) {
            auto alert = h.topAlert();
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->title(), "");
            EXPECT_EQ(alert->message(), c.alert);
            // This alert's button reads "Aceptar" although the row says "en"; the alert of a
            // failed request reads "Accept". The tap has to use the right one.
            EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Aceptar"});
            ASSERT_TRUE(h.tap("\"Aceptar\""));
            h.advance(1.0);
        } else {
            EXPECT_EQ(h.topAlert(), nullptr);
        }
        // None of these replies may leave login_i behind, not even those whose row has login_i 1,
        // such as game over.
        EXPECT_EQ(defaults().object("login_i"), nullptr);
        if (c.closable) {
            // Game over: logged out, the notice closes onto the buttons.
            EXPECT_EQ(defaults().object("inicioFB"), nullptr);
            ASSERT_TRUE(h.tap("btnClose"));
            EXPECT_FALSE(loginShows(h, "DescatalogedView"));
        }
        if (!c.notice || c.closable) {
            EXPECT_TRUE(buttonsShown(h));
        }
    }
}

// Storing the rows does not depend on getting in. A readable reply replaces the stored session,
// one without "session" removes it, and an unreadable one leaves the old rows alone.
TEST(LoginDevice, TheRowsReplaceTheStoredSessionWhateverTheyAre) {
    struct Case {
        const char* name;
        Reply reply;
        Json stored; // null: removed
    };
    // User "9" cannot be mistaken for the "1001" of row(), so a kept session and a replaced one
    // look different.
    const Json old = Json::array({Json{{"user_vq", "9"}}});
    const Case cases[] = {
        {"no account", Reply::json(sessionReply({row({{"login_i", 0}})})),
         Json::array({row({{"login_i", 0}})})},
        {"no session", Reply::json(Json{{"otra", 1}}), nullptr},
        {"unreadable", Reply::bytes("\xff"), old},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness h;
        defaults().set("session", old);
        h.server().reply(kIndex, c.reply);
        h.launchToLogin();
        h.runUntilIdle();
        const fd::Value* stored = defaults().object("session");
        // A JSON null in the table stands for a removed key, for which object() gives a null
        // pointer. A key still present with a null value would fail here.
        if (c.stored.is_null()) {
            EXPECT_EQ(stored, nullptr);
        } else {
            ASSERT_NE(stored, nullptr);
            EXPECT_EQ(*stored, c.stored);
        }
    }
}

TEST(LoginDevice, AFailedRequestAlertsThenOffersTheButtons) {
    AppHarness h;
    // The connection closes without an answer, which is a different path from an answer that
    // cannot be read: that one shows no alert.
    h.server().reply(kIndex, Reply::closeConnection());
    h.launchToLogin();
    h.runUntilIdle();
    auto alert = h.topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Accept"});
    // The buttons are checked after the alert is accepted, since the login waits for that before
    // it offers them.
    ASSERT_TRUE(h.tap("\"Accept\""));
    EXPECT_TRUE(buttonsShown(h));
}

TEST(LoginDevice, AnEmptyOrUnsetLanguageIsSentAsSpanish) {
    // A record without "idioma" makes the texts fetch send an empty code.
    AppHarness h;
    defaults().set("session", Json::array({Json{{"user_vq", "9"}}}));
    h.launchToLogin();
    // The two requests differ on purpose: the texts request passes the empty code on, while the
    // login request and currentLanguage fall back to "es".
    EXPECT_EQ(h.server().lastTo("textos_secciones_iphone.php")->field("idioma"), "");
    EXPECT_EQ(h.server().lastTo(kIndex)->field("idioma"), "es");
    EXPECT_EQ(h.app().currentLanguage, "es");

    AppHarness nill;
    // The literal text "(nill)" counts as no language, just as a missing key does.
    defaults().set("session", Json::array({Json{{"idioma", "(nill)"}}}));
    nill.launchToLogin();
    EXPECT_EQ(nill.server().lastTo(kIndex)->field("idioma"), "es");
}

TEST(LoginSignUp, TheSignUpButtonOnlyLeadsToTheStorePage) {
    AppHarness h;
    // login_i 0 keeps the person on the login, and because the rows are stored anyway, the id in
    // this one can reach the store link.
    h.server().reply(kIndex, sessionReply({row({{"login_i", 0}, {"config_id_itunes", "123"}})}));
    h.launchToLogin();
    h.runUntilIdle();
    ASSERT_TRUE(h.tap("btnAlta"));
    EXPECT_TRUE(loginShows(h, "DescatalogedView"));
    // Opened from the sign-up button, the notice has no way back, unlike the one after a game
    // over.
    EXPECT_FALSE(loginShows(h, "btnClose"));
    ASSERT_TRUE(h.tap("btnDescarga"));
    ASSERT_FALSE(h.application().openedURLs().empty());
    const std::string url = h.application().openedURLs().back().url;
    // rfind with position 0 can only match at the very start, so this asks whether the link begins
    // with the scheme.
    EXPECT_EQ(url.rfind("itms-apps://", 0), 0u) << url;
    // "?id=123" is seven characters long, so the last seven must be the query with the id from the
    // reply and nothing after it.
    EXPECT_EQ(url.substr(url.size() - 7), "?id=123");
    // The stand-in refuses store links; the refusal is only logged.
    EXPECT_TRUE(h.logContains("Failed to open url:" + url));
    EXPECT_TRUE(loginShows(h, "DescatalogedView"));
}

// A player whose last login was social.
class LoginSocial : public ::testing::Test {
protected:
    // The harness is a member and so already exists when this runs. The defaults set here are in
    // place before each test launches the app.
    void SetUp() override {
        // This flag sends the launch through the social login without a tap on the button.
        defaults().set("inicioFB", 1);
        // An address unlike the one in the profile, so a test can tell whether it was replaced,
        // kept or removed.
        defaults().set("email_fb", "old@example.com");
        social.setNextDialogOutcome(SocialBackend::DialogOutcome::Completed);
        social.setResult("me", Json{{"id", "5551"}, {"name", "Ana Gol"}, {"email", "ana@x.es"}});
        // One friend with a text id, one with a number and no name, one with a text id and no
        // name. The app must take all three and keep the type of each id.
        social.setResult("me/friends",
                         Json{{"data", Json::array({Json{{"id", "1"}, {"name", "a"}},
                                                    Json{{"id", 2}}, Json{{"id", "3"}}})}});
    }
    AppHarness h;
    // The one shared backend. Harnesses built inside a test talk to it as well, so results set
    // through this reference reach them too.
    SocialBackend& social = SocialBackend::shared();
};

TEST_F(LoginSocial, TheProfileIsStoredSentAndTheFriendsListKept) {
    // With login_i at 0, only login_fb can be what lets the player in.
    h.server().reply(kIndex, sessionReply({row({{"login_fb", 1}, {"login_i", 0}})}));
    h.launchToLogin();
    h.advance(1.0);
    EXPECT_EQ(social.permissionsAsked().back(),
              (std::vector<std::string>{"read_stream", "offline_access"}));
    // The profile's id is kept under two keys, and both have to be right.
    EXPECT_EQ(defaults().string("id_fb"), "5551");
    EXPECT_EQ(defaults().string("FBUserId"), "5551");
    EXPECT_EQ(defaults().string("name_fb"), "Ana Gol");
    EXPECT_EQ(defaults().string("email_fb"), "ana@x.es");
    EXPECT_EQ(defaults().integer("inicioFB"), 1);
    EXPECT_EQ(defaults().integer("inicioIphone"), 0);

    auto sent = h.server().lastTo(kIndex);
    ASSERT_TRUE(sent);
    // The profile is fetched before the login is sent, which is why its id, name and address can
    // already be in this request.
    EXPECT_EQ(fieldNames(*sent),
              (std::vector<std::string>{"user_fb", "nombre_fb", "deviceDuid", "idioma", "email"}));
    EXPECT_EQ(sent->field("user_fb"), "5551");
    EXPECT_EQ(sent->field("nombre_fb"), "Ana Gol");
    EXPECT_EQ(sent->field("email"), "ana@x.es");

    EXPECT_FALSE(h.isVisible("Login"));
    EXPECT_EQ(defaults().integer("login_fb"), 1);
    // The profile comes first and the friends second, with no repeat of either.
    EXPECT_EQ(social.requests(), (std::vector<std::string>{"me", "me/friends"}));
    // Each friend becomes {"uid": id} and loses the name. The id is not converted: "1" stays text
    // and 2 stays a number.
    EXPECT_EQ(h.app().myList,
              Json::array({Json{{"uid", "1"}}, Json{{"uid", 2}}, Json{{"uid", "3"}}}));
    // The header's next request carries them.
    h.app().datosCabecera();
    h.runUntilIdle();
    auto header = h.server().lastTo("session_iphone.php");
    ASSERT_TRUE(header);
    // Compared as text, so the order of the friends, the quotes around text ids and the missing
    // spaces all count.
    EXPECT_EQ(header->field("amigos"), R"([{"uid":"1"},{"uid":2},{"uid":"3"}])");
}

TEST_F(LoginSocial, AnEmailThatIsNullStaysAndOneThatIsMissingGoes) {
    // In JSON a key with a null value and a missing key are different things, and the stored
    // address depends on which it is.
    for (const Json& profile : {Json{{"id", "5551"}, {"name", "Ana"}, {"email", nullptr}},
                                Json{{"id", "5551"}, {"name", "Ana"}}}) {
        SCOPED_TRACE(profile.dump());
        // A harness for each profile, launched in place of the fixture's own. The flag, the old
        // address and the dialog outcome are therefore set again for it.
        AppHarness run;
        defaults().set("inicioFB", 1);
        defaults().set("email_fb", "old@example.com");
        social.setNextDialogOutcome(SocialBackend::DialogOutcome::Completed);
        social.setResult("me", profile);
        run.server().reply(kIndex, sessionReply({row({{"login_i", 0}})}));
        run.launchToLogin();
        run.advance(1.0);
        // contains() is true for a null value as well, so this branch is the null profile and the
        // else branch the one without the key.
        if (profile.contains("email")) {
            EXPECT_EQ(defaults().string("email_fb"), "old@example.com");
        } else {
            EXPECT_EQ(defaults().object("email_fb"), nullptr);
        }
    }
}

TEST_F(LoginSocial, AGameOverLogsTheSocialClientOut) {
    // login_fb 1 means the account is known, but jugando 0 says its game has ended, and that is
    // what decides.
    h.server().reply(kIndex, sessionReply({row({{"login_fb", 1}, {"jugando", 0}})}));
    h.launchToLogin();
    h.advance(1.0);
    EXPECT_TRUE(loginShows(h, "DescatalogedView"));
    EXPECT_TRUE(loginShows(h, "btnClose"));
    EXPECT_EQ(defaults().object("inicioFB"), nullptr);
    EXPECT_EQ(defaults().object("inicioIphone"), nullptr);
    // Clearing the stored flags is not enough: the social client has to be logged out too, and
    // exactly once.
    EXPECT_EQ(social.logouts(), 1);
    EXPECT_TRUE(h.app().myList.empty());
}

// A device without an account: the person taps the social button, logs in
// through the dialog, and taps it again to log the social client out.
TEST(LoginSocialButton, LogsInThroughTheDialogAndOutAgain) {
    AppHarness h;
    SocialBackend& social = SocialBackend::shared();
    // Answers the device login sent by the launch. It leaves the person on the login with the
    // buttons, which the rest of the test needs.
    h.server().reply(kIndex, sessionReply({row({{"login_i", 0}})}));
    h.launchToLogin();
    ASSERT_TRUE(buttonsShown(h));
    const auto button = h.app().loginScreen()->buttonFB;
    EXPECT_FALSE(button->isLoggedIn());

    // The profile logs in; this account has no game on the server either.
    social.setNextDialogOutcome(SocialBackend::DialogOutcome::Completed);
    social.setResult("me", Json{{"id", "5551"}, {"name", "Ana Gol"}, {"email", "ana@x.es"}});
    h.server().reply(kIndex, sessionReply({row({{"login_i", 0}})}));
    ASSERT_TRUE(h.tap("buttonFB"));
    h.advance(1.0);
    EXPECT_EQ(social.permissionsAsked().back(),
              (std::vector<std::string>{"read_stream", "offline_access"}));
    auto sent = h.server().lastTo(kIndex);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("user_fb"), "5551");
    EXPECT_EQ(defaults().integer("inicioFB"), 1);
    // The button follows the social client and not the game: it reads as logged in although the
    // server let nobody in.
    EXPECT_TRUE(button->isLoggedIn());
    EXPECT_EQ(h.app().loginScreen()->_label->text(), "logged in");
    ASSERT_TRUE(buttonsShown(h));

    // Taken after both logins. The same count at the end shows that logging the social client out
    // sends no further login.
    const auto sentBefore = h.server().countTo(kIndex);
    ASSERT_TRUE(h.tap("buttonFB"));
    h.advance(1.0);
    EXPECT_EQ(social.logouts(), 1);
    EXPECT_FALSE(button->isLoggedIn());
    EXPECT_EQ(h.app().loginScreen()->_label->text(), "Please log in");
    EXPECT_EQ(defaults().object("inicioFB"), nullptr);
    EXPECT_TRUE(buttonsShown(h));
    EXPECT_EQ(h.server().countTo(kIndex), sentBefore);
}

TEST_F(LoginSocial, ACancelledDialogOrAFailedProfileShowsTheButtons) {
    {
        social.setNextDialogOutcome(SocialBackend::DialogOutcome::Cancelled);
        h.launchToLogin();
        h.advance(1.0);
        EXPECT_TRUE(h.logContains("did not login"));
        EXPECT_TRUE(buttonsShown(h));
        // Without a profile there is nothing to send, so a cancelled dialog ends before the server
        // is asked. The app does not try the device login in its place.
        EXPECT_EQ(h.server().countTo(kIndex), 0u);
    }
    AppHarness failed;
    // Set again after the second harness is built, so that its launch also starts with the social
    // login.
    defaults().set("inicioFB", 1);
    social.setNextDialogOutcome(SocialBackend::DialogOutcome::Completed);
    // Here the dialog succeeds and the profile request after it fails, which is the second point
    // where a social login can stop.
    social.setError("me", fd::Error::make(fd::Error::Kind::TimedOut));
    failed.launchToLogin();
    failed.advance(1.0);
    // The person reads the reason on the label, in the error's own words, and can still use the
    // buttons.
    EXPECT_EQ(failed.app().loginScreen()->_label->text(),
              fd::Error::describe(fd::Error::Kind::TimedOut));
    EXPECT_TRUE(buttonsShown(failed));
    EXPECT_EQ(failed.server().countTo(kIndex), 0u);
}

} // namespace
} // namespace zarvo::shell
