/*
 * Checks the social client against a scripted backend: logging in and out, requests for the
 * profile and friends, and the look of the login button. A test calls the client, the shared
 * backend decides the answer from a panel in the modal layer, a scripted outcome or a demo file,
 * and recording delegates collect it. Answers come on a later turn, so the lists are looked at
 * before and after settle(). A request succeeds only with a valid session, which is why logIn()
 * comes first where data is expected.
 */
#include "services/ServicesTestSupport.h"

#include "platform/foundation/Files.h"
#include "platform/foundation/Json.h"
#include "platform/services/SocialClient.h"
#include "platform/services/SocialLoginButton.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace zarvo::platform::services::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RecordingSession : public SocialSessionDelegate {
public:
    void didLogin() override { calls.push_back("login"); }
    // One callback serves both ways of not getting in; the flag keeps a cancelled login apart from
    // a failed one.
    void didNotLogin(bool cancelled) override {
        calls.push_back(cancelled ? "cancelled" : "not-login");
    }
    void didLogout() override { calls.push_back("logout"); }
    std::vector<std::string> calls;
};

class RecordingRequest : public SocialRequestDelegate {
public:
    void didLoad(const foundation::Value& v) override { results.push_back(v); }
    void didFail(const foundation::Error& e) override { errors.push_back(e.localizedDescription); }
    std::vector<foundation::Value> results;
    std::vector<std::string> errors;
};

class SocialTest : public ServicesTest {
protected:
    // Searches depth first, the root included, and returns the first view with that name, or null
    // if there is none. The root must not be null, as its name is read straight away.
    ui::ViewPtr find(const ui::ViewPtr& root, const std::string& name) {
        if (root->name() == name) {
            return root;
        }
        for (const auto& sub : root->subviews()) {
            if (auto hit = find(sub, name)) {
                return hit;
            }
        }
        return nullptr;
    }
    // Searched anew on each call, so null means that no panel is open at that moment.
    ui::ViewPtr dialogView() { return find(window->modalLayer(), "socialDialog"); }
    // The outcome is scripted before authorize(), which then opens no panel, and settle()
    // completes the login. A failing ASSERT leaves this helper only: the calling test is marked as
    // failed but runs on.
    void logIn() {
        backend.setNextDialogOutcome(SocialBackend::DialogOutcome::Completed);
        client.authorize({"read_stream", "offline_access"}, &session);
        settle();
        ASSERT_TRUE(client.isSessionValid());
    }
    void writeDemo(const std::string& bytes) {
        ASSERT_TRUE(foundation::Files::writeAtomically(SocialBackend::demoFile(), bytes));
    }
    // Runs one request to its end. The delegate is a local, so settle() has to come before the
    // return, or the answer would find nobody. An error fails the test and yields a default Value.
    foundation::Value get(const std::string& path) {
        RecordingRequest r;
        client.request(path, &r);
        settle();
        EXPECT_THAT(r.errors, IsEmpty());
        return r.results.empty() ? foundation::Value() : r.results.back();
    }

    SocialBackend& backend = SocialBackend::shared();
    SocialClient client{"123456789"};
    RecordingSession session;
};

