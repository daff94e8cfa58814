// Start-up as a person sees it: the closed view, the loading view, the login.
#include "platform/foundation/Error.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "shell/LoginViewController.h"
#include "shell/ShakeWindow.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace zarvo::shell {
namespace {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using platform::services::ConnectionMonitor;
using platform::services::NetworkStatus;
using server::Json;
using server::Reply;
using testing::AppHarness;

// Launches the app through AppHarness against a fixture server and checks which of the closed
// view, the loading view or the login the person ends up with. Start-up posts to url_iphone.php,
// takes the base URL from the reply's "salida", asks that server for the texts and then shows the
// login; most scenarios break one link of this chain. launch() already sends the first request, so
// replies and stored defaults have to be in place before it, while later steps run as advance()
// moves the clock. Stored values live in the shared UserDefaults, and resetForTesting() drops its
// memory so that a test can read what reached the disk.
const char* const kNoInternetEs = "Por favor, comprueba tu conexión a Internet.";
const char* const kNoInternetEn = "Please, check your Internet connection.";
// Shown when a reply did arrive but holds nothing start-up can use; the two texts above are for
// when no reply came at all. Most cases below turn on this difference.
const char* const kMaintenanceEn =
    "In maintenance, we are working to improve the game. We will be live soon.";
// The number of requests to this script tells how far a run got: none means that start-up stopped
// at the bootstrap.
const char* const kTexts = "textos_secciones_iphone.php";

// A missing view gives a marker text instead of a null access, so a comparison fails with a
// readable message and the test goes on.
std::string labelText(const ui::ViewPtr& view) {
    return view ? view->visibleText() : "<not visible>";
}

// Sets the language alone. Callers change the network or the game address on the result, which
// must happen before it is passed to launch().
AppHarness::Launch lang(const std::string& code) {
    AppHarness::Launch l;
    l.language = code;
    return l;
}

// Only the closed view is up, with that message.
void expectClosed(AppHarness& h, const std::string& message) {
    EXPECT_TRUE(h.isVisible("closedView"));
    EXPECT_EQ(labelText(h.find("lblClosed")), message);
    // The cover layer, not the root view, has to hold the closed view: that is what keeps it above
    // screens that are added to the root later.
    EXPECT_EQ(h.find("closedView")->superview().get(), h.window().coverLayer().get());
    EXPECT_FALSE(h.isVisible("loadingFakeView"));
    // Hidden is not enough here. A null login screen shows that the second stage never built one
    // under the cover.
    EXPECT_EQ(h.app().loginScreen(), nullptr);
}

TEST(StartUpOffline, OnlyTheClosedViewInTheDevicesLanguageAndNoRequest) {
    struct Case {
        const char* language;
        const char* message;
    };
    // Each language gets its own harness and launch, since the message is chosen while the app
    // starts.
    for (const Case c : {Case{"es", kNoInternetEs}, Case{"en", kNoInternetEn}}) {
        SCOPED_TRACE(c.language);
        AppHarness h;
        auto l = lang(c.language);
        // Unreachable from before the launch, so not even the bootstrap request goes out; the
        // empty request list below depends on it.
        l.network = NetworkStatus::NotReachable;
        h.launch(l);
        expectClosed(h, c.message);
        EXPECT_TRUE(h.server().requests().empty());

        // The network returning brings nothing back; the player starts again.
        ConnectionMonitor::setStatus(NetworkStatus::ReachableViaWiFi);
        // Five seconds is far beyond the 0.2 s after which the second stage would run, so a
        // delayed restart would be caught as well.
        h.advance(5.0);
        expectClosed(h, c.message);
        EXPECT_TRUE(h.server().requests().empty());
    }
}

// Draws the line between the two messages: a reply that arrives but gives no usable address means
// maintenance, and a connection that yields no reply means no connection.
TEST(StartUpBootstrap, ClosedOrUnreadableGivesMaintenanceAndNoReplyGivesNoConnection) {
    struct Case {
        const char* name;
        Reply reply;
        const char* message;
        // Left out by all cases but the last, which therefore needs to name it as a fourth value.
        bool deadPort = false;
    };
    // "salida" closes the game as the text "0", as the number 0, when empty and when absent. A
    // reply that is no JSON, or JSON but no object, counts the same, as it did arrive.
    const Case cases[] = {
        {"salida \"0\"", Reply::json(Json{{"salida", "0"}}), kMaintenanceEn},
        {"salida \"\"", Reply::json(Json{{"salida", ""}}), kMaintenanceEn},
        {"salida number 0", Reply::json(Json{{"salida", 0}}), kMaintenanceEn},
        {"no salida", Reply::json(Json{{"otra", "x"}}), kMaintenanceEn},
        {"not JSON", Reply::bytes("\xff\xfe<html>"), kMaintenanceEn},
        {"JSON array", Reply::bytes("[\"http://x/\"]"), kMaintenanceEn},
        {"connection dropped", Reply::closeConnection(), kNoInternetEn},
        {"nothing listens", Reply::json(Json{{"salida", "x"}}), kNoInternetEn, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness h;
        h.server().reply("url_iphone.php", c.reply);
        auto l = lang("en");
        if (c.deadPort) {
            // Nothing answers on this port, so the connection is refused and the reply prepared
            // above is never served. This differs from closeConnection(), where the server is
            // reached first.
            l.urlGame = "127.0.0.1:1";
        }
        h.launch(l);
        // Long enough for the second stage to have run if it had not been stopped; without the
        // wait, a count of zero text requests would prove little.
        h.advance(1.0);
        expectClosed(h, c.message);
        EXPECT_EQ(h.server().countTo(kTexts), 0u);
    }
}

// The closed view only asks to check the connection; the log names the
// request that failed and why.
TEST(StartUpBootstrap, AFailedStartUpRequestIsLoggedWithItsURLAndWhy) {
    // The first run fails at the bootstrap because nothing listens, the second at the texts
    // because the server hangs up. The two reasons in the log must differ although the person sees
    // the same message.
    AppHarness dead;
    auto l = lang("en");
    l.urlGame = "127.0.0.1:1";
    dead.launch(l);
    dead.advance(1.0);
    expectClosed(dead, kNoInternetEn);
    EXPECT_TRUE(dead.logContains(
        "Request to http://127.0.0.1:1/url_iphone.php failed: Could not connect to the server."));

    AppHarness lost;
    lost.server().reply(kTexts, Reply::closeConnection());
    lost.launchToLogin(lang("en"));
    // baseUrl() ends in a slash, so the script's name follows it directly, in the request as in
    // the logged line.
    EXPECT_TRUE(lost.logContains("Request to " + lost.server().baseUrl() + kTexts +
                                 " failed: The network connection was lost."));
}

// The bootstrap carries the device's identifier, the login the session: a
// redirect off the game server's origin is a failed request, as no reply.
TEST(StartUpBootstrap, ARedirectOffTheGameServerIsNoReplyAndReachesNoOne) {
    // Clients commonly turn a 302 into a GET without the body, while a 307 asks for the same POST
    // again. Neither may be followed, whatever would be sent.
    for (int status : {302, 307}) {
        SCOPED_TRACE(status);
        AppHarness h;
        server::FixtureServer other;
        ASSERT_TRUE(other.start());
        // The other server has a usable answer ready. If the redirect were followed, start-up
        // would succeed and the closed view would be missing, so the test cannot pass by accident.
        other.reply("url_iphone.php", Json{{"salida", other.baseUrl()}});
        h.server().reply(
            "url_iphone.php",
            Reply::redirect("http://localhost:" + std::to_string(other.port()) + "/url_iphone.php",
                            "", status));
        h.launch(lang("en"));
        h.advance(1.0);
        expectClosed(h, kNoInternetEn);
        // Any request counts here, even one without a body: the other server must not be contacted
        // at all.
        EXPECT_TRUE(other.requests().empty());
    }
}

TEST(StartUpBootstrap, ARedirectWithinTheBootstrapHostIsFollowed) {
    AppHarness h;
    // A relative target stays on the same server, and 307 keeps the method and the body.
    h.server().reply("url_iphone.php", Reply::redirect("/url2_iphone.php", "", 307));
    h.server().reply("url2_iphone.php", Json{{"salida", h.server().baseUrl()}});
    h.launchToLogin(lang("en"));
    auto followed = h.server().lastTo("url2_iphone.php");
    ASSERT_TRUE(followed);
    // The identifier arriving whole at the second address shows that the form was posted again and
    // not lost on the way.
    EXPECT_EQ(followed->field("deviceuid").size(), 40u);
    EXPECT_TRUE(h.isVisible("Login"));
}

TEST(StartUpBootstrap, ABaseURLOnAnotherServerIsTakenAndLogged) {
    AppHarness h;
    server::FixtureServer other;
    ASSERT_TRUE(other.start());
    // Unlike a redirect, an address given in the reply's "salida" may lead to another server; it
    // is taken and leaves a line in the log.
    h.server().reply("url_iphone.php", Json{{"salida", other.baseUrl()}});
    h.launchToLogin(lang("en"));
    // The texts request reaching the other server proves that the new base is in use, not just
    // logged.
    EXPECT_EQ(other.countTo(kTexts), 1u);
    EXPECT_TRUE(
        h.logContains("Base URL on another server than the bootstrap's: " + other.baseUrl()));

    // The counter-check: with the base on the bootstrap's own server the line must be absent, so
    // it marks a change of server and not every start.
    AppHarness same;
    same.launchToLogin(lang("en"));
    EXPECT_FALSE(same.logContains("Base URL on another server"));
}

TEST(StartUpLogin, ARedirectOfTheDeviceLoginToAnotherHostNeverPostsIt) {
    AppHarness h;
    server::FixtureServer other;
    ASSERT_TRUE(other.start());
    // With 307 a client that followed would post the same form again to the other server, which is
    // what the empty request list below rules out.
    h.server().reply("index_iphone.php",
                     Reply::redirect(other.baseUrl() + "index_iphone.php", "", 307));
    h.launchToLogin(lang("en"));
    // The login screen appears before its request has ended; the refusal and its alert come only
    // once everything pending has run.
    h.runUntilIdle();
    EXPECT_TRUE(other.requests().empty());
    auto alert = h.topAlert();
    ASSERT_NE(alert, nullptr);
    // Compared with the description of the error kind instead of a fixed text, so the test holds
    // whatever language the description is in.
    EXPECT_EQ(alert->message(), fd::Error::describe(fd::Error::Kind::RedirectRefused));
    EXPECT_TRUE(h.isVisible("Login"));
}

TEST(StartUpLanguage, OnlyPlainEsIsSpanish) {
    struct Case {
        const char* language;
        const char* message;
        const char* storeImage;
    };
    // The language code is compared whole and not by its start: "es-ES" gets the English message
    // and the English store image.
    for (const Case c : {Case{"es", kNoInternetEs, "appstore_es.png"},
                         Case{"es-ES", kNoInternetEn, "appstore_en.png"},
                         Case{"en", kNoInternetEn, "appstore_en.png"}}) {
        SCOPED_TRACE(c.language);
        AppHarness h;
        auto l = lang(c.language);
        l.network = NetworkStatus::NotReachable;
        h.launch(l);
        EXPECT_EQ(labelText(h.find("lblClosed")), c.message);
        auto image = h.app().btnAppStore->currentImage();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->name(), c.storeImage);
        // The button has its image for the language already, though it is not shown along with
        // this message.
        EXPECT_FALSE(h.isVisible("btnAppStore"));
    }
}

// The platform's own texts (error descriptions, the social login panel)
// follow the closed view's rule.
TEST(StartUpLanguage, ThePlatformsOwnTextsFollowTheSameRule) {
    struct Case {
        const char* language;
        const char* lost;
        const char* login;
        const char* cancel;
    };
    for (const Case c :
         {Case{"es", "Se ha perdido la conexión de red.", "Iniciar sesión", "Cancelar"},
          Case{"es-ES", "The network connection was lost.", "Log in", "Cancel"},
          Case{"en", "The network connection was lost.", "Log in", "Cancel"}}) {
        SCOPED_TRACE(c.language);
        AppHarness h;
        // A stored game, so that the header asks the server; its language is the run's.
        fd::UserDefaults::standard().set(
            "session",
            Json::array({Json{
                {"user_vq", "1001"}, {"idioma", c.language}, {"config_iphone_abierto", "1"}}}));
        h.launchToLogin(lang(c.language));
        h.runUntilIdle();
        // Without this state datosCabecera() would have no reason to ask the server, and the
        // missing alert below would point to the wrong cause.
        ASSERT_EQ(h.app().headerUpdate(), 1);
        // Changed only after start-up is over, so the dropped connection hits the header's request
        // alone.
        h.server().reply("session_iphone.php", Reply::closeConnection());
        h.app().datosCabecera();
        h.runUntilIdle();
        auto alert = h.topAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->message(), c.lost);
        // The alert has to go before the steps below, which tap the screen under it.
        ASSERT_TRUE(h.tapAlertButton(0));

        EXPECT_EQ(labelText(h.find("buttonFB")), c.login);
        const auto social = h.tap("buttonFB");
        ASSERT_TRUE(social) << social.error;
        EXPECT_EQ(labelText(h.find("btnSocialLogin")), c.login);
        EXPECT_EQ(labelText(h.find("btnSocialCancel")), c.cancel);
    }
}

