/*
 * Checks how a window stacks its five layers, which view a touch reaches, and how action sheets
 * and alerts attach to it and report to their delegates. The tests take `window` and `settle()`
 * from the shared fixture. They place views in the layers, then read back frames, hit-test results
 * or recorded delegate calls. Sheet callbacks come in two stages: a click is reported at once, the
 * dismissal pair only after `settle()`. One test swaps the application's window and has to put the
 * fixture's one back before it ends.
 */
#include "ui/ControllerTestSupport.h"

#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"

#include <gmock/gmock.h>

namespace zarvo::platform::ui::testing {
namespace {

using ::testing::ElementsAre;

class WindowTest : public ControllerTest {};

TEST_F(WindowTest, ScreensSitBelowTheStatusStripAndSheetsSpanTheWindow) {
    // These three layers start 20 points down and are 460 high, so they end at 480, the window's
    // bottom edge.
    for (const auto& layer : {window->contentView(), window->modalLayer(), window->coverLayer()}) {
        EXPECT_EQ(layer->frame(), Rect(0, 20, 320, 460));
        EXPECT_EQ(layer->window(), window.get());
    }
    EXPECT_EQ(window->sheetLayer()->frame(), Rect(0, 0, 320, 480));
    EXPECT_EQ(window->alertLayer()->frame(), Rect(0, 0, 320, 480));
    // ElementsAre also checks the order, which runs from back to front: the cover comes after the
    // modal layer, and sheets and alerts come after both.
    EXPECT_THAT(window->layers(),
                ElementsAre(window->contentView(), window->modalLayer(), window->coverLayer(),
                            window->sheetLayer(), window->alertLayer()));

    auto screen = View::make(Rect(0, 0, 320, 460));
    window->contentView()->addSubview(screen);
    // A null target means window coordinates, so the screen's own origin gains the content layer's
    // offset: 0 + 20 = 20.
    EXPECT_EQ(screen->convertPoint(Point{0, 0}, nullptr), (Point{0, 20}));
}

TEST_F(WindowTest, TheCoverStaysAboveModalViewsWhateverComesLater) {
    auto content = Button::make(Rect(0, 0, 320, 460));
    window->contentView()->addSubview(content);
    const Point middle{160, 240};
    EXPECT_EQ(window->hitTest(middle), content);

    auto closed = Button::make(Rect(0, 0, 320, 460));
    window->addCover(closed);
    EXPECT_EQ(window->hitTest(middle), closed);

    // A login presented afterwards still goes below the cover.
    auto home = ViewController::make();
    auto nav = NavigationController::make(home);
    window->contentView()->addSubview(nav->view());
    auto login = ViewController::make();
    home->presentModal(login, false);
    EXPECT_EQ(login->view()->superview(), window->modalLayer());
    EXPECT_EQ(window->hitTest(middle), closed);

    // The cover goes first, while the login is still up, to show that the login was waiting
    // directly beneath it.
    window->removeCover(closed.get());
    EXPECT_EQ(window->hitTest(middle), login->view());
    home->dismissModal(false);
    // The navigation view was added after the full-size button, so the home view wins over it at
    // the same point.
    EXPECT_EQ(window->hitTest(middle), home->view());
}

TEST_F(WindowTest, HitTestIgnoresHiddenLayersContentAndEmptyLayers) {
    // The sheet and alert layers span this point too, yet an empty layer must not take the touch
    // itself.
    EXPECT_EQ(window->hitTest(Point{10, 10}), nullptr);
    auto content = Button::make(Rect(0, 0, 320, 460));
    window->contentView()->addSubview(content);
    // The status strip is above the content.
    EXPECT_EQ(window->hitTest(Point{10, 10}), nullptr);
    // Window y 30 is y 10 inside the content layer, so the button is hit.
    EXPECT_EQ(window->hitTest(Point{10, 30}), content);
    content->setHidden(true);
    EXPECT_EQ(window->hitTest(Point{10, 30}), nullptr);
}

TEST_F(WindowTest, KeyAndMotionDefaults) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isKey());
    window->makeKeyAndVisible();
    EXPECT_TRUE(window->isKey());
    EXPECT_EQ(Window::keyWindow(), window.get());
    // Nothing is asserted after these calls; the default handlers only have to accept them.
    window->motionBegan("shake");
    window->motionEnded("shake");
    window->motionCancelled("shake");
}

class RecordingSheetDelegate : public ActionSheetDelegate {
public:
    void clickedButton(ActionSheet&, int i) override {
        calls.push_back("clicked:" + std::to_string(i));
    }
    void willDismiss(ActionSheet&, int i) override { calls.push_back("will:" + std::to_string(i)); }
    void didDismiss(ActionSheet&, int i) override { calls.push_back("did:" + std::to_string(i)); }
    std::vector<std::string> calls;
};

