// The request machinery against the fixture server: what reaches it, what
// the screen gets back, the overlay and the failure alert.
#include "common/RequestStubs.h"
#include "common/SessionStore.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/AlertView.h"

#include <gtest/gtest.h>

namespace zarvo::common {
namespace {

namespace fd = platform::foundation;
using server::Json;
using server::Reply;
using testing::RequestHarness;
using testing::StubApp;
using testing::TestScreen;

// Gives the rest of the first log line that begins with the prefix: rfind limited to position 0
// can match at the start alone. With no such line the result is empty, and so it is for a line
// that ends right after the prefix, so a caller who needs the text has to check for that.
std::string afterPrefix(const testing::Harness& h, const std::string& prefix) {
    for (const auto& line : h.logLines()) {
        if (line.rfind(prefix, 0) == 0) {
            return line.substr(prefix.size());
        }
    }
    return {};
}

// gtest builds the fixture anew for each test, so a test works with a harness of its own. The
// usual order inside a test is replies first, then the send, then runUntilIdle, in which the
// callbacks happen, and the checks last.
class ServerRequestTest : public ::testing::Test {
protected:
    // Sends the stored record as "misesion" and gives back the field as the server decoded it.
    std::string sentMisesion() {
        TestScreen screen;
        // The record is wrapped twice, as JSON text and then as an escaped form value. The server
        // undoes the form escaping, so what comes back is the JSON text itself. The screen must
        // outlive the run below, as a request does not survive its screen.
        screen.send("eco", "eco_iphone.php",
                    fd::FormBody().add("misesion", SessionStore::misesion()).str());
        h.runUntilIdle();
        auto got = h.server().lastTo("eco_iphone.php");
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that returns a string. A missing request therefore falls through to the empty
        // string below.
        EXPECT_TRUE(got);
        return got ? got->field("misesion") : std::string();
    }

    RequestHarness h;
};

TEST_F(ServerRequestTest, PostsTheFormAndHandsTheReplyToTheTagsAction) {
    h.server().reply("plantilla_iphone.php", Json{{"salida", {{"error", 0}}}});
    TestScreen screen;
    screen.send("plantilla", "plantilla_iphone.php", "&ident=5");
    EXPECT_TRUE(screen.finished.empty()) << "never inside the call";
    EXPECT_EQ(screen.request.baseURL(), h.server().baseUrl() + "plantilla_iphone.php");
    // The overlay is laid during the send itself, before the reply is waited for, and on the view
    // of the screen that asked.
    EXPECT_EQ(h.app.shows, 1);
    EXPECT_EQ(h.app.overlayOn, screen.view);
    h.runUntilIdle();

    auto got = h.server().lastTo("plantilla_iphone.php");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->method, "POST");
    EXPECT_EQ(got->header("Content-Type"), "application/x-www-form-urlencoded charset=utf-8");
    // The body goes out exactly as handed over, with its leading & kept.
    EXPECT_EQ(got->body, "&ident=5");
    // ASSERT ends the test here if there is no entry, since indexing an empty vector below would
    // be undefined behaviour.
    ASSERT_EQ(screen.finished.size(), 1u);
    EXPECT_EQ(screen.finished[0].tag, "plantilla");
    ASSERT_TRUE(screen.finished[0].reply);
    EXPECT_EQ(*screen.finished[0].reply, (Json{{"salida", {{"error", 0}}}}));
    // The action still sees the reply's bytes and URL; they go after it.
    EXPECT_EQ(screen.finished[0].baseURL, h.server().baseUrl() + "plantilla_iphone.php");
    EXPECT_EQ(screen.finished[0].serverData, R"({"salida":{"error":0}})");
    EXPECT_EQ(h.app.stops, 1);
    // The values checked above were recorded while the action ran. Read from the request
    // afterwards, the same fields are empty strings, so code that needs the URL or the bytes later
    // has to keep them during the action.
    EXPECT_FALSE(screen.request.inFlight());
    EXPECT_EQ(screen.request.baseURL(), "");
    EXPECT_EQ(screen.request.serverData(), "");
}

TEST_F(ServerRequestTest, TheReplyGoesToTheTagItWasSentWith) {
    // The screen may set its tag for the next request while one is in flight.
    h.server().reply("plantilla_iphone.php", Json::object());
    // Holding the reply keeps the request in flight through the next run, which opens the gap
    // between send and reply in which callFrom is changed.
    h.server().hold("plantilla_iphone.php");
    TestScreen screen;
    screen.send("plantilla", "plantilla_iphone.php");
    h.runUntilIdle(0.3);
    ASSERT_TRUE(screen.request.inFlight());
    screen.request.callFrom = "ficha";
    h.server().release("plantilla_iphone.php");
    h.runUntilIdle();
    ASSERT_EQ(screen.finished.size(), 1u);
    // The tag is fixed when the request is sent, so the change to "ficha" does not move the reply
    // to another action. Finishing does not write callFrom back either, so the value set for the
    // next request survives.
    EXPECT_EQ(screen.finished[0].tag, "plantilla");
    EXPECT_EQ(screen.request.callFrom, "ficha");
}

TEST_F(ServerRequestTest, AFailedConnectionRemovesTheOverlayAndShowsTheAlert) {
    // The server drops the connection instead of answering, which makes this a failure of the
    // connection and not a reply with bad contents.
    h.server().reply("plantilla_iphone.php", Reply::closeConnection());
    TestScreen screen;
    screen.send("plantilla", "plantilla_iphone.php");
    ASSERT_TRUE(h.app.overlayUp());
    h.runUntilIdle();

    EXPECT_FALSE(h.app.overlayUp());
    EXPECT_TRUE(screen.finished.empty());
    // A failure is reported once, through the failure callback with the tag it was sent with, and
    // the finished action does not run.
    EXPECT_EQ(screen.failed, std::vector<std::string>{"plantilla"});
    auto alert = h.window.topAlert();
    ASSERT_NE(alert, nullptr);
    // The wording is read from the log and then compared with the alert, so the test pins that
    // both show the same text without fixing what that text is. The check for empty matters: a
    // missing log line would otherwise pass together with a blank alert.
    const std::string description = afterPrefix(h, "Connection failed: ");
    EXPECT_FALSE(description.empty());
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->message(), description);
    EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Aceptar"});
    EXPECT_FALSE(screen.request.inFlight());
}

