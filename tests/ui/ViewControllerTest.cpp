/*
 * Checks which appearance callbacks controllers get, and when, as they are shown, presented,
 * dismissed, pushed and popped. Recording controllers write entries such as "Home.willAppear" into
 * one shared list. The "will" calls arrive inside the navigating call, while the "did" calls wait
 * for the run loop, so the tests look at the list both before and after settle().
 */
#include "ui/ControllerTestSupport.h"

#include "platform/ui/NavigationController.h"

#include <gmock/gmock.h>

namespace zarvo::platform::ui::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AppearanceTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        home = RecordingController::make("Home", calls);
        login = RecordingController::make("Login", calls);
        // This doesn't build Home's view yet; "Home.load" is recorded only once the navigation
        // view goes into the window.
        nav = NavigationController::make(home);
    }
    // Returns the calls since the last take and empties the list in place, so the controllers go
    // on writing to the same vector.
    std::vector<std::string> takeCalls() {
        auto out = *calls;
        calls->clear();
        return out;
    }

    // Has to be declared and filled before the controllers, which are handed this pointer when
    // SetUp makes them.
    RecordingController::Calls calls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingController> home, login;
    std::shared_ptr<NavigationController> nav;
};

TEST_F(AppearanceTest, ViewIsBuiltOnceOnFirstUse) {
    auto vc = RecordingController::make("V", calls);
    // Asking isViewLoaded() must not build the view itself; the first view() call does, and the
    // second returns the same object, hence a single "V.load".
    EXPECT_FALSE(vc->isViewLoaded());
    auto v = vc->view();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->frame(), Rect(0, 0, 320, 460));
    EXPECT_EQ(vc->view(), v);
    EXPECT_TRUE(vc->isViewLoaded());
    EXPECT_THAT(*calls, ElementsAre("V.load"));
}

TEST_F(AppearanceTest, ModalPresentAndDismissFromEitherSide) {
    // Both rounds use the same controllers, so each has to leave them as it found them.
    for (bool fromPresented : {false, true}) {
        SCOPED_TRACE(fromPresented ? "dismissed by the presented" : "dismissed by the presenter");
        window->contentView()->addSubview(nav->view());
        settle();
        calls->clear();

        home->presentModal(login, true);
        EXPECT_EQ(home->presentedViewController(), login);
        EXPECT_EQ(login->parentPresenter(), home);
        // The links and the place in the modal layer are set at once, before the loop has turned.
        EXPECT_EQ(login->view()->superview(), window->modalLayer());
        settle();
        auto presenting = takeCalls();
        // The view is built only on the first presentation.
        if (!presenting.empty() && presenting.front() == "Login.load") {
            presenting.erase(presenting.begin());
        }
        // In both halves the controller being covered hears before the one coming in.
        EXPECT_THAT(presenting, ElementsAre("Home.willDisappear", "Login.willAppear",
                                            "Home.didDisappear", "Login.didAppear"));

        (fromPresented ? login : home)->dismissModal(true);
        // Taken without settling first, which shows that the "will" pair comes from inside
        // dismissModal.
        EXPECT_THAT(takeCalls(), ElementsAre("Login.willDisappear", "Home.willAppear"));
        settle();
        EXPECT_THAT(takeCalls(), ElementsAre("Login.didDisappear", "Home.didAppear"));
        EXPECT_EQ(home->presentedViewController(), nullptr);
        EXPECT_EQ(login->parentPresenter(), nullptr);
        EXPECT_EQ(login->view()->superview(), nullptr);

        // Takes Home off screen so that the next round starts with a fresh appearance; the calls
        // this causes are thrown away.
        nav->view()->removeFromSuperview();
        settle();
        calls->clear();
    }
}

TEST_F(AppearanceTest, StartUpShowsHomeThenLoginOverItThenHomeAgain) {
    bool loggedIn = false;
    // Presents from inside Home's own willAppear, so a second transition starts before the first
    // has finished.
    home->onWillAppear = [&] {
        if (!loggedIn) {
            home->presentModal(login, false);
        }
    };
    window->contentView()->addSubview(nav->view());
    // Home is told it will disappear before it has heard didAppear, because that call is still
    // waiting for the loop.
    EXPECT_THAT(takeCalls(), ElementsAre("Home.load", "Home.willAppear", "Login.load",
                                         "Home.willDisappear", "Login.willAppear"));
    settle();
    // The waiting calls run in the order they were requested, so Home still gets a matched appear
    // and disappear.
    EXPECT_THAT(takeCalls(), ElementsAre("Home.didAppear", "Home.didDisappear", "Login.didAppear"));

    // Set before the dismissal, since Home's willAppear runs again and would otherwise present
    // Login once more.
    loggedIn = true;
    login->dismissModal(true);
    settle();
    EXPECT_THAT(takeCalls(), ElementsAre("Login.willDisappear", "Home.willAppear",
                                         "Login.didDisappear", "Home.didAppear"));
}

TEST_F(AppearanceTest, DidCallsComeAfterTheCallbackThatNavigated) {
    window->contentView()->addSubview(nav->view());
    settle();
    calls->clear();
    auto next = RecordingController::make("Next", calls);
    foundation::Lifetime owner;
    // The navigation runs from a loop callback, the case where a "did" call might slip in before
    // the callback returns.
    loop.performAfter(owner, "go", 0, [&] {
        nav->push(next, true);
        // Marks the end of the callback: "will" entries must stand before it and "did" entries
        // after it.
        calls->push_back("callback done");
    });
    settle();
    EXPECT_THAT(*calls, ElementsAre("Next.load", "Home.willDisappear", "Next.willAppear",
                                    "callback done", "Home.didDisappear", "Next.didAppear"));
}

TEST_F(AppearanceTest, NothingIsCalledOnAControllerThatIsGone) {
    window->contentView()->addSubview(nav->view());
    settle();
    auto next = RecordingController::make("Next", calls);
    // Push and pop follow each other without settling, so the "did" calls of both are still
    // pending when next is released.
    nav->push(next, false);
    nav->pop(false);
    calls->clear();
    next.reset(); // the stack let it go; its pending did-disappear must not run
    settle();
    // Home's two pending calls still run, one from the push and one from the pop. Next's are
    // dropped with it.
    EXPECT_THAT(*calls, ElementsAre("Home.didDisappear", "Home.didAppear"));
}

TEST_F(AppearanceTest, OrientationIsPortraitUnlessTestsSayOtherwise) {
    EXPECT_EQ(home->interfaceOrientation(), InterfaceOrientation::Portrait);
    EXPECT_FALSE(home->shouldAutorotateTo(InterfaceOrientation::LandscapeLeft));
    // A static switch: it changes what a controller made earlier reports.
    ViewController::setLandscapeForTesting(true);
    EXPECT_EQ(home->interfaceOrientation(), InterfaceOrientation::LandscapeLeft);
}

} // namespace
} // namespace zarvo::platform::ui::testing
