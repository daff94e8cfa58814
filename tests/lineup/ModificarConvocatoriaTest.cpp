// The call-up editor, opened from the call-up view and driven as a person would.
#include "common/SessionStore.h"
#include "lineup/TableCellModConvocatoria.h"
#include "platform/ui/TableView.h"
#include "tests/lineup/ConvocatoriaSupport.h"

#include <gtest/gtest.h>

namespace zarvo::lineup {
namespace {

using callup_test::lists;
using callup_test::player;
using callup_test::players;
using server::Json;
using server::Reply;

// Drives the call-up editor by tapping rows, group buttons, accept and back, then compares what
// the screen shows with the requests recorded by the fixture server. Accept posts the ticks to
// convocatoria_mod_iphone.php; if they are accepted, a request to convocatoria_iphone.php follows
// a tenth of a second later and its reply goes to the call-up view underneath. Back makes that
// second request alone. A test sets its replies before the tap that asks for them, and moves time
// on with h.advance to reach the delayed steps.
const Json kAccepted = {{"salida", {{"exito", 1}, {"txt_error", ""}}}};

// Goalkeepers 1-2, defenders 3-6 (6 not called up), midfielders 9-11 with a
// number id and a bought player, forwards 16-17: 9 called up.
Json squad() {
    // Defenders 3 to 5 come from the helper and Xabi Zubia is appended, so he is row 3 of section
    // 1: the unticked defender that several tests tap.
    Json df = players(3, 3, "Back");
    df.push_back(player("6", "Xabi Zubia", {{"convocado", 0}}));
    // Id 9 is a JSON number while 10 and 11 are texts, which lets the sent list show that each id
    // keeps its type.
    Json me = Json::array({player(9, "Eneko Olano"), player("10", "Asier Ugarte"),
                           player("11", "Peio Garate", {{"comprado", "1"}})});
    // The forwards give "convocado" as the number 1, the goalkeepers leave it to the helper's
    // default; both must start ticked.
    return lists(players(1, 2, "Keeper"), df, me, players(16, 2, "Forward", {{"convocado", 1}}));
}

class ModificarConvocatoria : public callup_test::CallUpTest {
protected:
    // The view opens with one goalkeeper and the editor with the whole squad. The two differ in
    // their row counts, so a test can tell which lists the view shows after the editor has gone.
    void SetUp() override {
        CallUpTest::SetUp();
        openCallUp(lists(players(1, 1, "Keeper"), nullptr, nullptr, nullptr));
        openEditor(squad());
    }
    // Sections are 0 goalkeepers, 1 defenders, 2 midfielders and 3 forwards, and r counts from 0
    // within one: cell(1, 3) is Xabi Zubia.
    std::shared_ptr<TableCellModConvocatoria> cell(int section, int r) {
        return row<TableCellModConvocatoria>(*editor->tablaJugadores, section, r);
    }
    // The order is goalkeepers, defenders, midfielders, forwards, then the total. Expectations
    // below list the five in this order.
    std::vector<std::string> counters() {
        return {editor->lblGK->text(), editor->lblDF->text(), editor->lblME->text(),
                editor->lblFW->text(), editor->lblJugSel->text()};
    }
    // What the accept sent as "convocados".
    std::string accept() {
        // This reply makes the accept succeed, which also starts the delayed return to the call-up
        // view. A test that looks at the return sets its own convocatoria_iphone.php reply before
        // calling this.
        h.server().reply("convocatoria_mod_iphone.php", kAccepted);
        // EXPECT_TRUE, because a fatal ASSERT can only stand in a function that returns void.
        EXPECT_TRUE(h.tap("btnAceptarConvocatoria"));
        const auto sent = h.lastRequestTo("convocatoria_mod_iphone.php");
        return sent ? sent->field("convocados") : "(nothing sent)";
    }
};

TEST_F(ModificarConvocatoria, TicksStartAsTheServerCalledThePlayersUp) {
    // Nine of the eleven start ticked: 2 goalkeepers, defenders 3 to 5, midfielders 9 and 10, and
    // both forwards.
    EXPECT_EQ(counters(), (std::vector<std::string>{"2", "3", "2", "2", "9"}));
    EXPECT_EQ(editor->txtME->text(), "MF");
    EXPECT_EQ(editor->btnAceptarConvocatoria->currentTitle(), "Call up");
    // The first goalkeeper's row is an ordinary one here.
    auto first = cell(0, 0);
    EXPECT_FLOAT_EQ(editor->tablaJugadores->rectForRow({0, 0}).height(), 65.0f);
    EXPECT_EQ(first->lblNombre->text(), "Keeper 1");
    EXPECT_EQ(first->txtEstFisico_max->text(), "/100");
    EXPECT_EQ(first->icoRetrato->visibleImageName(), "1p.png");
    EXPECT_EQ(first->selectionImage->visibleImageName(), "select_on.png");
    EXPECT_EQ(cell(1, 3)->selectionImage->visibleImageName(), "select_off.png");
    // A bought player starts unticked, whatever his "convocado".
    EXPECT_EQ(cell(2, 2)->lblNombre->text(), "Peio Garate");
    EXPECT_EQ(cell(2, 2)->selectionImage->visibleImageName(), "select_off.png");
}

TEST_F(ModificarConvocatoria, ATapTogglesTheTickAndTheCounters) {
    ASSERT_TRUE(h.tapRow("tablaJugadores", 1, 3));
    EXPECT_EQ(cell(1, 3)->selectionImage->visibleImageName(), "select_on.png");
    EXPECT_EQ(counters(), (std::vector<std::string>{"2", "4", "2", "2", "10"}));
    // After about a second the table no longer has a selected row. The tick therefore lives apart
    // from the table's selection, and the second tap on the same row still toggles it.
    h.advance(1.1);
    EXPECT_FALSE(editor->tablaJugadores->indexPathForSelectedRow());
    ASSERT_TRUE(h.tapRow("tablaJugadores", 1, 3));
    EXPECT_EQ(cell(1, 3)->selectionImage->visibleImageName(), "select_off.png");
    EXPECT_EQ(counters(), (std::vector<std::string>{"2", "3", "2", "2", "9"}));
}

TEST_F(ModificarConvocatoria, CountsButSetsNoLimitOnTheCallUp) {
    // Every player ticked, more than any call-up holds: the server judges.
    ASSERT_TRUE(h.tapRow("tablaJugadores", 1, 3));
    ASSERT_TRUE(h.tapRow("tablaJugadores", 2, 2));
    EXPECT_EQ(counters(), (std::vector<std::string>{"2", "4", "3", "2", "11"}));
    // Ids 6 and 11 were ticked last but stand at their rows' places, since the list follows the
    // sections and rows and not the order of the taps.
    EXPECT_EQ(accept(), R"(["1","2","3","4","5","6",9,"10","11","16","17"])");
}

TEST_F(ModificarConvocatoria, SendsTheTickedIdsInOrderAndInTheirJsonTypes) {
    // Hidden groups keep their rows' ticks: counted and sent.
    ASSERT_TRUE(h.tapRow("tablaJugadores", 0, 1)); // untick Keeper 2
    ASSERT_TRUE(h.tap("btnDF"));
    ASSERT_TRUE(h.tap("btnFW"));
    // A hidden group has no rows in the table, yet its counter stays: 1 + 3 + 2 + 2 = 8 with
    // Keeper 2 unticked.
    EXPECT_EQ(editor->tablaJugadores->numberOfRows(1), 0);
    EXPECT_EQ(editor->tablaJugadores->numberOfRows(3), 0);
    EXPECT_EQ(counters(), (std::vector<std::string>{"1", "3", "2", "2", "8"}));
    // A tick while groups are hidden counts them all again, hidden ones too.
    ASSERT_TRUE(h.tapRow("tablaJugadores", 2, 2)); // tick Peio Garate
    EXPECT_EQ(counters(), (std::vector<std::string>{"1", "3", "3", "2", "9"}));
    EXPECT_EQ(accept(), R"(["1","3","4","5",9,"10","11","16","17"])");
    const auto sent = h.lastRequestTo("convocatoria_mod_iphone.php");
    // The session comes first and the list second, with no other field.
    ASSERT_EQ(sent->form.size(), 2u);
    EXPECT_EQ(sent->form[0].first, "misesion");
    EXPECT_EQ(sent->field("misesion"), common::SessionStore::misesion());
    EXPECT_EQ(sent->form[1].first, "convocados");
    // The accept shows every list again but leaves the switches as they were.
    EXPECT_EQ(editor->tablaJugadores->numberOfRows(1), 4);
    EXPECT_TRUE(editor->btnDF->selected());
}

TEST_F(ModificarConvocatoria, WithNoneTickedTheListIsEmpty) {
    // These are the nine rows that start ticked. Rows (1, 3) and (2, 2) are left out because a tap
    // would tick them.
    for (const auto& [s, r] : std::vector<std::pair<int, int>>{
             {0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {3, 0}, {3, 1}}) {
        ASSERT_TRUE(h.tapRow("tablaJugadores", s, r));
    }
    EXPECT_EQ(counters(), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    // The request still goes out, with an empty array; without one, accept() would give "(nothing
    // sent)".
    EXPECT_EQ(accept(), "[]");
}

TEST_F(ModificarConvocatoria, AnAcceptedCallUpReturnsAfterATenthOfASecond) {
    // The row counts 2, 3, 0 and 1 match neither the view's first lists nor the squad, so they can
    // only come from this reply.
    const Json fresh = lists(players(1, 2, "Keeper"), players(3, 3, "Back"), Json::array(),
                             Json::array({player("17", "Forward 2")}));
    h.server().reply("convocatoria_iphone.php", fresh);
    accept();
    // Set-up has already asked this script once, so the return is counted from here and not from
    // zero.
    const std::size_t before = h.requestsTo("convocatoria_iphone.php").size();
    // 0.09 s falls just short of the tenth of a second; the 0.02 s added below makes 0.11 s, just
    // past it.
    h.advance(0.09);
    EXPECT_EQ(h.requestsTo("convocatoria_iphone.php").size(), before);
    EXPECT_EQ(h.topScreen(), editor);
    h.advance(0.02);
    h.runUntilIdle();
    const auto back = h.requestsTo("convocatoria_iphone.php");
    ASSERT_EQ(back.size(), before + 1);
    EXPECT_EQ(back.back().form.size(), 1u);
    EXPECT_EQ(back.back().field("misesion"), common::SessionStore::misesion());
    // Back on the call-up view, which shows the server's new call-up.
    EXPECT_EQ(h.topScreen(), convocatoria);
    ASSERT_TRUE(convocatoria->dict);
    EXPECT_EQ(*convocatoria->dict, fresh);
    std::vector<int> rows;
    for (int s = 0; s < 4; ++s) {
        rows.push_back(convocatoria->tablaJugadores->numberOfRows(s));
    }
    EXPECT_EQ(rows, (std::vector<int>{2, 3, 0, 1}));
    // Nothing fires again.
    h.advance(1.0);
    EXPECT_EQ(h.requestsTo("convocatoria_iphone.php").size(), before + 1);
}

TEST_F(ModificarConvocatoria, LeavingBeforeTheReturnSendsNothingMore) {
    accept();
    const std::size_t before = h.requestsTo("convocatoria_iphone.php").size();
    // Home is tapped while the return is still waiting. The wait must end with the editor, or a
    // request would go out for a screen that is no longer there.
    ASSERT_TRUE(h.tap("btnHome"));
    h.advance(0.5);
    h.runUntilIdle();
    EXPECT_EQ(h.requestsTo("convocatoria_iphone.php").size(), before);
    EXPECT_EQ(h.app().navigationController()->count(), 1u);
}

TEST_F(ModificarConvocatoria, ARefusedCallUpShowsWhyAndEveryGroupAgain) {
    // "exito" counts as a refusal both as the text "0" and as the number 0. The server's own text
    // is shown when there is one; a missing "txt_error", a missing "salida" and broken JSON all
    // give the same general message.
    struct Case {
        const char* what;
        Reply reply;
        const char* message;
    } cases[] = {
        {"refused", Reply::json(Json{{"salida", {{"exito", "0"}, {"txt_error", "Too many!"}}}}),
         "Too many!"},
        {"no text", Reply::json(Json{{"salida", {{"exito", 0}}}}),
         "The server's reply could not be read."},
        {"no salida", Reply::json(Json{{"error", 0}}), "The server's reply could not be read."},
        {"unreadable", Reply::bytes("{\"salida\":"), "The server's reply could not be read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The midfielders are hidden first so that their return can be seen. As the refusal also
        // resets the button, the same tap hides them again in the next round.
        ASSERT_TRUE(h.tap("btnME"));
        EXPECT_EQ(editor->tablaJugadores->numberOfRows(2), 0);
        h.server().reply("convocatoria_mod_iphone.php", c.reply);
        ASSERT_TRUE(h.tap("btnAceptarConvocatoria"));
        auto alert = h.topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), "");
        EXPECT_EQ(alert->message(), c.message);
        EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Accept"});
        ASSERT_TRUE(h.tapAlertButton("Accept"));
        // The hidden group is back with its button, the ticks as they were.
        EXPECT_EQ(editor->tablaJugadores->numberOfRows(2), 3);
        EXPECT_FALSE(editor->btnME->selected());
        EXPECT_EQ(counters(), (std::vector<std::string>{"2", "3", "2", "2", "9"}));
        EXPECT_EQ(h.topScreen(), editor);
        // Well past the tenth of a second, so a return wrongly started by a refusal would show in
        // the count after the loop, which stays at set-up's one request.
        h.advance(0.5);
    }
    EXPECT_EQ(h.requestsTo("convocatoria_iphone.php").size(), 1u);
}

TEST_F(ModificarConvocatoria, FailedConnectionsLeaveTheEditorAsItWas) {
    // With Zubia ticked the editor differs from what the server sent, 10 instead of 9, so lists
    // loaded afresh would be noticed.
    ASSERT_TRUE(h.tapRow("tablaJugadores", 1, 3));
    for (const char* button : {"btnAceptarConvocatoria", "btnAtras"}) {
        SCOPED_TRACE(button);
        // Both scripts drop the connection, so the round fails whichever of them the button asks.
        h.server().reply("convocatoria_mod_iphone.php", Reply::closeConnection());
        h.server().reply("convocatoria_iphone.php", Reply::closeConnection());
        ASSERT_TRUE(h.tap(button));
        EXPECT_FALSE(h.topAlert());
        EXPECT_EQ(h.topScreen(), editor);
        EXPECT_EQ(counters(), (std::vector<std::string>{"2", "4", "2", "2", "10"}));
    }
    // Accept can be tried again.
    EXPECT_EQ(accept(), R"(["1","2","3","4","5","6",9,"10","16","17"])");
}

TEST_F(ModificarConvocatoria, BackSendsNoTicksAndHandsTheCallUpBack) {
    ASSERT_TRUE(h.tapRow("tablaJugadores", 1, 3));
    // One defender, against four in the squad, tells the server's lists from the edited ones.
    const Json asHeld = lists(players(1, 1, "Keeper"), players(3, 1, "Back"), nullptr, nullptr);
    h.server().reply("convocatoria_iphone.php", asHeld);
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_TRUE(h.requestsTo("convocatoria_mod_iphone.php").empty());
    EXPECT_EQ(h.lastRequestTo("convocatoria_iphone.php")->form.size(), 1u);
    EXPECT_EQ(h.topScreen(), convocatoria);
    EXPECT_EQ(*convocatoria->dict, asHeld);
    EXPECT_EQ(convocatoria->tablaJugadores->numberOfRows(1), 1);
}

TEST_F(ModificarConvocatoria, AnUnreadableReturnKeepsTheViewsLastLists) {
    // Back leaves the editor even when the reply cannot be read. The view then holds no dict, but
    // its table keeps its rows.
    h.server().replyBytes("convocatoria_iphone.php", "not json");
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(h.topScreen(), convocatoria);
    EXPECT_FALSE(convocatoria->dict);
    // Those of the edit request, under the editor: the whole squad.
    EXPECT_EQ(convocatoria->tablaJugadores->numberOfRows(1), 4);
}

// The new call-up goes to the screen at the index callRoot names, only when
// that is the call-up view that opened the editor; the editor pops all the same.
TEST_F(ModificarConvocatoria, TheCallUpGoesBackByTheCallRootIndex) {
    // The home desk is index 0. A callRoot of 1 names index 1 and a callRoot of 0 names index 2,
    // so the opener gets the lists only in the first and third cases, where it stands at the named
    // index.
    struct Case {
        const char* what;
        bool underAnotherCallUp; // the opener at index 2, another call-up view at 1
        int callRoot;
        bool handed;
    } cases[] = {
        {"from the desk, index 1", false, 1, true},
        {"wrong index 2 from the desk", false, 0, false},
        {"index 2", true, 0, true},
        {"index 1 is another view", true, 1, false},
    };
    const Json fresh = lists(players(1, 1, "Keeper"), nullptr, nullptr, nullptr);
    h.server().reply("convocatoria_iphone.php", fresh);
    // Leaves the screens opened by set-up, so that the indexes of the first case count from the
    // desk alone.
    ASSERT_TRUE(h.tap("btnHome"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& nav = *h.app().navigationController();
        std::shared_ptr<ConvocatoriaViewController> other;
        if (c.underAnotherCallUp) {
            other = ConvocatoriaViewController::make();
            nav.push(other, false);
        }
        auto opener = ConvocatoriaViewController::make();
        opener->setCallRoot(c.callRoot);
        opener->setDict(lists(nullptr, nullptr, nullptr, nullptr));
        nav.push(opener, false);
        h.runUntilIdle();
        // The fixture's helpers work with this member, so it must point at this round's opener
        // before the editor opens.
        convocatoria = opener;
        openEditor(squad());
        ASSERT_TRUE(h.tap("btnAtras"));
        EXPECT_EQ(h.topScreen(), opener);
        EXPECT_EQ(opener->dict == fresh, c.handed);
        if (other) {
            EXPECT_FALSE(other->dict);
        }
        // Each round needs a stack with just the desk, or the next opener would stand at a higher
        // index than its case says.
        nav.popToRoot(false);
        h.runUntilIdle();
    }
}

TEST_F(ModificarConvocatoria, Screenshot) {
    ASSERT_TRUE(h.tapRow("tablaJugadores", 1, 3));
    ASSERT_TRUE(h.tap("btnFW"));
    // Long enough for the tapped row's highlight to go, which would otherwise spoil the comparison
    // of the two ticks.
    h.advance(1.5);
    const testing::Picture pic(h.screenshotOf("ModificarConvocatoriaViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The hidden forwards' toggle is drawn otherwise than the shown groups'.
    EXPECT_GT(pic.differing(h.areaOf("btnFW"), h.areaOf("btnME")), 200);
    // The row tapped a moment ago shows its tick like the other called-up rows.
    auto tick = [this](int r) {
        auto cell = std::dynamic_pointer_cast<TableCellModConvocatoria>(
            editor->tablaJugadores->cellForRow({1, r}));
        return cell ? testing::AppHarness::areaOf(*cell->selectionImage) : testing::Picture::Area{};
    };
    // An area without width means that the row had no cell, and the pixel checks below would then
    // compare nothing.
    ASSERT_GT(tick(3).w, 0);
    EXPECT_GT(pic.marked(tick(3)), 100);
    // Row 2 was called up by the server and row 3 by the tap; their ticks must match pixel for
    // pixel.
    EXPECT_EQ(pic.differing(tick(3), tick(2)), 0);
    EXPECT_GT(pic.lightPixels(h.areaOf("lblJugSel"), 200), 20);
}

} // namespace
} // namespace zarvo::lineup
