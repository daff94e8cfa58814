/*
 * Tests the layer that drives the client's views by text commands: finding a view, acting on it,
 * running a script of such steps and reading the command line. The fixture lays a small screen in
 * a window that is never backed by a server, and its controls count what reaches them. The script
 * tests reuse that screen and feed lines to a runner whose waits move only when the test advances
 * the clock. Failures are checked by their wording as well as their result, since that text is
 * what a script's log shows.
 */
#include "platform/automation/Actions.h"
#include "platform/automation/CommandLine.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/automation/ViewQuery.h"
#include "platform/foundation/Files.h"
#include "platform/render/Renderer.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/FirstResponder.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zarvo::platform::automation {
namespace {

namespace fs = std::filesystem;
namespace fd = foundation;
using ui::Rect;

// Logs the motion events in order and does not pass them on to the base window, so a shake has no
// effect beyond the log.
class RecordingWindow : public ui::Window {
public:
    void motionBegan(const std::string& kind) override { motions.push_back("began " + kind); }
    void motionEnded(const std::string& kind) override { motions.push_back("ended " + kind); }
    std::vector<std::string> motions;
};

class RecordingDelegate : public ui::AlertViewDelegate {
public:
    void clickedButton(ui::AlertView&, int index) override { clicked.push_back(index); }
    std::vector<int> clicked;
};

// A screen with a labelled button, a hidden button, a disabled button, a
// text field and a label, on a manual clock.
class AutomationTest : public ::testing::Test {
public:
    // The frames do not overlap, so a tap at a control's centre meets that control unless a test
    // lays something over it: btnAceptar spans 20 to 140 by 20 to 60, with its centre at (80, 40).
    AutomationTest() {
        window.makeKeyAndVisible();
        screen->setName("vwPantalla");
        window.contentView()->addSubview(screen);
        btnAceptar = button("btnAceptar", "Aceptar", Rect(20, 20, 120, 40), acceptTaps);
        btnOculto = button("btnOculto", "Oculto", Rect(20, 70, 120, 40), hiddenTaps);
        btnOculto->setHidden(true);
        btnApagado = button("btnApagado", "Apagado", Rect(160, 70, 120, 40), disabledTaps);
        btnApagado->setEnabled(false);
        txtNombre->setName("txtNombre");
        txtNombre->setFrame(Rect(20, 130, 200, 30));
        txtNombre->addTarget(this, "textFieldDoneEditing", ui::ControlEvent::EditingDidEndOnExit,
                             lifetime, [this](ui::Control&) { ++returns; });
        screen->addSubview(txtNombre);
        lblTitulo->setName("lblTitulo");
        lblTitulo->setText("Bienvenido");
        lblTitulo->setFrame(Rect(20, 180, 200, 20));
        screen->addSubview(lblTitulo);
    }

    // The handler keeps a reference to the counter, so the counter must outlive the button's use;
    // callers pass the fixture's own members. The button joins the screen last, in front of what
    // was added before.
    ui::ButtonPtr button(const std::string& name, const std::string& title, Rect frame,
                         int& counter) {
        auto b = ui::Button::make(frame);
        b->setName(name);
        b->setTitle(title);
        b->addTarget(this, "pulsar", ui::ControlEvent::TouchUpInside, lifetime,
                     [&counter](ui::Control&) { ++counter; });
        screen->addSubview(b);
        return b;
    }

    // A full-screen view that takes touches, above everything but alerts.
    ui::ViewPtr coverAll() {
        auto veil = ui::View::make(Rect(0, 0, 320, 460));
        veil->setName("vwCierre");
        window.addCover(veil);
        return veil;
    }

    // The cancel button takes index 0 and the others follow, so "Aceptar" reports 1 to the
    // delegate.
    ui::AlertViewPtr showAlert() {
        auto alert = ui::AlertView::make("Aviso", "¿Seguro?", &delegate, std::string("Cancelar"),
                                         {"Aceptar"});
        alert->show();
        return alert;
    }

