/*
 * Runs short automation scripts against a board of controls and checks both what the controls
 * reported and what the runner logged. A script goes through run(), which drives the loop until
 * nothing is left to do and returns the exit code: 0 for success, 1 for a failed step. The board's
 * vectors then show which controls were really touched, and failedWith() searches the harness log
 * for the step and its reason. The log builds up between runs, so tests that run several scripts
 * clear it before looking for a new failure.
 */
#include "automation/ControlBoard.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zarvo::platform::automation {
namespace {

namespace fd = foundation;

// Keeps a copy of each payload, so a test can look inside it after the script has ended.
class PushRecorder : public ui::ApplicationDelegate {
public:
    void didReceiveRemoteNotification(const fd::Value& payload) override {
        payloads.push_back(payload);
    }
    std::vector<fd::Value> payloads;
};

class RecordingAlertDelegate : public ui::AlertViewDelegate {
public:
    void clickedButton(ui::AlertView&, int index) override { clicked.push_back(index); }
    std::vector<int> clicked;
};

// The board in a window, with a script runner on the manual clock.
class ScriptStepsTest : public ::testing::Test {
protected:
    // The shared application is reset before the recorder is installed, so that nothing left by an
    // earlier test remains in its place. The final idle run lets the window settle before a script
    // looks for controls.
    ScriptStepsTest() {
        ui::Application::shared().resetForTesting();
        ui::Application::shared().setDelegate(pushes);
        window->makeKeyAndVisible();
        window->contentView()->addSubview(board.view);
        harness.runUntilIdle();
    }
    // The body runs before the members are destroyed, so the shared application is reset while the
    // window, the board and the recorder still exist.
    ~ScriptStepsTest() override { ui::Application::shared().resetForTesting(); }