TEST_F(ServerRequestTest, AFailureWithoutAlertOnlyRemovesTheOverlay) {
    h.server().reply("plantilla_iphone.php", Reply::closeConnection());
    RequestOptions quiet;
    // This switches off the alert alone. The overlay still goes up and comes down once, and the
    // screen still gets its failure callback.
    quiet.failureAlert = false;
    TestScreen screen(quiet);
    screen.send("plantilla", "plantilla_iphone.php");
    h.runUntilIdle();
    EXPECT_EQ(h.app.shows, 1);
    EXPECT_EQ(h.app.stops, 1);
    EXPECT_EQ(h.window.topAlert(), nullptr);
    EXPECT_EQ(screen.failed.size(), 1u);
}

TEST_F(ServerRequestTest, NoConnectionPossibleIsLoggedAndDropped) {
    // An ftp base URL is one the request cannot make a connection for, so it gives up before
    // anything is sent.
    StubApp ftp("ftp://127.0.0.1/");
    TestScreen screen;
    // The tag is set by hand because the test calls connectToServer directly, to see its result.
    screen.request.callFrom = "plantilla";
    EXPECT_FALSE(screen.request.connectToServer("plantilla_iphone.php", ""));
    h.runUntilIdle();
    EXPECT_TRUE(h.logContains("Could not create connection"));
    EXPECT_EQ(ftp.shows, 0);
    EXPECT_EQ(h.window.topAlert(), nullptr);
    // Neither callback runs in this case. The false returned above is the one sign the caller
    // gets, so a screen that waits for a callback after it would wait for good.
    EXPECT_TRUE(screen.finished.empty());
    EXPECT_TRUE(screen.failed.empty());
}

TEST_F(ServerRequestTest, ASecondRequestCancelsTheFirst) {
    // The first reply is held so that the first request is surely unanswered when the second one
    // starts.
    h.server().hold("uno_iphone.php");
    h.server().reply("uno_iphone.php", Json{{"cual", "uno"}});
    h.server().reply("dos_iphone.php", Json{{"cual", "dos"}});
    TestScreen screen;
    screen.send("uno", "uno_iphone.php");
    h.runUntilIdle(0.3);
    screen.send("dos", "dos_iphone.php");
    h.runUntilIdle();
    // Letting the first reply go after the second has finished gives it every chance to arrive
    // late. The run and the extra second below are there to catch such a stray callback.
    h.server().release("uno_iphone.php");
    h.runUntilIdle();
    h.advance(1.0);

    ASSERT_EQ(screen.finished.size(), 1u);
    EXPECT_EQ(screen.finished[0].tag, "dos");
    EXPECT_EQ(fd::textValue(fd::lookup(screen.finished[0].reply, "cual")), "dos");
    // A replaced request counts as cancelled, not as failed: it gives no failure callback, and its
    // overlay does not stay up.
    EXPECT_TRUE(screen.failed.empty());
    EXPECT_FALSE(h.app.overlayUp());
}

