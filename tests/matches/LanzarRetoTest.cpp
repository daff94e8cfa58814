// The challenge result and its aftermath, driven as a person would.
#include "club/DirectivaViewController.h"
#include "common/SessionStore.h"
#include "matches/FichaEquipoViewController.h"
#include "matches/LanzarRetoViewController.h"
#include "matches/PartidosViewController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "support/Picture.h"
#include "tests/matches/MatchesSupport.h"

#include <gtest/gtest.h>

namespace zarvo::matches {
namespace {

namespace ui = platform::ui;
using matches_test::general;
using matches_test::lineUp;
using matches_test::player;
using matches_test::result;
using matches_test::storedRecord;
using server::Json;

std::string imageOf(const ui::ViewPtr& v) {
    // A null view, a view of another kind and an image view without a picture all give an empty
    // name, so a missing picture shows up as a failed comparison and not as a crash.
    auto iv = std::dynamic_pointer_cast<ui::ImageView>(v);
    return iv && iv->image() ? iv->image()->name() : "";
}

// The first direct subview of the kind with the tag, as the screen's tag rule finds it.
template <typename T> std::shared_ptr<T> tagged(const ui::ViewPtr& in, int tag) {
    // A player's name label and shirt picture carry the same tag, so the tag alone would not tell
    // them apart; the type must match as well. Views deeper down are not searched, and null comes
    // back when nothing fits.
    for (const auto& v : in->subviews()) {
        if (auto t = std::dynamic_pointer_cast<T>(v); t && v->tag() == tag) {
            return t;
        }
    }
    return nullptr;
}

// Opens the match result over a stored session record that the screen itself changes. The tests
// read the record back to see what a match did to it, so a test that opens several results must
// put the record back whenever it relies on the starting figures.
class Reto : public ::testing::Test {
protected:
    void SetUp() override {
        h.launchToHomeWithTexts(matches_test::texts(), matches_test::record());
        h.server().clearRequests();
    }

    // The result as the rivals list opens it: the list at index 1, the result
    // over it with the match to apply.
    std::shared_ptr<LanzarRetoViewController> openFromRivals(const Json& reply = result()) {
        nav().push(PartidosViewController::make(), false);
        return open(reply, 0, "partidos");
    }
    std::shared_ptr<LanzarRetoViewController> open(const Json& reply, int callMensajes,
                                                   const std::string& callFromView) {
        // Each call makes a new result screen and hands it everything before the push, because
        // opening it already applies the match to the record. With `callMensajes` 0 the match is a
        // fresh one; with 1 it comes from the inbox and leaves the record alone. `callFromView`
        // names the opener that the back button will fetch data for.
        reto = LanzarRetoViewController::make();
        reto->setDictSalida(reply);
        reto->setCallMensajes(callMensajes);
        reto->setError_ret(0);
        reto->setCallFromView(callFromView);
        nav().push(reto, false);
        h.runUntilIdle();
        return reto;
    }
    ui::NavigationController& nav() { return *h.app().navigationController(); }
    // Leaves the result covered by another screen and comes back to it.
    void coverAndReturn() {
        // The result stays on the stack and merely appears a second time, which brings out work
        // that is wrongly done at each appearance, such as applying the match twice.
        nav().push(PartidosViewController::make(), false);
        h.runUntilIdle();
        nav().pop(false);
        h.runUntilIdle();
    }