    // Runs the script to its end; the exit code, or -1 while it still runs.
    int run(const std::string& script) {
        // Stays -1 if the loop goes idle without the script finishing, which keeps a stalled
        // script distinct from success and from failure.
        int code = -1;
        runner.setOnFinished([&code](int c) { code = c; });
        runner.start(script);
        harness.runUntilIdle();
        // The handler refers to the local variable code, so it has to be removed before this
        // function returns; a later finish would otherwise write to a dead variable.
        runner.setOnFinished({});
        return code;
    }
    // The failure line names the step, then gives the reason.
    bool failedWith(const std::string& step, const std::string& reason) const {
        // The step must open the line and be followed by a colon and a space, while the reason may
        // stand anywhere in it. Asking for "sheet-tap 3" thus does not match a line about
        // "sheet-tap 30".
        for (const auto& line : harness.logLines()) {
            if (line.rfind(step + ": ", 0) == 0 && line.find(reason) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Members are built in this order and destroyed in reverse: the harness exists before any
    // window or control, and the runner goes before the window it asks for.
    testing::Harness harness{testing::Harness::Options{.startServer = false, .worldDir = {}}};
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
    testing::ControlBoard board;
    std::shared_ptr<PushRecorder> pushes = std::make_shared<PushRecorder>();
    ScriptRunner runner{[this] { return window.get(); }};
};

TEST_F(ScriptStepsTest, EachStepDrivesItsControlAsAPersonWould) {
    board.showSheet();
    RecordingAlertDelegate alertDelegate;
    // The alert gets a plain pointer to a local delegate, which therefore has to be declared first
    // and live until the script is done. The alert is shown after the sheet and is answered before
    // it.
    ui::AlertView::make("Aviso", "", &alertDelegate, std::string("Cancelar"), {"Aceptar"})->show();
    const int code = run("alert-tap 1\n"
                         "sheet-tap 1\n"
                         "tap-row tblFilas 0 40\n"
                         "segment scPeriodo 2\n"
                         "segment scPeriodo \"Día\"\n"
                         "pick pkPaises 0 3\n"
                         "switch swAviso on\n"
                         "switch swAviso on\n"
                         "type txtNombre Pepe\n"
                         "return txtNombre\n"
                         "expect-text lblTitulo \"Bienvenido\"\n"
                         "push {\"aps\": {\"alert\": \"Tu turno\", \"badge\": 3}}\n");
    EXPECT_EQ(code, 0) << harness.logText();
    EXPECT_EQ(alertDelegate.clicked, std::vector<int>{1});
    EXPECT_EQ(board.sheetButtons, std::vector<int>{1});
    EXPECT_EQ(board.rows, (std::vector<std::pair<int, int>>{{0, 40}}));
    // Row 40 begins at 40 * 44 = 1760, far below the table's height of 200, so a cell there shows
    // that the step scrolled.
    EXPECT_TRUE(board.tblFilas->cellForRow({0, 40})) << "row 40 was scrolled into view";
    // The first entry comes from the number 2, the second from the quoted title "Día", which is
    // segment 0.
    EXPECT_EQ(board.segments, (std::vector<int>{2, 0}));
    EXPECT_EQ(board.picks, (std::vector<std::pair<int, int>>{{0, 3}}));
    EXPECT_EQ(board.switches, std::vector<bool>{true}) << "a switch already on is left alone";
    EXPECT_EQ(board.returns, 1);
    ASSERT_EQ(pushes->payloads.size(), 1u);
    EXPECT_EQ(fd::textValue(fd::lookup(pushes->payloads[0], "aps", "alert")), "Tu turno");
}

TEST_F(ScriptStepsTest, MoveRowDragsARowOfATableThatIsReordering) {
    // The board lets every row move, so the refusal comes from the table not being in editing
    // mode.
    EXPECT_EQ(run("move-row tblFilas 0 1 0 0\n"), 1) << "not reordering yet";
    EXPECT_TRUE(board.moves.empty());
    board.tblFilas->setEditing(true);
    harness.runUntilIdle();
    EXPECT_EQ(run("move-row tblFilas 0 3 0 0\n"), 0) << harness.logText();
    EXPECT_EQ(board.moves, (std::vector<std::pair<int, int>>{{3, 0}}));
    // Without this, lines from the earlier runs would still be in the log that failedWith()
    // searches.
    harness.clearLog();
    // Exit code 1 is also what a refused move gives, so the reason is checked as well to show that
    // the argument was at fault.
    EXPECT_EQ(run("move-row tblFilas 0 x 0 0\n"), 1);
    EXPECT_TRUE(
        failedWith("Script failed at line 1: move-row tblFilas 0 x 0 0", "not a whole number: x"))
        << harness.logText();
}

TEST_F(ScriptStepsTest, StepsFailWhereAPersonWouldAndSayWhy) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Indexes sit just past the end where they can: the table has rows 0 to 49, the segments run
    // from 0 to 2 and the picker has component 0 alone.
    const Case cases[] = {
        {"tap-row tblFilas 0 50", "has no row 50 in section 0"},
        {"tap-row lblTitulo 0 1", "Label lblTitulo is not a table"},
        {"segment scPeriodo \"Año\"",
         "has no segment \"Año\" (segments: \"Día\", \"Semana\", \"Mes\")"},
        {"segment scPeriodo 3", "has no segment 3"},
        {"pick pkPaises 1 0", "has no component 1"},
        {"switch lblTitulo off", "Label lblTitulo is not a switch"},
        {"expect-text lblTitulo \"Adiós\"", "Label lblTitulo shows \"Bienvenido\", not \"Adiós\""},
        {"sheet-tap 0", "no action sheet is shown"},
        {"alert-tap 0", "no alert is shown"},
        {"return lblTitulo", "did not take the focus"},
    };
    // The cases share one board, which works because a failing step leaves it unchanged. The sheet
    // cases need no sheet on screen, so the board's sheet is shown after the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        harness.clearLog();
        EXPECT_EQ(run(c.line), 1);
        EXPECT_TRUE(failedWith(std::string("Script failed at line 1: ") + c.line, c.reason))
            << harness.logText();
    }
    board.showSheet();
    // The sheet's buttons are 0 to 2, which makes 3 the first index without a button. The reason
    // lists the titles in index order.
    EXPECT_EQ(run("sheet-tap 3"), 1);
    EXPECT_TRUE(failedWith("Script failed at line 1: sheet-tap 3",
                           "the action sheet \"Opciones\" has no button 3 (buttons: \"Borrar\", "
                           "\"Editar\", \"Cancelar\")"))
        << harness.logText();
    // The switch stays off: nothing was tapped by the failures.
    EXPECT_TRUE(board.switches.empty());
    EXPECT_TRUE(board.rows.empty());
}

// "open" hands the name to the application's opener, which says why not.
TEST_F(ScriptStepsTest, OpenAsksTheApplicationForTheScreenByName) {
    EXPECT_EQ(run("open FinanzasViewController"), 1);
    EXPECT_TRUE(failedWith("Script failed at line 1: open FinanzasViewController",
                           "no screen can be opened by name here"))
        << harness.logText();

    std::vector<std::string> asked;
    runner.setScreenOpener([&asked](const std::string& name) -> std::optional<std::string> {
        asked.push_back(name);
        if (name == "Finanzas") {
            return std::nullopt;
        }
        return "no screen " + name;
    });
    harness.clearLog();
    EXPECT_EQ(run("open Finanzas\nopen Otra\n"), 1);
    EXPECT_EQ(asked, (std::vector<std::string>{"Finanzas", "Otra"}));
    EXPECT_TRUE(failedWith("Script failed at line 2: open Otra", "no screen Otra"))
        << harness.logText();
}

// The whole script is read before its first step is carried out, so a bad second line also stops a
// good first one.
TEST_F(ScriptStepsTest, UnreadableArgumentsFailBeforeAnythingRuns) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap-row tblFilas 0 x", "not a whole number: x"},
        {"pick pkPaises 0", "expected pick PICKER COMPONENT ROW"},
        {"segment scPeriodo Día", "not an index or a quoted title: Día"},
        {"sheet-tap Editar", "not an index or a quoted title: Editar"},
        {"switch swAviso maybe", "not on or off: maybe"},
        {"push {\"aps\":", "not a JSON object: {\"aps\":"},
        {"push [1, 2]", "not a JSON object: [1, 2]"},
        {"expect-text lblTitulo", "expected expect-text TARGET \"TEXT\""},
    };
    for (const auto& [line, reason] : cases) {
        SCOPED_TRACE(line);
        harness.clearLog();
        // The first line is valid and would record a true in board.switches if it ran, which is
        // how the check after the loop can tell.
        EXPECT_EQ(run(std::string("switch swAviso on\n") + line + "\n"), 1);
        EXPECT_TRUE(failedWith(std::string("Script failed at line 2: ") + line, reason))
            << harness.logText();
    }
    EXPECT_TRUE(board.switches.empty()) << "the first line never ran";
    EXPECT_TRUE(pushes->payloads.empty());
}

} // namespace
} // namespace zarvo::platform::automation
