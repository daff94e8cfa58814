/*
 * Runs log lines, form bodies and JSON replies through the redaction rules and compares the result
 * with the exact text expected. The fixture installs the application's rules into the foundation's
 * logging before each test, and redactLine and redactForm then work by them. Secret fields must
 * lose their whole value, while names, separators and harmless fields come through unchanged.
 */
#include "common/LogRedaction.h"

#include "platform/foundation/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace fd = zarvo::platform::foundation;

namespace {

// A session record as the form builder sends it: JSON, then percent-encoded,
// so its own "&" travels as %26.
const std::string kEncodedSession = "%5B%7B%22id%22%3A%22991%22%2C%22nombre%22%3A%22A%26B%22%7D%5D";
const std::string kDevice = "3f9c0a7be21d4c5f8a6b0e1d2c3b4a5f6e7d8c9b";

class RedactTest : public ::testing::Test {
protected:
    // Runs again before each test in the same process, so a repeated install must not change the
    // results.
    void SetUp() override { zarvo::common::installLogRedaction(); }
};

} // namespace

TEST_F(RedactTest, FormBodiesAndUrls) {
    struct Case {
        std::string in;
        std::string out;
    };
    // In a plain log line a blank ends a value too: in the "POST" row the words after
    // devicetoken's value are kept.
    const Case cases[] = {
        {"misesion=" + kEncodedSession + "&idioma=es&deviceDuid=" + kDevice,
         "misesion=<redacted>&idioma=es&deviceDuid=<redacted>"},
        {"Failed to open url: "
         "https://g.example/s/login.php?user_fb=1000234&nombre_fb=Ana%20P&email=a%40b.es&v=2",
         "Failed to open url: "
         "https://g.example/s/"
         "login.php?user_fb=<redacted>&nombre_fb=<redacted>&email=<redacted>&v=2"},
        {"POST amigos=%5B%221%22%2C%222%22%5D devicetoken=ab12 done",
         "POST amigos=<redacted> devicetoken=<redacted> done"},
        // Logged before encoding: the whole JSON text goes, "&" and blanks inside included.
        {"misesion=[{\"id\":\"1\",\"n\":\"a & b]\"}]&x=1", "misesion=<redacted>&x=1"},
        // Other names that merely end like a secret field stay.
        {"myemail=x&emails=y&idioma=es", "myemail=x&emails=y&idioma=es"},
        {"email=", "email=<redacted>"},
        {"no pairs here", "no pairs here"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fd::redactLine(c.in), c.out) << c.in;
        // A line may pass through twice, so "email=<redacted>" must come out as itself.
        EXPECT_EQ(fd::redactLine(fd::redactLine(c.in)), c.out) << "twice: " << c.in;
    }
    EXPECT_EQ(fd::redactForm("misesion=" + kEncodedSession + "&idioma=es"),
              "misesion=<redacted>&idioma=es");
}

TEST_F(RedactTest, JsonReplies) {
    // The brackets inside "Ana ] [ {" and the escaped quote before "]" are there to mislead a
    // simple search for the end of the session array; only brackets outside strings count.
    const std::string reply =
        R"(reply: {"salida":"0","session":[{"id":"991","nombre":"Ana ] [ {","equipos":[[1,2],[3]],"q":"\"]"}],)"
        R"("email" : "ana@example.com","amigos":["1","2"],"deviceuid":null,"texto":"session"})";
    // An array or a null is replaced by a quoted string, so the line still reads as JSON. The last
    // "session" is a value and not a key, so it stays.
    EXPECT_EQ(
        fd::redactLine(reply),
        R"(reply: {"salida":"0","session":"<session>",)"
        R"("email" : "<redacted>","amigos":"<redacted>","deviceuid":"<redacted>","texto":"session"})");

    // An object session, a cut-off line and a nested member.
    EXPECT_EQ(fd::redactLine(R"({"session":{"id":{"x":1}},"ok":1})"),
              R"({"session":"<session>","ok":1})");
    // With no closing bracket to find, the session runs to the end of the line, and no closing
    // brace is added.
    EXPECT_EQ(fd::redactLine(R"(cut: {"session":[{"id":"1","n":"[)"),
              R"(cut: {"session":"<session>")");
    EXPECT_EQ(fd::redactLine(R"({"datos":{"user_fb":"1000234"}})"),
              R"({"datos":{"user_fb":"<redacted>"}})");
    EXPECT_STREQ(fd::redactSessionValue(), "<session>");
}
