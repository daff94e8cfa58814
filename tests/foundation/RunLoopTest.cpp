/*
 * Tests the run loop's timers, delayed calls, posted calls, sources, holds and main-loop
 * registration. Time comes from a ManualClock, so it moves only when a test moves it:
 * clock->advance fires items at their own due times along the way, loop.sleepFor moves time
 * without firing anything, and loop.turn runs what is ready without moving time. Callbacks made by
 * record note their name and the loop's time in fired, and the tests compare that list. Each
 * scheduled item belongs to a Lifetime and must not run once that has ended.
 */
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Lifetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::platform::foundation {
namespace {

// The order of the members matters: loop is built from clock, so clock must stand above it, and
// owner is destroyed before the loop.
class RunLoopTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    RunLoop loop{clock};
    Lifetime owner;
    std::vector<std::pair<std::string, double>> fired;

    // The time is read when the callback runs, not when it is made, so fired shows the moment the
    // loop claims for each call.
    std::function<void()> record(std::string name) {
        return [this, name = std::move(name)] { fired.emplace_back(name, loop.now()); };
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& f : fired) {
            out.push_back(f.first);
        }
        return out;
    }
};

// Stands in for a transfer: busy while `pending` > 0; waiting never sleeps.
class FakeSource : public RunLoopSource {
public:
    explicit FakeSource(std::function<void()> fn = nullptr) : onDispatch(std::move(fn)) {}
    void dispatch() override {
        ++dispatches;
        // Without a callback the source only counts its dispatches.
        if (onDispatch) {
            onDispatch();
        }
    }
    bool busy() const override { return pending > 0; }
    // Only counts and returns at once. It doesn't lower pending, so a test that wants the source
    // to finish must do that in onDispatch.
    void wait(double) override { ++waits; }

    std::function<void()> onDispatch;
    int pending = 0;
    int dispatches = 0;
    int waits = 0;
};

// ---- ordering on the manual clock ----