    testing::AppHarness h;
    std::shared_ptr<LanzarRetoViewController> reto;
};

TEST_F(Reto, TheScoreDecidesOutcomeMoneyAndTheRematchTitle) {
    struct Case {
        int g1, g2;
        const char *lose, *image, *money, *rematch;
        // A draw is a mixed case: it uses the picture of a defeat but pays like a victory and
        // keeps the "Play again" title. Only a defeat has the minus sign, the red figure and the
        // rematch title.
        bool red;
    } cases[] = {
        {3, 1, "You won!", "youwin.png", "+250€", "Play again", false},
        {1, 3, "You lost", "youlose.png", "-250€", "Rematch", true},
        {2, 2, "A draw", "youlose.png", "+250€", "Play again", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.g1) + "-" + std::to_string(c.g2));
        openFromRivals(result(general(c.g1, c.g2)));
        EXPECT_EQ(reto->lblGoles->text(), std::to_string(c.g1) + "-" + std::to_string(c.g2));
        EXPECT_EQ(reto->lblNomUsu1->text(), "Atlético Demo");
        EXPECT_EQ(reto->lblNomUsu2->text(), "Rayo Pruebas");
        EXPECT_EQ(reto->lblLoseWin->text(), c.lose);
        EXPECT_EQ(imageOf(reto->imgLoseWin), c.image);
        EXPECT_EQ(reto->lblPresupuesto->text(), c.money);
        EXPECT_EQ(reto->lblPresupuesto->textColor(), c.red ? ui::Color::red() : ui::Color::black());
        EXPECT_EQ(reto->btnRevancha->currentTitle(), c.rematch);
        EXPECT_EQ(reto->lblExperiencia->text(), "+20");
        EXPECT_EQ(imageOf(reto->ico_Juego1), "1_logoframe01.png");
        EXPECT_EQ(imageOf(reto->ico_Juego2), "2_logoframe02.png");
        // Going home empties the stack, so the next case again has the rivals list at index 1 and
        // the result above it.
        h.app().goHome();
        h.runUntilIdle();
    }
}

// Zero experience keeps its plus sign, so the colour alone tells it from a gain.
TEST_F(Reto, NoExperienceShowsItsFigureInRed) {
    Json g = general();
    g["experiencia"] = "0";
    openFromRivals(result(g));
    EXPECT_EQ(reto->lblExperiencia->text(), "+0");
    EXPECT_EQ(reto->lblExperiencia->textColor(), ui::Color::red());
}

TEST_F(Reto, EachTeamOnItsPitchInItsShirtsWithTheBench) {
    openFromRivals();
    // Team 1: 1-4-4-2, edition 1's first kit; nobody left the pitch.
    ASSERT_EQ(reto->pitch.campoSel, reto->pitch.campo1442);
    auto campo = reto->pitch.campoSel;
    EXPECT_EQ(tagged<ui::Label>(campo, 1)->text(), "G1");
    EXPECT_EQ(tagged<ui::Label>(campo, 11)->text(), "F2");
    EXPECT_EQ(imageOf(tagged<ui::ImageView>(campo, 1)), "1_camiseta_portero.png");
    EXPECT_EQ(imageOf(tagged<ui::ImageView>(campo, 2)), "1_camiseta_neutra.png");
    // A bench of three: the one who came on wears the entering shirt, the rest stay empty.
    auto bench = reto->pitch.banquilloView;
    EXPECT_EQ(tagged<ui::Label>(bench, 12)->text(), "B1");
    EXPECT_EQ(imageOf(tagged<ui::ImageView>(bench, 12)), "1_camiseta_portero.png");
    EXPECT_EQ(imageOf(tagged<ui::ImageView>(bench, 13)), "1_camiseta_neutra_entra.png");
    // The three substitutes fill tags 12 to 14. The free places keep their views but with an empty
    // text and a picture of alpha 0, so the test looks at the alpha and not at whether the view
    // exists.
    EXPECT_FLOAT_EQ(tagged<ui::ImageView>(bench, 14)->alpha(), 1.0f);
    EXPECT_EQ(tagged<ui::Label>(bench, 15)->text(), "");
    EXPECT_FLOAT_EQ(tagged<ui::ImageView>(bench, 15)->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(tagged<ui::ImageView>(bench, 17)->alpha(), 0.0f);
    EXPECT_EQ(reto->lblAtaque->text(), "67 (+5)");
    EXPECT_EQ(reto->lblFisico->text(), "78%");

    // Team 2: 1-4-3-3, its own edition; a JSON null bench empties every place.
    ASSERT_TRUE(h.tap("btnVerE2"));
    EXPECT_EQ(reto->pitch.campoSel, reto->pitch.campo1433);
    EXPECT_EQ(imageOf(tagged<ui::ImageView>(reto->pitch.campoSel, 5)), "2_camiseta_neutra.png");
    // Both teams share one bench view. Team 1's "B1" stood in this place a moment ago, so a team
    // without a bench has to clear it.
    EXPECT_EQ(tagged<ui::Label>(bench, 12)->text(), "");
    EXPECT_EQ(reto->lblSocios->text(), "295");
    EXPECT_TRUE(h.isVisible("imgPest2"));
    EXPECT_FALSE(h.isVisible("imgPest1"));
}

TEST_F(Reto, ShirtsFollowEditionsSubstitutionsAndUnknownFormations) {
    Json g = general();
    // The rival now has edition 1 like the first team, and both would wear the same shirts if team
    // 2 did not change to the second kit.
    g["equipo_rival"] = "1";
    Json reply = result(g);
    Json& dos = reply["salida"]["equipo2"]["alineacion"];
    // In 1-4-3-3 the first midfielder has tag 6, after one keeper and four defenders; that is the
    // place checked below for the leaving shirt and its faded picture.
    dos["medios"][0]["sustituido"] = 1;
    Json& uno = reply["salida"]["equipo1"]["alineacion"];
    // A second keeper turns 1-4-4-2 into 2-4-4-2, twelve players, for which there is no pitch.
    uno["porteros"].push_back(player("G2"));
    openFromRivals(reply);
    // 2-4-4-2 is no pitch: the screen had none yet, so nothing is shown or written.
    EXPECT_FALSE(reto->pitch.campoSel);

    // The same edition on both sides: team 2 wears the second kit.
    ASSERT_TRUE(h.tap("btnVerE2"));
    auto campo = reto->pitch.campoSel;
    ASSERT_EQ(campo, reto->pitch.campo1433);
    EXPECT_EQ(imageOf(tagged<ui::ImageView>(campo, 1)), "1_camiseta2_portero.png");
    auto left = tagged<ui::ImageView>(campo, 6);
    EXPECT_EQ(imageOf(left), "1_camiseta2_neutra_sale.png");
    EXPECT_FLOAT_EQ(left->alpha(), 0.6f);

    // Back to team 1: the unknown formation keeps the pitch shown before.
    ASSERT_TRUE(h.tap("btnVerE1"));
    EXPECT_EQ(reto->pitch.campoSel, campo);
}

// The panel opens by itself with the result. Once closed, neither changing teams and back nor
// returning from another screen may bring it up again.
TEST_F(Reto, TheResultPanelShowsOnceAndOnlyForTeamOne) {
    Json reply = result(general(), {{"popup", 1}});
    // Opened on team 1: the panel at once, and not again.
    openFromRivals(reply);
    ASSERT_TRUE(h.isVisible("FBPublicarView"));
    EXPECT_EQ(reto->lblWLDTit->text(), "Victory!");
    EXPECT_EQ(reto->lblWLDTit->textColor(), ui::Color::green());
    EXPECT_EQ(imageOf(reto->imgWLDTit), "match_youwin.png");
    EXPECT_EQ(reto->lblWLDExp->text(), "+ 20");
    EXPECT_EQ(reto->lblWLDPresu->text(), "+ 250€");
    // The panel takes the rival's logo with frame 01, while the result behind it uses frame 02 for
    // the same team.
    EXPECT_EQ(imageOf(reto->imgWLDJuego2), "2_logoframe01.png");
    EXPECT_FALSE(h.isVisible("btnPublicar"));
    ASSERT_TRUE(h.tap("btnSkip2"));
    EXPECT_FALSE(h.isVisible("FBPublicarView"));
    ASSERT_TRUE(h.tap("btnVerE2"));
    ASSERT_TRUE(h.tap("btnVerE1"));
    EXPECT_FALSE(h.isVisible("FBPublicarView"));
    coverAndReturn();
    EXPECT_FALSE(h.isVisible("FBPublicarView"));
}

// The panel goes by `match_state` and not by the goals: both cases have the same score, 3-1, and
// still one shows a draw and the other a defeat with its money taken away. The state may come as a
// number or as a text, and so may the popup flag.
TEST_F(Reto, TheResultPanelColoursFollowTheMatchState) {
    struct Case {
        Json state;
        ui::Color title;
        const char *image, *money;
        ui::Color figures;
    } cases[] = {
        {0, ui::Color{0, 0, 1, 1}, "match_youdraw.png", "+ 250€", ui::Color::whiteColor()},
        {"2", ui::Color::red(), "match_youlose.png", "- 250€", ui::Color::red()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        openFromRivals(result(general(), {{"popup", "1"}, {"match_state", c.state}}));
        EXPECT_EQ(reto->lblWLDTit->textColor(), c.title);
        EXPECT_EQ(imageOf(reto->imgWLDTit), c.image);
        EXPECT_EQ(reto->lblWLDPresu->text(), c.money);
        EXPECT_EQ(reto->lblWLDPresu->textColor(), c.figures);
        h.app().goHome();
        h.runUntilIdle();
    }
}

TEST_F(Reto, EquipmentTableGrowsThePageAndLightsItsLines) {
    Json reply = result();
    Json items = Json::array();
    // The places come as texts and as numbers, and both kinds must light the same pictures.
    for (const Json& posicion : {Json("5"), Json(2), Json(0), Json("4")}) {
        items.push_back({{"nombre", "Item"},
                         {"ataque", 1},
                         {"defensa", "2"},
                         {"imagen", "vg_botas"},
                         {"posicion", posicion}});
    }
    reply["salida"]["equipo1"]["VG"] = items;
    openFromRivals(reply);
    // Four items give a table 240 high, 60 for each row. It starts at 737, so the page has to end
    // at 737 + 240 = 977 for the last row to be reached by scrolling.
    EXPECT_EQ(reto->tablaVG->frame(), ui::Rect(9, 737, 300, 240));
    EXPECT_FLOAT_EQ(reto->scrollGeneral->contentSize().height, 977);
    auto cell = [&](int row) {
        return std::dynamic_pointer_cast<TableCellVG>(reto->tablaVG->cellForRow({0, row}));
    };
    h.runUntilIdle();
    ASSERT_TRUE(cell(0));
    EXPECT_EQ(cell(0)->lblAtaque->text(), "+1");
    EXPECT_EQ(cell(0)->lblDefensa->text(), "+2");
    // Place 5 lights all four pictures, place 2 just the second, and place 0 none. An unlit
    // picture stays in view, dimmed to 0.3.
    struct Lit {
        int row;
        float p1, p2, p3, p4;
    } lit[] = {{0, 1, 1, 1, 1}, {1, 0.3f, 1, 0.3f, 0.3f}, {2, 0.3f, 0.3f, 0.3f, 0.3f}};
    for (const auto& l : lit) {
        SCOPED_TRACE(l.row);
        EXPECT_FLOAT_EQ(cell(l.row)->icoP1->alpha(), l.p1);
        EXPECT_FLOAT_EQ(cell(l.row)->icoP2->alpha(), l.p2);
        EXPECT_FLOAT_EQ(cell(l.row)->icoP3->alpha(), l.p3);
        EXPECT_FLOAT_EQ(cell(l.row)->icoP4->alpha(), l.p4);
    }
}

TEST_F(Reto, TheRivalsEquipmentComesFromItsEditionsFolder) {
    Json reply = result();
    // The rival's pictures have a base address of their own in the reply. The item's name and
    // ".jpg" are added to it, which gives the path served below.
    reply["salida"]["CDN_RIVAL"] = h.server().baseUrl() + "imagenes_rival/";
    reply["salida"]["equipo2"]["VG"] =
        Json::array({{{"nombre", "Pads"}, {"imagen", "vg_pads"}, {"posicion", 2}}});
    // The bytes need not be a picture, since the test counts the request and does not look at what
    // is drawn.
    h.server().replyBytes("imagenes_rival/vg_pads.jpg", "not a picture", "image/jpeg");
    openFromRivals(reply);
    ASSERT_TRUE(h.tap("btnVerE2"));
    h.runUntilIdle();
    ASSERT_TRUE(reto->tablaVG->cellForRow({0, 0}));
    EXPECT_EQ(h.requestsTo("imagenes_rival/vg_pads.jpg").size(), 1u);
}

TEST_F(Reto, EventsShowOnTheirTeamsSideOnTheFlippedPage) {
    openFromRivals();
    ASSERT_TRUE(h.tap("btnMasInfo"));
    EXPECT_TRUE(h.isVisible("AccionesView"));
    EXPECT_FALSE(h.isVisible("btnAtras"));
    // The page must not scroll while its back is showing; closing the events gives the scrolling
    // back.
    EXPECT_FALSE(reto->scrollGeneral->scrollEnabled());
    h.runUntilIdle();
    auto row = [&](int r) {
        return std::dynamic_pointer_cast<TableCellAcciones>(
            reto->tablaAcciones->cellForRow({0, r}));
    };
    ASSERT_TRUE(row(1));
    // A row has places for both sides and hides the one it does not need: the goal at minute 12
    // stands on side 1, the red card at minute 66 on side 2.
    EXPECT_EQ(row(0)->lblAccion1->text(), "min 12'");
    EXPECT_EQ(imageOf(row(0)->icoAccion1), "gol.png");
    EXPECT_TRUE(row(0)->lblAccion2->hidden());
    EXPECT_EQ(row(1)->lblNombre->text(), "RD2");
    EXPECT_EQ(row(1)->lblAccion2->text(), "min 66'");
    EXPECT_EQ(imageOf(row(1)->icoAccion2), "tarjeta_roja.png");
    EXPECT_TRUE(row(1)->icoAccion1->hidden());

    ASSERT_TRUE(h.tap("btnMenosInfo"));
    EXPECT_TRUE(h.isVisible("campoView"));
    EXPECT_TRUE(h.isVisible("btnAtras"));
    EXPECT_TRUE(reto->scrollGeneral->scrollEnabled());
}

// ---- The cached session record ------------------------------------------------

TEST_F(Reto, APlayedMatchPatchesTheRecordOnce) {
    struct Case {
        int g1, g2;
        // The record starts with 1000, so a victory or a draw leads to 1250 and a defeat to 750.
        // The same amount is stored twice, once as plain digits and once for display with a dot
        // between the thousands.
        const char *budget, *money;
    } cases[] = {{2, 1, "1250", "1.250"}, {0, 1, "750", "750"}, {1, 1, "1250", "1.250"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.g1) + "-" + std::to_string(c.g2));
        // Each case starts again from the full record; otherwise the money and energy of the match
        // before would be carried into this one.
        matches_test::setRecordKeys(matches_test::record());
        Json g = general(c.g1, c.g2);
        // With no experience gained, that figure must stay at 150, and the changes seen come from
        // the money and the energy.
        g["experiencia"] = "0";
        openFromRivals(result(g));
        Json r = storedRecord();
        EXPECT_EQ(r["presupuesto_actual_usuario"], c.budget);
        EXPECT_EQ(r["presupuesto"], c.money);
        // A match costs 5 energy, taken from the 10 in the record, and both keys that hold the
        // energy must agree.
        EXPECT_EQ(r["energia"], "5");
        EXPECT_EQ(r["USER_ENERG"], "5");
        EXPECT_EQ(r["countdown_energia"], "1799");
        EXPECT_EQ(r["countdown_energia_fake"], "00:00");
        EXPECT_EQ(r["experiencia"], "150");
        EXPECT_EQ(r["nivel_%"], "0.50");
        // Shown again, the same match changes nothing more.
        coverAndReturn();
        EXPECT_EQ(storedRecord(), r);
        h.app().goHome();
        h.runUntilIdle();
    }
}

TEST_F(Reto, ALevelThatEndsWhereItStartsKeepsItsShare) {
    // With its start moved to 200 the level has no length left, and working out a share of it
    // would mean dividing by zero. The old share stays, while the experience still grows from 150
    // to 170.
    matches_test::setRecordKeys({{"anterior_nivel", "200"}, {"nivel_%", "0.77"}});
    openFromRivals();
    EXPECT_EQ(storedRecord()["nivel_%"], "0.77");
    EXPECT_EQ(storedRecord()["experiencia"], "170");
}

// The match lifts the experience from 180 to 210, past the end of level 2, so the level, its texts
// and the notice all have to follow from this one opening.
TEST_F(Reto, ReachingTheNextLevelShowsTheNoticeAndAsksTheServer) {
    matches_test::setRecordKeys({{"experiencia", "180"}, {"user_lvl", "2"}});
    Json g = general();
    g["experiencia"] = "30";
    // Cleared right before the opening, so a session request found afterwards was caused by this
    // match.
    h.server().clearRequests();
    openFromRivals(result(g));
    const Json r = storedRecord();
    EXPECT_EQ(r["experiencia"], "210");
    EXPECT_EQ(r["user_lvl"], "3");
    EXPECT_EQ(r["sube_nivel_txt"], "Level 3!");
    EXPECT_EQ(r["sube_nivel2_txt"], "A new stadium");
    // The notice has been shown, which sets its flag back.
    EXPECT_EQ(r["sube_nivel"], "0");
    EXPECT_TRUE(h.isVisible("FB_PubliView"));
    EXPECT_GE(h.requestsTo("session_iphone.php").size(), 1u);
}

TEST_F(Reto, APastMatchFromTheInboxPatchesNothingButItsRematchDoes) {
    const Json before = storedRecord();
    // The 1 marks a match opened from the inbox. It was played earlier, so its money and energy
    // must not be counted now.
    open(result(), 1, "");
    EXPECT_EQ(storedRecord(), before);
    EXPECT_FALSE(h.isVisible("btnOtroAdv"));

    h.server().reply("partidos_lanzar_reto_iphone.php", result(general(0, 2)));
    ASSERT_TRUE(h.tap("btnRevancha"));
    // The rematch is a new match even on this screen: lost 0-2, it takes 250 from the untouched
    // 1000 and 5 from the untouched 10 energy.
    EXPECT_EQ(storedRecord()["presupuesto_actual_usuario"], "750");
    EXPECT_EQ(storedRecord()["energia"], "5");
    // Coming back must not apply the rematch again, which would leave the energy at 0.
    coverAndReturn();
    EXPECT_EQ(storedRecord()["energia"], "5");
}

// ---- Rematch and energy ---------------------------------------------------------

TEST_F(Reto, EachPlayedRematchIsAppliedOnceAndShowsTheNewMatch) {
    // Three matches at 5 energy each take 20 down to 15, 10 and 5, so the energy never stands in
    // the way of a rematch here.
    matches_test::setRecordKeys({{"energia", "20"}});
    openFromRivals();
    EXPECT_EQ(storedRecord()["energia"], "15");
    // Holding the reply keeps the match running, so that the animation can be seen and the request
    // read before any result arrives.
    h.server().hold("partidos_lanzar_reto_iphone.php");
    h.server().reply("partidos_lanzar_reto_iphone.php", result(general(0, 1)));
    // Held, the match plays on under its animation.
    reto->LanzarRevancha();
    h.runUntilIdle(0.3);
    EXPECT_TRUE(h.isVisible("AnimacionView"));
    const auto sent = h.lastRequestTo("partidos_lanzar_reto_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("id_usuario1"), "1001");
    EXPECT_EQ(sent->field("id_usuario2"), "2002");
    EXPECT_EQ(sent->field("juego_rival"), "2");
    h.server().release("partidos_lanzar_reto_iphone.php");
    h.runUntilIdle();
    EXPECT_FALSE(h.isVisible("AnimacionView"));
    EXPECT_EQ(reto->lblGoles->text(), "0-1");
    EXPECT_EQ(storedRecord()["energia"], "10");
    // The same 0-1 reply answers this second rematch too. It must still count as a new match, so
    // being applied once goes by match played and not by the content of the reply.
    ASSERT_TRUE(h.tap("btnRevancha"));
    EXPECT_EQ(storedRecord()["energia"], "5");
    // The first match won 250 and the two rematches lost 250 each, which leaves 750.
    EXPECT_EQ(storedRecord()["presupuesto_actual_usuario"], std::to_string(1000 + 250 - 250 - 250));
}

TEST_F(Reto, ARematchThatIsRefusedUnreadableOrLostChangesNothing) {
    struct Case {
        const char* what;
        server::Reply reply;
        // Whether an alert is due: a refusal and a lost connection show one, while an unreadable
        // reply just ends the animation.
        bool alert;
    } cases[] = {
        {"refused",
         server::Reply::json(Json{{"salida", {{"error", 1}, {"error_txt", "Too late"}}}}), true},
        {"unreadable", server::Reply::bytes("<html>"), false},
        {"connection lost", server::Reply::closeConnection(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openFromRivals();
        // Taken after the opening, when the first match has already been applied, so any later
        // difference would come from the failed rematch.
        const Json applied = storedRecord();
        h.server().reply("partidos_lanzar_reto_iphone.php", c.reply);
        ASSERT_TRUE(h.tap("btnRevancha"));
        EXPECT_FALSE(h.isVisible("AnimacionView"));
        EXPECT_EQ(h.topAlert() != nullptr, c.alert);
        if (c.alert) {
            ASSERT_TRUE(h.tapAlertButton("Accept"));
        }
        EXPECT_EQ(reto->lblGoles->text(), "3-1");
        EXPECT_EQ(storedRecord(), applied);
        // The tabs still show the match on screen.
        ASSERT_TRUE(h.tap("btnVerE2"));
        EXPECT_EQ(reto->lblNomUsu2->text(), "Rayo Pruebas");
        coverAndReturn();
        EXPECT_EQ(storedRecord(), applied);
        h.app().goHome();
        h.runUntilIdle();
        // Each opening takes 5 of the 10 energy. Without the full record the second case would
        // open with 5, be left with 0, and get the no-energy view instead of sending its rematch.
        matches_test::setRecordKeys(matches_test::record());
    }
}

TEST_F(Reto, WithoutEnergyTheRematchOffersTheBoardShopAndComesBackUnchanged) {
    // The opening match takes 9 down to 4, one less than a match costs, so the rematch is stopped
    // before a request is sent.
    matches_test::setRecordKeys({{"energia", "9"}});
    openFromRivals();
    const Json applied = storedRecord();
    EXPECT_EQ(applied["energia"], "4");
    ASSERT_TRUE(h.tap("btnRevancha"));
    EXPECT_TRUE(h.isVisible("SinEnergiaView"));
    EXPECT_EQ(h.requestsTo("partidos_lanzar_reto_iphone.php").size(), 0u);
    EXPECT_TRUE(h.isVisible("\"You are tired!\""));
    ASSERT_TRUE(h.tap("btnCancelar"));
    EXPECT_FALSE(h.isVisible("SinEnergiaView"));

    ASSERT_TRUE(h.tap("btnRevancha"));
    // The shop's data is fetched before the shop opens, so the reply has to be in place before the
    // tap.
    h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"error", 0}}}});
    ASSERT_TRUE(h.tap("btnAceptarJD"));
    auto shop = h.topScreen<club::DirectivaViewController>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->indScroll, 2);
    EXPECT_EQ(shop->indScrollVolver, 5);
    EXPECT_EQ(shop->dict, (Json{{"salida", {{"error", 0}}}}));
    EXPECT_FALSE(h.isVisible("SinEnergiaView"));
    // The shop's way back marks the result through the reference it was given, and pops.
    EXPECT_EQ(shop->opener.screen(), reto);
    EXPECT_TRUE(shop->opener.handBack(nav(), common::BoardHandBack::VolverDirectiva, std::nullopt));
    EXPECT_EQ(reto->callVolverDirectiva, 1);
    // The test makes the pop itself. After it the same result screen must be on top, and its
    // reappearing must not apply the match a second time.
    nav().pop(false);
    h.runUntilIdle();
    EXPECT_EQ(h.topScreen(), reto);
    EXPECT_EQ(storedRecord(), applied);
}