// GoogleTest builds a new fixture for each test, so the harness starts fresh. Nothing is launched
// here, because tests first set their own replies, stored values and language.
class StartUp : public ::testing::Test {
protected:
    AppHarness h;
};

TEST_F(StartUp, LoadingViewAnimatesTheBallsAndShowsTheVersion) {
    h.launch(lang("es"));
    ASSERT_TRUE(h.isVisible("loadingFakeView"));
    auto balls = std::dynamic_pointer_cast<ui::ImageView>(h.find("imgLoadingFake"));
    ASSERT_NE(balls, nullptr);
    EXPECT_TRUE(balls->isAnimating());
    EXPECT_EQ(balls->visibleImageName(), "ball0.png");

    auto version = h.find("lblVersion");
    ASSERT_NE(version, nullptr);
    // Both the loading view and the login carry a label of this name, so the parent tells which
    // one was found.
    EXPECT_EQ(version->superview().get(), h.find("loadingFakeView").get());
    EXPECT_EQ(version->visibleText(), "2.5");
    // The right edge is at 271 + 44 = 315, five points short of the 320 wide screen.
    EXPECT_EQ(version->frame(), ui::Rect(271, 5, 44, 15));

    // The second stage takes the loading view away; the image keeps its clock.
    const auto img = h.find<ui::ImageView>("imgLoadingFake");
    struct Frame {
        double at;
        const char* image;
    };
    double now = 0;
    // The times fit six pictures in a cycle of two seconds, a third of a second each: 0.35 is past
    // 0.333 and gives the second picture, 1.9 is past 1.667 and gives the sixth, and 2.05 has
    // started over with the first.
    for (const Frame f :
         {Frame{0.35, "ball1.png"}, Frame{0.7, "ball2.png"}, Frame{1.9, "ball5.png"},
          Frame{2.05, "ball0.png"}, Frame{2.4, "ball1.png"}}) {
        // advance() takes a step and not a point in time, hence the difference to the time reached
        // so far: from 0.35 to 0.7 it moves 0.35.
        h.advance(f.at - now);
        now = f.at;
        SCOPED_TRACE(f.at);
        ASSERT_NE(img->displayedImage(), nullptr);
        EXPECT_EQ(img->displayedImage()->name(), f.image);
    }
}

