// The screen base on a navigation stack: what a screen let go of stops, what
// a covered screen keeps, its failure alert, its foot bar and its posts.
#include "common/Screen.h"
#include "common/RequestStubs.h"
#include "platform/foundation/FormBody.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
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
    // The constructor is protected, which std::make_shared could not call, so the object is
    // created with new inside the class.
    static std::shared_ptr<Probe> make(bool kept = false) {
        return std::shared_ptr<Probe>(new Probe(kept));
    }

    // The tag is fixed, so the finished and failed lists are expected to hold "plantilla" for each
    // answer to this call.
    void send(const std::string& script) { connectToServer("plantilla", script, "&ident=5"); }
    using Screen::post;
    using Screen::wireBar;
    void tickEverySecond() {
        // The callback holds a bare this, so the base class has to stop the timer before the probe
        // is destroyed. The same goes for the delayed call below.
        scheduleTimer(1.0, true, [this] { ++ticks; });
    }
    void callLater() {
        performAfter("luego", 1.0, [this] { ++delayed; });
    }

    void requestFinished(const std::string& tag, const Reply&) override {
        // Recorded before onAnswer runs, because that callback may pop and destroy this screen; no
        // member may be touched after it.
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
    explicit Probe(bool kept) : Screen(""), kept_(kept) {}
    // Tells the base class whether repeating timers go on while the screen is off the stack.
    bool keptOffStack() const override { return kept_; }

private:
    bool kept_ = false;
};

class ScreenTest : public ::testing::Test {
protected:
    // Gives every test a successful default answer; tests that need a failure replace it.
    ScreenTest() { h.server().reply("plantilla_iphone.php", Json{{"salida", {{"error", 0}}}}); }

    // Declared first so that it is destroyed last: the screens and the stack go while the server,
    // window and stub application still exist.
    RequestHarness h;
    std::shared_ptr<Probe> root = Probe::make();
    std::shared_ptr<NavigationController> nav = NavigationController::make(root);
};

TEST_F(ScreenTest, APoppedScreenGetsNoReplyAndTakesItsOverlayAway) {
    auto top = Probe::make();
    nav->push(top, false);
    // Holding the answer keeps the request in flight, with its overlay up, at the moment of the
    // pop.
    h.server().hold("plantilla_iphone.php");
    top->send("plantilla_iphone.php");
    h.runUntilIdle(0.3);
    ASSERT_TRUE(h.app.overlayUp());

    nav->pop(false);
    // The local pointer still owns the screen, so it is leaving the stack, not destruction, that
    // ends the request.
    EXPECT_FALSE(top->requestInFlight());
    EXPECT_FALSE(h.app.overlayUp());
    h.server().release("plantilla_iphone.php");
    h.runUntilIdle();
    h.advance(1.0);

    EXPECT_TRUE(top->finished.empty());
    EXPECT_TRUE(top->failed.empty());
    EXPECT_EQ(h.window.topAlert(), nullptr);
    EXPECT_EQ(h.app.shows, 1);
    // One show is matched by exactly one stop, even though the late answer is released after the
    // pop.
    EXPECT_EQ(h.app.stops, 1);
}

TEST_F(ScreenTest, ACoveredScreenStillGetsItsReply) {
    h.server().hold("plantilla_iphone.php");
    root->send("plantilla_iphone.php");
    h.runUntilIdle(0.3);
    // Covering a screen leaves it on the stack, so its request goes on and the answer is delivered
    // underneath the new screen.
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
    // Being kept spares repeating timers only; a one-off call is dropped as soon as the screen
    // leaves the stack.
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

    // One tick before the pop plus two after it gives 3 for the root and the kept screen. The
    // popped screen stays at its first tick.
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
        // A kept screen is the harder case, since its timer would survive leaving the stack and
        // only destruction can end it.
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
    // The fixture's pointers and the local one are gone, so expiry proves that neither the timer,
    // the delayed call nor the request keeps the screen alive.
    ASSERT_TRUE(watch.expired());
    EXPECT_FALSE(h.app.overlayUp());

    h.server().release("plantilla_iphone.php");
    h.runUntilIdle();
    // Three seconds is past both the delayed call and several timer ticks, so a callback left
    // behind would have fired by now.
    h.advance(3.0);
    EXPECT_EQ(h.window.topAlert(), nullptr);
}

TEST_F(ScreenTest, AScreenPoppingItselfInItsAnswerGoesCleanly) {
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failure" : "reply");
        if (fails) {
            h.server().reply("plantilla_iphone.php", server::Reply::closeConnection());
        }
        // The harness is shared by both passes, so the stop count is compared with its value at
        // the start of the pass.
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
        // The answer and the pop both end the request, yet the overlay is taken down only once.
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
    // The alert outlives its screen, so its delegate has to be cleared; otherwise the click below
    // would call into a destroyed object.
    EXPECT_EQ(alert->delegate(), nullptr);
    alert->clickButton(0);
    h.runUntilIdle();
    EXPECT_FALSE(alert->visible());
}