// ---- The ways back -------------------------------------------------------------

TEST_F(Reto, BackFetchesTheOpenersDataAndHandsItBelow) {
    // From the rivals list: the list fetched again with the session only.
    auto partidos = PartidosViewController::make();
    nav().push(partidos, false);
    open(result(), 0, "partidos");
    const Json rivals = {{"salida", {{"error", 0}, {"rivales", nullptr}}}};
    h.server().reply("partidos_iphone.php", rivals);
    ASSERT_TRUE(h.tap("btnAtras"));
    auto sent = h.lastRequestTo("partidos_iphone.php");
    ASSERT_TRUE(sent);
    // Checking that the form has a single field also rules out the opponent's id or any other
    // leftover being sent along.
    ASSERT_EQ(sent->form.size(), 1u);
    EXPECT_EQ(sent->form[0].first, "misesion");
    EXPECT_EQ(partidos->dictPartidos, rivals);
    EXPECT_EQ(h.topScreen(), partidos);

    // From a card opened from the rankings (at index 3): that card gets the rival's card.
    h.app().goHome();
    h.runUntilIdle();
    nav().push(PartidosViewController::make(), false);
    // Home, two lists and the card fill the indexes 0 to 3, so the card lies deeper than the list
    // in the case above and must still be found.
    nav().push(PartidosViewController::make(), false);
    auto ficha = FichaEquipoViewController::make();
    nav().push(ficha, false);
    open(result(), 0, "ficha_equipo");
    const Json card = {{"salida", {{"error", "0"}, {"contador", 5}}}};
    h.server().reply("ficha_equipo_iphone.php", card);
    // The other-opponent button is used here in place of the back button; it fetches for the
    // opener in the same way.
    ASSERT_TRUE(h.tap("btnOtroAdv"));
    sent = h.lastRequestTo("ficha_equipo_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("id_usuario_ficha"), "2002");
    EXPECT_FALSE(sent->hasField("juego_rival"));
    EXPECT_EQ(ficha->dict, card);
    EXPECT_EQ(h.topScreen(), ficha);
}

TEST_F(Reto, BackWithAnErrorGoesHomeAndAnUnreadableReplyStays) {
    openFromRivals();
    // A lone brace is a broken reply. It tells nothing about the session, so the result stays open
    // and the user can try again.
    h.server().reply("partidos_iphone.php", server::Reply::bytes("{"));
    ASSERT_TRUE(h.tap("btnAtras"));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->message(), "The server's reply could not be read.");
    ASSERT_TRUE(h.tapAlertButton("Accept"));
    EXPECT_EQ(h.topScreen(), reto);

    h.server().reply("partidos_iphone.php",
                     Json{{"salida", {{"error", "1"}, {"error_txt", "Session over"}}}});
    ASSERT_TRUE(h.tap("btnAtras"));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->message(), "Session over");
    // The stack is back to home alone while the alert is still showing, so going home does not
    // wait for the button.
    EXPECT_EQ(nav().count(), 1u);
}

