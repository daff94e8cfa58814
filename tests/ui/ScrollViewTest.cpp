#include "ui/ScrollTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace zarvo::platform::ui::testing {
namespace {

// A 200 x 100 scroll view at (10, 10) of the content layer, content 800 x 300.
class ScrollViewTest : public ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        sv->setContentSize({800, 300});
        sv->setDelegate(&delegate, delegate.lifetime);
        window->contentView()->addSubview(sv);
    }
    ScrollViewPtr sv = ScrollView::make({10, 10, 200, 100});
    RecordingScrollDelegate delegate;
};

TEST_F(ScrollViewTest, OffsetsAreClampedToTheContentAndEachChangeIsReported) {
    struct Case {
        Point asked, expected;
    };
    for (const Case& c : {Case{{50, 20}, {50, 20}}, Case{{-30, -5}, {0, 0}},
                          Case{{900, 900}, {600, 200}}, Case{{600, 200}, {600, 200}}}) {
        sv->setContentOffset(c.asked);
        EXPECT_EQ(sv->contentOffset(), c.expected);
        EXPECT_EQ(sv->bounds().origin, c.expected);
    }
    // The last set changed nothing, so it sends nothing; programmatic sets never drag.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"scroll", "scroll", "scroll"}));
    // Shrinking the content brings the offset back inside.
    sv->setContentSize({300, 100});
    EXPECT_EQ(sv->contentOffset(), (Point{100, 0}));
}

TEST_F(ScrollViewTest, AnimatedOffsetMovesOnTheClockAndEndsOnce) {
    sv->setContentOffset({400, 0}, true);
    EXPECT_EQ(sv->contentOffset(), (Point{0, 0}));
    loop.advance(0.15);
    float midway = sv->contentOffset().x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 400);
    loop.advance(0.2);
    EXPECT_EQ(sv->contentOffset(), (Point{400, 0}));
    EXPECT_EQ(delegate.count("animationEnd"), 1);
    EXPECT_EQ(delegate.calls.back(), "animationEnd");
    EXPECT_EQ(delegate.count("drag"), 0);
    loop.advance(1.0);
    EXPECT_EQ(delegate.count("animationEnd"), 1);
}

TEST_F(ScrollViewTest, ScrollRectToVisibleMakesTheLeastMove) {
    struct Case {
        Point start;
        Rect rect;
        Point expected;
    };
    for (const Case& c :
         {Case{{0, 0}, {50, 20, 40, 40}, {0, 0}},         // already shown
          Case{{0, 0}, {300, 150, 50, 50}, {150, 100}},   // right and below: its far edges
          Case{{400, 150}, {100, 10, 50, 20}, {100, 10}}, // left and above: its near edges
          Case{{0, 0}, {256, 0, 400, 100}, {256, 0}}}) {  // wider than the view: its start
        sv->setContentOffset(c.start);
        sv->scrollRectToVisible(c.rect, false);
        EXPECT_EQ(sv->contentOffset(), c.expected) << c.rect.x() << "," << c.rect.y();
    }
}

TEST_F(ScrollViewTest, PersonsDragSnapsToAPageThenComesToRest) {
    sv->setPagingEnabled(true);
    ASSERT_TRUE(sv->userScroll(260, 0));
    EXPECT_EQ(sv->contentOffset(), (Point{200, 0}));
    EXPECT_EQ(delegate.calls.front(), "drag");
    EXPECT_EQ(delegate.calls.back(), "rest");
    EXPECT_EQ(delegate.restOffset, (Point{200, 0}));
    // A short drag falls back to the page it started on.
    delegate.calls.clear();
    sv->userScroll(60, 0);
    EXPECT_EQ(sv->contentOffset(), (Point{200, 0}));
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"drag", "scroll", "scroll", "rest"}));
    // A wheel turn on a paged view moves one page its way.
    sv->wheelScroll({-40, 0});
    EXPECT_EQ(sv->contentOffset(), (Point{0, 0}));

    sv->setScrollEnabled(false);
    delegate.calls.clear();
    EXPECT_FALSE(sv->userScroll(200, 0));
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(ScrollViewTest, TouchDragMovesTheContentWithTheFinger) {
    auto label = Label::make({0, 0, 800, 300}, "contenido");
    sv->addSubview(label);
    // A drag starting on a plain view inside is the scroll view's.
    auto hit = window->hitTest({100, 60});
    ASSERT_EQ(hit, sv);
    sv->touchBegan({90, 30});
    sv->touchMoved({70, 20});
    // Touches arrive in the view's own coordinates, which move with the offset.
    Point off = sv->contentOffset();
    EXPECT_EQ(off, (Point{20, 10}));
    sv->touchMoved({40 + off.x, 10 + off.y});
    sv->touchEnded({40 + 50, 10 + 20});
    EXPECT_EQ(sv->contentOffset(), (Point{50, 20}));
    EXPECT_EQ(delegate.count("drag"), 1);
    EXPECT_EQ(delegate.calls.back(), "rest");
}