TEST_F(StartUp, SecondStageRunsAfterTwoTenthsOfASecond) {
    h.launch(lang("es"));
    auto boot = h.server().lastTo("url_iphone.php");
    ASSERT_TRUE(boot);
    EXPECT_EQ(boot->method, "POST");
    EXPECT_EQ(boot->header("Content-Type"), "application/x-www-form-urlencoded charset=utf-8");
    EXPECT_EQ(boot->field("version"), "2.5");
    const std::string duid = boot->field("deviceuid");
    EXPECT_EQ(duid.size(), 40u);
    // Forty lower-case hex digits are required. The cast is needed because isdigit() is undefined
    // for negative char values.
    EXPECT_TRUE(std::all_of(duid.begin(), duid.end(), [](char ch) {
        return std::isdigit(static_cast<unsigned char>(ch)) || (ch >= 'a' && ch <= 'f');
    })) << duid;

    // Together with the 0.01 further down this brackets the delay: at 0.19 s nothing may have
    // happened, at 0.20 s everything must have.
    h.advance(0.19);
    EXPECT_EQ(h.server().countTo(kTexts), 0u);
    EXPECT_EQ(h.app().loginScreen(), nullptr);
    EXPECT_TRUE(h.isVisible("loadingFakeView"));

    h.advance(0.01);
    auto texts = h.server().lastTo(kTexts);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->field("idioma"), "es");
    EXPECT_EQ(texts->header("Content-Type"), "application/x-www-form-urlencoded charset=utf-8");
    // The texts request, its reply and the new login screen all fall within that last step, so no
    // further wait is needed.
    ASSERT_NE(h.app().loginScreen(), nullptr);
    EXPECT_TRUE(h.isVisible("Login"));
    EXPECT_FALSE(h.isVisible("loadingFakeView"));
    EXPECT_FALSE(h.isVisible("closedView"));

    // The login screen carries its own version label at the same place.
    auto version = h.find("lblVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->superview().get(), h.app().loginScreen()->view().get());
    EXPECT_EQ(version->visibleText(), "2.5");
    EXPECT_EQ(version->frame(), ui::Rect(271, 5, 44, 15));
}