    // Declared first, so it is built before the window and the views and torn down after them.
    testing::Harness harness{testing::Harness::Options{.startServer = false, .worldDir = {}}};
    fd::Lifetime lifetime;
    RecordingWindow window;
    RecordingDelegate delegate;
    ui::ViewPtr screen = ui::View::make(Rect(0, 0, 320, 460));
    ui::ButtonPtr btnAceptar, btnOculto, btnApagado;
    ui::TextFieldPtr txtNombre = ui::TextField::make();
    std::shared_ptr<ui::Label> lblTitulo = ui::Label::make();
    int acceptTaps = 0, hiddenTaps = 0, disabledTaps = 0, returns = 0;
};

TEST_F(AutomationTest, FindsVisibleViewsByNameOrQuotedText) {
    EXPECT_EQ(findView(window, "btnAceptar"), btnAceptar);
    EXPECT_EQ(findView(window, "\"Aceptar\""), btnAceptar);
    EXPECT_EQ(findView(window, "\"Bienvenido\""), lblTitulo);
    // Quotes mean text, so a quoted outlet name is no match.
    EXPECT_EQ(findView(window, "\"btnAceptar\""), nullptr);
    EXPECT_EQ(findView(window, "btnOculto"), nullptr);
    // The unfiltered search still finds the hidden button, which shows that findView left it out
    // for its visibility and not for its name.
    EXPECT_EQ(findAnyView(window, "btnOculto"), btnOculto);

    // Invisible through an ancestor's alpha.
    screen->setAlpha(0.0f);
    EXPECT_EQ(findView(window, "btnAceptar"), nullptr);
    // The button's own alpha is untouched, so the reason has to name the ancestor that hides it.
    EXPECT_NE(notFoundReason(window, "btnAceptar").find("inside transparent View vwPantalla"),
              std::string::npos);
    screen->setAlpha(1.0f);

    // Outside any window.
    auto loose = ui::Label::make();
    loose->setText("Bienvenido");
    // It has the text and is not hidden; being in no window is enough to make it invisible.
    EXPECT_FALSE(isVisible(*loose));
}

TEST_F(AutomationTest, ViewsClippedAwayOrOutsideTheWindowAreNotSeen) {
    // A list 100 high whose second label starts below its bottom edge.
    auto list = ui::ScrollView::make(Rect(0, 220, 320, 100));
    list->setName("scrLista");
    list->setContentSize({320, 400});
    screen->addSubview(list);
    // The label spans 150 to 170 in the content, and the list shows 0 to 100 until it is scrolled.
    auto below = ui::Label::make(Rect(10, 150, 200, 20), "Fila lejana");
    below->setName("lblLejana");
    list->addSubview(below);
    // A panel that clips, with a label beside it; one that does not clip.
    auto boxed = ui::View::make(Rect(0, 400, 100, 40));
    boxed->setClipsToBounds(true);
    boxed->setName("vwCaja");
    screen->addSubview(boxed);
    // Starts 20 points past the right edge of a box 100 wide, so clipping removes it whole.
    auto beside = ui::Label::make(Rect(120, 0, 80, 20), "Fuera");
    boxed->addSubview(beside);
    // An empty frame that does not clip: its child is drawn outside it and must still be found.
    auto open = ui::View::make(Rect(0, 0, 0, 0));
    screen->addSubview(open);
    auto spilled = ui::Label::make(Rect(200, 300, 80, 20), "Derramada");
    open->addSubview(spilled);
    auto offScreen = ui::Label::make(Rect(330, 20, 80, 20), "Lejos");
    screen->addSubview(offScreen);

    const std::pair<const char*, const char*> unseen[] = {
        {"lblLejana", "outside ScrollView scrLista"},
        {"\"Fuera\"", "outside View vwCaja"},
        {"\"Lejos\"", "outside the window"},
    };
    // Each target must be missed by the search and also explained by the ancestor that cuts it
    // off, or by the window when no ancestor does.
    for (const auto& [target, reason] : unseen) {
        SCOPED_TRACE(target);
        EXPECT_EQ(findView(window, target), nullptr);
        EXPECT_NE(notFoundReason(window, target).find(reason), std::string::npos)
            << notFoundReason(window, target);
    }
    EXPECT_EQ(findView(window, "\"Derramada\""), spilled) << "no clipping, no hiding";
    EXPECT_EQ(findView(window, "scrLista"), list);
    // The dump keeps a view that is merely scrolled away and marks it, while a hidden one is left
    // out. The frame printed is the one inside the parent, not the place on the window.
    EXPECT_NE(
        dump(window).find("Label lblLejana (10, 150, 200, 20) text=\"Fila lejana\" out of sight\n"),
        std::string::npos)
        << dump(window);

    // Scrolled half into view, a person sees it.
    list->setContentOffset({0, 60});
    // With 60 scrolled off, the label spans 90 to 110 of a list 100 high: its upper ten points
    // show, and a part in view is enough.
    EXPECT_EQ(findView(window, "lblLejana"), below);
    EXPECT_TRUE(isVisible(*below));
}

TEST_F(AutomationTest, FindPrefersTheFrontMostAndTheTopAlert) {
    auto front = ui::Button::make(Rect(0, 0, 10, 10));
    front->setTitle("Aceptar");
    screen->addSubview(front);
    // Both buttons bear the title; the one added later is in front and wins, though the two do not
    // overlap.
    EXPECT_EQ(findView(window, "\"Aceptar\""), front);

    auto alert = showAlert();
    auto inAlert = findView(window, "\"Aceptar\"");
    ASSERT_NE(inAlert, nullptr);
    EXPECT_TRUE(inAlert->isDescendantOf(alert.get()));

    // Only the top alert counts while two are shown.
    auto second = ui::AlertView::make("Otra", "", nullptr, std::string("Vale"), {});
    second->show();
    // "Cancelar" belongs to the first alert, which is still up but lies under the second.
    EXPECT_EQ(findView(window, "\"Cancelar\""), nullptr);
    EXPECT_NE(findView(window, "\"Vale\""), nullptr);
}

TEST_F(AutomationTest, TapRunsTheButtonTarget) {
    EXPECT_TRUE(tap(window, "btnAceptar"));
    EXPECT_TRUE(tap(window, "\"Aceptar\""));
    EXPECT_EQ(acceptTaps, 2);
}

TEST_F(AutomationTest, TapReachesWhatLiesBehindALabel) {
    // A title drawn by a label over an untitled button: the touch goes through.
    auto plain = button("btnEntrar", "", Rect(20, 300, 200, 40), acceptTaps);
    // Same frame as the button, whose title is empty, so the quoted text can match only the
    // caption. The tap lands at the shared centre (120, 320) and goes on to the button.
    auto caption = ui::Label::make(Rect(20, 300, 200, 40));
    caption->setText("Entrar");
    screen->addSubview(caption);
    EXPECT_TRUE(tap(window, "\"Entrar\""));
    EXPECT_EQ(acceptTaps, 1);
}

TEST_F(AutomationTest, TapFailsWhereAPersonsWouldAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<void(AutomationTest&)> arrange;
        const char* target;
        const char* error;
    };
    // An empty arrange means that the fixture's own state already makes the tap fail. The others
    // add one obstacle each, so the reason can come from nothing else.
    const Case cases[] = {
        {"unknown", {}, "btnNada", "btnNada not found"},
        {"hidden", {}, "btnOculto", "Button btnOculto is not visible: hidden"},
        {"disabled", {}, "btnApagado", "Button btnApagado is disabled"},
        {"covered", [](AutomationTest& t) { t.coverAll(); }, "btnAceptar",
         "Button btnAceptar is covered by View vwCierre"},
        {"locked screen", [](AutomationTest& t) { t.screen->setUserInteractionEnabled(false); },
         "btnAceptar", "interaction is off on View vwPantalla"},
        {"alert shown", [](AutomationTest& t) { t.showAlert(); }, "btnAceptar",
         "Button btnAceptar is covered by the alert \"Aviso\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.arrange) {
            c.arrange(*this);
        }
        auto r = tap(window, c.target);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        // Undo the arrangement for the next case.
        for (const auto& v : std::vector<ui::ViewPtr>(window.coverLayer()->subviews())) {
            // The loop walks a copy of the cover list, because each removal changes the list
            // itself.
            window.removeCover(v.get());
        }
        screen->setUserInteractionEnabled(true);
        // Takes the alerts off from the top down until none is left; one left behind would cover
        // the target of the next case.
        while (auto a = window.topAlert()) {
            window.removeAlert(a.get());
        }
    }
    // The sum is zero only if no failed tap ran a handler, on the target or on a neighbour.
    EXPECT_EQ(acceptTaps + hiddenTaps + disabledTaps, 0);
}

