// The app delegate once running: its failure alert, what it logs, push registration.
#include "platform/foundation/AppPaths.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Application.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

namespace zarvo::shell {
namespace {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using server::Json;
using server::Reply;
using testing::AppHarness;

// A session row with its numbers kept as text. The log test searches for some of these values, so
// they should stay unusual enough not to turn up there by chance.
const Json kRecord = {{"user_vq", "918273"},
                      {"nombre", "Casimiro Oculto"},
                      {"idioma", "en"},
                      {"presupuesto", "1.234.567"},
                      {"energia", "17"}};

// Stores what an earlier run would have left: the record as a list of one, and the text that gives
// the alert its button title. Call it after the harness is made and before the launch.
void storeSessionAndTexts() {
    auto& defaults = fd::UserDefaults::standard();
    defaults.set("session", Json::array({kRecord}));
    defaults.set("textosApp", Json{{"comun", {{"btn_aceptar", "Vale"}}}});
}

// Returns what follows the prefix in the first log line that starts with it. An empty string means
// no such line, or one with nothing after the prefix. Giving rfind() position 0 makes it test the
// start of the line only.
std::string afterPrefix(const AppHarness& h, const std::string& prefix) {
    for (const auto& line : h.logLines()) {
        if (line.rfind(prefix, 0) == 0) {
            return line.substr(prefix.size());
        }
    }
    return {};
}

TEST(AppDelegateFailure, HeaderRequestThatFailsShowsTheAlertWithoutOverlay) {
    AppHarness h;
    storeSessionAndTexts();
    // The fetch at start-up stores the same "comun" texts.
    h.server().reply(
        "textos_secciones_iphone.php",
        Json{{"textos", Json::array({Json{{"textos", {{"comun", {{"btn_aceptar", "Vale"}}}}}}})}});
    h.launchToLogin();
    // The desk's appearance at start-up has refreshed the header once already.
    h.runUntilIdle();
    // Forgets the requests of start-up, so that the count of one below belongs to datosCabecera()
    // alone.
    h.server().clearRequests();
    // Set after the launch, so that the refresh at start-up does not meet the broken connection.
    h.server().reply("session_iphone.php", Reply::closeConnection());
    // This 1 comes from start-up. The same value at the end shows that a failed refresh is not
    // counted.
    ASSERT_EQ(h.app().headerUpdate(), 1);
    // The second stage made the overlay's image; without it the checks below
    // would have nothing to look at.
    ASSERT_NE(h.app().navigationController(), nullptr) << "start-up's second stage did not run";

    h.app().datosCabecera();
    // Looked at while the request is still open and again after it has failed, as an overlay could
    // appear at either point.
    EXPECT_FALSE(h.isVisible("spinner"));
    h.runUntilIdle();

    EXPECT_EQ(h.server().countTo("session_iphone.php"), 1u);
    auto alert = h.topAlert();
    ASSERT_NE(alert, nullptr);
    const std::string description = afterPrefix(h, "Connection failed: ");
    EXPECT_FALSE(description.empty());
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->message(), description);
    EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Vale"});
    // Answered where the logout confirmation is, which tells the two apart.
    EXPECT_EQ(alert->delegate(),
              static_cast<const platform::ui::AlertViewDelegate*>(&h.app().logoutAndDeletion()));
    // The header refresh lays no overlay.
    EXPECT_FALSE(h.isVisible("spinner"));
    EXPECT_FALSE(h.isVisible("imgTransicion"));
    // The image exists but hangs in no view, which is more than being hidden.
    EXPECT_EQ(h.app().transitionImage()->superview(), nullptr);
    // The stored record is untouched.
    EXPECT_EQ(fd::UserDefaults::standard().array("session"), Json::array({kRecord}));

