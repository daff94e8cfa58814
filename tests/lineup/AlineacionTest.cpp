// The line-up view, driven as a person would: the pitch and bench from the
// record, the averages, the editor's request under the screen's own overlay,
// and where back leads.
#include "common/Formation.h"
#include "lineup/AjusteAlineacionViewController.h"
#include "lineup/AjusteBanquilloViewController.h"
#include "lineup/AlineacionViewController.h"
#include "platform/ui/Label.h"
#include "support/Picture.h"
#include "tests/lineup/LineupSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace zarvo::lineup {
namespace {

namespace ui = platform::ui;
using lineup_test::lineUp;
using lineup_test::named;
using lineup_test::titulares;
using server::Json;
using server::Reply;

// Opens the line-up view on records of different completeness and checks the pitch it picks, the
// names written by tag, the averages, and where its buttons lead. Tags 1 to 11 are the starters on
// the shown pitch and 12 to 17 the six bench places; shownPitch(), pitchNames() and bench() read
// them through the alineacion field. The pitch is chosen by a key made from the size of each
// starter list, and the record is read again at every appearance. The navigation cases stack this
// view with its two editors to check that Back passes them.
std::string labelText(const ui::ViewPtr& view, int tag) {
    auto label = common::directSubviewWithTag<ui::Label>(view.get(), tag);
    return label ? label->text() : "<none>";
}

class Alineacion : public lineup_test::LineupTest {
protected:
    // The record is set before the push because the view reads it as it appears. The field is
    // replaced on each call, so the readers below follow the newest view.
    std::shared_ptr<AlineacionViewController> open(const Json& record) {
        alineacion = AlineacionViewController::make();
        alineacion->setDictAlineacion(record);
        push(alineacion);
        return alineacion;
    }
    // The pitch view shown, or none.
    ui::ViewPtr shownPitch() const {
        // The last subview is the one drawn on top. An empty campoView means that no key matched,
        // which callers see as null.
        const auto& subs = alineacion->pitch.campoView->subviews();
        return subs.empty() ? nullptr : subs.back();
    }
    // Names come back in tag order, so a starter written to the wrong place shows as a mismatch at
    // his index. Needs a shown pitch.
    std::vector<std::string> pitchNames() const {
        std::vector<std::string> out;
        for (int tag = 1; tag <= 11; ++tag) {
            out.push_back(labelText(shownPitch(), tag));
        }
        return out;
    }
    std::vector<std::string> bench() const {
        std::vector<std::string> out;
        for (int tag = 12; tag <= 17; ++tag) {
            out.push_back(labelText(alineacion->pitch.banquilloView, tag));
        }
        return out;
    }