TEST_F(AutomationTest, TypeFocusesTheFieldAndReturnSendsItsAction) {
    EXPECT_TRUE(type(window, "txtNombre", "Pepe"));
    // Typing adds to what the field holds: "Pepe" and then " Luis".
    EXPECT_TRUE(type(window, "txtNombre", " Luis"));
    EXPECT_EQ(txtNombre->text(), "Pepe Luis");
    EXPECT_TRUE(txtNombre->isFirstResponder());
    // No target is given: return goes to whatever has the focus. The field gives the focus up on
    // return, so a second press finds no receiver and fails.
    EXPECT_TRUE(pressReturn());
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(txtNombre->isFirstResponder());
    EXPECT_FALSE(pressReturn().ok);

    auto r = type(window, "lblTitulo", "x");
    EXPECT_NE(r.error.find("did not take the focus"), std::string::npos) << r.error;
}

TEST_F(AutomationTest, AlertTapAnswersTheDelegateWithTheIndex) {
    auto alert = showAlert();
    // A title the alert lacks fails and leaves the alert up, which the next tap depends on.
    auto r = alertTap(window, "Nunca");
    EXPECT_NE(r.error.find("has no button \"Nunca\""), std::string::npos) << r.error;
    EXPECT_TRUE(alertTap(window, "Aceptar"));
    harness.runUntilIdle();
    EXPECT_EQ(delegate.clicked, std::vector<int>{1});
    EXPECT_EQ(window.topAlert(), nullptr);
    EXPECT_FALSE(alertTap(window, "Aceptar").ok);
}

