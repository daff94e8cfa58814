/*
 * Checks the harness's control verbs against a board of controls that logs what each one receives.
 * The board lies as a cover over the launched client, so a verb has to go through the client's own
 * window to reach it. A test calls a verb, then compares the board's logs with the expected
 * entries in order. The last test takes the login away and reads the requests kept by the test
 * server.
 */
#include "automation/ControlBoard.h"
#include "shell/LoginViewController.h"
#include "shell/RootViewController.h"
#include "shell/ShakeWindow.h"
#include "shell/ZarvoAppDelegate.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

namespace zarvo::testing {
namespace {

// The board laid over the running client, driven through the harness's verbs.
class AppHarnessVerbs : public ::testing::Test {
protected:
    void SetUp() override {
        h.launchToLogin();
        h.window().addCover(board.view);
        h.runUntilIdle();
    }
    AppHarness h;
    ControlBoard board;
};

TEST_F(AppHarnessVerbs, DriveEachControlAsAPersonWould) {
    ASSERT_TRUE(h.tapRow("tblFilas", 0, 40));
    EXPECT_EQ(board.rows, (std::vector<std::pair<int, int>>{{0, 40}}));
    const float offset = board.tblFilas->contentOffset().y;
    // Measured from the offset read after the tap, so it holds wherever reaching row 40 left the
    // list.
    ASSERT_TRUE(h.scroll("tblFilas", 0, -100));
    EXPECT_EQ(board.tblFilas->contentOffset().y, offset - 100);

    ASSERT_TRUE(h.selectSegment("scPeriodo", 2));
    // A segment goes by index or by title; "Día" is logged as 0.
    ASSERT_TRUE(h.selectSegment("scPeriodo", "Día"));
    EXPECT_EQ(board.segments, (std::vector<int>{2, 0}));
    ASSERT_TRUE(h.pickRow("pkPaises", 0, 3));
    EXPECT_EQ(board.picks, (std::vector<std::pair<int, int>>{{0, 3}}));
    ASSERT_TRUE(h.toggleSwitch("swAviso", true));
    // Already on, so the verb succeeds but the board logs nothing: three calls leave two entries.
    ASSERT_TRUE(h.toggleSwitch("swAviso", true));
    ASSERT_TRUE(h.toggleSwitch("swAviso", false));
    EXPECT_EQ(board.switches, (std::vector<bool>{true, false}));

    ASSERT_TRUE(h.type("txtNombre", "Pepe"));
    ASSERT_TRUE(h.pressReturn("txtNombre"));
    EXPECT_EQ(board.txtNombre->text(), "Pepe");
    EXPECT_EQ(board.returns, 1);

    board.showSheet();
    ASSERT_TRUE(h.tapSheetButton(2));
    // The first answer took the sheet away, so it has to be shown again.
    board.showSheet();
    ASSERT_TRUE(h.tapSheetButton("Borrar"));
    EXPECT_EQ(board.sheetButtons, (std::vector<int>{2, 0}));

    // Failures carry the reason and touch nothing.
    auto missing = h.tapRow("tblFilas", 0, 60);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("has no row 60"), std::string::npos) << missing.error;
    EXPECT_FALSE(h.tapSheetButton(0)) << "no sheet is shown any more";
    EXPECT_EQ(board.rows.size(), 1u);
}

TEST_F(AppHarnessVerbs, APickerSheetIsPickedAndClosedByItsToolbar) {
    board.showPickerSheet();
    h.runUntilIdle();
    ASSERT_TRUE(h.pickRow("pkHoja", 0, 4));
    EXPECT_EQ(board.picks, (std::vector<std::pair<int, int>>{{0, 4}}));
    // A title the toolbar lacks must fail and leave the sheet open for "Listo".
    EXPECT_FALSE(h.tapBarItem("Cancelar"));
    ASSERT_TRUE(h.tapBarItem("Listo"));
    EXPECT_EQ(board.sheetDismissals, std::vector<int>{0});
    EXPECT_TRUE(board.sheetButtons.empty()) << "closed from code, not by a button";
    EXPECT_FALSE(h.find("pkHoja")) << "the sheet is gone";
}

TEST_F(AppHarnessVerbs, TopScreenFollowsTheModalAndTheServerKeepsWhatItReceived) {
    ASSERT_TRUE(h.topScreen<shell::LoginViewController>())
        << "the login is presented over the desk";
    h.app().loginScreen()->dismissModal(false);
    h.runUntilIdle();
    EXPECT_EQ(h.topScreen(), h.app().rootController);

    const auto boot = h.requestsTo("url_iphone.php");
    ASSERT_EQ(boot.size(), 1u);
    EXPECT_EQ(boot[0].script, "url_iphone.php");
    EXPECT_EQ(boot[0].field("version"), "2.5");
    ASSERT_TRUE(h.lastRequestTo("textos_secciones_iphone.php"));
    // A script that was not requested gives a false result.
    EXPECT_FALSE(h.lastRequestTo("plantilla_iphone.php"));
}

} // namespace
} // namespace zarvo::testing