// A page of the content: a plain container, by type a subclass of View.
class Page : public View {
public:
    static std::shared_ptr<Page> make(Rect frame) { return std::shared_ptr<Page>(new Page(frame)); }
    const char* className() const override { return "Page"; }

protected:
    using View::View;
};

// One that acts on touches itself (a pitch with players to drag).
class Pitch : public Page {
public:
    static std::shared_ptr<Pitch> make(Rect frame) {
        return std::shared_ptr<Pitch>(new Pitch(frame));
    }
    bool handlesTouches() const override { return true; }
    void touchMoved(Point) override { ++moves; }
    int moves = 0;

protected:
    using Page::Page;
};

// A person's drag in window coordinates: the view hit at the press takes
// every touch, in its own coordinates at that moment.
void drag(Window& window, Point from, Point to) {
    auto hit = window.hitTest(from);
    ASSERT_TRUE(hit);
    auto local = [&](Point p) { return window.alertLayer()->convertPoint(p, hit.get()); };
    hit->touchBegan(local(from));
    for (int step = 1; step <= 4; ++step) {
        const float t = static_cast<float>(step) / 4;
        hit->touchMoved(local({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
    }
    hit->touchEnded(local(to));
}

TEST_F(ScrollViewTest, ADragStartingOnAContainerWithoutTouchHandlingScrolls) {
    auto page = Page::make({0, 0, 800, 300});
    page->addSubview(Label::make({10, 10, 100, 20}, "titulo"));
    sv->addSubview(page);
    // From (150, 70) to (100, 50) of the window: 20 up for the status strip.
    drag(*window, {150, 90}, {100, 70});
    EXPECT_EQ(sv->contentOffset(), (Point{50, 20}));
    EXPECT_EQ(delegate.count("drag"), 1);

    auto pitch = Pitch::make({0, 0, 800, 300});
    sv->addSubview(pitch);
    drag(*window, {150, 90}, {100, 70});
    EXPECT_EQ(sv->contentOffset(), (Point{50, 20}));
    EXPECT_EQ(pitch->moves, 4);
}

TEST_F(ScrollViewTest, ADragOnAViewWithScrollingOffMovesTheOneAroundIt) {
    auto inner = ScrollView::make({0, 0, 200, 300});
    inner->setContentSize({200, 600});
    inner->setScrollEnabled(false);
    sv->addSubview(inner);
    inner->touchBegan({50, 50});
    inner->touchMoved({50, 20});
    inner->touchEnded({50, 20 + 30}); // inner moved up 30 with the outer content
    EXPECT_EQ(inner->contentOffset(), (Point{0, 0}));
    EXPECT_EQ(sv->contentOffset(), (Point{0, 30}));
    EXPECT_EQ(delegate.count("drag"), 1);
    EXPECT_EQ(delegate.calls.back(), "rest");
}

TEST_F(ScrollViewTest, HitTestingAndConversionsFollowTheOffset) {
    auto button = Button::make({300, 150, 40, 30});
    sv->addSubview(button);
    sv->setContentOffset({250, 120});
    // The button's origin is 50, 30 into the visible area; the view is at 10, 10
    // of the content layer, which starts 20 points down the window.
    Rect inWindow = button->convertRect(button->bounds(), nullptr);
    EXPECT_EQ(inWindow, (Rect{60, 60, 40, 30}));
    EXPECT_EQ(window->contentView()->convertPoint({65, 45}, button.get()), (Point{5, 5}));
    EXPECT_EQ(window->hitTest({70, 70}), button);
    // Scrolled away, the button is clipped out and the same point misses it.
    sv->setContentOffset({0, 0});
    EXPECT_EQ(window->hitTest({70, 70}), sv);
    EXPECT_EQ(window->hitTest({315, 170}), nullptr);
}

TEST_F(ScrollViewTest, WheelGoesToTheNearestScrollViewThatCanMove) {
    auto inner = ScrollView::make({0, 0, 200, 100});
    inner->setContentSize({200, 100}); // fits: it cannot move
    sv->addSubview(inner);
    auto plain = View::make({0, 0, 50, 50});
    inner->addSubview(plain);
    EXPECT_TRUE(ScrollView::scrollFromWheel(plain, {0, 40}));
    EXPECT_EQ(sv->contentOffset(), (Point{0, 40}));
    EXPECT_EQ(inner->contentOffset(), (Point{0, 0}));
    EXPECT_FALSE(ScrollView::scrollFromWheel(window->contentView(), {0, 40}));
}

} // namespace
} // namespace zarvo::platform::ui::testing
