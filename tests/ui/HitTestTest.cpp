/*
 * Checks which view a point lands on in a small tree, starting from root->hitTest. The search must
 * prefer the front-most child, pass over blocked subtrees, respect parents' bounds and take
 * transforms into account. Tests change one property of the shared tree and ask again, so the
 * expected answer moves between button, container and back.
 */
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <functional>
#include <gtest/gtest.h>

namespace zarvo::platform::ui {
namespace {

// root (320 x 460) > back (full) and container (0,0,200,200) > button (50,50,50,50).
class HitTest : public ::testing::Test {
protected:
    // Order matters: container is added after back and so lies in front of it where they overlap.
    void SetUp() override {
        root->addSubview(back);
        root->addSubview(container);
        container->addSubview(button);
    }
    ViewPtr root = View::make(Rect(0, 0, 320, 460));
    ViewPtr back = View::make(Rect(0, 0, 320, 460));
    ViewPtr container = View::make(Rect(0, 0, 200, 200));
    ViewPtr button = View::make(Rect(50, 50, 50, 50));
};

TEST_F(HitTest, FrontMostViewUnderThePoint) {
    EXPECT_EQ(root->hitTest({60, 60}), button);
    // The button spans 50 to 100 on both axes, so this point misses it but is still inside the
    // container.
    EXPECT_EQ(root->hitTest({150, 150}), container);
    EXPECT_EQ(root->hitTest({250, 300}), back);
    EXPECT_EQ(root->hitTest({400, 10}), nullptr);
}

struct Blocker {
    const char* what;
    std::function<void(View&)> apply;
};

class HitTestBlockers : public HitTest, public ::testing::WithParamInterface<Blocker> {};

TEST_P(HitTestBlockers, BlockTheWholeSubtree) {
    // The blocker goes on the container, not on the button under the point. The button must drop
    // out with its parent, leaving back.
    GetParam().apply(*container);
    EXPECT_EQ(root->hitTest({60, 60}), back) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Kinds, HitTestBlockers,
                         ::testing::Values(Blocker{"hidden", [](View& v) { v.setHidden(true); }},
                                           Blocker{"alpha", [](View& v) { v.setAlpha(0.009f); }},
                                           Blocker{"interaction", [](View& v) {
                                                       v.setUserInteractionEnabled(false);
                                                   }}));

TEST_F(HitTest, AlphaAtTheThresholdStillTakesTouches) {
    // Together with the 0.009 blocker this pins the limit: 0.01 itself still takes touches.
    container->setAlpha(0.01f);
    EXPECT_EQ(root->hitTest({60, 60}), button);
}

TEST_F(HitTest, ParentsMustContainThePoint) {
    // The button sticks out of its container; that part takes no touches.
    button->setFrame(Rect(150, 150, 100, 100));
    EXPECT_EQ(root->hitTest({160, 160}), button);
    // (220, 220) is inside the button, which spans 150 to 250, but outside the container, which
    // ends at 200.
    EXPECT_EQ(root->hitTest({220, 220}), back);
}

TEST_F(HitTest, TransformAppliesAboutTheCentre) {
    // Centre (75, 75); scaled twice it covers 25..125.
    button->setTransform(AffineTransform::scale(2, 2));
    EXPECT_EQ(root->hitTest({30, 30}), button);
    EXPECT_EQ(root->hitTest({120, 120}), button);
    EXPECT_EQ(root->hitTest({130, 130}), container);
    // Moved 60 to the right, the button covers x from 110 to 160, so its old place belongs to the
    // container.
    button->setTransform(AffineTransform::translation(60, 0));
    EXPECT_EQ(root->hitTest({60, 60}), container);
    EXPECT_EQ(root->hitTest({115, 60}), button);
    // Flattened to nothing, it cannot be hit.
    button->setTransform(AffineTransform::scale(0, 0));
    EXPECT_EQ(root->hitTest({75, 75}), container);
}

TEST_F(HitTest, LabelsAndImageViewsLetTouchesThrough) {
    auto label = Label::make(Rect(0, 0, 40, 40), "x");
    auto image = ImageView::make(Rect(0, 0, 40, 40));
    container->addSubview(label);
    container->addSubview(image);
    EXPECT_EQ(root->hitTest({10, 10}), container);
    label->setUserInteractionEnabled(true);
    // The image view was added last and lies over the label, yet it still lets the touch through
    // to the label beneath.
    EXPECT_EQ(root->hitTest({10, 10}), label);
}

} // namespace
} // namespace zarvo::platform::ui