TEST_F(ServerRequestTest, AReplacingRequestWithoutOverlayTakesTheFirstsOverlayAway) {
    h.server().hold("baja_iphone.php");
    h.server().reply("session_iphone.php", Json::object());
    // Under OnlyTags the overlay is laid for "baja_user" and not for "datos_cabecera". The second
    // request thus has no overlay of its own to remove when it ends, and the one from the first
    // has to go because the first was replaced.
    TestScreen screen({OverlayPolicy::OnlyTags, {"baja_user"}});
    screen.send("baja_user", "baja_iphone.php");
    ASSERT_TRUE(h.app.overlayUp());
    screen.send("datos_cabecera", "session_iphone.php");
    h.runUntilIdle();
    h.server().release("baja_iphone.php");
    h.runUntilIdle();
    ASSERT_EQ(screen.finished.size(), 1u);
    EXPECT_FALSE(h.app.overlayUp());
}

TEST_F(ServerRequestTest, AnActionStartingARequestWithoutOverlayLeavesNoOverlay) {
    h.server().reply("uno_iphone.php", Json::object());
    h.server().hold("dos_iphone.php");
    // A screen whose action for "uno" sends "dos" from inside requestFinished, while the first
    // request is still being finished. The overlay belongs to "uno", and "dos" is not in the tag
    // list and lays none. Ending "uno" must take the overlay down even though a new request has
    // begun in between.
    struct Chaining : public RequestOwner {
        Chaining() : request(*this, {OverlayPolicy::OnlyTags, {"uno"}}) {}
        void requestFinished(const std::string& tag, const fd::Reply&) override {
            if (tag == "uno") {
                // callFrom has to be set before connecting, since the tag is taken at that moment.
                request.callFrom = "dos";
                request.connectToServer("dos_iphone.php", "");
            }
        }
        std::shared_ptr<platform::ui::View> requestView() override { return view; }
        std::string requestAcceptTitle() override { return "Aceptar"; }
        // Declared before the request, so the view is built first and destroyed last, and
        // requestView has a view to give for as long as the request exists.
        std::shared_ptr<platform::ui::View> view = platform::ui::View::make();
        ServerRequest request;
    } screen;
    screen.request.callFrom = "uno";
    screen.request.connectToServer("uno_iphone.php", "");
    // "dos" is still held after this run, so the checks see the state between the two requests:
    // one in flight, and no overlay.
    h.runUntilIdle(0.5);
    EXPECT_TRUE(screen.request.inFlight());
    EXPECT_FALSE(h.app.overlayUp());
    h.server().release("dos_iphone.php");
}

TEST_F(ServerRequestTest, AnOverlayTakenAwayInTheActionLeavesTheNextScreensOverlayUp) {
    h.server().reply("uno_iphone.php", Json::object());
    // A screen that takes its overlay away early and then has the app lay it again on another
    // view, as a pushed screen would. When the action returns, the request has its own ending
    // still to do, and it must remember that its overlay is already gone.
    struct Pushing : public RequestOwner {
        explicit Pushing(StubApp& stub) : app(stub), request(*this) {}
        void requestFinished(const std::string&, const fd::Reply&) override {
            request.stopOverlayNow();
            // The pushed screen lays the one overlay for a request of its own.
            app.setCurrentView(next);
            app.showLoadingView();
        }
        std::shared_ptr<platform::ui::View> requestView() override { return view; }
        std::string requestAcceptTitle() override { return "Aceptar"; }
        StubApp& app;
        std::shared_ptr<platform::ui::View> view = platform::ui::View::make();
        std::shared_ptr<platform::ui::View> next = platform::ui::View::make();
        // Last of the members, so that app and view are initialised before the request is built
        // from this owner.
        ServerRequest request;
    } screen(h.app);
    screen.request.callFrom = "uno";
    screen.request.connectToServer("uno_iphone.php", "");
    h.runUntilIdle();
    // The one stop is the one made in the action. A second stop when the request ends would take
    // down the overlay that now lies on next.
    EXPECT_EQ(h.app.stops, 1);
    EXPECT_TRUE(h.app.overlayUp());
    EXPECT_EQ(h.app.overlayOn, screen.next);
}