namespace ui = platform::ui;

struct Bar {
    ui::ButtonPtr back = ui::Button::make(), home = ui::Button::make(), info = ui::Button::make(),
                  tips = ui::Button::make();
};

TEST_F(ScreenTest, TheFootBarLeadsBackHomeAndToTheScreensHelpOnItsView) {
    struct Case {
        const char* name;
        // A pointer to member lets each row name a button, while the loop builds a fresh Bar and
        // screen for every case.
        ui::ButtonPtr Bar::*tapped;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"back", &Bar::back, {"goBack"}},
        {"home", &Bar::home, {"goHome"}},
        {"info", &Bar::info, {"seccion=plantilla", "consejos=plantilla_tips", "mostrarAyuda"}},
        {"tips", &Bar::tips, {"seccion=plantilla", "consejos=plantilla_tips", "muestraConsejo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = Probe::make();
        Bar bar;
        screen->wireBar({.back = bar.back,
                         .home = bar.home,
                         .info = bar.info,
                         .tips = bar.tips,
                         .seccion = "plantilla",
                         .consejos = "plantilla_tips"});
        h.app.asked.clear();
        (bar.*c.tapped)->sendActions(ui::ControlEvent::TouchUpInside);
        EXPECT_EQ(h.app.asked, c.asked);
        if (c.tapped == &Bar::info || c.tapped == &Bar::tips) {
            // Help is laid over the current view, so the info and tips buttons must also make this
            // screen's view the current one.
            EXPECT_EQ(h.app.currentView.lock(), screen->view());
        }
    }
}

TEST_F(ScreenTest, TheFootBarsOwnBackEmptySectionsAndMissingButtons) {
    auto screen = Probe::make();
    Bar bar;
    int backs = 0;
    // No tips button, no sections: the help keeps the sections set already.
    screen->wireBar(
        {.back = bar.back, .home = nullptr, .info = bar.info, .onBack = [&backs] { ++backs; }});
    bar.back->sendActions(ui::ControlEvent::TouchUpInside);
    bar.info->sendActions(ui::ControlEvent::TouchUpInside);
    // This button was never given to wireBar, so tapping it must add nothing to what was asked.
    bar.tips->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(backs, 1);
    // "goBack" is missing because onBack replaces it, and empty section names are not passed on,
    // which leaves the application's earlier sections in place.
    EXPECT_EQ(h.app.asked, std::vector<std::string>{"mostrarAyuda"});

    // The buttons outlive the screen: a tap then reaches nothing.
    screen.reset();
    h.app.asked.clear();
    bar.info->sendActions(ui::ControlEvent::TouchUpInside);
    bar.back->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_TRUE(h.app.asked.empty());
    EXPECT_EQ(backs, 1);
}

TEST_F(ScreenTest, APostSendsTheSessionFirstThenTheFieldsInOrderAndLogsOnlyWhenAsked) {
    const Json session = Json::array({Json{{"id_usuario", "77"}, {"idioma", "es"}}});
    platform::foundation::UserDefaults::standard().set("session", session);
    h.server().reply("ficha_iphone.php", Json{{"salida", {{"error", 0}}}});

    root->post("ficha", "ficha_iphone.php",
               platform::foundation::FormBody().add("ident", 5).add("nombre", "Ana & Eva"));
    h.runUntilIdle();
    root->post("ficha", "ficha_iphone.php", {}, "PostFicha: ");
    h.runUntilIdle();

    const auto sent = h.server().requestsTo("ficha_iphone.php");
    // Fatal, because the checks below index both requests.
    ASSERT_EQ(sent.size(), 2u);
    using Fields = std::vector<std::pair<std::string, std::string>>;
    const std::string misesion = platform::foundation::writeJson(session);
    // The ampersand in the name arrives as part of the value, so the body was escaped and did not
    // split into another field.
    EXPECT_EQ(sent[0].form,
              (Fields{{"misesion", misesion}, {"ident", "5"}, {"nombre", "Ana & Eva"}}));
    EXPECT_EQ(sent[1].form, (Fields{{"misesion", misesion}}));
    EXPECT_EQ(sent[0].header("Content-Type"), ServerRequest::kContentType);
    EXPECT_EQ(root->finished, (std::vector<std::string>{"ficha", "ficha"}));

    // Only the second is logged, and without the session's value.
    int logged = 0;
    for (const auto& line : h.logLines()) {
        // Only the first post carries this field and it was sent without a log prefix, so finding
        // it in any line means it was logged unasked.
        if (line.find("ident=5") != std::string::npos) {
            ADD_FAILURE() << "logged without a prefix: " << line;
        }
        // rfind with position 0 is a "starts with" test: the prefix must come first, followed
        // directly by the session field.
        if (line.rfind("PostFicha: &misesion=", 0) == 0) {
            ++logged;
            // 77 is the user id inside the stored session, so its absence shows that the value was
            // removed before logging.
            EXPECT_EQ(line.find("77"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(logged, 1);
}

} // namespace
} // namespace zarvo::common