TEST_F(AutomationTest, ShakeAndScroll) {
    EXPECT_TRUE(shake(window));
    // One shake must send both events, the beginning before the end.
    EXPECT_EQ(window.motions, (std::vector<std::string>{"began shake", "ended shake"}));
    auto r = scroll(window, "btnAceptar", 0, 40);
    EXPECT_NE(r.error.find("not scrollable"), std::string::npos) << r.error;
}

TEST_F(AutomationTest, DumpListsVisibleViewsOnly) {
    std::string text = dump(window);
    // Two spaces of indent for each level under the layer's heading: the screen has two, its
    // children four. A layer with nothing in it, here the alerts, gets no heading.
    EXPECT_NE(text.find("[content]\n  View vwPantalla (0, 0, 320, 460) visible\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("    Button btnAceptar (20, 20, 120, 40) text=\"Aceptar\" visible\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Label lblTitulo"), std::string::npos);
    EXPECT_EQ(text.find("btnOculto"), std::string::npos);
    EXPECT_EQ(text.find("[alerts]"), std::string::npos);
}

// ---- Script runner ----

class ScriptTest : public AutomationTest {
protected:
    // A script's shot draws through the renderer linked into this program,
    // as the client's would through the library it opens.
    ScriptTest() { platform::render::Renderer::installHooks(); }

