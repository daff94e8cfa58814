/*
 * Checks target-action dispatch on a bare Control, then the page control, progress view and
 * activity indicator built beside it. A handler is registered under a target, an action name and
 * an event, and is tied to a Lifetime that must still exist when the event is sent. The
 * TargetAction fixture holds one control and a list named fired; handlers made by record() append
 * a label to it, so comparing the list shows both which handlers ran and in what order. Touch
 * tests drive the same path from the other end, through touchBegan, touchMoved and touchEnded.
 */
#include "platform/ui/Control.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ProgressView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zarvo::platform::ui {
namespace {

class TargetAction : public ::testing::Test {
protected:
    // The handler captures the fixture and compares the sender with the control member, so it must
    // run while that member still holds the control being sent.
    Control::Handler record(std::string what) {
        return [this, what](Control& sender) {
            EXPECT_EQ(&sender, control.get());
            fired.push_back(what);
        };
    }
    ControlPtr control = Control::make(Rect(0, 0, 100, 40));
    foundation::Lifetime owner;
    // Only the addresses matter: they serve as target identities, and the values are never read.
    int screenA = 0, screenB = 0; // stand-ins for two targets
    std::vector<std::string> fired;
};

TEST_F(TargetAction, AddingTheSameTripleAgainChangesNothing) {
    control->addTarget(&screenA, "volver", ControlEvent::TouchUpInside, owner, record("first"));
    // Same target, action and event as the line above, so the first handler stays and this one is
    // dropped, not swapped in.
    control->addTarget(&screenA, "volver", ControlEvent::TouchUpInside, owner, record("second"));
    EXPECT_EQ(control->targetCount(ControlEvent::TouchUpInside), 1u);
    control->sendActions(ControlEvent::TouchUpInside);
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
}

TEST_F(TargetAction, DifferentPairsFireInTheOrderAdded) {
    control->addTarget(&screenB, "b", ControlEvent::TouchUpInside, owner, record("B.b"));
    control->addTarget(&screenA, "a", ControlEvent::TouchUpInside, owner, record("A.a"));
    // Shares its action name with B.b and its target with A.a, yet counts as a separate entry
    // because the pair is compared as a whole.
    control->addTarget(&screenA, "b", ControlEvent::TouchUpInside, owner, record("A.b"));
    // Same target and action as A.a but another event, so the TouchUpInside send below must leave
    // it out.
    control->addTarget(&screenA, "a", ControlEvent::ValueChanged, owner, record("A.a changed"));
    control->sendActions(ControlEvent::TouchUpInside);
    EXPECT_EQ(fired, (std::vector<std::string>{"B.b", "A.a", "A.b"}));
}

TEST_F(TargetAction, RemovalsAreExact) {
    control->addTarget(&screenA, "a", ControlEvent::TouchUpInside, owner, record("A.a"));
    control->addTarget(&screenA, "a", ControlEvent::ValueChanged, owner, record("A.a changed"));
    control->addTarget(&screenA, "b", ControlEvent::TouchUpInside, owner, record("A.b"));
    control->addTarget(&screenB, "a", ControlEvent::TouchUpInside, owner, record("B.a"));

    // Each of the three entries left differs from this triple in exactly one part: the event, the
    // action or the target.
    control->removeTarget(&screenA, "a", ControlEvent::TouchUpInside);
    EXPECT_FALSE(control->hasTarget(&screenA, "a", ControlEvent::TouchUpInside));
    EXPECT_TRUE(control->hasTarget(&screenA, "a", ControlEvent::ValueChanged));
    control->sendActions(ControlEvent::TouchUpInside);
    EXPECT_EQ(fired, (std::vector<std::string>{"A.b", "B.a"}));

    fired.clear();
    // With the target alone, removal covers its remaining actions and events: A.b and A.a changed
    // both go, and B.a stays.
    control->removeTarget(&screenA);
    control->sendActions(ControlEvent::TouchUpInside);
    control->sendActions(ControlEvent::ValueChanged);
    EXPECT_EQ(fired, (std::vector<std::string>{"B.a"}));
}

TEST_F(TargetAction, TapsSendOnlyWhenEnabledAndLiftedInside) {
    control->addTarget(&screenA, "a", ControlEvent::TouchUpInside, owner, record("tap"));
    control->touchBegan({10, 10});
    EXPECT_TRUE(control->highlighted());
    // The control is 100 wide, so x = 200 is outside. Dragging out drops the highlight, and
    // lifting there sends nothing.
    control->touchMoved({200, 10});
    EXPECT_FALSE(control->highlighted());
    control->touchEnded({200, 10});
    EXPECT_TRUE(fired.empty());

    // While disabled, the same tap that works below neither sends nor leaves a highlight behind.
    control->setEnabled(false);
    control->touchBegan({10, 10});
    control->touchEnded({10, 10});
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(control->highlighted());

    control->setEnabled(true);
    control->touchBegan({10, 10});
    control->touchEnded({10, 10});
    EXPECT_EQ(fired, (std::vector<std::string>{"tap"}));
    EXPECT_FALSE(control->highlighted());
}

// Every handler names its owner.
template <class H>
concept TargetsWithoutOwner = requires(Control& c, H h) {
    // The call leaves out the Lifetime argument. The assertion below stops the build if an
    // overload ever accepts a handler without one.
    c.addTarget(nullptr, "a", ControlEvent::TouchUpInside, h);
};
static_assert(!TargetsWithoutOwner<Control::Handler>);

TEST_F(TargetAction, HandlersOfAnEndedOwnerAreSkipped) {
    auto screen = std::make_unique<foundation::Lifetime>();
    control->addTarget(&screenA, "a", ControlEvent::TouchUpInside, *screen, record("dead"));
    control->addTarget(&screenB, "b", ControlEvent::TouchUpInside, owner, record("alive"));
    // Ending the lifetime is enough: with no removeTarget call, hasTarget already answers false
    // and the send passes over the entry.
    screen.reset();
    EXPECT_FALSE(control->hasTarget(&screenA, "a", ControlEvent::TouchUpInside));
    control->sendActions(ControlEvent::TouchUpInside);
    EXPECT_EQ(fired, (std::vector<std::string>{"alive"}));
    // A new screen at the same address registers afresh.
    foundation::Lifetime again;
    // The dead entry with the same triple must not count as a duplicate here. The new one joins
    // the end of the list, hence "alive" before "new".
    control->addTarget(&screenA, "a", ControlEvent::TouchUpInside, again, record("new"));
    fired.clear();
    control->sendActions(ControlEvent::TouchUpInside);
    EXPECT_EQ(fired, (std::vector<std::string>{"alive", "new"}));
}

TEST_F(TargetAction, HandlersMayChangeTheListOrDropTheControl) {
    // Changes made during a send: "later" is removed before its turn and must not run, and "added"
    // is registered too late for this round. Only "swap" is recorded.
    control->addTarget(&screenA, "swap", ControlEvent::TouchUpInside, owner, [&](Control& c) {
        fired.push_back("swap");
        c.removeTarget(&screenB, "later", ControlEvent::TouchUpInside);
        c.addTarget(&screenB, "added", ControlEvent::TouchUpInside, owner, record("added"));
    });
    control->addTarget(&screenB, "later", ControlEvent::TouchUpInside, owner, record("later"));
    control->sendActions(ControlEvent::TouchUpInside);
    EXPECT_EQ(fired, (std::vector<std::string>{"swap"}));

    // The last reference goes inside the handler: the send must not touch freed memory.
    std::weak_ptr<Control> weak = control;
    // This takes out "swap" but leaves "added", which belongs to screenB. It runs ahead of "drop"
    // in the next send, while the control member is still set, so its sender check holds.
    control->removeTarget(&screenA);
    control->addTarget(&screenA, "drop", ControlEvent::TouchUpInside, owner,
                       [this](Control&) { control.reset(); });
    // The temporary from lock() lives until the end of this statement. The control has expired on
    // the next line only if the send left no reference behind.
    weak.lock()->sendActions(ControlEvent::TouchUpInside);
    EXPECT_TRUE(weak.expired());
}

TEST(PageControl, TapsMoveOnePageAndSendValueChanged) {
    auto pc = PageControl::make(Rect(0, 0, 100, 20));
    pc->setNumberOfPages(3);
    foundation::Lifetime owner;
    int changes = 0;
    // The address of owner doubles as the target identity, while the owner argument bounds the
    // handler's life.
    pc->addTarget(&owner, "page", ControlEvent::ValueChanged, owner, [&](Control&) { ++changes; });

    // The control is 100 wide: a tap at x = 80 goes one page forward and one at x = 10 goes one
    // page back. Lifting alone counts as the tap here.
    pc->touchEnded({80, 10});
    EXPECT_EQ(pc->currentPage(), 1);
    pc->touchEnded({80, 10});
    pc->touchEnded({80, 10}); // already on the last page
    EXPECT_EQ(pc->currentPage(), 2);
    // Three taps but two changes: 0 to 1, then 1 to 2. The third finds the last page and sends
    // nothing.
    EXPECT_EQ(changes, 2);
    pc->touchEnded({10, 10});
    EXPECT_EQ(pc->currentPage(), 1);
    EXPECT_EQ(changes, 3);

    // Setting the page from code clamps it to 0..2 for three pages, so 7 becomes 2 and -1 becomes
    // 0. It sends no ValueChanged, so the count stays at 3 to the end.
    pc->setCurrentPage(7);
    EXPECT_EQ(pc->currentPage(), 2);
    pc->setCurrentPage(-1);
    EXPECT_EQ(pc->currentPage(), 0);
    pc->setCurrentPage(2);
    // Shrinking to two pages while on index 2 pulls the current page back to 1, the new last
    // index.
    pc->setNumberOfPages(2);
    EXPECT_EQ(pc->currentPage(), 1);
    EXPECT_EQ(changes, 3);
}

TEST(ProgressView, ProgressIsClamped) {
    auto pv = ProgressView::make();
    for (auto [in, out] : std::vector<std::pair<float, float>>{
             {0.5f, 0.5f}, {-0.2f, 0.0f}, {1.7f, 1.0f}, {std::nanf(""), 0.0f}}) {
        pv->setProgress(in);
        EXPECT_EQ(pv->progress(), out) << in;
    }
}

TEST(ActivityIndicator, HiddenWhileStoppedAndSizedByStyle) {
    auto big = ActivityIndicator::make(ActivityIndicator::Style::LargeWhite, {10, 10});
    // The caller gives only the origin; the style fixes the size, 37 square for LargeWhite and 20
    // square for Gray.
    EXPECT_EQ(big->frame(), Rect(10, 10, 37, 37));
    EXPECT_TRUE(big->hidden());
    big->startAnimating();
    EXPECT_TRUE(big->isAnimating());
    EXPECT_FALSE(big->hidden());
    big->stopAnimating();
    EXPECT_TRUE(big->hidden());

    auto grey = ActivityIndicator::make(ActivityIndicator::Style::Gray);
    EXPECT_EQ(grey->frame().size, (Size{20, 20}));
    // Takes effect at once on an indicator that has not been started, and a later stop must not
    // hide it again.
    grey->setHidesWhenStopped(false);
    EXPECT_FALSE(grey->hidden());
    grey->startAnimating();
    grey->stopAnimating();
    EXPECT_FALSE(grey->hidden());
    EXPECT_FALSE(grey->isAnimating());
}

} // namespace
} // namespace zarvo::platform::ui
