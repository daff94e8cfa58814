// The money text and the portrait rule that screens of every area use.
#include "common/MoneyText.h"
#include "common/PortraitRule.h"
#include "foundation/ScopedEnv.h"
#include "platform/foundation/UserDefaults.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zarvo::common {
namespace {

namespace fd = platform::foundation;
using server::Json;

TEST(MoneyText, GroupsOfThreeWithDotsInEnglishAndSpanish) {
    struct Case {
        std::int64_t number;
        const char* text;
    };
    // The sign takes no part in the grouping, so -45000 becomes "-45.000". 999 gets no dot and
    // 1234 gets one. The texts are the same for both locales, so the result must not follow
    // LC_ALL.
    const Case cases[] = {
        {1200000, "1.200.000"}, {0, "0"}, {999, "999"}, {1234, "1.234"}, {-45000, "-45.000"}};
    for (const char* locale : {"en_US.UTF-8", "es_ES.UTF-8"}) {
        zarvo::testing::ScopedEnv env;
        env.set("LC_ALL", locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(locale) + " " + std::to_string(c.number));
            EXPECT_EQ(getformatedNumber(c.number), c.text);
        }
    }
}

TEST(PortraitRule, ExactMatchOfOneCommaSeparatedId) {
    struct Case {
        const char* name;
        Json session; // null: nothing stored
        const char* id;
        bool yes;
    };
    auto record = [](Json list) { return Json::array({Json{{"config_equipos_corp", list}}}); };
    // Pieces are compared whole and untrimmed: "12, 45" holds " 45", which is not "45", and "4"
    // does not match "45". A list stored as the number 45 is read as the text "45". An empty id
    // does not match an empty list.
    const Case cases[] = {
        {"in the list", record("12,45"), "45", true},
        {"first of the list", record("12,45"), "12", true},
        {"a prefix of an id", record("12,45"), "4", false},
        {"blank after the comma", record("12, 45"), "45", false},
        {"one number", record(45), "45", true},
        {"empty list", record(""), "", false},
        {"no list", Json::array({Json{{"user_vq", "1"}}}), "45", false},
        {"no record", nullptr, "45", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case keeps the session of one case out of the next, which "no
        // record" relies on because it stores nothing itself.
        zarvo::testing::Harness h(zarvo::testing::Harness::Options{false, ""});
        if (!c.session.is_null()) {
            fd::UserDefaults::standard().set("session", c.session);
        }
        EXPECT_EQ(coprobarEquipoCorp(c.id), c.yes);
    }
}

} // namespace
} // namespace zarvo::common