    // Runs the script to its end (or as far as the clock allows).
    void run(const std::string& script) {
        // Each finished script adds one exit code, so a test that runs several scripts clears the
        // list between them.
        runner.setOnFinished([this](int code) { codes.push_back(code); });
        runner.start(script);
        // Going idle does not move the clock: a script stopped at a wait stays there until the
        // test advances the time.
        harness.runUntilIdle();
    }
    fs::path file(const std::string& name) const { return harness.dataDir() / name; }

    // The runner asks for the window through this function. As a member of the derived fixture it
    // is destroyed before the window it points to.
    ScriptRunner runner{[this] { return static_cast<ui::Window*>(&window); }};
    std::vector<int> codes;
};

TEST_F(ScriptTest, PassingScriptEndsWithZero) {
    // The doubled escapes reach the script as \" inside a quoted argument, which the parser turns
    // into a plain quote: the field ends up with Pepe "el" Luis.
    std::string script = "# a login\n"
                         "\n"
                         "expect \"Bienvenido\"\n"
                         "type txtNombre \"Pepe \\\"el\\\" Luis\"\n"
                         "tap btnAceptar\n"
                         "wait 0.5\n"
                         "expect-not btnOculto\n"
                         "shake\n"
                         "dump " +
                         file("dump.txt").string() +
                         "\n"
                         "shot " +
                         file("shot.png").string() + "\n";
    run(script);
    EXPECT_TRUE(codes.empty()) << "waits on the clock";
    harness.advance(0.5);
    EXPECT_EQ(codes, std::vector<int>{0}) << harness.logText();
    EXPECT_EQ(txtNombre->text(), "Pepe \"el\" Luis");
    EXPECT_EQ(acceptTaps, 1);
    auto dumped = fd::Files::readAll(file("dump.txt"));
    ASSERT_TRUE(dumped);
    EXPECT_NE(dumped->find("btnAceptar"), std::string::npos);
    auto png = fd::Files::readAll(file("shot.png"));
    ASSERT_TRUE(png);
    // A PNG file starts with the byte 0x89 and the letters PNG; the hex escape ends at P, which is
    // not a hex digit.
    EXPECT_EQ(png->substr(0, 4), "\x89PNG");
}

TEST_F(ScriptTest, FailingExpectEndsWithOneAndLogsTheLine) {
    run("tap btnAceptar\n\nexpect lblNada\ntap btnAceptar\n");
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_EQ(acceptTaps, 1) << "stops at the failure";
    EXPECT_TRUE(harness.logContains("Script failed at line 3: expect lblNada: lblNada not found"))
        << harness.logText();
    EXPECT_EQ(runner.exitCode(), 1);
}

TEST_F(ScriptTest, ExpectFailsOnARowScrolledOutOfItsList) {
    auto list = ui::ScrollView::make(Rect(0, 220, 320, 100));
    list->setName("scrLista");
    list->setContentSize({320, 400});
    screen->addSubview(list);
    list->addSubview(ui::Label::make(Rect(10, 150, 200, 20), "Fila lejana"));
    run("expect-not \"Fila lejana\"\nscroll scrLista 0 100\nexpect \"Fila lejana\"\n"
        "scroll scrLista 0 -100\nexpect \"Fila lejana\"\n");
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_TRUE(harness.logContains("Script failed at line 5: expect \"Fila lejana\": Label "
                                    "\"Fila lejana\" is not visible: outside ScrollView scrLista"))
        << harness.logText();
}