TEST_F(StartUp, TextsOfTheLastElementAreStoredOnFirstStart) {
    // Builds the same section with a different word each time, so that the stored word tells which
    // element it came from.
    auto section = [](const char* word) { return Json{{"comun", {{"btn_aceptar", word}}}}; };
    h.server().reply(kTexts, Json{{"textos", Json::array({Json{{"textos", section("uno")}},
                                                          Json{{"textos", section("dos")}},
                                                          Json{{"textos", section("tres")}}})}});
    h.launchToLogin();
    const fd::Value* stored = fd::UserDefaults::standard().object("textosApp");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored, section("tres"));

    // What the next run reads is on disk.
    fd::UserDefaults::resetForTesting();
    // Looked up anew, since the reset dropped what memory held. The pointer from before the reset
    // must not stand in for this one.
    const fd::Value* reread = fd::UserDefaults::standard().object("textosApp");
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(*reread, section("tres"));
}

TEST(StartUpTexts, SameTextsAsStoredWriteNothingWhateverTheirOrder) {
    const Json stored = {{"comun", {{"btn_aceptar", "Aceptar"}, {"atras", "Atrás"}}},
                         {"portada", {{"btn_nuevo", "Nuevo"}}}};
    const Json reordered = {{"portada", {{"btn_nuevo", "Nuevo"}}},
                            {"comun", {{"atras", "Atrás"}, {"btn_aceptar", "Aceptar"}}}};
    // Once in the stored order and once with both the sections and the keys inside them swapped;
    // the content is equal in both runs.
    for (const Json& sent : {stored, reordered}) {
        SCOPED_TRACE(sent.dump());
        AppHarness h;
        h.server().reply(kTexts, Json{{"textos", Json::array({Json{{"textos", sent}}})}});
        auto& defaults = fd::UserDefaults::standard();
        defaults.set("textosApp", stored);
        // The texts must be on disk before the launch; otherwise the reset further down would lose
        // them and the last checks would fail for the wrong reason.
        ASSERT_TRUE(defaults.synchronize());
        // A value in memory only: a write at start-up would put it on disk too.
        defaults.set("marca", "solo en memoria");

        h.launchToLogin();
        ASSERT_TRUE(h.isVisible("Login"));
        // Memory is dropped here, so "marca" could come back only if start-up had written the
        // defaults to disk.
        fd::UserDefaults::resetForTesting();
        EXPECT_EQ(fd::UserDefaults::standard().object("marca"), nullptr);
        ASSERT_NE(fd::UserDefaults::standard().object("textosApp"), nullptr);
        // Comparing the dumped text is stricter than comparing values: the stored form itself has
        // to be unchanged.
        EXPECT_EQ(fd::UserDefaults::standard().object("textosApp")->dump(), stored.dump());
    }
}

