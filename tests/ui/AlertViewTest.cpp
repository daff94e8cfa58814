/*
 * Checks an alert from showing to dismissal, through the window that holds it and the delegate it
 * answers to. A tap on a button reports the click and takes the alert off the window at once,
 * while the will and did dismiss calls wait for a later turn of the loop, which settle() runs. A
 * recording delegate turns the calls into strings, so a test can compare their order in a single
 * expectation. With several alerts up, the newest one alone answers.
 */
#include "ui/ControllerTestSupport.h"

#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <gmock/gmock.h>

namespace zarvo::platform::ui::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes "<call>:<alert title>:<index>".
class RecordingAlertDelegate : public AlertViewDelegate {
public:
    void clickedButton(AlertView& a, int i) override { note("clicked", a, i); }
    void willDismiss(AlertView& a, int i) override { note("will", a, i); }
    void didDismiss(AlertView& a, int i) override { note("did", a, i); }
    std::vector<std::string> calls;

private:
    void note(const char* what, AlertView& a, int i) {
        // The title tells apart alerts that share one delegate: button 0 of "Second" gives
        // "clicked:Second:0".
        calls.push_back(std::string(what) + ":" + a.title() + ":" + std::to_string(i));
    }
};

class AlertTest : public ControllerTest {
protected:
    RecordingAlertDelegate delegate;
};

// A cancel button takes index 0 and pushes the others up by one, so "Cancel" with "Yes" and "No"
// gives a first other index of 1. Without it the others start at 0. An index is -1 when there is
// no such button.
TEST_F(AlertTest, ButtonIndexesFollowTheCancelRule) {
    struct Case {
        std::optional<std::string> cancel;
        std::vector<std::string> others;
        std::vector<std::string> titles;
        int cancelIndex;
        int firstOther;
    };
    const Case cases[] = {
        {"Cancel", {"Yes", "No"}, {"Cancel", "Yes", "No"}, 0, 1},
        {std::nullopt, {"Yes", "No"}, {"Yes", "No"}, -1, 0},
        {"Accept", {}, {"Accept"}, 0, -1},
        {std::nullopt, {}, {}, -1, -1},
    };
    for (const auto& c : cases) {
        auto alert = AlertView::make("T", "M", nullptr, c.cancel, c.others);
        EXPECT_EQ(alert->buttonTitles(), c.titles);
        EXPECT_EQ(alert->cancelButtonIndex(), c.cancelIndex);
        EXPECT_EQ(alert->firstOtherButtonIndex(), c.firstOther);
        // One past the last button, index 3 in the first case, must give an empty title and not
        // read beyond the list.
        EXPECT_EQ(alert->buttonTitleAt(static_cast<int>(c.titles.size())), "");
    }
}

TEST_F(AlertTest, ATapOnAButtonAnswersWithItsIndexAndTheAlert) {
    auto alert = AlertView::make("Logout", "Sure?", &delegate, "Cancel", {"Accept"});
    auto field = View::make(Rect(20, 45, 244, 31));
    alert->addSubview(field);
    alert->show();
    EXPECT_THAT(window->alerts(), ElementsAre(alert));
    EXPECT_EQ(alert->window(), window.get());
    // Caller's subviews stay above what the alert draws itself.
    EXPECT_EQ(alert->subviews().back(), field);
    EXPECT_EQ(alert->titleLabel()->text(), "Logout");
    EXPECT_EQ(alert->messageLabel()->text(), "Sure?");

    ASSERT_TRUE(tap(alert->buttonAt(1)));
    // Before settle() the click is the sole call, though the alert has already left the window.
    EXPECT_THAT(delegate.calls, ElementsAre("clicked:Logout:1"));
    EXPECT_THAT(window->alerts(), IsEmpty());
    settle();
    EXPECT_THAT(delegate.calls, ElementsAre("clicked:Logout:1", "will:Logout:1", "did:Logout:1"));
}

TEST_F(AlertTest, ProgrammaticDismissReachesDidDismissOnALaterTurn) {
    auto alert = AlertView::make("Wait", "", &delegate, std::nullopt, {"OK"});
    alert->show();
    alert->dismissWithClickedButtonIndex(0, true);
    EXPECT_FALSE(alert->visible());
    // Dismissing from code never reports a click, not even after the loop has run; the index
    // passed in comes back in the will and did calls.
    EXPECT_THAT(delegate.calls, IsEmpty());
    settle();
    EXPECT_THAT(delegate.calls, ElementsAre("will:Wait:0", "did:Wait:0"));
}

TEST_F(AlertTest, AnAnswerToADestroyedDelegateGoesNowhere) {
    auto gone = std::make_unique<RecordingAlertDelegate>();
    auto alert = AlertView::make("Offer", "", gone.get(), "OK", {});
    alert->show();
    alert.reset(); // the window keeps it
    gone.reset();
    auto shown = window->topAlert();
    ASSERT_NE(shown, nullptr);
    // The alert must notice that its delegate died and give null here; a plain pointer would
    // dangle, and the tap below would call into freed memory.
    EXPECT_EQ(shown->delegate(), nullptr);
    ASSERT_TRUE(tap(shown->buttonAt(0)));
    settle();
    EXPECT_THAT(window->alerts(), IsEmpty());
}

TEST_F(AlertTest, NewestIsOnTopAndTheOneBelowShowsAgainWhenItGoes) {
    auto contentButton = Button::make(Rect(0, 0, 320, 460));
    window->contentView()->addSubview(contentButton);
    auto first = AlertView::make("First", "", &delegate, "OK", {});
    auto second = AlertView::make("Second", "", &delegate, "OK", {});
    first->show();
    second->show();
    EXPECT_THAT(AlertView::visibleAlerts(), ElementsAre(first, second));
    EXPECT_EQ(AlertView::topVisibleAlert(), second);

    // Only the top alert takes touches; nothing below it takes any.
    first->clickButton(0);
    // The first alert is covered by the second, so the click on it is dropped: neither a call now
    // nor one after settle().
    EXPECT_THAT(delegate.calls, IsEmpty());
    EXPECT_TRUE(first->superview()->hidden());
    // This point lies over contentButton, as the last check of the test shows, so getting another
    // view here means the alert blocks the whole window and not just its own box.
    auto corner = window->hitTest(Point{2, 470});
    EXPECT_NE(corner, contentButton);
    EXPECT_TRUE(tap(second->buttonAt(0)));

    EXPECT_THAT(window->alerts(), ElementsAre(first));
    EXPECT_FALSE(first->superview()->hidden());
    EXPECT_TRUE(tap(first->buttonAt(0)));
    settle();
    // Both taps come before settle(), so the two clicks are first. The dismiss pairs follow in the
    // order the alerts went, and each pair is finished before the next begins.
    EXPECT_THAT(delegate.calls, ElementsAre("clicked:Second:0", "clicked:First:0", "will:Second:0",
                                            "did:Second:0", "will:First:0", "did:First:0"));
    EXPECT_EQ(window->hitTest(Point{2, 470}), contentButton);
}

} // namespace
} // namespace zarvo::platform::ui::testing
