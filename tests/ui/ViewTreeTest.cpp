/*
 * Checks the view tree, its geometry and its deferred layout. A superview owns its subviews
 * through shared pointers and keeps them in a list that runs from back to front, which adding,
 * inserting and removing rearrange. Layout only marks a view at first; the shared LayoutQueue does
 * the work when it is run directly or by a turn of the main run loop. That queue and the main loop
 * are process-wide, so the tests that use them reset them.
 */
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/View.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace zarvo::platform::ui {
namespace {

// A view or controller outside a shared pointer loses behaviour silently, so
// only the factories can build one.
template <typename... Views> constexpr bool onlyFactoriesBuild() {
    // The trait asks whether outside code could construct the type, so a protected constructor
    // counts as absent. The fold holds only if every listed type refuses both no arguments and a
    // Rect.
    return ((!std::is_constructible_v<Views> && !std::is_constructible_v<Views, Rect>)&&...);
}
static_assert(
    onlyFactoriesBuild<View, Control, Button, Label, ImageView, ActivityIndicator, ProgressView,
                       ScrollView, TableView, TableViewCell, TextField, TextView, Toolbar, Switch,
                       PageControl, SegmentedControl, PickerView, WebView>());
// The remaining types take other arguments. A signature that no constructor has would also pass,
// so these lists must be kept in step with the real constructors.
static_assert(!std::is_constructible_v<TableViewCell, std::string>);
static_assert(!std::is_constructible_v<AlertView, std::string, std::string, AlertViewDelegate*,
                                       std::optional<std::string>>);
static_assert(!std::is_constructible_v<ActionSheet, std::string, ActionSheetDelegate*,
                                       std::optional<std::string>, std::optional<std::string>>);
static_assert(!std::is_constructible_v<ViewController> &&
              !std::is_constructible_v<ViewController, std::string>);
static_assert(!std::is_constructible_v<NavigationController, ViewControllerPtr>);

// Lists the children from back to front as raw pointers, which are good for comparing but keep
// nothing alive.
std::vector<View*> order(const View& parent) {
    std::vector<View*> out;
    for (auto& v : parent.subviews()) {
        out.push_back(v.get());
    }
    return out;
}

TEST(ViewTree, AddingElsewhereMovesTheView) {
    auto a = View::make(), b = View::make(), v = View::make();
    a->addSubview(v);
    // A view has one superview at most, so adding it to b also takes it out of a.
    b->addSubview(v);
    EXPECT_TRUE(a->subviews().empty());
    ASSERT_EQ(b->subviews().size(), 1u);
    EXPECT_EQ(v->superview(), b);
}

TEST(ViewTree, ReAddingBringsToFrontWithoutDuplicates) {
    auto p = View::make(), v1 = View::make(), v2 = View::make(), v3 = View::make();
    p->addSubview(v1);
    p->addSubview(v2);
    p->addSubview(v3);
    // v1 is already first in the list; adding it again moves it to the end, which is the front.
    p->addSubview(v1);
    EXPECT_EQ(order(*p), (std::vector<View*>{v2.get(), v3.get(), v1.get()}));
}

TEST(ViewTree, InsertionsPlaceRelativeToSiblings) {
    auto p = View::make(), v1 = View::make(), v2 = View::make(), v3 = View::make();
    p->addSubview(v1);
    p->addSubview(v2);
    // Below means just before the sibling in the list.
    p->insertSubviewBelow(v3, v1.get());
    EXPECT_EQ(order(*p), (std::vector<View*>{v3.get(), v1.get(), v2.get()}));
    // Moving within the same superview: index counts in the final order.
    p->insertSubviewAt(v3, 2);
    // Taking v3 out leaves v1, v2, and index 2 is then the end. Had the index counted before the
    // removal, v3 would have landed between them.
    EXPECT_EQ(order(*p), (std::vector<View*>{v1.get(), v2.get(), v3.get()}));
    p->insertSubviewAbove(v1, v2.get());
    EXPECT_EQ(order(*p), (std::vector<View*>{v2.get(), v1.get(), v3.get()}));
    // An index past the end is cut down to the end.
    p->insertSubviewAt(v2, 99);
    EXPECT_EQ(order(*p), (std::vector<View*>{v1.get(), v3.get(), v2.get()}));
    p->sendSubviewToBack(v2.get());
    p->bringSubviewToFront(v1.get());
    // From v1, v3, v2, sending v2 back gives v2, v1, v3, and bringing v1 forward gives v2, v3, v1.
    EXPECT_EQ(order(*p), (std::vector<View*>{v2.get(), v3.get(), v1.get()}));
}

TEST(ViewTree, RefusesSelfAndAncestors) {
    auto root = View::make(), child = View::make();
    root->addSubview(child);
    // A cycle would leave the two views owning each other and give a walk up the superviews no
    // end, so the call does nothing and the tree stays as it was.
    child->addSubview(root);
    root->addSubview(root);
    EXPECT_EQ(root->superview(), nullptr);
    EXPECT_EQ(child->superview(), root);
    EXPECT_TRUE(child->subviews().empty());
}

TEST(ViewTree, RemovalReleasesTheSuperviewsHold) {
    auto p = View::make();
    std::weak_ptr<View> weak;
    {
        auto v = View::make();
        weak = v;
        p->addSubview(v);
    }
    // The local pointer is gone, so the superview's list is what keeps the view alive.
    ASSERT_FALSE(weak.expired());
    // The pointer from lock() keeps the view alive during the call; it goes at the end of the
    // statement, and the view with it.
    weak.lock()->removeFromSuperview();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(p->subviews().empty());
}

TEST(ViewTree, ViewWithTagIncludesSelfAndSearchesDepthFirst) {
    auto root = View::make(), c1 = View::make(), c2 = View::make(), g1 = View::make();
    root->addSubview(c1);
    root->addSubview(c2);
    c1->addSubview(g1);
    g1->setTag(9);
    c2->setTag(9);
    root->setTag(5);
    EXPECT_EQ(root->viewWithTag(5), root);
    // Both g1 and c2 carry tag 9. The search goes down through c1 before it looks at c2, so the
    // deeper g1 wins.
    EXPECT_EQ(root->viewWithTag(9), g1);
    EXPECT_EQ(c2->viewWithTag(9), c2);
    EXPECT_EQ(root->viewWithTag(42), nullptr);
    EXPECT_TRUE(g1->isDescendantOf(root.get()));
    EXPECT_FALSE(c2->isDescendantOf(c1.get()));
    EXPECT_EQ(g1->window(), nullptr);
}

TEST(ViewGeometry, BoundsResizeAboutTheCentre) {
    auto v = View::make(Rect(10, 10, 100, 50));
    v->setBounds(Rect(0, 0, 50, 30));
    // The centre is (60, 35) and stays put, so the origin becomes 60 - 25 = 35 and 35 - 15 = 20.
    EXPECT_EQ(v->frame(), Rect(35, 20, 50, 30));
    v->setCenter({0, 0});
    EXPECT_EQ(v->frame(), Rect(-25, -15, 50, 30));
}

TEST(ViewGeometry, ConvertsThroughOffsetsAndTransforms) {
    auto root = View::make(Rect(0, 20, 320, 460));
    auto a = View::make(Rect(10, 10, 100, 100));
    auto b = View::make(Rect(5, 5, 20, 20));
    root->addSubview(a);
    a->addSubview(b);
    EXPECT_EQ(b->convertRect(Rect(0, 0, 20, 20), root.get()), Rect(15, 15, 20, 20));
    // Null converts to the space outside root, so root's own offset is added as well: 5 + 10 + 20
    // = 35 down.
    EXPECT_EQ(b->convertRect(Rect(0, 0, 20, 20), nullptr), Rect(15, 35, 20, 20));
    // The other way, the offsets are subtracted: 15 - 10 - 5 = 0.
    EXPECT_EQ(root->convertPoint({15, 15}, b.get()), (Point{0, 0}));
    // Scale doubles b about its centre (15, 15 in a).
    b->setTransform(AffineTransform::scale(2, 2));
    // Half of b's side is 10, doubled to 20, so its left edge in a is 15 - 20 = -5 and its width
    // 40.
    EXPECT_EQ(b->convertRect(Rect(0, 0, 20, 20), a.get()), Rect(-5, -5, 40, 40));
    // The frame reports the untransformed rectangle.
    EXPECT_EQ(b->frame(), Rect(5, 5, 20, 20));
}

// A mask for the child, and the frame it should have after its parent grows from 100 by 100 to 200
// by 150.
struct AutoresizeCase {
    unsigned mask;
    Rect expected;
};

class Autoresize : public ::testing::TestWithParam<AutoresizeCase> {};

TEST_P(Autoresize, SharesTheSizeChange) {
    auto parent = View::make(Rect(0, 0, 100, 100));
    auto child = View::make(Rect(10, 20, 80, 40));
    parent->addSubview(child);
    child->setAutoresizingMask(GetParam().mask);
    // The mask is set before this, because resizing the parent is what applies it. There are 100
    // more across and 50 more down to share out.
    parent->setFrame(Rect(0, 0, 200, 150));
    EXPECT_EQ(child->frame(), GetParam().expected);
}

using namespace Autoresizing;
// A single flexible part takes all the change on its axis: a width of 80 becomes 180, a top margin
// of 20 becomes 70. With both side margins flexible, each 10 wide, each gains 50. A flexible
// bottom margin gives the same frame as None, since the room is added below the child.
INSTANTIATE_TEST_SUITE_P(
    Masks, Autoresize,
    ::testing::Values(AutoresizeCase{None, Rect(10, 20, 80, 40)},
                      AutoresizeCase{FlexibleWidth, Rect(10, 20, 180, 40)},
                      AutoresizeCase{FlexibleLeftMargin, Rect(110, 20, 80, 40)},
                      AutoresizeCase{FlexibleLeftMargin | FlexibleRightMargin,
                                     Rect(60, 20, 80, 40)},
                      AutoresizeCase{FlexibleTopMargin, Rect(10, 70, 80, 40)},
                      AutoresizeCase{FlexibleHeight | FlexibleWidth, Rect(10, 20, 180, 90)},
                      AutoresizeCase{FlexibleBottomMargin, Rect(10, 20, 80, 40)}));

TEST(ViewGeometry, NoAutoresizingWhenSwitchedOff) {
    auto parent = View::make(Rect(0, 0, 100, 100));
    auto child = View::make(Rect(10, 20, 80, 40));
    parent->addSubview(child);
    child->setAutoresizingMask(FlexibleWidth);
    // The parent's switch overrides the child's mask, which would otherwise have widened it to
    // 180.
    parent->setAutoresizesSubviews(false);
    parent->setFrame(Rect(0, 0, 200, 100));
    EXPECT_EQ(child->frame(), Rect(10, 20, 80, 40));
}

// Counts its layout passes and gives each subview half its own width, so that laying out a parent
// can resize, and so mark, a child.
class CountingView : public View {
public:
    static std::shared_ptr<CountingView> make(Rect frame = {}) {
        // Uses new because the constructor is protected: this member can reach it,
        // std::make_shared can't.
        return std::shared_ptr<CountingView>(new CountingView(frame));
    }
    void layoutSubviews() override {
        ++layouts;
        for (auto& s : subviews()) {
            s->setFrame(Rect(0, 0, frame().width() / 2, 10));
        }
    }
    int layouts = 0;

protected:
    explicit CountingView(Rect frame = {}) : View(frame) {}
};

class Layout : public ::testing::Test {
protected:
    // Marks left by earlier tests would otherwise be run here.
    void SetUp() override { LayoutQueue::shared().clear(); }
    void TearDown() override { LayoutQueue::shared().clear(); }
};

TEST_F(Layout, MarkedViewsAreLaidOutOnceByTheQueue) {
    auto v = CountingView::make(Rect(0, 0, 100, 100));
    v->setNeedsLayout();
    // Marking twice still costs one pass, and the pass removes the mark, so the second run finds
    // nothing to do.
    v->setNeedsLayout();
    EXPECT_TRUE(v->needsLayout());
    EXPECT_EQ(v->layouts, 0);
    LayoutQueue::shared().run();
    EXPECT_EQ(v->layouts, 1);
    EXPECT_FALSE(v->needsLayout());
    LayoutQueue::shared().run();
    EXPECT_EQ(v->layouts, 1);
}

TEST_F(Layout, SizeChangesMarkAndLayoutCascades) {
    auto parent = CountingView::make(Rect(0, 0, 100, 100));
    auto child = CountingView::make(Rect(0, 0, 10, 10));
    parent->addSubview(child);
    parent->setFrame(Rect(0, 0, 200, 100));
    parent->setFrame(Rect(5, 5, 200, 100)); // a move alone marks nothing new
    EXPECT_TRUE(parent->needsLayout());
    // The parent's pass sets the child to 200 / 2 = 100 wide. That marks the child while the queue
    // is already running, and the same run still lays it out.
    LayoutQueue::shared().run();
    EXPECT_EQ(parent->layouts, 1);
    EXPECT_EQ(child->frame().width(), 100);
    EXPECT_EQ(child->layouts, 1); // its size changed during the parent's layout
    EXPECT_TRUE(LayoutQueue::shared().empty());
}

TEST_F(Layout, TheLayoutPassRunsWhicheverCameFirstLoopOrWindow) {
    // Both creation orders are tried, since the layout pass has to be tied to the loop whichever
    // of the two exists first.
    for (const bool windowFirst : {true, false}) {
        std::unique_ptr<Window> window;
        std::unique_ptr<foundation::RunLoop> loop;
        auto makeLoop = [&] {
            loop =
                std::make_unique<foundation::RunLoop>(std::make_shared<foundation::ManualClock>());
            foundation::RunLoop::setMain(loop.get());
        };
        if (windowFirst) {
            window = std::make_unique<Window>();
            makeLoop();
        } else {
            makeLoop();
            window = std::make_unique<Window>();
        }
        auto v = CountingView::make(Rect(0, 0, 100, 100));
        window->contentView()->addSubview(v);
        v->setNeedsLayout();
        // A single turn has to be enough; nothing here runs the queue directly.
        loop->turn();
        EXPECT_EQ(v->layouts, 1) << (windowFirst ? "window first" : "loop first");
        // setMain was given a raw pointer, so it is cleared before the loop is destroyed at the
        // end of the round.
        foundation::RunLoop::setMain(nullptr);
    }
}

TEST_F(Layout, LayoutIfNeededRunsAtOnceAndDeadViewsAreSkipped) {
    auto v = CountingView::make(Rect(0, 0, 100, 100));
    v->setNeedsLayout();
    // Lays out at once and uses up the mark, so the later queue run leaves the count at 1.
    v->layoutIfNeeded();
    EXPECT_EQ(v->layouts, 1);
    {
        auto gone = CountingView::make();
        // Destroyed while still marked: the queue must neither keep the view alive nor call it
        // afterwards.
        gone->setNeedsLayout();
    }
    LayoutQueue::shared().run();
    EXPECT_EQ(v->layouts, 1);
}

} // namespace
} // namespace zarvo::platform::ui
