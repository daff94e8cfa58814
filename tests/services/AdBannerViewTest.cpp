/*
 * Runs the shared ad banner on a manual clock and checks when it loads, what its delegate hears
 * and which sizes it knows. The fixture fetches the banner once the base set-up has reset the
 * services; attach() then gives it a recording delegate and puts it into the window. From there a
 * test either lets time pass in one of the modes, or switches to test mode and triggers loads,
 * failures and taps by hand. Callbacks end up as strings in one list, so content and order are
 * compared together, and settle() lets through those put off to a later turn.
 */
#include "services/ServicesTestSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace zarvo::platform::services::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RecordingBannerDelegate : public AdBannerViewDelegate {
public:
    void didLoadAd(AdBannerView& b) override {
        // Asks the banner during the callback itself, so a load reported before the banner's own
        // state is set is recorded as "loaded-but-empty" and fails the comparison.
        calls.push_back(b.bannerLoaded() ? "loaded" : "loaded-but-empty");
    }
    void didFailToReceiveAd(AdBannerView&, const foundation::Error& e) override {
        calls.push_back("failed:" + e.localizedDescription);
    }
    bool actionShouldBegin(AdBannerView&, bool willLeave) override {
        calls.push_back(willLeave ? "should-begin:leave" : "should-begin");
        return allow;
    }
    void actionDidFinish(AdBannerView&) override { calls.push_back("finished"); }
    std::vector<std::string> calls;
    bool allow = true;
};

class AdBannerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Has to follow the base SetUp(): its reset replaces the shared instance, and a pointer
        // fetched earlier would name the old one.
        banner = AdBannerView::shared();
    }
    void attach() {
        banner->setDelegate(&delegate);
        window->contentView()->addSubview(banner);
    }
    AdBannerViewPtr banner;
    RecordingBannerDelegate delegate;
};

