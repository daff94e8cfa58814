/*
 * Checks how a navigation stack reports pushes and pops to the controllers on it. The controllers
 * are recorders that write words such as "B.willAppear" into one shared log, so a test reads the
 * order of events across controllers from a single list. Will-calls and "left" are expected inside
 * push or pop, did-calls after the loop has run, which is why tests read the log both before and
 * after settling. Whether the navigation's view is in the window decides if appearance calls come
 * at all.
 */
#include "ui/ControllerTestSupport.h"

#include "platform/ui/NavigationController.h"

#include <gmock/gmock.h>

namespace zarvo::platform::ui::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A is the root of the stack from the start; B, C and D stay off it until a test pushes them.
class NavigationTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        a = make("A");
        b = make("B");
        c = make("C");
        d = make("D");
        nav = NavigationController::make(a);
    }

    std::shared_ptr<RecordingController> make(const std::string& name) {
        return RecordingController::make(name, calls);
    }
    // Shows the navigation in the window and forgets the calls that brought it there.
    void showNavigation() {
        window->contentView()->addSubview(nav->view());
        // Settling comes before clearing so that late did-calls are logged now and dropped;
        // otherwise they would turn up in the test's first expected list.
        settle();
        calls->clear();
    }
    // Shows A > B > C > D and forgets the calls that built it.
    void showFourDeep() {
        showNavigation();
        nav->push(b, false);
        nav->push(c, false);
        nav->push(d, false);
        settle();
        calls->clear();
    }
    // Returns what was logged since the last clear. It empties the shared vector in place, because
    // the controllers were handed this same vector and would keep writing to the old one if the
    // pointer were replaced.
    std::vector<std::string> takeCalls() {
        auto out = *calls;
        calls->clear();
        return out;
    }

    RecordingController::Calls calls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingController> a, b, c, d;
    std::shared_ptr<NavigationController> nav;
};

TEST_F(NavigationTest, PushSendsWillCallsInsideTheCallAndDidCallsAtTheEndOfTheTurn) {
    showNavigation();
    nav->push(b, true);
    // B's view is loaded before either will-call goes out, still inside push.
    EXPECT_THAT(takeCalls(), ElementsAre("B.load", "A.willDisappear", "B.willAppear"));
    EXPECT_EQ(nav->topViewController(), b);
    EXPECT_EQ(b->navigationController(), nav);

    loop.turn();
    EXPECT_THAT(takeCalls(), ElementsAre("A.didDisappear", "B.didAppear"));

    // The container shows only the top's view, over the whole application frame.
    ASSERT_EQ(nav->view()->subviews().size(), 1u);
    EXPECT_EQ(nav->view()->subviews()[0], b->view());
    EXPECT_EQ(b->view()->frame(), Rect(0, 0, 320, 460));
    EXPECT_EQ(a->view()->superview(), nullptr);
}

