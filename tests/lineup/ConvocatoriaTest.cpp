// The call-up view, opened from the home desk and driven as a person would.
#include "common/SessionStore.h"
#include "lineup/TableCellConvocatoria.h"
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

// Opens the call-up view from the home desk and checks its four sections, the look of single rows,
// and what the edit button does with good, failed and unreadable replies. The base class taps
// through to each screen and scrolls to rows; cell() and rows() narrow that to this view's table.
// The edit request returns the whole squad, which goes to the editor and also replaces the view's
// own lists, so row counts are compared before and after. A hidden image and a missing one both
// read as an empty name here.
std::string shown(const platform::ui::ViewPtr& v) {
    return v && !v->hidden() ? v->visibleImageName() : "";
}

class Convocatoria : public callup_test::CallUpTest {
protected:
    // Scrolls to the row through the base class before reading it; null when there is no cell of
    // this type there.
    std::shared_ptr<TableCellConvocatoria> cell(int section, int r) {
        return row<TableCellConvocatoria>(*convocatoria->tablaJugadores, section, r);
    }
    // Row counts in section order: goalkeepers, defenders, midfielders, forwards. A null list and
    // an empty one both count 0.
    std::vector<int> rows() {
        std::vector<int> out;
        for (int s = 0; s < 4; ++s) {
            out.push_back(convocatoria->tablaJugadores->numberOfRows(s));
        }
        return out;
    }
};

// Values come as texts and as JSON numbers, mixed within one player, and both must show alike. The
// limits are 40 and 70 for each player: 40 is still bad and 41 normal, 70 is still normal and 71
// good.
TEST_F(Convocatoria, ShowsTheCalledUpPlayersByPosition) {
    openCallUp(lists(
        Json::array(
            {player("1", "Ander Lasa", {{"ef", 40}, {"co", "70"}}), player(777, "Unai Goñi")}),
        Json::array(
            {player("3", "Iker Soto",
                    {{"ef", "41"}, {"co", 71}, {"puntos_jornada", 3}, {"puntos_totales", "27"}})}),
        players(9, 2, "Mid"), Json::array({player("555", "Markel Azpiri")})));
    EXPECT_EQ(rows(), (std::vector<int>{2, 1, 2, 1}));
    EXPECT_EQ(convocatoria->txtTituloPantalla->text(), "Call-up");
    EXPECT_EQ(convocatoria->btnModConvocatoria->currentTitle(), "Change the call-up");
    EXPECT_EQ(convocatoria->btnAtras->currentTitle(), "Back");

    // The first goalkeeper's row is another cell layout under its own reuse identifier, but of the
    // same class, so the same fields are read.
    auto top = cell(0, 0);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->reuseIdentifier(), "tblCellConvocatoriaTopView");
    EXPECT_EQ(top->lblNombre->text(), "Ander Lasa");
    EXPECT_EQ(top->lblEstFisico->text(), "40");
    EXPECT_EQ(top->txtEstFisico_max->text(), "/100");
    EXPECT_EQ(top->lblConfianza->text(), "70");
    EXPECT_EQ(top->txtConfianza_max->text(), "/100");
    EXPECT_EQ(top->lblPtsJornada->text(), "6");
    EXPECT_EQ(top->lblPtsTotales->text(), "41");
    EXPECT_EQ(shown(top->icoPosicion), "posicion_gk_peq.png");
    EXPECT_EQ(shown(top->icoRetrato), "1p.png");
    // Fitness at the lower threshold is bad; confidence at the upper one normal.
    EXPECT_EQ(shown(top->icoSmile1), "smile_mal.png");
    EXPECT_EQ(top->barraEF->progressTintColor(), platform::ui::Color::rgb255(255, 0, 0));
    // The bar is the value out of 100: 40 gives 0.40, and the text "70" gives 0.70.
    EXPECT_FLOAT_EQ(top->barraEF->progress(), 0.40f);
    EXPECT_EQ(shown(top->icoSmile2), "smile_normal.png");
    EXPECT_FLOAT_EQ(top->barraCO->progress(), 0.70f);

    // No small portrait among the resources: the goalkeepers' placeholder.
    auto keeper = cell(0, 1);
    // The second goalkeeper uses the ordinary layout. His id has no portrait, as is the case for
    // the forward 555 below, but the two get different placeholders.
    EXPECT_EQ(keeper->reuseIdentifier(), "tblCellConvocatoriaView");
    EXPECT_EQ(shown(keeper->icoRetrato), "defaultp_pt.png");
    auto back = cell(1, 0);
    EXPECT_EQ(back->lblPtsJornada->text(), "3");
    EXPECT_EQ(back->lblPtsTotales->text(), "27");
    EXPECT_EQ(shown(back->icoRetrato), "3p.png");
    EXPECT_EQ(shown(back->icoSmile1), "smile_normal.png");
    EXPECT_EQ(shown(back->icoSmile2), "smile_bien.png");
    EXPECT_EQ(shown(cell(2, 1)->icoPosicion), "posicion_md_peq.png");
    auto forward = cell(3, 0);
    EXPECT_EQ(shown(forward->icoPosicion), "posicion_fw_peq.png");
    EXPECT_EQ(shown(forward->icoRetrato), "defaultp.png");
}

