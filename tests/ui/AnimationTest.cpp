/*
 * Drives animations with a clock the tests move by hand and checks three things: the model value,
 * the frame being drawn and the log of what was animated. Setting a property inside an animation
 * changes the model at once, and advance() then carries the drawn frame towards it. Completions
 * belong to a Lifetime and run on a later turn, unless that owner has ended first. Both the block
 * form and the begin/commit form are covered.
 */
#include "ui/ControllerTestSupport.h"

#include <gmock/gmock.h>

namespace zarvo::platform::ui::testing {
namespace {

class AnimationTest : public ControllerTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the banner is added to the window it provides.
        ControllerTest::SetUp();
        banner = View::make(Rect(0, 460, 320, 50));
        banner->setName("banner");
        window->contentView()->addSubview(banner);
    }
    ViewPtr banner;
};

TEST_F(AnimationTest, ModelChangesAtOnceWhileTheDrawnFrameMovesOverTheDuration) {
    int done = 0;
    foundation::Lifetime owner;
    Animation::animate(
        0.2, [&] { banner->setFrame(Rect(0, 410, 320, 50)); }, [&] { ++done; }, owner);

    EXPECT_EQ(banner->frame(), Rect(0, 410, 320, 50));
    // Until the clock moves, the drawn frame stays at the old y of 460 although the model already
    // says 410.
    EXPECT_EQ(Animation::presentationFrame(*banner), Rect(0, 460, 320, 50));
    ASSERT_EQ(Animation::log().size(), 1u);
    const auto& record = Animation::log()[0];
    EXPECT_EQ(record.kind, "block");
    EXPECT_DOUBLE_EQ(record.duration, 0.2);
    EXPECT_EQ(record.viewName, "banner");
    EXPECT_EQ(record.transition, AnimationTransition::None);

    advance(0.1);
    // Half of the 0.2 seconds have passed. The check asks for a y strictly between 410 and 460,
    // not for 435, so it holds whatever the timing curve.
    float y = Animation::presentationFrame(*banner).y();
    EXPECT_GT(y, 410);
    EXPECT_LT(y, 460);
    EXPECT_EQ(done, 0);

    advance(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Animation::presentationFrame(*banner), banner->frame());
    EXPECT_FALSE(Animation::isAnimating(*banner));
}

// No completion can be registered without an owner.
template <class Fn>
concept AnimatesWithoutOwner = requires(Fn fn, View& v) {
    Animation::animate(0.2, fn, fn);
    Animation::transition(v, AnimationTransition::CurlUp, 0.5, fn, fn);
};
static_assert(!AnimatesWithoutOwner<std::function<void()>>);

// A screen whose completions write into itself: a completion reaching it once
// freed is a heap use-after-free under the sanitizers.
struct FreedScreen {
    foundation::Lifetime lifetime;
    int completions = 0;
};

TEST_F(AnimationTest, NoCompletionReachesAFreedScreen) {
    auto screen = std::make_unique<FreedScreen>();
    // A raw pointer, so the completions do not keep the screen alive; the Lifetime inside the
    // screen is what must stop them.
    auto* s = screen.get();
    Animation::animate(
        0.3, [&] { banner->setAlpha(0); }, [s] { ++s->completions; }, screen->lifetime);
    Animation::transition(
        *banner, AnimationTransition::FlipFromLeft, 0.5, [] {}, [s] { ++s->completions; },
        screen->lifetime);
    Animation::beginAnimations("cell shift");
    Animation::setAnimationCompletion(screen->lifetime, [s] { ++s->completions; });
    Animation::commitAnimations();
    // Destroying the screen ends its Lifetime while all three animations are pending. The clock
    // then moves 1.0 second, past the longest given duration of 0.5, so a completion that was
    // still registered would run.
    screen.reset();
    advance(1.0);
    // Losing the owner cancels the completion, not the record: the three animations remain in the
    // log.
    EXPECT_EQ(Animation::log().size(), 3u);
}

TEST_F(AnimationTest, ZeroDurationCompletesOnALaterTurn) {
    int done = 0;
    foundation::Lifetime owner;
    Animation::animate(
        0, [&] { banner->setAlpha(0.5f); }, [&] { ++done; }, owner);
    // Even with no time to wait, the completion must not run inside animate(), so a caller can
    // finish its own work first.
    EXPECT_EQ(done, 0);
    settle();
    EXPECT_EQ(done, 1);
}

TEST_F(AnimationTest, TransitionsAndTheBeginCommitFormAreRecorded) {
    auto panel = View::make(Rect(0, 0, 320, 460));
    panel->setName("viewInfo");
    window->contentView()->addSubview(panel);
    Animation::transition(*panel, AnimationTransition::FlipFromLeft, 0.5,
                          [&] { panel->addSubview(View::make()); });

    foundation::Lifetime owner;
    bool stopped = false;
    Animation::beginAnimations("cell shift");
    Animation::setAnimationTransition(AnimationTransition::CurlUp, panel.get(), true);
    Animation::setAnimationCompletion(owner, [&] { stopped = true; });
    banner->setCenter(Point{160, 100});
    EXPECT_TRUE(Animation::inAnimationBlock());
    Animation::commitAnimations();
    EXPECT_FALSE(Animation::inAnimationBlock());

    const auto& log = Animation::log();
    // One record for the direct transition and two for the block: the banner's move and the
    // panel's curl, in the order they were asked for.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, "transition");
    EXPECT_EQ(log[0].transition, AnimationTransition::FlipFromLeft);
    EXPECT_EQ(log[0].viewName, "viewInfo");
    EXPECT_DOUBLE_EQ(log[0].duration, 0.5);
    // The begin/commit form takes the default duration.
    EXPECT_EQ(log[1].kind, "cell shift");
    EXPECT_EQ(log[1].viewName, "banner");
    EXPECT_DOUBLE_EQ(log[1].duration, Animation::kDefaultDuration);
    EXPECT_EQ(log[2].transition, AnimationTransition::CurlUp);

    ASSERT_TRUE(Animation::presentationTransition(*panel).has_value());
    // The clock goes to 0.1 and then to 0.25 in total. The block's completion must fall after the
    // first point and no later than the second, which ties it to the default duration.
    advance(0.1);
    EXPECT_FALSE(stopped);
    advance(0.15);
    EXPECT_TRUE(stopped);
}

} // namespace
} // namespace zarvo::platform::ui::testing
