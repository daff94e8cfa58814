// The screen base on a navigation stack: what a screen let go of stops, what
// a covered screen keeps, and its failure alert.
#include "common/Screen.h"
#include "common/RequestStubs.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarvo::common {
namespace {

using platform::ui::NavigationController;
using server::Json;
using testing::RequestHarness;

// Everything it runs records into the screen itself, so a callback reaching a
// destroyed screen shows up under the sanitizers.
class Probe : public Screen {
public:
    static std::shared_ptr<Probe> make(bool kept = false) {
        return std::shared_ptr<Probe>(new Probe(kept));
    }

    void send(const std::string& script) { connectToServer("plantilla", script, "&ident=5"); }
    void tickEverySecond() {
        scheduleTimer(1.0, true, [this] { ++ticks; });
    }
    void callLater() {
        performAfter("luego", 1.0, [this] { ++delayed; });
    }

    void requestFinished(const std::string& tag, const Reply&) override {
        finished.push_back(tag);
        if (onAnswer) {
            onAnswer();
        }
    }
    void requestFailed(const std::string& tag, const Error&) override {
        failed.push_back(tag);
        if (onAnswer) {
            onAnswer();
        }
    }

    std::function<void()> onAnswer; // after either answer
    std::vector<std::string> finished;
    std::vector<std::string> failed;
    int ticks = 0;
    int delayed = 0;

protected:
    explicit Probe(bool kept) : Screen("probe"), kept_(kept) {}
    bool keptOffStack() const override { return kept_; }

private:
    bool kept_ = false;
};

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() { h.server().reply("plantilla_iphone.php", Json{{"salida", {{"error", 0}}}}); }

    RequestHarness h;
    std::shared_ptr<Probe> root = Probe::make();
    std::shared_ptr<NavigationController> nav = NavigationController::make(root);
};

TEST_F(ScreenTest, APoppedScreenGetsNoReplyAndTakesItsOverlayAway) {
    auto top = Probe::make();
    nav->push(top, false);
    h.server().hold("plantilla_iphone.php");
    top->send("plantilla_iphone.php");
    h.runUntilIdle(0.3);
    ASSERT_TRUE(h.app.overlayUp());

    nav->pop(false);
    EXPECT_FALSE(top->requestInFlight());
    EXPECT_FALSE(h.app.overlayUp());
    h.server().release("plantilla_iphone.php");
    h.runUntilIdle();
    h.advance(1.0);

    EXPECT_TRUE(top->finished.empty());
    EXPECT_TRUE(top->failed.empty());
    EXPECT_EQ(h.window.topAlert(), nullptr);
    EXPECT_EQ(h.app.shows, 1);
    EXPECT_EQ(h.app.stops, 1);
}

TEST_F(ScreenTest, ACoveredScreenStillGetsItsReply) {
    h.server().hold("plantilla_iphone.php");
    root->send("plantilla_iphone.php");
    h.runUntilIdle(0.3);
    nav->push(Probe::make(), false);
    h.server().release("plantilla_iphone.php");
    h.runUntilIdle();

    EXPECT_EQ(root->finished, std::vector<std::string>{"plantilla"});
    EXPECT_FALSE(h.app.overlayUp());
}

TEST_F(ScreenTest, DelayedCallsOfALetGoScreenAreDroppedEvenWhenKept) {
    auto kept = Probe::make(true);
    auto top = Probe::make();
    nav->push(kept, false);
    nav->push(top, false);
    for (auto* s : {root.get(), kept.get(), top.get()}) {
        s->callLater();
    }
    nav->popToRoot(false);
    h.advance(2.0);

    EXPECT_EQ(root->delayed, 1) << "covered, then shown again";
    EXPECT_EQ(kept->delayed, 0);
    EXPECT_EQ(top->delayed, 0);
}

TEST_F(ScreenTest, RepeatingTimersStopOffTheStackUnlessTheScreenIsKept) {
    auto kept = Probe::make(true);
    auto top = Probe::make();
    nav->push(kept, false);
    nav->push(top, false);
    for (auto* s : {root.get(), kept.get(), top.get()}) {
        s->tickEverySecond();
    }
    h.advance(1.0);
    nav->popToRoot(false);
    h.advance(2.0);

    EXPECT_EQ(root->ticks, 3);
    EXPECT_EQ(kept->ticks, 3);
    EXPECT_EQ(top->ticks, 1);

    // Pushed again by its desk, the kept screen carries on.
    nav->push(kept, false);
    h.advance(1.0);
    EXPECT_EQ(kept->ticks, 4);
}

TEST_F(ScreenTest, ADestroyedScreenGetsNothing) {
    h.server().hold("plantilla_iphone.php");
    std::weak_ptr<Probe> watch;
    {
        auto top = Probe::make(true);
        watch = top;
        nav->push(top, false);
        top->tickEverySecond();
        top->callLater();
        top->send("plantilla_iphone.php");
        h.runUntilIdle(0.3);
    }
    // The stack goes with its screens on it: nobody tells them they left.
    nav.reset();
    root.reset();
    ASSERT_TRUE(watch.expired());
    EXPECT_FALSE(h.app.overlayUp());

    h.server().release("plantilla_iphone.php");
    h.runUntilIdle();
    h.advance(3.0);
    EXPECT_EQ(h.window.topAlert(), nullptr);
}

TEST_F(ScreenTest, AScreenPoppingItselfInItsAnswerGoesCleanly) {
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failure" : "reply");
        if (fails) {
            h.server().reply("plantilla_iphone.php", server::Reply::closeConnection());
        }
        const int stops = h.app.stops;
        std::weak_ptr<Probe> watch;
        {
            auto top = Probe::make();
            watch = top;
            nav->push(top, false);
            // Only the stack holds it: the pop ends it inside its own action.
            top->onAnswer = [this] { nav->pop(false); };
            top->send("plantilla_iphone.php");
        }
        h.runUntilIdle();
        EXPECT_TRUE(watch.expired());
        EXPECT_EQ(nav->count(), 1u);
        EXPECT_FALSE(h.app.overlayUp());
        EXPECT_EQ(h.app.stops, stops + 1);
    }
}

TEST_F(ScreenTest, TheFailureAlertIsTitledByTheStoredAcceptTextAndOutlivesItsScreen) {
    platform::foundation::UserDefaults::standard().set("textosApp",
                                                       Json{{"comun", {{"btn_aceptar", "Vale"}}}});
    h.server().reply("plantilla_iphone.php", server::Reply::closeConnection());
    root->send("plantilla_iphone.php");
    h.runUntilIdle();

    EXPECT_EQ(root->failed, std::vector<std::string>{"plantilla"});
    EXPECT_FALSE(h.app.overlayUp());
    auto alert = h.window.topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Vale"});
    EXPECT_EQ(alert->delegate(), root.get());

    nav.reset();
    root.reset();
    EXPECT_EQ(alert->delegate(), nullptr);
    alert->clickButton(0);
    h.runUntilIdle();
    EXPECT_FALSE(alert->visible());
}

} // namespace
} // namespace zarvo::common