// The tall row belongs to section 0, row 0, not to the first row that happens to be shown: without
// goalkeepers the first defender keeps the ordinary 65 points.
TEST_F(Convocatoria, OnlyTheFirstGoalkeeperHasTheTallRow) {
    struct Case {
        const char* what;
        Json goalkeepers;
        std::vector<int> rows;
    } cases[] = {
        {"two goalkeepers", players(1, 2, "Keeper"), {2, 2, 0, 0}},
        {"goalkeepers null", nullptr, {0, 2, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json reply = lists(c.goalkeepers, players(3, 2, "Back"), Json::array(), nullptr);
        openCallUp(reply);
        EXPECT_EQ(rows(), c.rows);
        auto& table = *convocatoria->tablaJugadores;
        for (int s = 0; s < 2; ++s) {
            for (int r = 0; r < table.numberOfRows(s); ++r) {
                const bool tall = s == 0 && r == 0;
                EXPECT_FLOAT_EQ(table.rectForRow({s, r}).height(), tall ? 134.0f : 65.0f);
                EXPECT_EQ(cell(s, r)->reuseIdentifier(),
                          tall ? "tblCellConvocatoriaTopView" : "tblCellConvocatoriaView");
            }
        }
        // Goes back to the desk, because openCallUp() starts from its action button.
        ASSERT_TRUE(h.tap("btnHome"));
    }
    // A record without the lists shows no rows at all.
    openCallUp(Json{{"error", 0}});
    EXPECT_EQ(rows(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(Convocatoria, TheEditButtonOpensTheEditorOnTheWholeSquad) {
    // Starts with fewer players than the squad has, 1 and 2 against 2, 4 and 3, so the replaced
    // lists can be told from the old ones.
    openCallUp(lists(players(1, 1, "Keeper"), players(3, 2, "Back"), Json::array(), Json::array()));
    const Json squad =
        lists(players(1, 2, "Keeper"), players(3, 4, "Back"), players(9, 3, "Mid"), nullptr);
    openEditor(squad);
    const auto sent = h.lastRequestTo("convocatoria_plantilla_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("misesion"), common::SessionStore::misesion());
    // The session is the only field posted; the players already shown are not sent along.
    EXPECT_EQ(sent->form.size(), 1u);
    // Asserted before it is dereferenced on the next line.
    ASSERT_TRUE(editor->dictConvocatoria);
    EXPECT_EQ(*editor->dictConvocatoria, squad);
    EXPECT_EQ(editor->callRoot, 1);
    EXPECT_EQ(editor->txtTituloPantalla->text(), "Call-up");
    // Under the editor the view's lists hold that squad.
    EXPECT_EQ(rows(), (std::vector<int>{2, 4, 3, 0}));
}

TEST_F(Convocatoria, AFailedEditRequestShowsNoAlert) {
    openCallUp(lists(players(1, 1, "Keeper"), players(3, 2, "Back"), nullptr, nullptr));
    h.server().reply("convocatoria_plantilla_iphone.php", Reply::closeConnection());
    // Tapped directly, since openEditor() expects an editor to appear and here the view must stay
    // on top.
    ASSERT_TRUE(h.tap("btnModConvocatoria"));
    EXPECT_FALSE(h.topAlert());
    EXPECT_EQ(h.topScreen(), convocatoria);
    EXPECT_EQ(rows(), (std::vector<int>{1, 2, 0, 0}));
    // The button can be tapped again.
    const Json squad = lists(players(1, 2, "Keeper"), nullptr, nullptr, nullptr);
    openEditor(squad);
    // The failed attempt is counted too, so two requests show that the second tap really asked
    // again.
    EXPECT_EQ(h.requestsTo("convocatoria_plantilla_iphone.php").size(), 2u);
}

// An unreadable reply is not treated like a failed connection: the editor opens with four empty
// sections and a count of 0, and no alert is shown.
TEST_F(Convocatoria, AnUnreadableEditReplyOpensAnEmptyEditor) {
    openCallUp(lists(players(1, 1, "Keeper"), players(3, 2, "Back"), nullptr, nullptr));
    h.server().replyBytes("convocatoria_plantilla_iphone.php", "<html>oops</html>");
    ASSERT_TRUE(h.tap("btnModConvocatoria"));
    editor = h.topScreen<ModificarConvocatoriaViewController>();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(h.topAlert());
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(editor->tablaJugadores->numberOfRows(s), 0);
    }
    EXPECT_EQ(editor->lblJugSel->text(), "0");
    // The view keeps the lists it showed.
    EXPECT_EQ(rows(), (std::vector<int>{1, 2, 0, 0}));
}

TEST_F(Convocatoria, Screenshot) {
    // Fitness and confidence are spread over both limits, so the picture holds bad, normal and
    // good faces; the id 444 adds another defender to the list.
    openCallUp(lists(Json::array({player("1", "Ander Lasa", {{"puntos_jornada", "4"}}),
                                  player("2", "Unai Goñi", {{"ef", 35}, {"co", 90}})}),
                     Json::array({player("3", "Iker Soto", {{"co", 30}}),
                                  player("4", "Jon Arrieta", {{"ef", "92"}, {"co", "75"}}),
                                  player("444", "Mikel Ibarra")}),
                     players(9, 3, "Mid"), players(16, 2, "Forward")));
    ASSERT_TRUE(h.isVisible("tablaJugadores"));
    const testing::Picture pic(h.screenshotOf("ConvocatoriaViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The first row is the tall one, with the call-up's own header above the
    // keeper; each row shows its player and match-day points.
    const auto top = testing::AppHarness::areaOf(*convocatoria->tablaJugadores->cellForRow({0, 0}));
    const auto next =
        testing::AppHarness::areaOf(*convocatoria->tablaJugadores->cellForRow({0, 1}));
    EXPECT_EQ(top.h, 134);
    EXPECT_EQ(next.h, 65);
    // The lower 65 points are the goalkeeper's part, as in an ordinary row; the 134 - 65 = 69
    // above them are the header, which must not be blank.
    EXPECT_GT(pic.marked({top.x, top.y, top.w, top.h - 65}), 800);
    for (const char* text : {"\"Ander Lasa\"", "\"Unai Goñi\"", "\"Iker Soto\""}) {
        EXPECT_GT(pic.marked(h.areaOf(text)), 40) << text;
    }
    // Unai Goñi's fitness 35 is low: its bar is red.
    auto cell = std::dynamic_pointer_cast<TableCellConvocatoria>(
        convocatoria->tablaJugadores->cellForRow({0, 1}));
    ASSERT_TRUE(cell);
    // The red set for a low value is 255, 0, 0. It lies 35, 30 and 30 from the colour asked for,
    // within the tolerance of 40, which leaves room for shading in the drawn bar.
    EXPECT_GT(pic.count(testing::AppHarness::areaOf(*cell->barraEF),
                        [](testing::Rgb c) {
                            return c.near({220, 30, 30}, 40);
                        }),
              20);
}

} // namespace
} // namespace zarvo::lineup
