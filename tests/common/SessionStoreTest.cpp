// The stored session record: whole replacement, local patches, the header fill.
#include "common/SessionStore.h"
#include "common/RequestStubs.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/UserDefaults.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

namespace zarvo::common {
namespace {

namespace fd = platform::foundation;
using server::Json;

// Equality with kOld or kNew shows whether a reply replaced the stored record. "nivel" is a number
// while the other values are texts, which lets the reader test check conversion.
const Json kOld = Json::array({Json{{"user_vq", "1"}, {"energia", "5"}}});
const Json kNew = Json::array({Json{{"user_vq", "1"}, {"energia", "9"}, {"nivel", 3}}});
// A record whose "misesion" is `size` bytes long.
Json sessionOf(std::size_t size) {
    // Measures the record with an empty "p", then fills "p" up to the wanted length. Each 'x'
    // takes one byte in JSON, so with a wrapper of 10 bytes a `size` of 50 gives 40 of them.
    // `size` must not be below the wrapper's own length, because the unsigned subtraction would
    // wrap.
    const std::size_t around = fd::writeJson(Json::array({Json{{"p", ""}}})).size();
    return Json::array({Json{{"p", std::string(size - around, 'x')}}});
}

const fd::Value* stored() {
    return fd::UserDefaults::standard().object("session");
}

// What a later run finds on disk.
const fd::Value* storedOnDisk() {
    // The reset comes first so that the lookup starts from what was saved. A change that was set
    // but not synchronized would not be found here.
    fd::UserDefaults::resetForTesting();
    return stored();
}

class SessionStoreTest : public ::testing::Test {
protected:
    void storeOld() { fd::UserDefaults::standard().set("session", kOld); }
    testing::RequestHarness h;
};

// The three entry points differ in one rule: a readable login reply without "session" removes the
// stored record, while header and squad replies without it leave the record alone. An unreadable
// or oversized login reply also leaves it alone.
TEST_F(SessionStoreTest, WholeReplacementRules) {
    enum class Kind { Header, Squad, Login };
    struct Case {
        const char* name;
        Kind kind;
        fd::Reply reply;
        std::optional<Json> after; // nullopt: no "session" left
    };
    // The size cap is inclusive: a record of exactly kMaxSessionBytes is stored and one byte more
    // keeps kOld. The list is judged by its front element, so a good record behind a text is
    // refused as well.
    const Case cases[] = {
        {"header with session", Kind::Header, Json{{"session", kNew}}, kNew},
        {"header without session", Kind::Header, Json{{"salida", "x"}}, kOld},
        {"header unreadable", Kind::Header, std::nullopt, kOld},
        {"header with null session", Kind::Header, Json{{"session", nullptr}}, kOld},
        {"header with a text session", Kind::Header, Json{{"session", "x"}}, kOld},
        {"header with an empty list", Kind::Header, Json{{"session", Json::array()}}, kOld},
        {"header with a null in front", Kind::Header, Json{{"session", Json::array({nullptr})}},
         kOld},
        {"header with a text in front", Kind::Header, Json{{"session", Json::array({"x"})}}, kOld},
        {"header with a record behind a text", Kind::Header,
         Json{{"session", Json::array({"x", kNew[0]})}}, kOld},
        {"header at the size cap", Kind::Header,
         Json{{"session", sessionOf(SessionStore::kMaxSessionBytes)}},
         sessionOf(SessionStore::kMaxSessionBytes)},
        {"header past the size cap", Kind::Header,
         Json{{"session", sessionOf(SessionStore::kMaxSessionBytes + 1)}}, kOld},
        {"squad with session", Kind::Squad, Json{{"session", kNew}}, kNew},
        {"squad with empty array", Kind::Squad, Json{{"session", Json::array()}}, kOld},
        {"squad without session", Kind::Squad, Json{{"error", 0}}, kOld},
        {"squad with null session", Kind::Squad, Json{{"session", nullptr}}, kOld},
        {"squad with a null in front", Kind::Squad, Json{{"session", Json::array({nullptr})}},
         kOld},
        {"squad past the size cap", Kind::Squad,
         Json{{"session", sessionOf(SessionStore::kMaxSessionBytes + 1)}}, kOld},
        {"login with session", Kind::Login, Json{{"session", kNew}}, kNew},
        {"login without session", Kind::Login, Json{{"login_i", 0}}, std::nullopt},
        {"login unreadable", Kind::Login, std::nullopt, kOld},
        {"login past the size cap", Kind::Login,
         Json{{"session", sessionOf(SessionStore::kMaxSessionBytes + 1)}}, kOld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeOld();
        // Puts kOld on disk before the call. Without this, a case that expects kOld could find the
        // leftovers of the case before it once the defaults are reset.
        ASSERT_TRUE(fd::UserDefaults::standard().synchronize());
        switch (c.kind) {
        case Kind::Header:
            SessionStore::replaceFromHeaderReply(c.reply);
            break;
        case Kind::Squad:
            SessionStore::replaceFromSquadReply(c.reply);
            break;
        case Kind::Login:
            SessionStore::replaceFromLoginReply(c.reply);
            break;
        }
        // The test does not synchronize after the call, so a replacement or removal found here was
        // saved by the replace function itself.
        const fd::Value* now = storedOnDisk();
        if (c.after) {
            ASSERT_NE(now, nullptr);
            EXPECT_EQ(*now, *c.after);
        } else {
            EXPECT_EQ(now, nullptr);
        }
    }
}

TEST_F(SessionStoreTest, ReadersOfAMissingOrOddRecordGiveDefaults) {
    // An array holding an empty object counts as no record, just like null, an empty array, a
    // plain text or an array with a text in front. The readers then give an empty text and 0.
    for (const Json& odd : {Json(), Json::array(), Json::array({Json::object()}), Json("texto"),
                            Json::array({Json("no es un registro")})}) {
        SCOPED_TRACE(odd.dump());
        fd::UserDefaults::standard().set("session", odd);
        EXPECT_FALSE(SessionStore::hasRecord());
        EXPECT_EQ(SessionStore::text("idioma"), "");
        EXPECT_EQ(SessionStore::integer("energia"), 0);
    }
    fd::UserDefaults::standard().set("session", kNew);
    EXPECT_EQ(SessionStore::integer("nivel"), 3);
    // The stored value is the number 3, and the text reader turns it into "3" instead of giving
    // the default.
    EXPECT_EQ(SessionStore::text("nivel"), "3");
}

// Two keys are patched in one call and cause one header fill, not two. "energia" is overwritten,
// "nombre" is added and "user_vq" stays as it was.
TEST_F(SessionStoreTest, PatchSetsTextsSynchronizesAndAsksForTheHeaderFill) {
    storeOld();
    EXPECT_TRUE(SessionStore::patch({{"energia", "12"}, {"nombre", "Eva"}}));
    EXPECT_EQ(h.app.headerFills, 1);
    const fd::Value* now = storedOnDisk();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(*now, Json::array({Json{{"user_vq", "1"}, {"energia", "12"}, {"nombre", "Eva"}}}));
}

TEST_F(SessionStoreTest, PatchNeverCreatesARecord) {
    struct Case {
        const char* name;
        std::optional<Json> before;
    };
    // An array with an empty object is treated like nothing stored: the patch returns false, and
    // the value on disk must still equal what was there before.
    for (const Case& c : {Case{"nothing stored", std::nullopt}, Case{"empty array", Json::array()},
                          Case{"empty record", Json::array({Json::object()})}}) {
        SCOPED_TRACE(c.name);
        auto& defaults = fd::UserDefaults::standard();
        defaults.remove("session");
        if (c.before) {
            defaults.set("session", *c.before);
        }
        // Saves the starting state, including the removal, so that the later look at the disk does
        // not see the value of the previous case.
        defaults.synchronize();
        EXPECT_FALSE(SessionStore::patch({{"energia", "12"}}));
        EXPECT_FALSE(SessionStore::energyPatch(12, 599));
        // The harness lives through all three cases, so the count staying 0 covers every refused
        // patch so far.
        EXPECT_EQ(h.app.headerFills, 0);
        const fd::Value* now = storedOnDisk();
        if (c.before) {
            ASSERT_NE(now, nullptr);
            EXPECT_EQ(*now, *c.before);
        } else {
            EXPECT_EQ(now, nullptr);
        }
    }
}

TEST_F(SessionStoreTest, EnergyPatchWritesItsFourKeys) {
    // "energia" starts as a number and ends as a text. "config_energia_time" is there to show that
    // keys outside the patch survive.
    fd::UserDefaults::standard().set(
        "session", Json::array({Json{{"energia", 3}, {"config_energia_time", "10"}}}));
    // The 4 goes into both "energia" and "USER_ENERG", the 599 into "countdown_energia" as plain
    // text, and "countdown_energia_fake" becomes "00:00".
    ASSERT_TRUE(SessionStore::energyPatch(4, 599));
    const Json record = SessionStore::record();
    EXPECT_EQ(record, (Json{{"energia", "4"},
                            {"config_energia_time", "10"},
                            {"USER_ENERG", "4"},
                            {"countdown_energia", "599"},
                            {"countdown_energia_fake", "00:00"}}));
}

// With the real app delegate: the fill reads the stored record without a
// request, and the next refresh asks the server again.
TEST(SessionStoreHeaderFill, PatchFillsFromTheStoreThenTheNextRefreshAsks) {
    testing::AppHarness h;
    h.server().reply("session_iphone.php", Json{{"session", kNew}});
    h.launchToLogin();
    // Set after the launch, so nothing done while launching can overwrite it before the patch.
    fd::UserDefaults::standard().set("session", kOld);
    ASSERT_EQ(h.app().headerUpdate(), 1);
    // Gives the delegate a held reply whose "energia" is "9". If the fill stored that reply again,
    // the patched "7" would be lost and the check below would fail.
    h.app().setDictAppDelegate(Json{{"session", kNew}});

    ASSERT_TRUE(SessionStore::patch({{"energia", "7"}}));
    h.runUntilIdle();
    EXPECT_EQ(h.server().countTo("session_iphone.php"), 0u);
    EXPECT_EQ(h.app().headerUpdate(), 1);
    EXPECT_FALSE(h.app().lastReply().has_value());
    // The cleared reply stores nothing over the patch.
    EXPECT_EQ(SessionStore::text("energia"), "7");

    h.app().datosCabecera();
    h.runUntilIdle();
    auto asked = h.server().lastTo("session_iphone.php");
    ASSERT_TRUE(asked);
    // The request carries the patched record: kOld with "energia" changed from "5" to "7". The
    // server's answer then replaces it whole with kNew.
    EXPECT_EQ(asked->field("misesion"), R"([{"user_vq":"1","energia":"7"}])");
    EXPECT_EQ(*stored(), kNew);
}

} // namespace
} // namespace zarvo::common
