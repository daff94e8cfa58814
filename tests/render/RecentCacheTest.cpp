// The text caches keep what the frames on screen use: a full cache lets the
// least recently used entry go, never what was just used.
#include "platform/render/RecentCache.h"

#include <gtest/gtest.h>

#include <string>

namespace zarvo::platform::render {
namespace {

TEST(RecentCache, AFullCacheLetsTheLeastRecentlyUsedGo) {
    RecentCache<int> cache(4);
    for (int i = 0; i < 4; ++i) {
        cache.insert("k" + std::to_string(i), i);
    }
    // k0 is what the current frames keep asking for.
    ASSERT_NE(cache.find("k0"), nullptr);
    cache.insert("k4", 4);
    cache.insert("k5", 5);

    // k1 and k2 went, in that order; the rest stay with their values.
    EXPECT_EQ(cache.size(), 4u);
    EXPECT_EQ(cache.find("k1"), nullptr);
    EXPECT_EQ(cache.find("k2"), nullptr);
    for (const char* kept : {"k0", "k3", "k4", "k5"}) {
        const int* v = cache.find(kept);
        ASSERT_NE(v, nullptr) << kept;
        EXPECT_EQ(*v, std::stoi(std::string(kept).substr(1)));
    }
}

TEST(RecentCache, NeverHoldsMoreThanItsLimitWhileAKeyKeepsBeingUsed) {
    RecentCache<std::string> cache(16);
    cache.insert("always", "kept");
    for (int i = 0; i < 1000; ++i) {
        cache.insert("row " + std::to_string(i), "text");
        ASSERT_NE(cache.find("always"), nullptr) << "after " << i;
        ASSERT_LE(cache.size(), 16u);
    }
    EXPECT_EQ(*cache.find("always"), "kept");
    EXPECT_NE(cache.find("row 999"), nullptr);
    EXPECT_NE(cache.find("row 985"), nullptr);
    EXPECT_EQ(cache.find("row 984"), nullptr);
    cache.clear();
    EXPECT_EQ(cache.find("always"), nullptr);
}

} // namespace
} // namespace zarvo::platform::render