TEST_F(ScriptTest, AlertTapAndFailedTapsInScripts) {
    showAlert();
    run("alert-tap \"Aceptar\"\nexpect-not \"Aviso\"\ntap btnOculto\n");
    EXPECT_EQ(delegate.clicked, std::vector<int>{1});
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_TRUE(harness.logContains(
        "Script failed at line 3: tap btnOculto: Button btnOculto is not visible: hidden"))
        << harness.logText();
}

TEST_F(ScriptTest, WaitForPollsOnTheClockAndTimesOut) {
    // Appears after 1 s: the step passes.
    lblTitulo->setHidden(true);
    // Scheduled on the same manual clock as the runner's polling, so one advance drives both.
    fd::RunLoop::main().performAfter(lifetime, "show", 1.0,
                                     [this] { lblTitulo->setHidden(false); });
    run("wait-for lblTitulo 2\ntap btnAceptar\n");
    EXPECT_TRUE(codes.empty());
    harness.advance(1.0);
    EXPECT_EQ(codes, std::vector<int>{0});
    EXPECT_EQ(acceptTaps, 1);

    // Never appears: fails at the deadline, not before.
    codes.clear();
    run("wait-for lblLuego 2\ntap btnAceptar\n");
    // 1.9 s is just short of the 2 s limit and the next 0.2 s goes past it, so a step that gives
    // up early or late is caught.
    harness.advance(1.9);
    EXPECT_TRUE(codes.empty());
    harness.advance(0.2);
    EXPECT_EQ(codes, std::vector<int>{1});
    // Still the one tap of the first script: the step after a failed wait is skipped.
    EXPECT_EQ(acceptTaps, 1);
    EXPECT_TRUE(harness.logContains(
        "Script failed at line 1: wait-for lblLuego 2: lblLuego not found after 2 s"))
        << harness.logText();
}

TEST_F(ScriptTest, WaitGonePassesOnceTheTargetIsNoLongerSeen) {
    // Hidden after 1 s: the step passes then.
    fd::RunLoop::main().performAfter(lifetime, "hide", 1.0, [this] { lblTitulo->setHidden(true); });
    // The mirror of wait-for: it holds while the label is seen and lets the tap run once it is
    // not.
    run("wait-gone lblTitulo 2\ntap btnAceptar\n");
    EXPECT_TRUE(codes.empty());
    harness.advance(1.0);
    EXPECT_EQ(codes, std::vector<int>{0});

    // Stays: fails at the deadline.
    codes.clear();
    lblTitulo->setHidden(false);
    run("wait-gone lblTitulo 2\n");
    harness.advance(2.1);
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_TRUE(harness.logContains(
        "Script failed at line 1: wait-gone lblTitulo 2: View lblTitulo still visible after 2 s"))
        << harness.logText();
}