    // Also set by hand when the view was opened through a button, so the readers work on that one
    // too.
    std::shared_ptr<AlineacionViewController> alineacion;
};

TEST_F(Alineacion, ShowsTheStartersOnTheirPitchTheBenchAndTheAverages) {
    open(lineUp());
    ASSERT_TRUE(shownPitch());
    // One goalkeeper, four defenders, four midfielders and two forwards give the key 1442.
    EXPECT_EQ(shownPitch(), alineacion->pitch.campo1442);
    EXPECT_EQ(pitchNames(),
              (std::vector<std::string>{"Lasa", "Soto", "Mena", "Ibarra", "Zubia", "Olano",
                                        "Ugarte", "Etxe", "Mendia", "Azpiri", "Urrutia"}));
    // A place holds its number and the name on two lines; with four substitutes the last two stay
    // empty, without a number.
    EXPECT_EQ(bench(),
              (std::vector<std::string>{"1º\nGoni", "2º\nLekue", "3º\nArana", "4º\nOroz", "", ""}));
    // 61.7 shows 61; the text after it is the record's.
    EXPECT_EQ(alineacion->lblMediaAtaque->text(), "61 attack");
    EXPECT_EQ(alineacion->lblMediaDefensa->text(), "55 defence");
    EXPECT_TRUE(h.isVisible("\"Line-up\""));
    EXPECT_TRUE(h.isVisible("\"Change line-up\""));
    EXPECT_EQ(alineacion->btnAtras->currentTitle(), "Back");
    EXPECT_EQ(alineacion->scrollBanquillo->contentSize(), (ui::Size{410, 50}));
}

// A list that is null or absent counts as zero players and must not stop the rest from being
// written. Each case opens a new view, since a used one would keep the pitch chosen before.
TEST_F(Alineacion, RecordsWithoutListsLayOutWhatTheyHave) {
    // The first argument is the first tag: defenders start at 2, after the goalkeeper, midfielders
    // at 6 and forwards at 10.
    const Json four = named(2, {"Soto", "Mena", "Ibarra", "Zubia"});
    struct Case {
        const char* what;
        Json record;
        bool pitch;            // a pitch view is shown
        std::string firstName; // tag 1 of the shown pitch
        std::vector<std::string> bench;
    } cases[] = {
        {"null midfield: key 1402 matches no pitch",
         {{"titulares", titulares(named(1, {"Lasa"}), four, nullptr, named(10, {"A", "B"}))},
          {"suplentes", {{"jugadores", named(12, {"Goni"})}}}},
         false,
         "",
         {"1º\nGoni", "", "", "", "", ""}},
        {"no starters: the bench is still written",
         {{"suplentes", {{"jugadores", named(12, {"Goni", "Lekue"})}}}},
         false,
         "",
         {"1º\nGoni", "2º\nLekue", "", "", "", ""}},
        {"null starters and null bench",
         {{"titulares", nullptr}, {"suplentes", nullptr}},
         false,
         "",
         {"", "", "", "", "", ""}},
        {"eight substitutes: six places",
         {{"titulares", titulares(named(1, {"Lasa"}), four, named(6, {"A", "B", "C", "D"}),
                                  named(10, {"E", "F"}))},
          {"suplentes",
           {{"jugadores", named(12, {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"})}}}},
         true,
         "Lasa",
         {"1º\nS1", "2º\nS2", "3º\nS3", "4º\nS4", "5º\nS5", "6º\nS6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.record);
        EXPECT_EQ(shownPitch() != nullptr, c.pitch);
        if (c.pitch) {
            EXPECT_EQ(labelText(shownPitch(), 1), c.firstName);
        }
        // Tags end at 17, so with eight substitutes S7 and S8 are not written.
        EXPECT_EQ(bench(), c.bench);
        // No averages in the record: zero and the absent text.
        EXPECT_EQ(alineacion->lblMediaAtaque->text(), "0 (null)");
        nav().pop(false);
        h.runUntilIdle();
    }
}

TEST_F(Alineacion, EachAppearanceReadsTheRecordAgain) {
    open(lineUp());
    // A record without lists keeps the lists, and a key that matches no
    // pitch keeps the one chosen before.
    alineacion->setDictAlineacion(Json{{"media_ataque", "70"}, {"vg_ataque", "attack"}});
    push(AjusteBanquilloViewController::make());
    nav().pop(false);
    h.runUntilIdle();
    EXPECT_EQ(alineacion->lblMediaAtaque->text(), "70 attack");
    EXPECT_EQ(shownPitch(), alineacion->pitch.campo1442);
    EXPECT_EQ(labelText(shownPitch(), 11), "Urrutia");
    EXPECT_EQ(bench()[0], "1º\nGoni");

    // One goalkeeper, two empty lists and a null one make the key 1000, which matches no pitch, so
    // the 1442 pitch stays and only tag 1 is rewritten.
    alineacion->setDictAlineacion(
        Json{{"titulares", titulares(named(1, {"New"}), Json::array(), Json::array(), nullptr)}});
    push(AjusteBanquilloViewController::make());
    nav().pop(false);
    h.runUntilIdle();
    EXPECT_EQ(shownPitch(), alineacion->pitch.campo1442);
    EXPECT_EQ(labelText(shownPitch(), 1), "New");
    EXPECT_EQ(labelText(shownPitch(), 2), "Soto") << "higher tags keep what was written";
    // The edit button has to be available again after the view has been covered.
    EXPECT_FALSE(alineacion->btnModAlineacion->hidden());
}

TEST_F(Alineacion, ChangeAsksForTheEditorsListsUnderItsOwnOverlay) {
    open(lineUp());
    // The null list is there to show that the reply reaches the editor as it came, without being
    // filled in or dropped.
    const Json lists = {{"porteros", named(1, {"Lasa"}, 1)}, {"defensas", nullptr}};
    h.server().reply("alineacion_jug_iphone.php", lists);
    // The button's action, without letting the reply in yet.
    alineacion->modificarAlineacion(*alineacion->btnModAlineacion);
    EXPECT_TRUE(alineacion->loadingOverlay().isShown());
    // The spinner sits in this view and not in a shared window, and touches are off until the
    // reply, so a second tap cannot send a second request.
    EXPECT_EQ(alineacion->loadingOverlay().spinner()->superview(), alineacion->view());
    EXPECT_FALSE(alineacion->view()->userInteractionEnabled()) << "no touches meanwhile";
    h.runUntilIdle();

    const auto sent = h.lastRequestTo("alineacion_jug_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(Json::parse(sent->field("misesion")), Json::array({lineup_test::record()}));
    EXPECT_EQ(h.server().countTo("alineacion_jug_iphone.php"), 1u);
    auto editor = h.topScreen<AjusteAlineacionViewController>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->dictAjusteAlineacion, common::Reply(lists));
    // The editor does not fetch its texts; the three groups are handed over before it is shown.
    EXPECT_EQ(editor->textosAlineacion, lineup_test::texts()["alineacion"]);
    EXPECT_EQ(editor->textosComun, lineup_test::texts()["comun"]);
    EXPECT_EQ(editor->textosPlantilla, lineup_test::texts()["plantilla"]);
    EXPECT_FALSE(alineacion->loadingOverlay().isShown());
    EXPECT_TRUE(alineacion->view()->userInteractionEnabled());
    EXPECT_FALSE(h.isVisible("spinner"));

    // Back from the editor: the same line-up, the button there.
    nav().pop(false);
    h.runUntilIdle();
    EXPECT_EQ(labelText(shownPitch(), 1), "Lasa");
    EXPECT_TRUE(h.isVisible("btnModAlineacion"));
}

// An unreadable body still opens the editor, with no lists in it and no alert. This differs from
// saving the bench order, where the same kind of reply raises one.
TEST_F(Alineacion, TheEditorsReplyIsHandedOnUnread) {
    open(lineUp());
    h.server().replyBytes("alineacion_jug_iphone.php", "<html>busy</html>");
    ASSERT_TRUE(h.tap("btnModAlineacion"));
    auto editor = h.topScreen<AjusteAlineacionViewController>();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->dictAjusteAlineacion);
    EXPECT_FALSE(h.topAlert());
}

TEST_F(Alineacion, AFailedConnectionShowsTheAlertAndStays) {
    open(lineUp());
    h.server().reply("alineacion_jug_iphone.php", Reply::closeConnection());
    ASSERT_TRUE(h.tap("btnModAlineacion"));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->title(), "");
    EXPECT_FALSE(h.topAlert()->message().empty());
    EXPECT_EQ(h.topAlert()->buttonTitles(), std::vector<std::string>{"Accept"});
    EXPECT_TRUE(h.logContains("Connection failed: "));
    EXPECT_FALSE(alineacion->loadingOverlay().isShown());
    // The alert is closed before the stack is checked, and the pitch must be as it was before the
    // request.
    ASSERT_TRUE(h.tapAlertButton("Accept"));
    EXPECT_EQ(h.topScreen(), alineacion);
    EXPECT_EQ(labelText(shownPitch(), 1), "Lasa");
}

// Back cannot be a plain pop: after an edit the screen below is the bench editor. The one reply
// set here serves the three openings by button.
TEST_F(Alineacion, BackLeadsToTheDeskThatOpenedTheEditedLineUp) {
    h.server().reply("alineacion_iphone.php", lineUp());
    // From the home desk: one back.
    ASSERT_TRUE(h.tap("btnAccion"));
    alineacion = h.topScreen<AlineacionViewController>();
    ASSERT_TRUE(alineacion);
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(nav().count(), 1u);

    // After two saves begun on the second desk, past both edits to that desk.
    ASSERT_TRUE(h.tap("btnEquipo"));
    const auto desk = h.topScreen();
    ASSERT_TRUE(h.tap("btnAlineacion"));
    ASSERT_TRUE(h.topScreen<AlineacionViewController>());
    // Each edit adds three screens: line-up editor, bench editor, saved line-up. With the root,
    // the second desk and the first line-up that makes 3 + 2 × 3 = 9, and Back must drop seven of
    // them.
    for (int edit = 0; edit < 2; ++edit) {
        push(AjusteAlineacionViewController::make());
        push(AjusteBanquilloViewController::make());
        open(lineUp());
    }
    EXPECT_EQ(nav().count(), 9u);
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(h.topScreen(), desk);

    // The home button goes home from anywhere.
    ASSERT_TRUE(h.tap("btnAlineacion"));
    ASSERT_TRUE(h.tap("btnHome"));
    EXPECT_EQ(nav().count(), 1u);
}

TEST_F(Alineacion, HelpAndTipsOfItsSection) {
    open(lineUp());
    for (const char* button : {"btnInfo", "btnConsejos"}) {
        SCOPED_TRACE(button);
        // Cleared before each tap, so values left by the first button cannot pass for the second
        // one's.
        h.app().setSeccion("");
        h.app().setSecConsejos("");
        ASSERT_TRUE(h.tap(button));
        EXPECT_EQ(h.app().helpAndTips().seccion(), "ajuste_alineacion");
        EXPECT_EQ(h.app().helpAndTips().secConsejos(), "ajuste_alineacion");
        h.runUntilIdle();
        // Whatever opened, close it the way a person would.
        for (const char* close : {"cerrarAyuda", "cerrarConsejos"}) {
            if (h.isVisible(close)) {
                h.tap(close);
            }
        }
    }
}

TEST_F(Alineacion, Screenshot) {
    // The demo world's longest name, whole words that do not fit a place.
    Json record = lineUp();
    // Replaces the third midfielder and the second substitute, whose label then reads "2º" above
    // the long name.
    record["titulares"]["medios"][2]["nombre"] = "Julen Etxeberria";
    record["suplentes"]["jugadores"][1]["nombre"] = "Gorka Sarasola";
    open(record);
    const testing::Picture pic(h.screenshotOf("AlineacionViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // Shrunk, not cut: the name stops short of its label's edges.
    for (const char* name : {"\"Julen Etxeberria\"", "\"2º\nGorka Sarasola\""}) {
        const auto a = h.areaOf(name);
        // Stops when the label was not found, since the edge strips below would pass on an empty
        // area.
        ASSERT_GT(a.w, 0) << name;
        EXPECT_GT(pic.lightPixels(a, 200), 20) << name;
        // A cut name would run into the 2-point strip at either edge; a shrunk one leaves both
        // strips without light pixels.
        EXPECT_EQ(pic.lightPixels({a.x, a.y, 2, a.h}, 200), 0) << name << " is cut";
        EXPECT_EQ(pic.lightPixels({a.x + a.w - 2, a.y, 2, a.h}, 200), 0) << name << " is cut";
    }
    // The window is 20 points of status strip above the screen's view. The
    // goalkeeper's name under his marker, the first two bench places, and the
    // last two places empty.
    const int top = 20 + 64;
    // The label is 58 wide around x = 160, so it starts at 131; vertically it starts at 84 + 224 =
    // 308.
    EXPECT_GT(pic.lightPixels({8 + 152 - 29, top + 214 + 10, 58, 26}), 10);
    EXPECT_GT(pic.lightPixels({0, 20 + 324, 136, 50}), 20);
    // Places are 68 wide, so the fifth and sixth span 272 to 408. Taking 2 points off each side
    // gives 274 to 406 and keeps a neighbour's edge out of the count.
    EXPECT_EQ(pic.lightPixels({4 * 68 + 2, 20 + 324, 2 * 68 - 4, 50}), 0);
}

} // namespace
} // namespace zarvo::lineup