TEST_F(AdBannerTest, RunningProgramReportsTwoSecondsAfterEnteringAWindow) {
    struct Case {
        AdBannerView::Mode mode;
        bool loaded;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {AdBannerView::Mode::Normal, true, {"loaded"}},
        {AdBannerView::Mode::NeverLoads, false, {}},
        {AdBannerView::Mode::Fails, false, {"failed:The ad service is not available."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A new banner for each case, since one that has reported stays silent afterwards. The
        // mode is set after the reset and before shared().
        AdBannerView::resetForTesting();
        AdBannerView::setMode(c.mode);
        banner = AdBannerView::shared();
        delegate.calls.clear();

        advance(5.0); // time out of a window does not count
        attach();
        // 1.99 s in the window is just short of the limit; the next 0.01 s makes 2.00 and the
        // report is due, whatever time passed outside.
        advance(1.99);
        EXPECT_FALSE(banner->bannerLoaded());
        EXPECT_THAT(delegate.calls, IsEmpty());
        advance(0.01);
        EXPECT_EQ(banner->bannerLoaded(), c.loaded);
        EXPECT_EQ(delegate.calls, c.calls);

        // Moving to another screen does not load it again.
        auto other = ui::View::make(ui::Window::applicationFrame());
        window->contentView()->addSubview(other);
        other->addSubview(banner);
        advance(5.0);
        // The list is not cleared after the first report, so a second one would make it longer
        // than expected.
        EXPECT_EQ(delegate.calls, c.calls);
    }
}

TEST_F(AdBannerTest, TestModeLoadsOnlyWhenToldAndDelegateHearsOnALaterTurn) {
    AdBannerView::setTestMode();
    attach();
    advance(30.0);
    EXPECT_FALSE(banner->bannerLoaded());
    EXPECT_THAT(delegate.calls, IsEmpty());

    banner->simulateLoad();
    EXPECT_TRUE(banner->bannerLoaded());
    // The state changes inside simulateLoad(), while the callback waits for a turn, so
    // bannerLoaded() can be ahead of what the delegate knows.
    EXPECT_THAT(delegate.calls, IsEmpty());
    settle();
    EXPECT_THAT(delegate.calls, ElementsAre("loaded"));

    banner->simulateFailure(foundation::Error::make(foundation::Error::Kind::Other, "no fill"));
    EXPECT_FALSE(banner->bannerLoaded());
    settle();
    EXPECT_THAT(delegate.calls, ElementsAre("loaded", "failed:no fill"));
}

TEST_F(AdBannerTest, DelegateIsWeakAndReassignable) {
    AdBannerView::setTestMode();
    attach();
    {
        RecordingBannerDelegate gone;
        banner->setDelegate(&gone);
        // Queued while this delegate is alive; the block ends before the queue runs.
        banner->simulateLoad();
    }
    EXPECT_EQ(banner->delegate(), nullptr);
    settle(); // nothing reaches the destroyed delegate (the sanitizer would tell)

    RecordingBannerDelegate next;
    banner->setDelegate(&delegate);
    banner->simulateFailure();
    banner->setDelegate(&next); // the screen that holds the banner when it reports hears it
    settle();
    EXPECT_THAT(delegate.calls, IsEmpty());
    // The single call is the failure. The earlier load was due when no delegate was set, and it is
    // not kept for a later one.
    EXPECT_EQ(next.calls.size(), 1u);
}

TEST_F(AdBannerTest, TapAsksShouldBeginAndFinishesOnTheNextTurn) {
    AdBannerView::setTestMode();
    attach();
    // With a size of 320x50 the banner now covers x 0 to 320 and y 75 to 125.
    banner->setCenter({160, 100});

    ASSERT_TRUE(tap(banner));
    settle();
    EXPECT_THAT(delegate.calls, IsEmpty()) << "no ad, no action";

    banner->simulateLoad();
    settle();
    delegate.calls.clear();
    ASSERT_TRUE(tap(banner));
    // The question is put inside the tap, because its answer decides whether an action starts at
    // all.
    EXPECT_THAT(delegate.calls, ElementsAre("should-begin"));
    EXPECT_TRUE(banner->actionInProgress());
    settle();
    EXPECT_THAT(delegate.calls, ElementsAre("should-begin", "finished"));
    EXPECT_FALSE(banner->actionInProgress());

    delegate.calls.clear();
    delegate.allow = false;
    EXPECT_FALSE(banner->simulateAction(true));
    settle();
    EXPECT_THAT(delegate.calls, ElementsAre("should-begin:leave"));
}

TEST_F(AdBannerTest, SizesAndIdentifiers) {
    EXPECT_EQ(AdBannerView::shared(), banner);
    EXPECT_THAT(banner->requiredContentSizeIdentifiers(), ElementsAre("320x50", "480x32"));
    EXPECT_EQ(banner->currentContentSizeIdentifier(), "320x50");
    EXPECT_EQ(banner->frame().size, (ui::Size{320, 50}));
    EXPECT_EQ(banner->name(), "adBannerView");
    EXPECT_EQ(banner->subviews().at(0)->visibleText(), "Advertisement");

    struct Case {
        const char* id;
        ui::Size size;
    };
    // An identifier outside the two known ones gives a zero size.
    for (const Case& c :
         {Case{"320x50", {320, 50}}, Case{"480x32", {480, 32}}, Case{"300x250", {0, 0}}}) {
        EXPECT_EQ(AdBannerView::sizeFor(c.id), c.size) << c.id;
    }

    banner->setFrame(ui::Rect(0, 400, 320, 50));
    EXPECT_TRUE(banner->setCurrentContentSizeIdentifier("480x32"));
    // The origin (0, 400) stays and only the size changes, from 320x50 to 480x32.
    EXPECT_EQ(banner->frame(), ui::Rect(0, 400, 480, 32));
    EXPECT_FALSE(banner->setCurrentContentSizeIdentifier("300x250"));
    EXPECT_EQ(banner->currentContentSizeIdentifier(), "480x32");

    AdBannerView::resetForTesting();
    EXPECT_NE(AdBannerView::shared(), banner);
}

} // namespace
} // namespace zarvo::platform::services::testing