TEST_F(StartUp, ChangedTextsAreWrittenAgain) {
    const Json fresh = {{"comun", {{"btn_aceptar", "Accept"}}}};
    h.server().reply(kTexts, Json{{"textos", Json::array({Json{{"textos", fresh}}})}});
    // Set in memory and not synchronized. After the reset the new texts can be read only if
    // start-up itself wrote them to disk.
    fd::UserDefaults::standard().set("textosApp", Json{{"comun", {{"btn_aceptar", "Aceptar"}}}});
    h.launchToLogin();
    fd::UserDefaults::resetForTesting();
    ASSERT_NE(fd::UserDefaults::standard().object("textosApp"), nullptr);
    EXPECT_EQ(*fd::UserDefaults::standard().object("textosApp"), fresh);
}

TEST_F(StartUp, TextsAreFetchedInTheStoredRecordsLanguage) {
    fd::UserDefaults::standard().set("session",
                                     Json::array({Json{{"idioma", "en"}, {"user_vq", "7"}}}));
    // The device says "es" and the stored record "en", so the request shows which of the two wins.
    h.launchToLogin(lang("es"));
    auto texts = h.server().lastTo(kTexts);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->field("idioma"), "en");
    EXPECT_EQ(h.app().currentLanguage, "en");

    // Later closed-view messages follow the fetched language.
    ConnectionMonitor::setStatus(NetworkStatus::NotReachable);
    EXPECT_EQ(labelText(h.find("lblClosed")), kNoInternetEn);
}