TEST_F(SocialTest, DialogButtonsDecideTheLogin) {
    struct Case {
        const char* button;
        const char* call;
        bool valid;
    };
    for (const Case& c :
         {Case{"btnSocialLogin", "login", true}, Case{"btnSocialCancel", "cancelled", false}}) {
        SCOPED_TRACE(c.button);
        session.calls.clear();
        client.authorize({"read_stream", "offline_access"}, &session);
        auto dialog = dialogView();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(backend.openDialog(), dialog);
        // Asking again while the panel is open must leave the modal layer with one subview.
        client.authorize({"read_stream"}, &session); // no second panel
        EXPECT_EQ(window->modalLayer()->subviews().size(), 1u);

        auto button = find(dialog, c.button);
        ASSERT_TRUE(button);
        ASSERT_TRUE(tap(button));
        // The panel goes away inside the tap, one step before the delegate is told.
        EXPECT_FALSE(dialogView());
        EXPECT_THAT(session.calls, IsEmpty()) << "answered on a later turn";
        settle();
        EXPECT_THAT(session.calls, ElementsAre(c.call));
        EXPECT_EQ(client.isSessionValid(), c.valid);
        // Starts the next case without a session. With no delegate given, no "logout" joins the
        // recorded calls.
        client.logout(nullptr);
        settle();
    }
    // Two cases with two authorize() calls each make 4, so the calls that opened no panel of their
    // own are counted as well.
    EXPECT_EQ(backend.permissionsAsked().size(), 4u);
    EXPECT_THAT(backend.permissionsAsked()[0], ElementsAre("read_stream", "offline_access"));
}

TEST_F(SocialTest, ScriptedOrExplicitOutcomes) {
    struct Case {
        // Without a value the panel opens, and the test answers it through the backend.
        std::optional<SocialBackend::DialogOutcome> scripted;
        bool explicitComplete; // when not scripted
        const char* call;
    };
    const Case cases[] = {
        {SocialBackend::DialogOutcome::Completed, false, "login"},
        {SocialBackend::DialogOutcome::Cancelled, false, "cancelled"},
        {SocialBackend::DialogOutcome::Failed, false, "not-login"},
        {std::nullopt, true, "login"},
        {std::nullopt, false, "cancelled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        session.calls.clear();
        if (c.scripted) {
            backend.setNextDialogOutcome(*c.scripted);
        }
        client.authorize({"read_stream", "offline_access"}, &session);
        if (c.scripted) {
            EXPECT_FALSE(dialogView()) << "a scripted outcome shows no panel";
        } else {
            ASSERT_TRUE(dialogView());
            EXPECT_TRUE(c.explicitComplete ? backend.completeDialog() : backend.cancelDialog());
            EXPECT_FALSE(backend.completeDialog()) << "answered once";
        }
        EXPECT_THAT(session.calls, IsEmpty());
        settle();
        EXPECT_THAT(session.calls, ElementsAre(c.call));
        client.logout(nullptr);
        settle();
    }
}

TEST_F(SocialTest, DemoProfileAndFriendsFromTheDataFolder) {
    writeDemo(R"({"me":{"id":"42","name":"Ana","email":"ana@example.org"},
                  "friends":{"data":[{"id":"7","name":"Bea"},{"id":"9","name":"Carl"},"junk"]}})");
    logIn();
    const auto me = get("me");
    EXPECT_EQ(foundation::textValue(foundation::find(me, "id")), "42");
    EXPECT_EQ(foundation::textValue(foundation::find(me, "name")), "Ana");
    const auto friends = get("me/friends");
    const auto* data = foundation::find(friends, "data");
    // Three entries were written, but the plain string among them is dropped. Two remain, so index
    // 1 is Carl with the id 9.
    ASSERT_EQ(foundation::listSize(data), 2u);
    EXPECT_EQ(foundation::textValue(foundation::lookup(data, 1, "id")), "9");
    EXPECT_THAT(backend.requests(), ElementsAre("me", "me/friends"));
}

TEST_F(SocialTest, FallbackProfileWithoutAUsableFile) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
    };
    // The cases break at different depths: no file, text that does not parse, a list at the top,
    // and an object whose members have the wrong kinds.
    const Case cases[] = {
        {"absent", std::nullopt},
        {"not json", std::string("{\"me\":")},
        {"not an object", std::string("[1,2]")},
        {"wrong kinds", std::string(R"({"me":"x","friends":{"data":null}})")},
    };
    logIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed each time, so that no case reads what the one before it wrote.
        foundation::Files::removeFile(SocialBackend::demoFile());
        if (c.file) {
            writeDemo(*c.file);
        }
        EXPECT_EQ(get("me"), SocialBackend::fallbackProfile());
        EXPECT_EQ(foundation::writeJson(get("me")),
                  R"({"id":"100001","name":"Demo Manager","email":"demo@example.org"})");
        // Without usable friends the answer is an empty list and not an error.
        EXPECT_EQ(foundation::writeJson(get("me/friends")), R"({"data":[]})");
    }
}