TEST_F(ServerRequestTest, AScreenGoneOrCancelledGetsNoCallback) {
    h.server().hold("plantilla_iphone.php");
    h.server().reply("plantilla_iphone.php", Json{{"salida", "x"}});
    std::vector<TestScreen::Finished> finished;
    {
        // The block closes while the reply is still held, so this screen is destroyed with its
        // request in flight. A callback after that would reach an object that no longer exists.
        TestScreen gone;
        gone.send("plantilla", "plantilla_iphone.php");
        h.runUntilIdle(0.3);
    }
    // Left the navigation stack: still alive, request ended by hand.
    TestScreen left;
    left.send("plantilla", "plantilla_iphone.php");
    h.runUntilIdle(0.3);
    left.request.cancel();
    EXPECT_FALSE(left.request.inFlight());
    // Both replies are let go only now, after one screen is gone and the other has cancelled, so a
    // callback that was merely delayed would show up in the checks below.
    h.server().release("plantilla_iphone.php");
    h.runUntilIdle();
    h.advance(1.0);
    EXPECT_TRUE(left.finished.empty());
    EXPECT_TRUE(left.failed.empty());
    EXPECT_EQ(h.window.topAlert(), nullptr);
    // Neither leaves the overlay behind.
    EXPECT_FALSE(h.app.overlayUp());
}

TEST_F(ServerRequestTest, BodyValuesReachTheServerUnchanged) {
    // Holds what a form body could damage: the separators & and =, a + that would decode to a
    // space, a literal %25 that would shrink to % if decoded once too often, a space, a two-byte
    // letter and a line break.
    const std::string value = "a&b=c+d %25 é\nfin";
    TestScreen screen;
    screen.send("eco", "eco_iphone.php", fd::FormBody().add("texto", value).add("n", 7).str());
    h.runUntilIdle();
    auto got = h.server().lastTo("eco_iphone.php");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->field("texto"), value);
    EXPECT_EQ(got->field("n"), "7");
    // Plain ASCII on the wire, é as its two UTF-8 bytes.
    for (unsigned char ch : got->body) {
        // The range 0x21 to 0x7e leaves out the space, the line break and other control
        // characters, and bytes from 0x7f up, so these must have been escaped.
        EXPECT_TRUE(ch >= 0x21 && ch < 0x7f) << int(ch);
    }
    EXPECT_NE(got->body.find("%C3%A9"), std::string::npos) << got->body;
}

TEST_F(ServerRequestTest, MisesionOfATextRecordIsAnArrayOfOneObjectOfStrings) {
    const Json record = {{"user_vq", "12"}, {"nombre", "Ana"}, {"energia", "20"}, {"idioma", "es"}};
    fd::UserDefaults::standard().set("session", Json::array({record}));
    const std::string wire = sentMisesion();
    // Compared as text, not as parsed JSON, so it also pins the order of the keys, the lack of
    // spaces and the quotes around figures such as "12".
    EXPECT_EQ(wire, R"([{"user_vq":"12","nombre":"Ana","energia":"20","idioma":"es"}])");
    const auto parsed = fd::parseJson(wire);
    ASSERT_TRUE(parsed);
    ASSERT_TRUE(parsed->is_array());
    ASSERT_EQ(parsed->size(), 1u);
    for (const auto& [key, v] : (*parsed)[0].items()) {
        EXPECT_TRUE(v.is_string()) << key;
    }
    EXPECT_EQ((*parsed)[0], record);
}

TEST_F(ServerRequestTest, ASessionTextWithSpecialCharactersTravelsBackToTheSameValue) {
    // A quote, a backslash, a slash, the control character 0x01 and a two-byte letter, each of
    // which a JSON writer may treat in its own way.
    const std::string tricky = std::string("di \"hola\" \\ a/b ") + '\x01' + " é";
    fd::UserDefaults::standard().set("session", Json::array({Json{{"nombre", tricky}}}));
    const std::string wire = sentMisesion();
    // The slash travels as \/, an escape that JSON allows but does not require. It reads back as a
    // plain slash, so the round trip below still gives the same text.
    EXPECT_NE(wire.find(R"(di \"hola\" \\ a\/b )"), std::string::npos) << wire;
    EXPECT_NE(wire.find("\xc3\xa9"), std::string::npos) << "é as its UTF-8 bytes";
    const auto parsed = fd::parseJson(wire);
    ASSERT_TRUE(parsed) << wire;
    EXPECT_EQ(fd::textValue(fd::lookup(*parsed, 0, "nombre")), tricky);
}