// Seen means a tap at its centre would reach it: wait-for, expect and tap
// agree on a covered view and on a locked screen.
TEST_F(ScriptTest, ACoveredViewIsSeenByNoStepUntilUncovered) {
    auto veil = coverAll();
    fd::RunLoop::main().performAfter(lifetime, "uncover", 1.0,
                                     [this, &veil] { window.removeCover(veil.get()); });
    // The two expect-not steps pass because a covered view counts as unseen, even though nothing
    // hides it. The wait then holds the script until the cover goes at 1 s, within its limit of 2
    // s.
    run("expect-not btnAceptar\nexpect-not \"Bienvenido\"\nwait-for btnAceptar 2\n"
        "tap btnAceptar\nexpect \"Bienvenido\"\n");
    harness.advance(0.9);
    EXPECT_TRUE(codes.empty()) << "wait-for passed under the cover";
    EXPECT_EQ(acceptTaps, 0);
    harness.advance(0.2);
    EXPECT_EQ(codes, std::vector<int>{0}) << harness.logText();
    EXPECT_EQ(acceptTaps, 1);

    struct Case {
        const char* name;
        std::function<void(ScriptTest&)> arrange;
        const char* line;
        const char* reason;
    };
    const auto cover = [](ScriptTest& t) { t.coverAll(); };
    const auto lock = [](ScriptTest& t) { t.screen->setUserInteractionEnabled(false); };
    // The same obstacle must give the same reason whichever step meets it; a wait merely adds the
    // time it waited.
    const Case cases[] = {
        {"covered", cover, "expect btnAceptar", "Button btnAceptar is covered by View vwCierre"},
        {"covered", cover, "tap btnAceptar", "Button btnAceptar is covered by View vwCierre"},
        {"covered", cover, "wait-for btnAceptar 1",
         "Button btnAceptar is covered by View vwCierre after 1 s"},
        {"covered label", cover, "expect-text lblTitulo \"Bienvenido\"",
         "Label lblTitulo is covered by View vwCierre"},
        {"alert", [](ScriptTest& t) { t.showAlert(); }, "expect btnAceptar",
         "Button btnAceptar is covered by the alert \"Aviso\""},
        {"locked", lock, "expect btnAceptar",
         "Button btnAceptar does not take touches: interaction is off on View vwPantalla"},
        {"locked", lock, "wait-for btnAceptar 1",
         "Button btnAceptar does not take touches: interaction is off on View vwPantalla after 1 "
         "s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.line);
        c.arrange(*this);
        codes.clear();
        // The log is emptied so that a failure logged by an earlier case cannot satisfy this one.
        harness.clearLog();
        run(std::string(c.line) + "\n");
        // Outlasts the waits of 1 s; the other steps have already failed by then and are not
        // affected.
        harness.advance(1.1);
        EXPECT_EQ(codes, std::vector<int>{1});
        EXPECT_TRUE(harness.logContains(std::string("Script failed at line 1: ") + c.line + ": " +
                                        c.reason))
            << harness.logText();
        for (const auto& v : std::vector<ui::ViewPtr>(window.coverLayer()->subviews())) {
            window.removeCover(v.get());
        }
        screen->setUserInteractionEnabled(true);
        while (auto a = window.topAlert()) {
            window.removeAlert(a.get());
        }
    }
    // The one tap dates from the first script; the tap in the table was stopped by the cover.
    EXPECT_EQ(acceptTaps, 1);
}

TEST_F(ScriptTest, UnreadableLinesFailBeforeAnythingRuns) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap", "expected tap TARGET"},
        {"fly away", "unknown step \"fly\""},
        {"wait soon", "not a number of seconds: soon"},
        {"wait -1", "not a number of seconds: -1"},
        {"wait-for btnAceptar 1 2", "expected wait-for TARGET [SECONDS]"},
        {"type txtNombre \"Pepe", "unterminated quote"},
        {"scroll vwPantalla 10 abajo", "not a distance: abajo"},
        {"tap \"\"", "empty argument"},
    };
    for (const auto& [line, error] : cases) {
        SCOPED_TRACE(line);
        codes.clear();
        harness.clearLog();
        // A good tap goes first and the bad line third, after a comment. If steps ran while the
        // script was still being read, that tap would be counted before the error.
        run(std::string("tap btnAceptar\n# then\n") + line + "\n");
        EXPECT_EQ(codes, std::vector<int>{1});
        EXPECT_TRUE(
            harness.logContains(std::string("Script failed at line 3: ") + line + ": " + error))
            << harness.logText();
    }
    EXPECT_EQ(acceptTaps, 0);
}

TEST_F(ScriptTest, ParseKeepsQuotesOnTargetsOnly) {
    // The target of a tap keeps its quotes, since they tell a text from a name; an alert button is
    // always given by title, so its quotes go. Outer spaces and the carriage return are dropped,
    // and a wait without seconds takes the default.
    auto parsed =
        ScriptRunner::parse("  tap \"Aceptar\"  \r\nalert-tap \"Sí, claro\"\nwait-for btnX\n");
    ASSERT_FALSE(parsed.badLine);
    ASSERT_EQ(parsed.steps.size(), 3u);
    EXPECT_EQ(parsed.steps[0].args, std::vector<std::string>{"\"Aceptar\""});
    EXPECT_EQ(parsed.steps[0].text, "tap \"Aceptar\"");
    EXPECT_EQ(parsed.steps[1].args, std::vector<std::string>{"Sí, claro"});
    EXPECT_EQ(parsed.steps[2].line, 3);
    EXPECT_EQ(parsed.steps[2].seconds, ScriptRunner::kDefaultWaitFor);
}