TEST(StartUpTexts, FailedTextsStopStartUpUnderTheClosedView) {
    struct Case {
        const char* name;
        Reply reply;
        const char* message;
    };
    // The last case has a well-formed list whose element holds an empty array where the texts
    // should be; it is treated like an unreadable reply.
    for (const Case& c :
         {Case{"no reply", Reply::closeConnection(), kNoInternetEn},
          Case{"unreadable", Reply::bytes("<html>"), kMaintenanceEn},
          Case{"empty object", Reply::json(Json::object()), kMaintenanceEn},
          Case{"element without texts",
               Reply::json(Json{{"textos", Json::array({Json{{"textos", Json::array()}}})}}),
               kMaintenanceEn}}) {
        SCOPED_TRACE(c.name);
        AppHarness app;
        app.server().reply(kTexts, c.reply);
        // Despite its name this does not insist on reaching the login; it moves start-up far
        // enough for the texts to have been asked for and answered.
        app.launchToLogin();
        EXPECT_EQ(app.server().countTo(kTexts), 1u);
        EXPECT_TRUE(app.isVisible("closedView"));
        EXPECT_EQ(labelText(app.find("lblClosed")), c.message);
        EXPECT_EQ(app.app().loginScreen(), nullptr);
        EXPECT_EQ(app.app().navigationController(), nullptr);
        // A reply that cannot be used must store nothing, or the next run would start from it.
        EXPECT_EQ(fd::UserDefaults::standard().object("textosApp"), nullptr);
        // The loading view stays underneath, covered.
        EXPECT_EQ(app.find("loadingFakeView")->superview().get(), app.app().rootView().get());
    }
}

