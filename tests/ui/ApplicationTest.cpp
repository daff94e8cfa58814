/*
 * Exercises the shared application object through its hooks: the delegate, the URL opener, the
 * push backend and the terminate hook stand in for what a device would do. Registration and its
 * answer are split over two turns of the loop, so the tests check that the delegate is silent
 * until settle(). Links are filtered by the application before they are opened, and refused ones
 * are recorded too.
 */
#include "ui/ControllerTestSupport.h"

#include <gmock/gmock.h>

namespace zarvo::platform::ui::testing {
namespace {

using ::testing::ElementsAre;

class RecordingAppDelegate : public ApplicationDelegate {
public:
    void didRegisterForRemoteNotifications(const std::string& token) override {
        calls.push_back("token:" + token);
    }
    void didFailToRegisterForRemoteNotifications(const foundation::Error& e) override {
        calls.push_back("failed:" + e.localizedDescription);
    }
    void didReceiveRemoteNotification(const foundation::Value& payload) override {
        // Walks the payload from "aps" to "alert", so {"aps":{"alert":"Hi"}} is noted as
        // "push:Hi".
        calls.push_back("push:" +
                        foundation::textValue(foundation::lookup(payload, "aps", "alert")));
    }
    std::vector<std::string> calls;
};

class ApplicationTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        delegate = std::make_shared<RecordingAppDelegate>();
        // The application object is shared, so each test gives it a fresh delegate, and calls
        // noted by an earlier test cannot show up here.
        app().setDelegate(delegate);
    }
    static Application& app() { return Application::shared(); }
    std::shared_ptr<RecordingAppDelegate> delegate;
};

TEST_F(ApplicationTest, DelegateAndWindowAreReachable) {
    EXPECT_EQ(app().delegateAs<RecordingAppDelegate>(), delegate.get());
    EXPECT_EQ(app().window(), window.get());
    app().setIconBadgeNumber(3);
    EXPECT_EQ(app().iconBadgeNumber(), 3);
}

TEST_F(ApplicationTest, OnlyWebLinksAreOpenedAndEveryCallIsRecorded) {
    // The scheme must be http or https in either case, a host must follow it, and a space makes
    // the link invalid. Other schemes are refused, the app store one included.
    const std::pair<const char*, bool> cases[] = {
        {"http://example.org/help", true},
        {"HTTPS://example.org", true},
        {"itms-apps://itunes.example/app/id123", false},
        {"file:///etc/passwd", false},
        {"http://", false},
        {"http://example.org/a b", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& [url, expected] : cases) {
        EXPECT_EQ(app().openURL(url), expected) << url;
    }
    // Refused links count as well. The third entry keeps its text and the answer false, so a test
    // can see what a screen tried to open.
    ASSERT_EQ(app().openedURLs().size(), std::size(cases));
    EXPECT_EQ(app().openedURLs()[2].url, "itms-apps://itunes.example/app/id123");
    EXPECT_FALSE(app().openedURLs()[2].answer);

    // For a link that passes the filter the opener's answer is the result, so a valid address can
    // still come back false.
    app().setURLOpener([](const std::string&) { return false; });
    EXPECT_FALSE(app().openURL("http://example.org"));
    EXPECT_FALSE(app().openedURLs().back().answer);
}

TEST_F(ApplicationTest, PushRegistrationAnswersOnALaterTurn) {
    app().setPushBackend([](unsigned types) {
        PushRegistration r;
        r.ok = true;
        // The delegate must get these two bytes as they are, not spelled out as hexadecimal text.
        r.tokenBytes = "\x01\xab";
        r.enabledTypes = types;
        return r;
    });
    app().registerForRemoteNotifications(RemoteNotificationType::Badge |
                                         RemoteNotificationType::Alert);
    EXPECT_TRUE(delegate->calls.empty());
    settle();
    EXPECT_THAT(delegate->calls, ElementsAre("token:\x01\xab"));
    // Badge and Alert combined give 5, the mask the backend received and handed back as the
    // enabled types.
    EXPECT_EQ(app().enabledRemoteNotificationTypes(), 5u);

    // Without a backend registration fails, still on a later turn.
    app().setPushBackend(nullptr);
    delegate->calls.clear();
    app().registerForRemoteNotifications(7);
    EXPECT_TRUE(delegate->calls.empty());
    settle();
    ASSERT_EQ(delegate->calls.size(), 1u);
    // Searching backwards from position 0 can match just at the start, so this tests the prefix
    // and leaves the wording of the error open.
    EXPECT_EQ(delegate->calls[0].rfind("failed:", 0), 0u);

    app().deliverRemoteNotification(
        foundation::Value::parse(R"({"aps":{"alert":"Hi","badge":2}})"));
    settle();
    EXPECT_EQ(delegate->calls.back(), "push:Hi");
}

TEST_F(ApplicationTest, TerminateGoesThroughTheHook) {
    int status = -1;
    // The hook takes the place of ending the process, which would stop the test run. Starting from
    // -1 shows that the hook itself delivered the 1.
    app().setTerminateHook([&](int s) { status = s; });
    app().terminate(1);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(app().lastTerminateStatus(), 1);
}

} // namespace
} // namespace zarvo::platform::ui::testing
