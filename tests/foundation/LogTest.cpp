#include "support/Harness.h"

#include "platform/foundation/Log.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale.h>

namespace fd = zarvo::platform::foundation;
using zarvo::testing::TempDataDir;

namespace {

// A session record as the form builder sends it: JSON, then percent-encoded,
// so its own "&" travels as %26.
const std::string kEncodedSession = "%5B%7B%22id%22%3A%22991%22%2C%22nombre%22%3A%22A%26B%22%7D%5D";
const std::string kDevice = "3f9c0a7be21d4c5f8a6b0e1d2c3b4a5f6e7d8c9b";

} // namespace

TEST(LogTest, LinesGoThroughTheSinkRedacted) {
    TempDataDir tmp;
    fd::setRedaction({.fields = {"misesion", "deviceuid"}, .records = {}});
    fd::log("missing app id!");
    fd::logf("Connection failed: %s (%d)", "timeout", 28);
    fd::log("body: misesion=" + kEncodedSession + "&deviceuid=" + kDevice);
    ASSERT_EQ(tmp.lines().size(), 3u);
    EXPECT_EQ(tmp.lines()[0], "missing app id!");
    EXPECT_EQ(tmp.lines()[1], "Connection failed: timeout (28)");
    EXPECT_EQ(tmp.lines()[2], "body: misesion=<redacted>&deviceuid=<redacted>");
}

TEST(LogTest, TheRedactorHidesOnlyWhatWasRegistered) {
    fd::setRedaction({});
    EXPECT_EQ(fd::redactLine(R"(pin=1234 {"record":{"a":1}})"), R"(pin=1234 {"record":{"a":1}})");
    fd::setRedaction({.fields = {"pin"}, .records = {"record"}});
    EXPECT_EQ(fd::redactLine(R"(PIN=1234 {"record":{"a":1},"pin":5})"),
              R"(PIN=<redacted> {"record":"<session>","pin":"<redacted>"})");
    // A new registration replaces the old one whole.
    fd::setRedaction({.fields = {"token"}, .records = {}});
    EXPECT_EQ(fd::redactLine("pin=1234&token=ab"), "pin=1234&token=<redacted>");
}

TEST(LogTest, LogfFormatsInTheCLocale) {
    TempDataDir tmp;
    // Where the Spanish locale is installed the thread runs in it; the output
    // must not change.
    locale_t es = newlocale(LC_ALL_MASK, "es_ES.UTF-8", static_cast<locale_t>(nullptr));
    locale_t old = es ? uselocale(es) : static_cast<locale_t>(nullptr);
    fd::logf("nivel_%% %.2f %02d", 0.5, 7);
    if (es) {
        uselocale(old);
        freelocale(es);
    }
    ASSERT_EQ(tmp.lines().size(), 1u);
    EXPECT_EQ(tmp.lines()[0], "nivel_% 0.50 07");
}