TEST_F(ScriptTest, MissingFileFails) {
    // Set here because startFile does not go through the fixture's run().
    runner.setOnFinished([this](int code) { codes.push_back(code); });
    runner.startFile(file("nope.txt"));
    EXPECT_TRUE(codes.empty()) << "never from inside the call";
    harness.runUntilIdle();
    EXPECT_EQ(codes, std::vector<int>{1});
    EXPECT_TRUE(harness.logContains("Script failed: cannot read"));
}

// ---- Command line ----

TEST(CommandLineTest, ParsesOptionsAndRejectsWhatItCannotRead) {
    struct Case {
        std::vector<std::string> args;
        std::string error; // part of the error, "" for none
        std::function<void(const Options&)> check;
    };
    // Values come either after "=" or as the next argument. An argument that is itself an option
    // is not taken as a value, so --script followed by --headless is a missing value.
    const Case cases[] = {
        {{},
         "",
         [](const Options& o) {
             EXPECT_FALSE(o.headless || o.help || o.script);
             EXPECT_EQ(o.scale, 1);
         }},
        {{"--config", "a.plist", "--data-dir=/tmp/d", "--resources", "res", "--language=es"},
         "",
         [](const Options& o) {
             EXPECT_EQ(o.config, "a.plist");
             EXPECT_EQ(o.dataDir, "/tmp/d");
             EXPECT_EQ(o.resources, "res");
             EXPECT_EQ(o.language, "es");
         }},
        {{"--headless", "--script", "s.txt", "--screenshot=out.png", "--scale", "2"},
         "",
         [](const Options& o) {
             EXPECT_TRUE(o.headless);
             EXPECT_EQ(o.script, "s.txt");
             EXPECT_EQ(o.screenshot, "out.png");
             EXPECT_EQ(o.scale, 2);
         }},
        {{"--help"}, "", [](const Options& o) { EXPECT_TRUE(o.help); }},
        {{"--scale=3"}, "--scale must be 1 or 2", {}},
        {{"--script"}, "missing value for --script", {}},
        {{"--script", "--headless"}, "missing value for --script", {}},
        {{"--config="}, "missing value for --config", {}},
        {{"--headless=yes"}, "--headless takes no value", {}},
        {{"--fast"}, "unknown option --fast", {}},
        {{"extra"}, "unexpected argument extra", {}},
    };
    for (const auto& c : cases) {
        // The first entry stands for the program name, which the parser skips. The pointers are
        // taken once the list is complete, because growing it could move the strings and leave
        // earlier pointers dangling.
        std::vector<std::string> storage{"zarvo"};
        storage.insert(storage.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (auto& s : storage) {
            argv.push_back(s.data());
        }
        // Ends the array with a null as main's does; the count passed below leaves it out.
        argv.push_back(nullptr);
        SCOPED_TRACE(storage.size() > 1 ? storage[1] : "(none)");
        Options o = parseCommandLine(static_cast<int>(storage.size()), argv.data());
        // An empty expected error selects the check of the values; the failing cases have no check
        // to call.
        if (c.error.empty()) {
            EXPECT_EQ(o.error, "");
            c.check(o);
        } else {
            EXPECT_NE(o.error.find(c.error), std::string::npos) << o.error;
        }
    }
    EXPECT_NE(usage().find("--script FILE"), std::string::npos);
}

} // namespace
} // namespace zarvo::platform::automation