    // Answering it changes nothing.
    const auto requests = h.server().requests().size();
    // The answer goes to the object that also handles the logout confirmation, so it must not pass
    // for a confirmed logout: no further request, and the same screen as before.
    ASSERT_TRUE(h.tap("\"Vale\""));
    h.advance(1.0);
    EXPECT_EQ(h.topAlert(), nullptr);
    EXPECT_EQ(h.server().requests().size(), requests);
    EXPECT_TRUE(h.isVisible("Login"));
    EXPECT_EQ(h.app().headerUpdate(), 1);
}

TEST(AppDelegateLog, HoldsNoSessionValueNorDeviceId) {
    AppHarness h;
    storeSessionAndTexts();
    h.server().reply("session_iphone.php", Json{{"session", Json::array({kRecord})}});
    h.launchToLogin();
    h.app().datosCabecera();
    h.runUntilIdle();
    // Once for the desk's appearance at start-up, once asked here.
    ASSERT_EQ(h.server().countTo("session_iphone.php"), 2u);
    // The searches below would pass on an empty log too. These checks first prove that the session
    // was fetched, the device registered and something logged.
    ASSERT_EQ(h.server().countTo("apns.php"), 1u);
    ASSERT_TRUE(h.logContains("Everything Loaded!!!"));

    const std::string log = h.logText();
    const std::string duid = fd::Device::current().uniqueIdentifier();
    ASSERT_EQ(duid.size(), 40u);
    EXPECT_EQ(log.find(duid), std::string::npos);
    EXPECT_EQ(log.find("01ab10ff"), std::string::npos) << "push token";
    // Short values such as "en" and "17" are not searched for, since they would also match inside
    // unrelated text.
    for (const char* key : {"user_vq", "nombre", "presupuesto"}) {
        const std::string value = kRecord[key].get<std::string>();
        EXPECT_EQ(log.find(value), std::string::npos) << key;
    }
    // The form-encoded session would read like this.
    EXPECT_EQ(log.find("Casimiro%20Oculto"), std::string::npos);
    // A space can be encoded as %20 or as +, so both spellings are tried; the plain name was
    // covered by the loop.
    EXPECT_EQ(log.find("Casimiro+Oculto"), std::string::npos);
}

TEST(AppDelegatePush, RegistrationReachesTheServerWithTheEnabledTypes) {
    struct Case {
        const char* name;
        unsigned enabled;
        const char* badge;
        const char* alert;
        const char* sound;
    };
    // 7 is 1 + 2 + 4, so three bits are set and all three fields read "enabled". With the sound
    // bit alone the other two must be sent as "disabled" and not left out.
    for (const Case c : {Case{"all", 7, "enabled", "enabled", "enabled"},
                         Case{"only sound", ui::RemoteNotificationType::Sound, "disabled",
                              "disabled", "enabled"}}) {
        SCOPED_TRACE(c.name);
        // Each case needs its own launch, because the enabled types are passed in there.
        AppHarness h;
        AppHarness::Launch l;
        l.pushEnabledTypes = c.enabled;
        h.launchToLogin(l);
        h.runUntilIdle();
        auto push = h.server().lastTo("apns.php");
        ASSERT_TRUE(push);
        EXPECT_EQ(push->method, "GET");
        EXPECT_EQ(push->path, "/game/apns.php");
        EXPECT_EQ(push->field("task"), "register");
        EXPECT_EQ(push->field("devicetoken"), "01ab10ff");
        EXPECT_EQ(push->field("deviceuid"), fd::Device::current().uniqueIdentifier());
        EXPECT_EQ(push->field("appversion"), "2.5");
        EXPECT_EQ(push->field("devicename"), fd::Device::current().name());
        EXPECT_EQ(push->field("pushbadge"), c.badge);
        EXPECT_EQ(push->field("pushalert"), c.alert);
        EXPECT_EQ(push->field("pushsound"), c.sound);
    }
}

TEST(AppDelegatePush, AFailedRegistrationSendsNothing) {
    AppHarness h;
    AppHarness::Launch l;
    l.pushFails = true;
    h.launchToLogin(l);
    h.runUntilIdle();
    // A failed registration ends in the log: nothing is sent to the server, and the app still
    // reaches the login screen.
    EXPECT_EQ(h.server().countTo("apns.php"), 0u);
    EXPECT_TRUE(h.logContains("Error in registration. Error: "));
    EXPECT_TRUE(h.isVisible("Login"));
}

TEST(AppDelegateTexts, EmptyTextsLeaveTheStoredOnesAndShowMaintenance) {
    const Json stored = {{"comun", {{"btn_aceptar", "Vale"}}}};
    // Three ways to send no texts: an empty object, an empty list and null. Each has to lead to
    // the same closed screen.
    for (const Json& element : {Json{{"textos", Json::object()}}, Json{{"textos", Json::array()}},
                                Json{{"textos", nullptr}}}) {
        SCOPED_TRACE(element.dump());
        AppHarness h;
        auto& defaults = fd::UserDefaults::standard();
        defaults.set("textosApp", stored);
        ASSERT_TRUE(defaults.synchronize());
        // The empty element comes second, after one with usable texts, so looking at the first
        // element alone would miss it.
        h.server().reply("textos_secciones_iphone.php",
                         Json{{"textos", Json::array({Json{{"textos", stored}}, element})}});
        h.launchToLogin();

        EXPECT_TRUE(h.isVisible("closedView"));
        auto message = h.find("lblClosed");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->visibleText(),
                  "In maintenance, we are working to improve the game. We will be live soon.");
        EXPECT_EQ(fd::UserDefaults::standard().dictionary("textosApp"), stored);
        // The first comparison covers the values of the running app; the one after this reset
        // shows that the saved texts are intact too.
        fd::UserDefaults::resetForTesting();
        EXPECT_EQ(fd::UserDefaults::standard().dictionary("textosApp"), stored);
    }
}

TEST(AppDelegateTerminate, TakesOnlyTheCachedImagesAway) {
    AppHarness h;
    h.launchToLogin();
    const auto caches = fd::AppPaths::shared().cachesDir();
    ASSERT_TRUE(fd::AppPaths::ensureDir(caches));
    // The first two are to go. "notes.txt" has another extension, and "png" has the letters but no
    // dot, so a test on the last three characters would wrongly take it.
    for (const char* name : {"escudo.png", "jugador.jpg", "notes.txt", "png"}) {
        ASSERT_TRUE(fd::Files::writeAtomically(caches / name, "x"));
    }
    // A folder named like an image has to stay, so the name alone does not decide.
    std::filesystem::create_directory(caches / "sub.png");

    h.app().applicationWillTerminate();
    EXPECT_EQ(fd::Files::listFolder(caches),
              (std::vector<std::string>{"notes.txt", "png", "sub.png"}));
}

} // namespace
} // namespace zarvo::shell