TEST_F(WindowTest, SheetIndexesPutDestructiveFirstAndCancelLast) {
    struct Case {
        std::optional<std::string> cancel;
        std::optional<std::string> destructive;
        std::vector<std::string> others;
        std::vector<std::string> titles;
        int cancelIndex;
        int destructiveIndex;
    };
    // Absent buttons give index -1. In the first case Delete takes 0, the others 1 and 2, and
    // Cancel the last place, 4 - 1 = 3.
    const Case cases[] = {
        {"Cancel", "Delete", {"Accept", "Reject"}, {"Delete", "Accept", "Reject", "Cancel"}, 3, 0},
        {"Cancel", std::nullopt, {"Sign"}, {"Sign", "Cancel"}, 1, -1},
        {std::nullopt, "Sell", {}, {"Sell"}, -1, 0},
        {std::nullopt, std::nullopt, {}, {}, -1, -1},
    };
    for (const auto& c : cases) {
        auto sheet = ActionSheet::make("\nQuestion", nullptr, c.cancel, c.destructive, c.others);
        EXPECT_EQ(sheet->buttonTitles(), c.titles);
        EXPECT_EQ(sheet->cancelButtonIndex(), c.cancelIndex);
        EXPECT_EQ(sheet->destructiveButtonIndex(), c.destructiveIndex);
    }
}

TEST_F(WindowTest, SheetIsModalAnchoredToTheBottomAndAnswersItsDelegate) {
    auto content = Button::make(Rect(0, 0, 320, 460));
    window->contentView()->addSubview(content);
    RecordingSheetDelegate delegate;
    auto sheet = ActionSheet::make("Remove?", &delegate, "Cancel", "Remove", {});
    sheet->showInView(content.get());
    EXPECT_THAT(window->sheets(), ElementsAre(sheet));
    EXPECT_EQ(sheet->frame().maxY(), 480);
    EXPECT_NE(window->hitTest(Point{160, 30}), content);

    // Index 0 is "Remove", because the destructive button precedes Cancel.
    auto button = sheet->buttonAt(0);
    Point centre{button->bounds().width() / 2, button->bounds().height() / 2};
    ASSERT_EQ(window->hitTest(button->convertPoint(centre, nullptr)), button);
    button->touchEnded(centre);
    EXPECT_THAT(delegate.calls, ElementsAre("clicked:0"));
    settle();
    EXPECT_THAT(delegate.calls, ElementsAre("clicked:0", "will:0", "did:0"));
    EXPECT_EQ(window->hitTest(Point{160, 30}), content);
}

// Reusing the storage gives the second window the first one's address, so a panel that recognised
// its window by address alone would wrongly seem to be showing in the new one.
TEST_F(WindowTest, PanelsOfAWindowThatIsGoneAreNotShownAnywhere) {
    // The second window is built where the first one was.
    std::optional<Window> slot;
    auto use = [&] {
        slot.emplace();
        // The optional owns the window, so the shared pointer gets a deleter that does nothing; a
        // normal one would delete storage it doesn't own.
        Application::shared().setWindow(std::shared_ptr<Window>(&*slot, [](Window*) {}));
    };
    use();
    auto alert = AlertView::make("Aviso", "", nullptr, "OK");
    auto sheet = ActionSheet::make("Vender?", nullptr, "Cancelar", "Vender", {});
    alert->show();
    sheet->showInView(nullptr);
    ASSERT_TRUE(alert->visible() && sheet->visible());

    // The application lets go of the window before it is destroyed, so it never holds a dangling
    // pointer.
    Application::shared().setWindow(nullptr);
    slot.reset();
    EXPECT_FALSE(alert->visible());
    EXPECT_FALSE(sheet->visible());

    use();
    EXPECT_TRUE(slot->alerts().empty());
    alert->show();
    sheet->showInView(nullptr);
    EXPECT_EQ(slot->topAlert(), alert);
    EXPECT_EQ(slot->topSheet(), sheet);
    // Dismissing without animation takes effect at once, so the lists can be checked without
    // `settle()`.
    alert->dismissWithClickedButtonIndex(0, false);
    sheet->dismissWithClickedButtonIndex(0, false);
    EXPECT_TRUE(slot->alerts().empty() && slot->sheets().empty());
    // The slot dies with this scope, so the fixture's window must be the application's again by
    // then.
    Application::shared().setWindow(window);
}

TEST_F(WindowTest, PickerSheetTakesSubviewsAndNewBoundsAfterShowing) {
    RecordingSheetDelegate delegate;
    auto sheet = ActionSheet::make("", &delegate, std::nullopt, std::nullopt, {});
    sheet->showInView(window->contentView().get());
    auto toolbar = View::make(Rect(0, 0, 320, 44));
    auto picker = View::make(Rect(0, 44, 320, 216));
    sheet->addSubview(toolbar);
    sheet->addSubview(picker);
    sheet->setBounds(Rect(0, 0, 320, 464));
    // The sheet stays anchored to the bottom when its height changes: 480 - 464 = 16.
    EXPECT_EQ(sheet->frame(), Rect(0, 16, 320, 464));

    // The index is passed on to the delegate even though this sheet has no buttons, and no
    // "clicked" is recorded because nothing was tapped.
    sheet->dismissWithClickedButtonIndex(0, true);
    EXPECT_THAT(delegate.calls, ::testing::IsEmpty());
    settle();
    EXPECT_THAT(delegate.calls, ElementsAre("will:0", "did:0"));
    EXPECT_TRUE(window->sheets().empty());
}

} // namespace
} // namespace zarvo::platform::ui::testing
