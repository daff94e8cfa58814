// What a finished job or a played challenge writes into the stored record.
#include "common/SessionGains.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace zarvo::common {
namespace {

using platform::foundation::Value;

// Puts the written keys in a map for lookup by name. The map drops the order, and of a key written
// twice it keeps the first, so its size counts distinct keys.
std::map<std::string, std::string> keysOf(const GainsUpdate& u) {
    return {u.keys.begin(), u.keys.end()};
}

// Energy 20, 10000 of money, 150 experience of a level from 100 to 300, a
// 30-minute energy period; numbers as texts and as JSON numbers.
Value record(Value extra = Value::object()) {
    Value r = {{"energia", "20"},        {"presupuesto_actual_usuario", 10000},
               {"experiencia", "150"},   {"anterior_nivel", "100"},
               {"siguiente_nivel", 300}, {"config_energia_time", "30"}};
    // Keys in extra replace those above, and a null replaces the value as well, which is how a
    // case takes a threshold away.
    r.update(extra);
    return r;
}

TEST(SessionGains, EveryKeyIsWrittenAsText) {
    // The job costs 5 energy and brings 1500 of money and 50 experience. The countdown is 30 * 60
    // - 1 = 1799 seconds, and the level share is (200 - 100) / (300 - 100) = 0.50.
    const GainsUpdate u = gainsUpdate(record(), {5, 1500, 50});
    const auto keys = keysOf(u);
    EXPECT_EQ(keys.at("energia"), "15");
    EXPECT_EQ(keys.at("USER_ENERG"), "15");
    EXPECT_EQ(keys.at("countdown_energia"), "1799");
    EXPECT_EQ(keys.at("countdown_energia_fake"), "00:00");
    EXPECT_EQ(keys.at("presupuesto_actual_usuario"), "11500");
    EXPECT_EQ(keys.at("presupuesto"), "11.500");
    EXPECT_EQ(keys.at("experiencia"), "200");
    EXPECT_EQ(keys.at("nivel_%"), "0.50");
    EXPECT_FALSE(u.levelReached);
}

TEST(SessionGains, TheLevelShareAndTheNextLevel) {
    struct Case {
        const char* what;
        Value extra;
        std::int64_t experience;
        const char* share; // nullptr: "nivel_%" is left as stored
        bool reached;
    } cases[] = {
        {"a third", Value::object(), 0, "0.25", false},
        {"exactly the next level", Value::object(), 150, "1.00", true},
        {"beyond it", Value::object(), 250, "1.50", true},
        {"a lost challenge below the level's start", {{"experiencia", "90"}}, 0, "-0.05", false},
        {"a level that ends where it starts", {{"siguiente_nivel", "100"}}, 10, nullptr, true},
        {"thresholds the wrong way round", {{"siguiente_nivel", 50}}, 0, nullptr, true},
        {"no thresholds at all",
         {{"siguiente_nivel", nullptr}, {"anterior_nivel", nullptr}},
         0,
         nullptr,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Energy and money stay still, so the experience alone decides. With 0 gained the share is
        // (150 - 100) / 200 = 0.25; with 150 the total is 300, which already reaches the level.
        // Where the next threshold is not above the previous one there is no range to divide by,
        // so no share is written, but the level still counts as reached.
        const GainsUpdate u = gainsUpdate(record(c.extra), {0, 0, c.experience});
        const auto keys = keysOf(u);
        if (c.share) {
            ASSERT_TRUE(keys.count("nivel_%"));
            EXPECT_EQ(keys.at("nivel_%"), c.share);
        } else {
            EXPECT_FALSE(keys.count("nivel_%"));
        }
        EXPECT_EQ(u.levelReached, c.reached);
        EXPECT_EQ(keys.size(), c.share ? 8u : 7u);
    }
}

TEST(SessionGains, ALossTakesMoneyAndMissingKeysCountAsZero) {
    const auto keys = keysOf(gainsUpdate(Value::object(), {3, -250, 0}));
    EXPECT_EQ(keys.at("energia"), "-3");
    EXPECT_EQ(keys.at("presupuesto_actual_usuario"), "-250");
    // A missing period gives 0 * 60 - 1, so the countdown can be negative.
    EXPECT_EQ(keys.at("countdown_energia"), "-1");
}

TEST(SessionGains, FiguresAtTheReadersLimitsSaturate) {
    // Twenty digits do not fit in 64 bits, so each figure is read as the nearest limit.
    const Value huge = {{"energia", "-99999999999999999999"},
                        {"presupuesto_actual_usuario", "99999999999999999999"},
                        {"experiencia", "99999999999999999999"},
                        {"config_energia_time", "99999999999999999999"},
                        {"siguiente_nivel", "99999999999999999999"},
                        {"anterior_nivel", "-99999999999999999999"}};
    const auto keys = keysOf(gainsUpdate(huge, {5, 1500, 50}));
    const std::string max = std::to_string(std::numeric_limits<std::int64_t>::max());
    // Taking 5 from the lowest value stays there instead of wrapping round to a large positive
    // one.
    EXPECT_EQ(keys.at("energia"), std::to_string(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(keys.at("presupuesto_actual_usuario"), max);
    EXPECT_EQ(keys.at("experiencia"), max);
    // The product with 60 stops at the maximum first, and the 1 is taken off after that.
    EXPECT_EQ(keys.at("countdown_energia"),
              std::to_string(std::numeric_limits<std::int64_t>::max() - 1));
    // The range from the lowest to the highest value is itself too wide for 64 bits, yet the share
    // must still come out as a full level.
    EXPECT_EQ(keys.at("nivel_%"), "1.00");
}

} // namespace
} // namespace zarvo::common