TEST_F(NavigationTest, PopSendsWillAppearToTheOneBelowAndLetsThePoppedGo) {
    showNavigation();
    nav->push(b, false);
    settle();
    calls->clear();

    EXPECT_EQ(nav->pop(true), b);
    // "left" tells B it is off the stack while its didDisappear is still to come in the next turn.
    EXPECT_THAT(takeCalls(), ElementsAre("B.willDisappear", "A.willAppear", "B.left"));
    settle();
    EXPECT_THAT(takeCalls(), ElementsAre("B.didDisappear", "A.didAppear"));
    EXPECT_EQ(b->navigationController(), nullptr);
    EXPECT_EQ(nav->view()->subviews()[0], a->view());

    // Nothing happens at the root.
    EXPECT_EQ(nav->pop(true), nullptr);
    settle();
    EXPECT_THAT(*calls, IsEmpty());
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(NavigationTest, PopToRootCallsOnlyTheOldAndTheNewTop) {
    showFourDeep();

    auto gone = nav->popToRoot(false);
    // The removed controllers come back from the top down. C and B were covered, so they hear that
    // they left but get no appearance calls.
    EXPECT_THAT(gone, ElementsAre(d, c, b));
    EXPECT_THAT(takeCalls(),
                ElementsAre("D.willDisappear", "A.willAppear", "D.left", "C.left", "B.left"));
    settle();
    EXPECT_THAT(takeCalls(), ElementsAre("D.didDisappear", "A.didAppear"));
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(NavigationTest, PopToControllerAndIndex) {
    showFourDeep();

    EXPECT_THAT(nav->popTo(b.get(), false), ElementsAre(d, c));
    EXPECT_THAT(takeCalls(), ElementsAre("D.willDisappear", "B.willAppear", "D.left", "C.left"));

    // Outside the stack, or already on top: nothing.
    auto stranger = make("X");
    // The stack is now A > B: X is not on it, 5 and -1 are out of range, and index 1 is B, the top
    // itself. No turn has run since the last takeCalls, so D's and B's did-calls cannot be in the
    // log yet.
    EXPECT_THAT(nav->popTo(stranger.get(), false), IsEmpty());
    EXPECT_THAT(nav->popToIndex(5, false), IsEmpty());
    EXPECT_THAT(nav->popToIndex(-1, false), IsEmpty());
    EXPECT_THAT(nav->popToIndex(1, false), IsEmpty());
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_EQ(nav->topViewController(), b);
}

TEST_F(NavigationTest, RefusesToPushAControllerAlreadyOnTheStack) {
    showNavigation();
    nav->push(b, false);
    settle();
    calls->clear();
    // B is the top and A the covered root, so both positions are tried.
    nav->push(b, false);
    nav->push(a, false);
    EXPECT_TRUE(logged("Refusing to push a controller already on the stack"));
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    EXPECT_THAT(takeCalls(), IsEmpty());

    // Nor one on another stack, shown or not: it stays where it is.
    auto other = NavigationController::make(c);
    other->push(d, false);
    nav->push(c, false);
    nav->push(d, false);
    EXPECT_TRUE(logged("Refusing to push a controller shown elsewhere"));
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    EXPECT_EQ(c->navigationController(), other);
    EXPECT_EQ(other->topViewController(), d);
    // Settling brings out did-calls that a wrongly accepted push would have queued.
    settle();
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(NavigationTest, TwoOperationsInARowActOnTheChangedStack) {
    showNavigation();
    nav->push(b, false);
    nav->push(c, false);
    settle();
    calls->clear();

    nav->pop(true);
    // Runs before the loop turns: pop has left A > B, so B, which has only had its willAppear, is
    // now the top that must go.
    nav->popToRoot(true);
    EXPECT_THAT(nav->viewControllers(), ElementsAre(a));
    EXPECT_THAT(takeCalls(), ElementsAre("C.willDisappear", "B.willAppear", "C.left",
                                         "B.willDisappear", "A.willAppear", "B.left"));
    settle();
    // The did-calls keep the order of the will-calls.
    EXPECT_THAT(takeCalls(),
                ElementsAre("C.didDisappear", "B.didAppear", "B.didDisappear", "A.didAppear"));
    ASSERT_EQ(nav->view()->subviews().size(), 1u);
    EXPECT_EQ(nav->view()->subviews()[0], a->view());
}

TEST_F(NavigationTest, IndexAccessIsCheckedForRangeAndType) {
    nav->push(b, false);
    EXPECT_EQ(nav->controllerAt(0), a);
    EXPECT_EQ(nav->controllerAt(1), b);
    EXPECT_EQ(nav->controllerAt(2), nullptr);
    EXPECT_EQ(nav->controllerAt(-1), nullptr);
    EXPECT_EQ(nav->controllerAt<RecordingController>(1), b);
    // The typed form gives null both for a controller of another type and for an index out of
    // range.
    EXPECT_EQ(nav->controllerAt<OtherController>(1), nullptr);
    EXPECT_EQ(nav->controllerAt<RecordingController>(7), nullptr);
}

TEST_F(NavigationTest, CoveringIsNotLeavingTheStack) {
    showNavigation();
    nav->push(b, false);
    nav->push(c, false);
    // The log is read without being emptied here, so it still holds the calls of both pushes.
    EXPECT_THAT(*calls, ::testing::Not(::testing::Contains("A.left")));
    EXPECT_THAT(*calls, ::testing::Not(::testing::Contains("B.left")));
    nav->pop(false);
    EXPECT_THAT(*calls, ::testing::Contains("C.left"));
    EXPECT_THAT(*calls, ::testing::Not(::testing::Contains("B.left")));
}

TEST_F(NavigationTest, AppearanceFollowsTheWindow) {
    // Off the window: the stack changes, nobody appears.
    auto holder = View::make(Rect(0, 0, 320, 460));
    holder->addSubview(nav->view());
    nav->push(b, false);
    settle();
    // The views are loaded although the holder is outside the window; what is held back is the
    // appearance calls.
    EXPECT_THAT(takeCalls(), ElementsAre("A.load", "B.load"));

    // Into the window through an ancestor: the top appears at once.
    window->contentView()->addSubview(holder);
    EXPECT_THAT(takeCalls(), ElementsAre("B.willAppear"));
    settle();
    EXPECT_THAT(takeCalls(), ElementsAre("B.didAppear"));

    nav->view()->removeFromSuperview();
    EXPECT_THAT(takeCalls(), ElementsAre("B.willDisappear"));
    settle();
    EXPECT_THAT(takeCalls(), ElementsAre("B.didDisappear"));

    // No callbacks while it is out of the window.
    nav->pop(false);
    // B already got its disappearance calls when the view was removed, so popping it now reports
    // just the departure, and A is not told to appear.
    EXPECT_THAT(takeCalls(), ElementsAre("B.left"));
}

TEST_F(NavigationTest, BarFlagIsKept) {
    EXPECT_FALSE(nav->navigationBarHidden());
    nav->setNavigationBarHidden(true, false);
    EXPECT_TRUE(nav->navigationBarHidden());
}

} // namespace
} // namespace zarvo::platform::ui::testing