TEST_F(SocialTest, RequestErrorsAndScriptedAnswers) {
    RecordingRequest r;
    client.request("me", &r);
    settle();
    ASSERT_EQ(r.errors.size(), 1u) << "no session, no profile";

    logIn();
    backend.setError("me/friends", foundation::Error::make(foundation::Error::Kind::TimedOut));
    backend.setResult("me",
                      foundation::parseJson(R"({"id":"5","name":"Script","email":null})").value());
    // One path is scripted to time out, "me/feed" has no answer at all and "me" has a scripted
    // result. With the error from before the login that makes 1 + 2 = 3 errors and one result.
    client.request("me/friends", &r);
    client.request("me/feed", &r);
    client.request("me", &r);
    // Still the one error from before the login, as nothing is delivered inside request().
    EXPECT_EQ(r.errors.size(), 1u);
    settle();
    ASSERT_EQ(r.errors.size(), 3u);
    EXPECT_EQ(r.errors[1], foundation::Error::describe(foundation::Error::Kind::TimedOut));
    EXPECT_NE(r.errors[2].find("me/feed"), std::string::npos);
    ASSERT_EQ(r.results.size(), 1u);
    EXPECT_TRUE(foundation::isNull(foundation::find(r.results[0], "email")));

    {
        RecordingRequest gone;
        client.request("me", &gone);
    }
    settle(); // nothing reaches the destroyed delegate
}

TEST_F(SocialTest, LogoutEndsTheSessionOnALaterTurn) {
    logIn();
    session.calls.clear();
    client.logout(&session);
    // The session ends inside logout(); only the callback waits for a turn. Code that runs in
    // between already sees a logged-out client.
    EXPECT_FALSE(client.isSessionValid());
    EXPECT_THAT(session.calls, IsEmpty());
    settle();
    EXPECT_THAT(session.calls, ElementsAre("logout"));
    EXPECT_EQ(backend.logouts(), 1);

    RecordingRequest r;
    client.request("me", &r);
    settle();
    EXPECT_EQ(r.errors.size(), 1u);
}

TEST_F(SocialTest, ClientGoneWithItsPanelOpen) {
    {
        SocialClient other("1");
        other.authorize({"read_stream"}, &session);
        ASSERT_TRUE(dialogView());
    }
    // Destroying the client closes its panel and withdraws the question, so completeDialog() finds
    // nothing to answer and the session delegate, which is still alive, hears nothing.
    EXPECT_FALSE(dialogView());
    EXPECT_FALSE(backend.completeDialog());
    settle();
    EXPECT_THAT(session.calls, IsEmpty());
}

TEST_F(SocialTest, LoginButtonRedrawsOnlyWhenAsked) {
    auto button = SocialLoginButton::make();
    EXPECT_EQ(button->currentTitle(), "Log in");
    EXPECT_EQ(button->visibleImageName(), SocialLoginButton::kLoginImageName);
    // Stores the flag alone. Title and image follow with updateImage(), so a caller needs both
    // calls, or the button goes on showing "Log in".
    button->setLoggedIn(true);
    EXPECT_TRUE(button->isLoggedIn());
    EXPECT_EQ(button->currentTitle(), "Log in");
    button->updateImage();
    EXPECT_EQ(button->currentTitle(), "Log out");
    EXPECT_EQ(button->visibleImageName(), SocialLoginButton::kLogoutImageName);
}

} // namespace
} // namespace zarvo::platform::services::testing
