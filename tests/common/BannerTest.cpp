// The shared banner: the rule from the session record, the layout arithmetic
// each screen runs with its own numbers, and the banner moving between screens.
#include "common/Banner.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/AdBannerView.h"
#include "platform/ui/Animation.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

namespace zarvo::common {
namespace {

namespace fd = platform::foundation;
namespace ui = platform::ui;
using platform::services::AdBannerView;
using server::Json;

// Tests the banner from its parts up to the whole: version comparison, the rule that allows it,
// the placement arithmetic, and then two small screens that pass one banner between them. The rule
// reads the session record from the user defaults and the system version from the device. Both
// outlive a single test, as does the banner's own static state, so the fixture resets what it
// touches. The last test ties the parts together by letting simulated ad events drive the layout.
TEST(BannerVersions, CompareNumericallyPartByPart) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Parts compare as numbers, so 4.10 beats 4.9 because 10 > 9, though as text it would sort
    // lower. Missing parts count as zero, which makes 4.2 equal to 4.2.0 and an empty version
    // lower than 5.0.
    for (const Case c :
         {Case{"4.10", "4.9", 1}, Case{"4.1.3", "4.2", -1}, Case{"4.2", "4.2.0", 0},
          Case{"5.0", "", 1}, Case{"", "", 0}, Case{"10", "9.9.9", 1}, Case{"4.2", "4.10", -1}}) {
        const int r = compareVersions(c.a, c.b);
        // Reduces the result to -1, 0 or 1, because only its sign matters: a result of 7 would
        // become 1 - 0 = 1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

// The static state is reset on both sides of a test, so neither leftovers from an earlier test nor
// this one's settings leak. The base fixture is set up first and torn down last.
class BannerRule : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        AdBannerView::resetForTesting();
        AdBannerView::setTestMode();
        fd::Device::resetForTesting();
    }
    void TearDown() override {
        AdBannerView::resetForTesting();
        fd::Device::resetForTesting();
        UiFixture::TearDown();
    }
    static void storeRecord(Json record) {
        // The session is stored as an array holding one record, not as the bare object.
        fd::UserDefaults::standard().set("session", Json::array({std::move(record)}));
    }
};

TEST_F(BannerRule, NeedsARecordTheFlagAndTheSystemVersion) {
    struct Case {
        const char* name;
        std::optional<Json> record;
        const char* system;
        bool shown;
    };
    // The flag counts as open both as the text "1" and as the number 1, and a record without a
    // minimum version sets no lower limit.
    const Case cases[] = {
        {"no record", std::nullopt, "5.0", false},
        {"closed", Json{{"config_iad_abierto", "0"}, {"config_iad_min_version", "4.0"}}, "5.0",
         false},
        {"open, number", Json{{"config_iad_abierto", 1}, {"config_iad_min_version", "4.0"}}, "5.0",
         true},
        {"4.10 against 4.9", Json{{"config_iad_abierto", "1"}, {"config_iad_min_version", "4.9"}},
         "4.10", true},
        {"4.1.3 against 4.2", Json{{"config_iad_abierto", "1"}, {"config_iad_min_version", "4.2"}},
         "4.1.3", false},
        {"no minimum", Json{{"config_iad_abierto", "1"}}, "5.0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The defaults keep their value between cases, so the old record has to go before a case
        // that stores none.
        fd::UserDefaults::standard().remove("session");
        if (c.record) {
            storeRecord(*c.record);
        }
        fd::Device::current().setSystemVersion(c.system);
        EXPECT_EQ(bannerAllowed(), c.shown);
    }
}

TEST(BannerLayout, PlacesBannerContentAndTableByTheScreensNumbers) {
    const ui::Rect bounds(0, 0, 320, 460);
    // The centre is 460 - 25 - 44 = 391, the table 290 - 50 = 240 and the content 460 - 50 = 410.
    const BannerPlacement loaded = placeBanner(bounds, true, false, {44, 290});
    EXPECT_FLOAT_EQ(loaded.centerY, 391);
    EXPECT_FLOAT_EQ(loaded.tableHeight, 240);
    EXPECT_FLOAT_EQ(loaded.content.height(), 410);

    const BannerPlacement empty = placeBanner(bounds, false, false, {44, 290});
    EXPECT_FLOAT_EQ(empty.centerY, 529);
    EXPECT_FLOAT_EQ(empty.tableHeight, 290);
    EXPECT_FLOAT_EQ(empty.content.height(), 460);

    // Landscape uses a 32-point banner, so half of it is 16 and the centre lands at 195.
    const BannerPlacement landscape = placeBanner(ui::Rect(0, 0, 480, 300), true, true, {89, 0});
    EXPECT_FLOAT_EQ(landscape.bannerHeight, 32);
    EXPECT_FLOAT_EQ(landscape.centerY, 300 - 16 - 89);
}

// A banner screen as later screens build it: a content view and one table.
class BannerScreen : public ui::ViewController, public BannerHost {
public:
    // ViewController is listed as the first base and so is already constructed when BannerHost
    // receives the reference to it.
    BannerScreen() : BannerHost(static_cast<ui::ViewController&>(*this), {44, 290}) {}

protected:
    void loadView() override {
        setView(ui::View::make(ui::Rect(0, 0, 320, 460)));
        contentView = ui::View::make(ui::Rect(0, 0, 320, 460));
        // The height equals the 290 given to the constructor, so the table starts out in its
        // layout without an ad.
        bannerTable = ui::View::make(ui::Rect(0, 60, 320, 290));
        view()->addSubview(contentView);
        contentView->addSubview(bannerTable);
    }
};

TEST_F(BannerRule, TheBannerMovesToTheScreenThatAttachesItAndFollowsItsAd) {
    storeRecord(Json{{"config_iad_abierto", "1"}, {"config_iad_min_version", "4.0"}});
    auto first = std::make_shared<BannerScreen>();
    auto second = std::make_shared<BannerScreen>();
    window->contentView()->addSubview(first->view());

    ASSERT_TRUE(first->attachBannerIfAllowed());
    auto banner = first->iADBannerView;
    EXPECT_EQ(banner->superview(), first->view());
    EXPECT_EQ(banner->requiredContentSizeIdentifiers(),
              (std::vector<std::string>{"320x50", "480x32"}));
    EXPECT_FLOAT_EQ(banner->center().y, 529);

    banner->simulateLoad();
    // Cleared just before settling, so the entry checked below was logged by the move that
    // followed the load.
    ui::Animation::clearLog();
    settle();
    EXPECT_FLOAT_EQ(banner->center().y, 391);
    EXPECT_FLOAT_EQ(first->bannerTable->frame().height(), 240);
    EXPECT_FLOAT_EQ(first->contentView->frame().height(), 410);
    ASSERT_FALSE(ui::Animation::log().empty());
    EXPECT_DOUBLE_EQ(ui::Animation::log().back().duration, 0.2);

    // The second screen takes it, and with it the ad's callbacks.
    ASSERT_TRUE(second->attachBannerIfAllowed());
    EXPECT_EQ(banner->superview(), second->view());
    EXPECT_EQ(banner->delegate(), second.get());
    // Only the current delegate reacts: the second screen's table returns to 290, while the first
    // keeps the 240 it had when it lost the banner.
    banner->simulateFailure();
    settle();
    EXPECT_FLOAT_EQ(banner->center().y, 529);
    EXPECT_FLOAT_EQ(second->bannerTable->frame().height(), 290);
    EXPECT_FLOAT_EQ(first->bannerTable->frame().height(), 240);

    // After logout there is no record: the screen leaves the banner where it is.
    fd::UserDefaults::standard().remove("session");
    // A refusal changes nothing: the banner keeps both its superview and its delegate.
    EXPECT_FALSE(first->attachBannerIfAllowed());
    EXPECT_EQ(banner->superview(), second->view());
    EXPECT_EQ(banner->delegate(), second.get());
}

} // namespace
} // namespace zarvo::common