TEST_F(StartUp, LosingTheNetworkWhileRunningClosesOverTheLogin) {
    h.launchToLogin();
    ASSERT_TRUE(h.isVisible("Login"));
    ConnectionMonitor::setStatus(NetworkStatus::NotReachable);
    // No time is advanced in between: the change of status puts up the closed view at once.
    EXPECT_TRUE(h.isVisible("closedView"));
    EXPECT_EQ(labelText(h.find("lblClosed")), kNoInternetEn);
    EXPECT_EQ(h.find("closedView")->superview().get(), h.window().coverLayer().get());
    // Covered: a touch in the middle of the screen reaches the closed view.
    auto hit = h.window().hitTest(ui::Point{160, 240});
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == h.find("closedView") || hit->isDescendantOf(h.find("closedView").get()));

    ConnectionMonitor::setStatus(NetworkStatus::ReachableViaWiFi);
    h.advance(3.0);
    EXPECT_TRUE(h.isVisible("closedView"));
    EXPECT_EQ(labelText(h.find("lblClosed")), kNoInternetEn);
}

TEST_F(StartUp, LosingTheNetworkDuringTheLoadingViewKeepsTheClosedViewOnTop) {
    h.launch();
    // Half of the 0.2 s delay, so the network goes while the second stage is still waiting; the
    // next step, to 0.3 s in all, takes the clock past it.
    h.advance(0.1);
    ConnectionMonitor::setStatus(NetworkStatus::NotReachable);
    EXPECT_EQ(labelText(h.find("lblClosed")), kNoInternetEn);
    h.advance(0.2);
    // The second stage was already due; whatever it makes stays underneath.
    auto hit = h.window().hitTest(ui::Point{160, 240});
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == h.find("closedView") || hit->isDescendantOf(h.find("closedView").get()));
    EXPECT_EQ(labelText(h.find("lblClosed")), kNoInternetEn);
}

TEST(StartUpClosedView, ASecondMessageLeavesOneClosedViewWithTheNewerText) {
    AppHarness h;
    // Closes the game during launch(), so a closed view with the maintenance text is already up
    // when the network is lost.
    h.server().reply("url_iphone.php", Json{{"salida", "0"}});
    h.launch();
    ASSERT_EQ(labelText(h.find("lblClosed")), kMaintenanceEn);
    ConnectionMonitor::setStatus(NetworkStatus::NotReachable);
    EXPECT_EQ(labelText(h.find("lblClosed")), kNoInternetEn);
    const auto& covers = h.window().coverLayer()->subviews();
    // The view is reused with a new text. If it were added again, the layer would list it twice.
    EXPECT_EQ(std::count(covers.begin(), covers.end(), h.find("closedView")), 1);
}

TEST_F(StartUp, AShakeThatEndsPostsOnceAndACancelledOneNothing) {
    h.launchToLogin();
    int shakes = 0;
    const void* object = nullptr;
    fd::Lifetime lifetime;
    // The callback writes to locals of this test by reference, so the observation must not outlast
    // them.
    auto token = fd::NotificationCenter::defaultCenter().observe("shake", nullptr, lifetime,
                                                                 [&](const fd::Notification& n) {
                                                                     ++shakes;
                                                                     object = n.object;
                                                                 });
    h.shake();
    EXPECT_EQ(shakes, 1);
    // The window itself is the sender, so an observer can tell where the shake came from.
    EXPECT_EQ(object, &h.window());

    // A shake that begins and is then cancelled leaves the count at 1, so the post belongs to the
    // end of the motion and not to its start.
    h.window().motionBegan("shake");
    h.window().motionCancelled("shake");
    h.runUntilIdle();
    EXPECT_EQ(shakes, 1);
}

} // namespace
} // namespace zarvo::shell