TEST_F(Reto, WithNoOpenerBackSendsNothing) {
    open(result(), 0, "");
    ASSERT_TRUE(h.tap("btnAtras"));
    // The count covers everything since the launch, so opening the result must not have sent a
    // request either.
    EXPECT_EQ(h.server().requests().size(), 0u);
    EXPECT_EQ(h.topScreen(), reto);
    // The home button needs no opener, so there is still a way out of a result that the back
    // button cannot leave.
    ASSERT_TRUE(h.tap("btnHome"));
    EXPECT_EQ(nav().count(), 1u);
}

TEST_F(Reto, Screenshot) {
    // The popup flag is given as the text "0", which must count as off; the panel would otherwise
    // cover the page in the picture.
    openFromRivals(result(general(), {{"popup", "0"}}));
    const testing::Picture pic(h.screenshotOf("LanzarRetoViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The window's status strip (20) and the page's top (73) above the page.
    const int page = 20 + 73;
    // The result on its light card, the reward's money in ink, the chosen tab lit.
    EXPECT_TRUE(pic.at(14, page + 96).near({255, 255, 255}));
    EXPECT_GT(pic.marked({150, page + 100, 96, 32}), 40);
    // The amount was won, so it has to be drawn in ink. With a tolerance of 40 for each colour,
    // not a single red pixel may lie in the area where the line above found the text.
    EXPECT_EQ(pic.count({150, page + 100, 96, 32},
                        [](testing::Rgb c) {
                            return c.near({255, 0, 0}, 40);
                        }),
              0);
    // Both points are at the same height, one on each tab. Just the left one, team 1's, may have
    // the blue of the chosen tab.
    EXPECT_TRUE(pic.at(80, page + 204).near({0, 122, 255}));
    EXPECT_FALSE(pic.at(236, page + 204).near({0, 122, 255}));
    EXPECT_TRUE(h.isVisible("\"Atlético Demo\""));
    EXPECT_TRUE(h.isVisible("\"You won!\""));
    EXPECT_TRUE(h.isVisible("\"+250€\""));
    EXPECT_TRUE(h.isVisible("\"Play again\""));
    EXPECT_TRUE(h.isVisible("\"Rayo Pruebas\""));
}

} // namespace
} // namespace zarvo::matches