TEST_F(ServerRequestTest, AnUnreadableReplyStillRunsTheActionWithNoDictionary) {
    struct Case {
        const char* name;
        Reply reply;
    };
    // In the first case the byte C3 opens a two-byte sequence, but 28 is not a continuation byte,
    // so the text is not UTF-8. The array is valid JSON and still gives no dictionary, because the
    // reply has to be an object at the top.
    const Case cases[] = {
        {"not UTF-8", Reply::bytes("{\"a\":\"\xc3\x28\"}")},
        {"array", Reply::bytes("[]")},
        {"empty", Reply::bytes("")},
        {"not JSON", Reply::bytes("<html>error</html>", "text/html")},
        {"status 500 with a text",
         [] {
             Reply r = Reply::bytes("fallo");
             r.status = 500;
             return r;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.server().reply("plantilla_iphone.php", c.reply);
        TestScreen screen;
        screen.send("plantilla", "plantilla_iphone.php");
        h.runUntilIdle();
        // These count as finished requests, not failed ones: a response did arrive, so the action
        // runs without a dictionary and no alert is shown. An action therefore has to cope with an
        // empty reply.
        ASSERT_EQ(screen.finished.size(), 1u);
        EXPECT_EQ(screen.finished[0].tag, "plantilla");
        EXPECT_FALSE(screen.finished[0].reply.has_value());
        EXPECT_EQ(h.window.topAlert(), nullptr);
    }
    EXPECT_FALSE(h.app.overlayUp());
}

// A reply past the cap is a failed connection, whether the server announces
// its length or streams it; one at the cap is taken.
TEST_F(ServerRequestTest, AReplyPastTheCapIsAFailedConnection) {
    // Read from the class, so the sizes below follow when the cap is changed.
    const std::size_t cap = ServerRequest::kMaxReplyBytes;
    // {"p":"..."} of exactly `size` bytes.
    const auto replyOf = [](std::size_t size) {
        // The wrapping takes 8 bytes, six before the text and two after it, so a size of 100 gives
        // 92 times x. A size below 8 would wrap around, as the type is unsigned.
        return "{\"p\":\"" + std::string(size - 8, 'x') + "\"}";
    };
    struct Case {
        const char* name;
        Reply reply;
        bool taken;
    };
    const Case cases[] = {
        {"at the cap", Reply::bytes(replyOf(cap)), true},
        {"at the cap, in chunks", Reply::chunked(replyOf(cap)), true},
        {"one byte past", Reply::bytes(replyOf(cap + 1)), false},
        {"one byte past, in chunks", Reply::chunked(replyOf(cap + 1)), false},
        {"30 MB in chunks", Reply::chunked(replyOf(30 * 1024 * 1024)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.server().reply("plantilla_iphone.php", c.reply);
        TestScreen screen;
        screen.send("plantilla", "plantilla_iphone.php");
        h.runUntilIdle();
        EXPECT_FALSE(h.app.overlayUp());
        if (c.taken) {
            ASSERT_EQ(screen.finished.size(), 1u);
            // The text is the cap less the 8 wrapping bytes, which shows that a reply at the limit
            // arrives whole and is not cut short.
            EXPECT_EQ(fd::textValue(fd::lookup(screen.finished[0].reply, "p")).size(), cap - 8);
            EXPECT_EQ(h.window.topAlert(), nullptr);
            continue;
        }
        EXPECT_TRUE(screen.finished.empty());
        EXPECT_EQ(screen.failed, std::vector<std::string>{"plantilla"});
        auto alert = h.window.topAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->message(), fd::Error::describe(fd::Error::Kind::BadReply));
        // The alert is closed so that the next case does not find it on top and take it for its
        // own.
        alert->dismissWithClickedButtonIndex(0, false);
    }
}

TEST_F(ServerRequestTest, AfterARedirectOnlyTheLastResponsesBytesAreDecoded) {
    // The redirect has a body of its own, the start of an object. Were it kept in front of the
    // final reply, the joined text would lack a closing brace and could not be read, so a readable
    // reply shows that it was dropped.
    h.server().reply("viejo_iphone.php",
                     Reply::redirect(h.server().baseUrl() + "nuevo_iphone.php", "{\"x\":"));
    h.server().reply("nuevo_iphone.php", Json{{"salida", {{"error", 0}, {"donde", "nuevo"}}}});
    TestScreen screen;
    screen.send("viejo", "viejo_iphone.php");
    h.runUntilIdle();
    EXPECT_EQ(h.server().countTo("nuevo_iphone.php"), 1u);
    ASSERT_EQ(screen.finished.size(), 1u);
    ASSERT_TRUE(screen.finished[0].reply);
    EXPECT_EQ(fd::textValue(fd::lookup(screen.finished[0].reply, "salida", "donde")), "nuevo");
}

// The body carries the player's session: a redirect is followed to the game
// server's own origin only, whatever the code and whether it has a body.
TEST_F(ServerRequestTest, RedirectsAreFollowedOnlyWithinTheGameServersOrigin) {
    server::FixtureServer other;
    ASSERT_TRUE(other.start());
    // The other server has a proper reply ready, so a redirect followed by mistake would finish
    // normally with "fuera" and not be hidden behind some other failure.
    other.reply("nuevo_iphone.php", Json{{"salida", {{"error", 0}, {"donde", "fuera"}}}});
    h.server().reply("nuevo_iphone.php", Json{{"salida", {{"error", 0}, {"donde", "nuevo"}}}});
    const std::string otherHost =
        "http://localhost:" + std::to_string(other.port()) + "/game/nuevo_iphone.php";
    const std::string sameHost = h.server().baseUrl() + "nuevo_iphone.php";
    const std::string body = fd::FormBody().add("misesion", "[{\"user_vq\":\"7\"}]").str();

    // Five codes, two targets and two kinds of body make twenty rounds, each with a new screen.
    for (int status : {301, 302, 303, 307, 308}) {
        for (bool toOther : {true, false}) {
            for (const char* ownBody : {"moved", ""}) {
                SCOPED_TRACE(std::to_string(status) +
                             (toOther ? " to another host" : " same host") +
                             (*ownBody ? " with a body" : " without a body"));
                // lastTo and requests look at what has been recorded so far, so both servers are
                // emptied first. Otherwise a request from an earlier round could satisfy or spoil
                // the checks of this one.
                h.server().clearRequests();
                other.clearRequests();
                h.server().reply("viejo_iphone.php",
                                 Reply::redirect(toOther ? otherHost : sameHost, ownBody, status));
                TestScreen screen;
                screen.send("viejo", "viejo_iphone.php", body);
                h.runUntilIdle();
                EXPECT_FALSE(h.app.overlayUp());
                if (toOther) {
                    // The other server must not be contacted at all; a request without the body
                    // would already be too much.
                    EXPECT_TRUE(other.requests().empty());
                    EXPECT_TRUE(screen.finished.empty());
                    EXPECT_EQ(screen.failed, std::vector<std::string>{"viejo"});
                    auto alert = h.window.topAlert();
                    ASSERT_NE(alert, nullptr);
                    EXPECT_EQ(alert->message(),
                              fd::Error::describe(fd::Error::Kind::RedirectRefused));
                    alert->dismissWithClickedButtonIndex(0, false);
                    continue;
                }
                auto followed = h.server().lastTo("nuevo_iphone.php");
                ASSERT_TRUE(followed);
                // curl's rule, as browsers: only 307 and 308 post the body again.
                const bool again = status == 307 || status == 308;
                EXPECT_EQ(followed->method, again ? "POST" : "GET");
                EXPECT_EQ(followed->hasField("misesion"), again);
                // After a GET the action still runs with the new reply, so the screen cannot tell
                // from it that its body was not posted again.
                ASSERT_EQ(screen.finished.size(), 1u);
                EXPECT_EQ(fd::textValue(fd::lookup(screen.finished[0].reply, "salida", "donde")),
                          "nuevo");
                EXPECT_EQ(h.window.topAlert(), nullptr);
            }
        }
    }
}

TEST_F(ServerRequestTest, AnOriginIsItsSchemeHostAndPortHoweverTheLocationIsWritten) {
    server::FixtureServer other;
    ASSERT_TRUE(other.start());
    other.reply("nuevo_iphone.php", Json{{"salida", {{"error", 0}}}});
    h.server().reply("nuevo_iphone.php", Json{{"salida", {{"error", 0}}}});
    const std::string port = std::to_string(h.server().port());
    const std::string otherPort = std::to_string(other.port());
    struct Case {
        const char* name;
        std::string location;
        bool followed;
    };
    // What counts is the parsed address, not its text. In the user name case the part before the @
    // is only a name and password, and the host is localhost, although the text begins just like
    // the game server's address. Scheme and host ignore case, and a location that starts with //
    // keeps the scheme but names a new host.
    const std::vector<Case> cases = {
        {"relative", "nuevo_iphone.php", true},
        {"scheme and host in capitals", "HTTP://127.0.0.1:" + port + "/game/nuevo_iphone.php",
         true},
        {"another port of the same machine",
         "http://127.0.0.1:" + otherPort + "/game/nuevo_iphone.php", false},
        {"the game server dressed up as a user name",
         "http://127.0.0.1:" + port + "@localhost:" + otherPort + "/game/nuevo_iphone.php", false},
        {"scheme-relative to another host", "//localhost:" + otherPort + "/game/nuevo_iphone.php",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.server().clearRequests();
        // 307 is one of the codes that post the body again, so here a wrongly followed redirect
        // would carry misesion along.
        h.server().reply("viejo_iphone.php", Reply::redirect(c.location, "", 307));
        TestScreen screen;
        screen.send("viejo", "viejo_iphone.php", "&misesion=x");
        h.runUntilIdle();
        EXPECT_TRUE(other.requests().empty());
        EXPECT_EQ(h.server().countTo("nuevo_iphone.php"), c.followed ? 1u : 0u);
        EXPECT_EQ(screen.finished.size(), c.followed ? 1u : 0u);
        // Refused redirects leave an alert, which is closed here before the next case; followed
        // ones have none, hence the test for null.
        if (auto alert = h.window.topAlert()) {
            alert->dismissWithClickedButtonIndex(0, false);
        }
    }
}

TEST_F(ServerRequestTest, OverlayPoliciesDecideWhetherTheOverlayIsLaid) {
    struct Case {
        OverlayPolicy policy;
        std::vector<std::string> tags;
        const char* tag;
        bool laid;
        // The default holds for the rows that leave it out; the last row sets it to false.
        bool setsCurrentView = true;
    };
    // The tag list means opposite things under OnlyTags and AllButTags, and under Never it has no
    // effect: "plantilla" is listed there and still gets no overlay.
    const Case cases[] = {
        {OverlayPolicy::Always, {}, "plantilla", true},
        {OverlayPolicy::OnlyTags, {"baja_user", "logout_user"}, "logout_user", true},
        {OverlayPolicy::OnlyTags, {"baja_user", "logout_user"}, "datos_cabecera", false},
        {OverlayPolicy::AllButTags, {"refresco"}, "refresco", false},
        {OverlayPolicy::AllButTags, {"refresco"}, "plantilla", true},
        {OverlayPolicy::Never, {"plantilla"}, "plantilla", false},
        {OverlayPolicy::Always, {}, "plantilla", true, false},
    };
    h.server().reply("plantilla_iphone.php", Json::object());
    auto elsewhere = platform::ui::View::make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The counts are read from this app and not from the harness's own, so a StubApp made
        // later is the one that requests use. A new one for each row starts the counts at zero,
        // and the harness's base URL keeps the fixture server reachable.
        testing::StubApp app(h.server().baseUrl());
        app.setCurrentView(elsewhere);
        RequestOptions options{c.policy, c.tags};
        options.setsCurrentView = c.setsCurrentView;
        TestScreen screen(options);
        EXPECT_EQ(screen.request.overlayFor(c.tag), c.laid);
        screen.send(c.tag, "plantilla_iphone.php");
        EXPECT_EQ(app.shows, c.laid ? 1 : 0);
        if (c.laid) {
            // With setsCurrentView off the request leaves the app's current view alone, so the
            // overlay lands on the view set above and not on the screen's own.
            EXPECT_EQ(app.overlayOn, c.setsCurrentView ? screen.view : elsewhere);
        }
        h.runUntilIdle();
        ASSERT_EQ(screen.finished.size(), 1u);
        // A request that laid no overlay must not stop one either, as it could belong to someone
        // else.
        EXPECT_EQ(app.stops, c.laid ? 1 : 0);
    }
}

} // namespace
} // namespace zarvo::common