TEST_F(RunLoopTest, DueItemsFireAtTheirOwnTimeInDueOrderTiesInSchedulingOrder) {
    loop.performAfter(owner, "b", 0.5, record("b"));
    loop.scheduleTimer(owner, 0.2, false, record("t"));
    loop.performAfter(owner, "c", 0.5, record("c"));
    loop.scheduleTimer(owner, 0.3, true, record("r"));

    // One advance passes every due time. The repeating timer fires at 0.3, 0.6 and 0.9 in between
    // the others, and b comes before c at 0.5 because it was scheduled first.
    clock->advance(1.0);

    const std::vector<std::pair<std::string, double>> expected = {
        {"t", 0.2}, {"r", 0.3}, {"b", 0.5}, {"c", 0.5}, {"r", 0.6}, {"r", 0.9}};
    ASSERT_EQ(fired.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fired[i].first, expected[i].first) << i;
        // Compared with a tolerance since multiples of 0.3 aren't exact in floating point.
        EXPECT_NEAR(fired[i].second, expected[i].second, 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(loop.now(), 1.0);
}

TEST_F(RunLoopTest, ItemsOverdueTogetherFireInDueOrderInOneTurn) {
    loop.performAfter(owner, "late", 0.5, record("late"));
    loop.scheduleTimer(owner, 0.2, false, record("early"));
    loop.performAfter(owner, "tie", 0.2, record("tie"));
    // Moves the clock past all three due times without firing, so that a single turn finds them
    // overdue together.
    loop.sleepFor(1.0);
    EXPECT_TRUE(fired.empty());
    loop.turn();
    // "early" is a timer and "tie" a delayed call, both due at 0.2: ties follow scheduling order
    // across the two kinds.
    EXPECT_EQ(names(), (std::vector<std::string>{"early", "tie", "late"}));
}

TEST_F(RunLoopTest, RepeatingTimerKeepsPhaseAcrossUnevenAdvances) {
    loop.scheduleTimer(owner, 1.0, true, record("r"));
    clock->advance(3.0);
    ASSERT_EQ(fired.size(), 3u);

    clock->advance(0.7); // 3.7
    clock->advance(0.7); // 4.4
    clock->advance(0.7); // 5.1
    // The steps end at 3.7, 4.4 and 5.1, which pass the whole seconds 4 and 5. The firings must
    // land there, not one second after whatever time an advance ended.
    ASSERT_EQ(fired.size(), 5u);
    EXPECT_NEAR(fired[3].second, 4.0, 1e-9);
    EXPECT_NEAR(fired[4].second, 5.0, 1e-9);
}

TEST_F(RunLoopTest, AdvanceFiresCallsScheduledByCallbacksInsideTheSameAdvance) {
    loop.performAfter(owner, "first", 1.0, [this] {
        fired.emplace_back("first", loop.now());
        loop.performAfter(owner, "now", 0.0, record("now"));
        loop.performAfter(owner, "inside", 0.5, record("inside"));
        // Registered at 1.0, so due at 2.5. That lies beyond the first advance, which ends at 2.0,
        // and is reached by the second.
        loop.performAfter(owner, "outside", 1.5, record("outside"));
    });
    clock->advance(2.0);
    EXPECT_EQ(names(), (std::vector<std::string>{"first", "now", "inside"}));
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_NEAR(fired[1].second, 1.0, 1e-9);
    EXPECT_NEAR(fired[2].second, 1.5, 1e-9);

    clock->advance(0.5);
    EXPECT_EQ(names(), (std::vector<std::string>{"first", "now", "inside", "outside"}));
}

TEST_F(RunLoopTest, PerformAfterZeroRunsOnALaterTurnNeverInsideTheCallback) {
    bool inner = false;
    loop.post(owner, [&] {
        loop.performAfter(owner, "later", 0.0, [&] { inner = true; });
        // A delay of zero must not call back from within performAfter itself.
        EXPECT_FALSE(inner);
    });
    loop.turn();
    EXPECT_FALSE(inner) << "registered during a turn, fired in that turn";
    loop.turn();
    EXPECT_TRUE(inner);
}

TEST_F(RunLoopTest, ItemsRegisteredDuringATurnWaitForTheNextTurn) {
    int ticks = 0;
    loop.scheduleTimer(owner, 0.0, false, [&] {
        ++ticks;
        loop.scheduleTimer(owner, 0.0, false, [&] { ++ticks; });
        loop.post(owner, [&] { ++ticks; });
    });
    loop.turn();
    EXPECT_EQ(ticks, 1);
    loop.turn();
    // The second turn runs both the nested timer and the nested post, taking the count from 1 to
    // 3.
    EXPECT_EQ(ticks, 3);
}

// Input and sources run before timers and posted calls in a turn, so work they add could easily
// slip into the same turn. The loop has to hold it back.
TEST_F(RunLoopTest, WorkRegisteredByInputOrSourcesWaitsForTheNextTurn) {
    int ticks = 0;
    FakeSource source([&] { loop.performAfter(owner, "fromSource", 0.0, [&] { ++ticks; }); });
    loop.setInputHandler([&] { loop.post(owner, [&] { ++ticks; }); });
    loop.addSource(&source);
    loop.turn();
    EXPECT_EQ(ticks, 0);
    // Both producers are removed before the second turn, so that only the two items already
    // waiting can be counted.
    loop.removeSource(&source);
    loop.setInputHandler(nullptr);
    loop.turn();
    EXPECT_EQ(ticks, 2);
}

// ---- lifetimes, cancellation, invalidation ----

TEST_F(RunLoopTest, NothingFiresAfterItsOwnerIsGone) {
    auto screen = std::make_unique<Lifetime>();
    int calls = 0;
    auto timer = loop.scheduleTimer(*screen, 1.0, true, [&] { ++calls; });
    loop.performAfter(*screen, "x", 0.5, [&] { ++calls; });
    loop.post(*screen, [&] { ++calls; });
    EXPECT_TRUE(timer.isValid());

    // Ending the owner is enough to invalidate the handle; nobody calls invalidate.
    screen.reset();
    EXPECT_FALSE(timer.isValid());
    clock->advance(5.0);
    EXPECT_EQ(calls, 0);
    // Entries of an ended owner must not count as pending either, or the loop would report work
    // that can never run.
    EXPECT_FALSE(loop.nextDue().has_value());
    EXPECT_FALSE(loop.hasReadyWork());
}

TEST_F(RunLoopTest, OwnerEndedByAnEarlierCallbackInTheSameTurnStopsTheRest) {
    auto screen = std::make_unique<Lifetime>();
    int calls = 0;
    // All three items are due at 1.0 and this one was scheduled first. The owner must therefore be
    // checked right before each call, not just when the due items are gathered.
    loop.performAfter(owner, "close", 1.0, [&] { screen.reset(); });
    loop.performAfter(*screen, "late", 1.0, [&] { ++calls; });
    loop.scheduleTimer(*screen, 1.0, false, [&] { ++calls; });
    clock->advance(1.0);
    EXPECT_EQ(calls, 0);
}

struct CancelCase {
    // Used as the suffix of the test name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* label;
    bool byName;
    std::vector<std::string> expected;
};

class CancelPerformsTest : public RunLoopTest, public ::testing::WithParamInterface<CancelCase> {};

// Runs once with a name and once without. By name, both "x" calls of the owner go and "y" stays;
// without a name, all its delayed calls go. The other owner's "x" and the owner's timer survive in
// both cases.
TEST_P(CancelPerformsTest, CancelsOnlyThatOwnersCalls) {
    Lifetime other;
    loop.performAfter(owner, "x", 0.5, record("owner.x"));
    loop.performAfter(owner, "y", 0.5, record("owner.y"));
    loop.performAfter(owner, "x", 1.0, record("owner.x2"));
    loop.performAfter(other, "x", 0.5, record("other.x"));
    auto timer = loop.scheduleTimer(owner, 0.5, false, record("owner.timer"));

    if (GetParam().byName) {
        loop.cancelPerforms(owner, "x");
    } else {
        loop.cancelPerforms(owner);
    }
    clock->advance(2.0);
    EXPECT_EQ(names(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CancelPerformsTest,
    ::testing::Values(CancelCase{"ByName", true, {"owner.y", "other.x", "owner.timer"}},
                      CancelCase{"All", false, {"other.x", "owner.timer"}}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(RunLoopTest, CancelFromAnEarlierCallbackAtTheSameTime) {
    // Both calls are due at 1.0, so the second may already be picked for this turn when it is
    // cancelled. It still must not run.
    loop.performAfter(owner, "stop", 1.0, [this] { loop.cancelPerforms(owner, "closeAnimacion"); });
    loop.performAfter(owner, "closeAnimacion", 1.0, record("closeAnimacion"));
    clock->advance(1.0);
    EXPECT_TRUE(fired.empty());
}

TEST_F(RunLoopTest, TimerInvalidatedInsideItsOwnCallback) {
    // Declared ahead of the scheduling because the callback captures it by reference and uses it
    // after it has been assigned.
    TimerHandle timer;
    int calls = 0;
    timer = loop.scheduleTimer(owner, 1.0, true, [&] {
        if (++calls == 2) {
            timer.invalidate();
        }
    });
    clock->advance(5.0);
    // Without the invalidation, five seconds would give five calls.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(timer.isValid());
    EXPECT_FALSE(loop.nextDue().has_value());
}

TEST_F(RunLoopTest, OneShotTimerFiresOnceThenIsInvalid) {
    int calls = 0;
    auto timer = loop.scheduleTimer(owner, 0.1, false, [&] { ++calls; });
    EXPECT_TRUE(timer.isValid());
    clock->advance(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer.isValid());
}

TEST_F(RunLoopTest, DroppingTheHandleKeepsTheTimer) {
    int calls = 0;
    {
        // The returned handle is dropped at once. The timer's life depends on its owner and the
        // loop, not on the handle.
        loop.scheduleTimer(owner, 1.0, true, [&] { ++calls; });
    }
    clock->advance(2.0);
    EXPECT_EQ(calls, 2);
}

TEST_F(RunLoopTest, NonPositiveIntervalRepeatingTimerDoesNotSpin) {
    int calls = 0;
    loop.scheduleTimer(owner, 0.0, true, [&] { ++calls; });
    // A repeating timer with no interval could keep the loop busy for good. Returning true at an
    // unmoved time 0 shows that its next firing is placed later.
    EXPECT_TRUE(loop.runUntilIdle(5.0));
    EXPECT_DOUBLE_EQ(loop.now(), 0.0);
    clock->advance(0.01);
    EXPECT_GE(calls, 1);
    // The upper limit of 11 fits one firing at 0 and one for each of the ten milliseconds after
    // it.
    EXPECT_LE(calls, 11);
}

// ---- the hold ----

TEST_F(RunLoopTest, OverdueTimerFiresOnceAfterTheHoldAndKeepsPhase) {
    int frames = 0;
    bool heldInFrame = false;
    // Called while the loop is held; it notes whether holding() is true at that moment.
    loop.setHoldFrameHandler([&] {
        ++frames;
        heldInFrame = loop.holding();
    });
    loop.scheduleTimer(owner, 1.0, true, record("r"));
    loop.performAfter(owner, "train", 0.1, [this] {
        // Sleeping inside a callback starts at 0.1 and ends at 3.6, passing the ticks due at 1, 2
        // and 3.
        loop.sleepFor(3.5);
        // Nothing ran inside the hold.
        EXPECT_TRUE(fired.empty());
    });

    clock->advance(0.1);
    EXPECT_NEAR(loop.now(), 3.6, 1e-9);
    // The three missed ticks collapse into one call after the hold. The next comes at 4.0, on the
    // original one-second grid, not at 4.6.
    EXPECT_EQ(names(), (std::vector<std::string>{"r"})) << "missed ticks must be skipped";
    EXPECT_GE(frames, 1);
    EXPECT_TRUE(heldInFrame);
    EXPECT_FALSE(loop.holding());

    clock->advance(0.4);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_NEAR(fired[1].second, 4.0, 1e-9);
}

TEST_F(RunLoopTest, TurnDuringAHoldDispatchesNothing) {
    int calls = 0;
    loop.post(owner, [&] { ++calls; });
    {
        // The hold lasts as long as this object. A turn in the meantime must leave the posted call
        // queued for the first turn after the scope.
        RunLoop::Hold hold(loop);
        EXPECT_TRUE(loop.holding());
        loop.turn();
        EXPECT_EQ(calls, 0);
    }
    loop.turn();
    EXPECT_EQ(calls, 1);
}

// ---- turn order, posted calls, sources ----

TEST_F(RunLoopTest, TurnRunsItsStepsInOrder) {
    std::vector<std::string> steps;
    FakeSource source([&] { steps.push_back("source"); });
    loop.addSource(&source);
    loop.setInputHandler([&] { steps.push_back("input"); });
    loop.setLayoutHandler([&] { steps.push_back("layout"); });
    loop.setDrawHandler([&] { steps.push_back("draw"); });
    loop.post(owner, [&] { steps.push_back("posted1"); });
    loop.performAfter(owner, "d", 0.0, [&] { steps.push_back("delayed"); });
    loop.post(owner, [&] {
        steps.push_back("posted2");
        // Posted from within a posted call, so it belongs to the next turn and shows up in the
        // second list.
        loop.post(owner, [&] { steps.push_back("posted3"); });
    });

    loop.turn();
    // "delayed" precedes "posted1" although it was registered later: due timers and delayed calls
    // run as a step before the posted ones.
    EXPECT_EQ(steps, (std::vector<std::string>{"input", "source", "delayed", "posted1", "posted2",
                                               "layout", "draw"}));
    steps.clear();
    loop.turn();
    EXPECT_EQ(steps, (std::vector<std::string>{"input", "source", "posted3", "layout", "draw"}));
    // The source is a local that dies before the fixture's loop, which was given its bare address,
    // so it has to be taken out first.
    loop.removeSource(&source);
}

TEST_F(RunLoopTest, SourceRemovedDuringDispatchIsSkipped) {
    FakeSource second;
    // Removes a source that the current round of dispatches has yet to reach.
    FakeSource first([&] { loop.removeSource(&second); });
    loop.addSource(&first);
    loop.addSource(&second);
    // Adding a source again must not register it twice, which would show as two dispatches.
    loop.addSource(&first); // idempotent
    loop.turn();
    EXPECT_EQ(first.dispatches, 1);
    EXPECT_EQ(second.dispatches, 0);
    loop.removeSource(&first);
}

TEST_F(RunLoopTest, RunUntilIdleWaitsForABusySourceWithoutMovingTheClock) {
    bool replied = false;
    FakeSource source;
    source.onDispatch = [&] {
        // Each dispatch lowers pending by one, so with a start of 4 the fourth one posts the
        // reply.
        if (source.pending > 0 && --source.pending == 0) {
            loop.post(owner, [&] { replied = true; });
        }
    };
    source.pending = 4;
    loop.addSource(&source);
    loop.performAfter(owner, "future", 1.0, record("future"));

    EXPECT_TRUE(loop.runUntilIdle());
    EXPECT_TRUE(replied);
    EXPECT_GE(source.waits, 1);
    // An item due in the future doesn't keep the loop from being idle, and waiting for the source
    // doesn't bring it closer.
    EXPECT_TRUE(fired.empty());
    EXPECT_DOUBLE_EQ(loop.now(), 0.0);
    loop.removeSource(&source);
}

TEST_F(RunLoopTest, RunUntilIdleAlwaysTurnsAndReportsTheBound) {
    int layouts = 0;
    loop.setLayoutHandler([&] { ++layouts; });
    EXPECT_TRUE(loop.runUntilIdle());
    // Even with nothing to do, one full turn runs, so layout happens exactly once.
    EXPECT_EQ(layouts, 1);

    FakeSource stuck;
    stuck.pending = 1;
    loop.addSource(&stuck);
    // This source stays busy, so only the time limit can end the call, and false reports that.
    EXPECT_FALSE(loop.runUntilIdle(0.02));
    loop.removeSource(&stuck);
}

// ---- the main loop and the clock ----

TEST(RunLoopMainTest, InstalledLoopIsMainAndManualClockDelegatesToIt) {
    auto clock = std::make_shared<ManualClock>();
    Lifetime owner;
    int calls = 0;
    {
        RunLoop loop(clock);
        RunLoop::setMain(&loop);
        EXPECT_EQ(&RunLoop::main(), &loop);
        EXPECT_EQ(RunLoop::current(), &loop);
        EXPECT_EQ(clock->attached(), &loop);
        RunLoop::main().performAfter(owner, "x", 1.0, [&] { ++calls; });
        clock->advance(1.0);
        EXPECT_EQ(calls, 1);
    }
    // The destroyed loop is neither main nor attached any more.
    EXPECT_EQ(clock->attached(), nullptr);
    clock->advance(1.0);
    // The clock still works with no loop attached: it goes from 1.0 to 2.0 and just fires nothing.
    EXPECT_DOUBLE_EQ(clock->now(), 2.0);
    // With the installed loop gone, main() still returns a usable loop, one that doesn't run on a
    // manual clock.
    EXPECT_FALSE(RunLoop::main().clock().isManual());
    RunLoop::setMain(nullptr);
}

} // namespace
} // namespace zarvo::platform::foundation
