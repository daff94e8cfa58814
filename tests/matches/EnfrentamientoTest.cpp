// The match-day result, driven as a person would: the pitch and the bench,
// stepping between match-days, the squad table, the receipts and the legend.
#include "common/TagViews.h"
#include "matches/EnfrentamientoViewController.h"
#include "matches/PartidosViewController.h"
#include "platform/ui/Animation.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "tests/matches/ResultsSupport.h"

#include <gtest/gtest.h>

namespace zarvo::matches {
namespace {

namespace ui = platform::ui;
using results_test::labelText;
using results_test::matchDay;
using server::Json;

// A missing view and a view without a picture both give an empty string, so a check against ""
// alone does not prove that the view exists.
std::string imageOf(const ui::ImageViewPtr& v) {
    return v && v->image() ? v->image()->name() : "";
}

// A player's label and shirt carry the same tag, so the lookup asks for the image view by type as
// well as by number.
ui::ImageViewPtr imageWithTag(const ui::ViewPtr& view, int tag) {
    return common::directSubviewWithTag<ui::ImageView>(view.get(), tag);
}

// The transitions started since the log was cleared.
std::vector<ui::AnimationTransition> transitions() {
    std::vector<ui::AnimationTransition> out;
    for (const auto& a : ui::Animation::log()) {
        // The log holds other kinds of animation too. The helper reads it without clearing it, so
        // transitions pile up until a test calls clearLog.
        if (a.kind == "transition") {
            // The duration is checked here, so each test that lists its transitions also checks
            // that they last half a second.
            EXPECT_DOUBLE_EQ(a.duration, 0.5);
            out.push_back(a.transition);
        }
    }
    return out;
}

class MatchDay : public ::testing::Test {
protected:
    void SetUp() override {
        h.launchToHomeWithTexts(results_test::texts(), results_test::record());
        // Launching may leave requests in the record. Clearing them lets a test count its own from
        // zero.
        h.server().clearRequests();
    }
    // As the desk opens it: over a screen at index 1, told to pop one screen back.
    std::shared_ptr<EnfrentamientoViewController> open(const Json& reply, int callCalendario = 1) {
        // With the home screen at index 0, this one sits at index 1 and the match-day lands at
        // index 2, so the stack holds three screens.
        nav().push(PartidosViewController::make(), false);
        screen = EnfrentamientoViewController::make();
        // The back rule and the reply are handed over before the push, so the screen has both when
        // it first appears. The reply is given directly, and no request for it goes to the server.
        screen->setCallCalendario(callCalendario);
        screen->setDictAlineacion(reply);
        nav().push(screen, false);
        h.runUntilIdle();
        return screen;
    }
    // Each match-day asked for answers with its own result.
    void answerEachMatchDay() {
        // The reply is built from the number in the request, so the title on screen proves which
        // match-day was asked for. It needs "jornada" to be numeric, as std::stoi throws
        // otherwise.
        h.server().handle("enfrentamiento_iphone.php", [](const server::RecordedRequest& r) {
            return server::Reply::json(matchDay(std::stoi(r.field("jornada"))));
        });
    }
    std::string title() { return screen->txtTituloPantalla->text(); }
    std::string lastJornada() {
        auto last = h.lastRequestTo("enfrentamiento_iphone.php");
        // The marker tells "nothing was sent" from a request whose field is empty.
        return last ? last->field("jornada") : "<none>";
    }
    std::shared_ptr<TableCellEnfrentamiento> squadRow(int section, int row) {
        // The row is scrolled into place without animation and the app left to settle before the
        // cell is read, so rows far down the table can be looked up too. The result is null when
        // the cell is of another type.
        screen->tablaDatosJugadores->scrollToRow({section, row}, ui::TableViewScrollPosition::None,
                                                 false);
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellEnfrentamiento>(
            screen->tablaDatosJugadores->cellForRow({section, row}));
    }
    // Unlike squadRow this does not scroll, so it suits the few rows of the receipts that are in
    // view from the start.
    std::shared_ptr<TableCellRecaudaciones> receiptsRow(int section, int row) {
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellRecaudaciones>(
            screen->tablaRecaudaciones->cellForRow({section, row}));
    }
    ui::NavigationController& nav() { return *h.app().navigationController(); }

    testing::AppHarness h;
    std::shared_ptr<EnfrentamientoViewController> screen;
};

// ---- The pitch, the bench and the points

TEST_F(MatchDay, ShowsTheStartersOnTheirPitchWithTheirScoresAndTheBench) {
    open(matchDay(5));
    const auto& campo = screen->pitch.campoSel;
    // The default line-up is one goalkeeper, four defenders, four midfielders and two forwards, so
    // the 1-4-4-2 pitch has to be the chosen one.
    ASSERT_EQ(campo, screen->pitch.campo1442);
    EXPECT_EQ(campo->superview(), screen->pitch.campoView);
    EXPECT_EQ(labelText(campo, 1), "G1");
    // A starter's points label has the tag of his slot plus 19: slot 1 uses 20 and slot 11 uses
    // 30.
    EXPECT_EQ(labelText(campo, 20), "1");
    EXPECT_EQ(labelText(campo, 11), "F2");
    EXPECT_EQ(labelText(campo, 30), "2");
    // The goalkeeper wears the second shirt of the club and the outfield players the first.
    EXPECT_EQ(imageOf(imageWithTag(campo, 1)), "norvia_shirt2.png");
    EXPECT_EQ(imageOf(imageWithTag(campo, 2)), "norvia_shirt1.png");

    // Three substitutes: the second came on; the other places are empty.
    const auto& bench = screen->pitch.banquilloView;
    // Bench places are tagged from 12, so substitute n is at 11 + n. The label holds his order, a
    // line break, his name and his points in brackets.
    EXPECT_EQ(labelText(bench, 12), "1º\nS1 [2]");
    EXPECT_EQ(labelText(bench, 13), "2º\nS2 [3]");
    // The arrow view stays in its place for a substitute who did not come on and is made fully
    // transparent instead of being removed.
    EXPECT_FLOAT_EQ(imageWithTag(bench, 12)->alpha(), 0.0f);
    EXPECT_EQ(imageOf(imageWithTag(bench, 13)), "entra.png");
    EXPECT_FLOAT_EQ(imageWithTag(bench, 13)->alpha(), 1.0f);
    // With three substitutes the tags 12 to 14 are taken, and 15 to 17 must be blank rather than
    // keep any placeholder text.
    for (int tag : {15, 16, 17}) {
        EXPECT_EQ(labelText(bench, tag), "") << tag;
    }
    EXPECT_EQ(screen->scrollBanquillo->contentSize().width, 410);

    EXPECT_TRUE(h.isVisible("\"50 puntos\""));
    EXPECT_EQ(title(), "Match-day 5 15/03/2026");
    EXPECT_EQ(screen->btnAtras->currentTitle(), "Back");
    EXPECT_EQ(screen->lblLiveNow->text(), "LIVE");
    // The label is given its text even when it is not shown, so the text alone says nothing about
    // whether the match is live.
    EXPECT_FALSE(h.isVisible("lblLiveNow"));
    EXPECT_EQ(imageOf(screen->barraPuntosDirecto), "barra_negra.png");
}

TEST_F(MatchDay, AStartersShirtShowsWhetherHePlayedAndWhetherHeWasChanged) {
    Json lineUp = results_test::starters(1, 4, 4, 2);
    // A goalkeeper who was changed has a picture of his own, different from the one for outfield
    // players.
    lineUp["porteros"][0]["sustituido"] = "1";
    // A changed player gets the leaving picture at full strength, even with "jugando" at 2.
    // Without a change, 1 keeps the shirt solid while 0 and 2 fade it to 0.6. The values mix
    // numbers and text, since the screen must read both.
    const struct {
        Json jugando, sustituido;
        const char* image;
        float alpha;
    } defenders[] = {{2, 1, "jugador_sale.png", 1.0f},
                     {"0", 0, "norvia_shirt1.png", 0.6f},
                     {1, "0", "norvia_shirt1.png", 1.0f},
                     {"2", 0, "norvia_shirt1.png", 0.6f}};
    for (std::size_t i = 0; i < 4; ++i) {
        lineUp["defensas"][i]["jugando"] = defenders[i].jugando;
        lineUp["defensas"][i]["sustituido"] = defenders[i].sustituido;
    }
    open(matchDay(5, {{"titulares", lineUp}}));
    const auto& campo = screen->pitch.campoSel;
    EXPECT_EQ(imageOf(imageWithTag(campo, 1)), "portero_sale.png");
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The goalkeeper holds slot 1, so defender i is in slot i + 2: the last one, i = 3, is in
        // slot 5.
        const auto shirt = imageWithTag(campo, static_cast<int>(i) + 2);
        EXPECT_EQ(imageOf(shirt), defenders[i].image);
        EXPECT_FLOAT_EQ(shirt->alpha(), defenders[i].alpha);
    }
}

TEST_F(MatchDay, OnlyTheFirstSixSubstitutesSitOnTheBench) {
    Json bench = Json::array();
    // Two more than the bench has places for. Each one's points equal his number, so a shifted
    // list would show in the label.
    for (int i = 1; i <= 8; ++i) {
        bench.push_back(results_test::scored("S" + std::to_string(i), i));
    }
    open(matchDay(5, {{"suplentes", {{"jugadores", bench}}}}));
    // Tag 17 is the sixth and last place, 11 + 6.
    EXPECT_EQ(labelText(screen->pitch.banquilloView, 17), "6º\nS6 [6]");
    EXPECT_FALSE(h.isVisible("\"7º\nS7 [7]\""));
}

TEST_F(MatchDay, TheSteppersLeadFromTheCurrentMatchDayToTheOneBeforeAndBack) {
    // Previous shows when the match-day is not behind the league's current one and lies after both
    // the player's first and the league's first. Next shows when it is behind the current one.
    // With 5 shown, 5 current and 1 as first, previous shows; with 2 shown, next does.
    const struct {
        int shown;
        const char* lfp;
        const char* first;
        bool previous, next;
    } cases[] = {{5, "5", "1", true, false},  // the current one
                 {6, "5", "1", true, false},  // ahead of the league
                 {5, "5", "5", false, false}, // the player's first
                 {1, "1", "0", false, false}, // the league's first
                 {4, "5", "1", false, true},  // the one before
                 {2, "5", "1", false, true}}; // an older one
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The record is changed before the screen opens, because the buttons are judged against
        // these two values when the reply is shown.
        matches_test::setRecordKeys(
            {{"config_jornada_lfp", c.lfp}, {"jornada_inicial_usuario", c.first}});
        open(matchDay(c.shown));
        EXPECT_EQ(h.isVisible("btnJornadaMenos"), c.previous);
        EXPECT_EQ(h.isVisible("btnJornadaMas"), c.next);
        // Going home empties the stack, so the next case opens on the same ground as this one.
        ASSERT_TRUE(h.tap("btnHome"));
    }
}

TEST_F(MatchDay, BackPopsOneScreenWhenOpenedFromAScreenElseItGoesHome) {
    for (int callCalendario : {1, 0}) {
        SCOPED_TRACE(callCalendario);
        open(matchDay(5), callCalendario);
        ASSERT_EQ(nav().count(), 3u);
        ASSERT_TRUE(h.tap("btnAtras"));
        // With 1 the match-day alone is popped, leaving home and the screen beneath it; with 0
        // both go and home remains.
        EXPECT_EQ(nav().count(), callCalendario ? 2u : 1u);
        nav().popToRoot(false);
        h.runUntilIdle();
    }
}

// ---- Stepping

TEST_F(MatchDay, StepsBackAndForthUnderItsOwnOverlayWithACurl) {
    open(matchDay(5));
    answerEachMatchDay();
    // Holding the reply freezes the step halfway, so the overlay and the blocked touches can be
    // seen before the answer arrives.
    h.server().hold("enfrentamiento_iphone.php");
    ASSERT_TRUE(h.tap("btnJornadaMenos"));
    // The count is exactly one because opening the screen sent nothing to this script.
    ASSERT_EQ(h.requestsTo("enfrentamiento_iphone.php").size(), 1u);
    EXPECT_EQ(lastJornada(), "4");
    EXPECT_EQ(h.lastRequestTo("enfrentamiento_iphone.php")->field("misesion"),
              common::SessionStore::misesion());
    EXPECT_TRUE(screen->loadingOverlay().isShown());
    // Touches are blocked while the request is out, so a second tap cannot start another step
    // before the first is settled.
    EXPECT_FALSE(screen->view()->userInteractionEnabled());
    EXPECT_EQ(screen->callFrom(), "cambio_jornada");

    // The log is cleared between the request and its reply, so the curl recorded below can only
    // come from showing the new match-day.
    ui::Animation::clearLog();
    h.server().release("enfrentamiento_iphone.php");
    h.runUntilIdle();
    EXPECT_FALSE(screen->loadingOverlay().isShown());
    EXPECT_TRUE(screen->view()->userInteractionEnabled());
    EXPECT_EQ(title(), "Match-day 4 15/03/2026");
    EXPECT_TRUE(h.isVisible("\"40 puntos\""));
    // Match-day 4 is behind the current one, so the buttons swap: previous goes and next appears.
    EXPECT_FALSE(h.isVisible("btnJornadaMenos"));
    EXPECT_TRUE(h.isVisible("btnJornadaMas"));
    EXPECT_EQ(transitions(), std::vector{ui::AnimationTransition::CurlUp});

    // The script is no longer held, so this step is answered within the tap.
    ASSERT_TRUE(h.tap("btnJornadaMas"));
    EXPECT_EQ(lastJornada(), "5");
    EXPECT_EQ(title(), "Match-day 5 15/03/2026");
    EXPECT_TRUE(h.isVisible("btnJornadaMenos"));
    EXPECT_FALSE(h.isVisible("btnJornadaMas"));
    EXPECT_EQ(h.topAlert(), nullptr);
}

TEST_F(MatchDay, ARefusedStepShowsTheMessageAndTheNextTapAsksForTheSameMatchDay) {
    open(matchDay(5));
    h.server().reply("enfrentamiento_iphone.php", results_test::refusal("Not played yet"));
    ASSERT_TRUE(h.tap("btnJornadaMenos"));
    auto alert = h.topAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->message(), "Not played yet");
    EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Accept"});
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_FALSE(screen->loadingOverlay().isShown());
    EXPECT_EQ(title(), "Match-day 5 15/03/2026");
    // The number is back at 5 after the refusal. Were it left at 4, the next tap would ask for 3
    // while the title still said 5.
    EXPECT_EQ(screen->num_jornada, 5);

    // The handler takes the place of the refusal, so the same tap now succeeds.
    answerEachMatchDay();
    ASSERT_TRUE(h.tap("btnJornadaMenos"));
    EXPECT_EQ(lastJornada(), "4");
    EXPECT_EQ(title(), "Match-day 4 15/03/2026");

    // From 4 a refused step to 5 leaves 4 shown with its next button, and
    // next asks for 5 again.
    h.server().reply("enfrentamiento_iphone.php", results_test::refusal("Later"));
    ASSERT_TRUE(h.tap("btnJornadaMas"));
    // The step forward is taken back in the same way: 4 goes up to 5 for the request, then returns
    // to 4, which keeps the next button in view.
    EXPECT_EQ(lastJornada(), "5");
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_EQ(title(), "Match-day 4 15/03/2026");
    EXPECT_TRUE(h.isVisible("btnJornadaMas"));
    answerEachMatchDay();
    ASSERT_TRUE(h.tap("btnJornadaMas"));
    EXPECT_EQ(lastJornada(), "5");
    EXPECT_EQ(title(), "Match-day 5 15/03/2026");
}

TEST_F(MatchDay, AFailedOrUnreadableStepIsTakenBackWithoutAnAlert) {
    // One case never gets an answer and the other gets one that is not JSON. Both must end like a
    // refusal, except that no message is shown.
    const struct {
        const char* name;
        server::Reply reply;
    } cases[] = {{"dropped", server::Reply::closeConnection()},
                 {"not json", server::Reply::bytes("<html>busy</html>", "text/html")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(matchDay(5));
        h.server().reply("enfrentamiento_iphone.php", c.reply);
        ASSERT_TRUE(h.tap("btnJornadaMenos"));
        EXPECT_EQ(h.topAlert(), nullptr);
        EXPECT_FALSE(screen->loadingOverlay().isShown());
        // Touches must come back after a failure as well, or the screen would stay locked with no
        // way to retry.
        EXPECT_TRUE(screen->view()->userInteractionEnabled());
        EXPECT_EQ(screen->num_jornada, 5);
        EXPECT_EQ(title(), "Match-day 5 15/03/2026");
        EXPECT_TRUE(h.isVisible("btnJornadaMenos"));
        answerEachMatchDay();
        ASSERT_TRUE(h.tap("btnJornadaMenos"));
        // Asking for 4 and not 3 proves that the failed step left the number at 5.
        EXPECT_EQ(lastJornada(), "4");
        ASSERT_TRUE(h.tap("btnHome"));
    }
    // Nothing is shown to the person, so the log is where a dropped connection leaves its trace.
    EXPECT_TRUE(h.logContains("Connection failed: "));
}

TEST_F(MatchDay, ANewFormationSwitchesThePitchAndAnUnknownOneKeepsTheLast) {
    open(matchDay(5));
    h.server().reply("enfrentamiento_iphone.php",
                     matchDay(4, {{"titulares", results_test::starters(1, 4, 5, 1)}}));
    ASSERT_TRUE(h.tap("btnJornadaMenos"));
    EXPECT_EQ(screen->pitch.campoSel, screen->pitch.campo1451);
    // The old pitch leaves the view tree, so the two formations are never drawn over each other.
    EXPECT_EQ(screen->pitch.campo1442->superview(), nullptr);
    // Slots fill in order from the goalkeeper: 1 + 4 + 5 makes ten, so the single forward is in
    // slot 11.
    EXPECT_EQ(labelText(screen->pitch.campoSel, 11), "F1");

    // Ten starters match no pitch: the last one stays, written over from slot 1.
    h.server().reply("enfrentamiento_iphone.php",
                     matchDay(5, {{"titulares", results_test::starters(1, 3, 5, 1)}}));
    ASSERT_TRUE(h.tap("btnJornadaMas"));
    EXPECT_EQ(screen->pitch.campoSel, screen->pitch.campo1451);
    EXPECT_EQ(screen->pitch.campoSel->superview(), screen->pitch.campoView);
    // Now 1 + 3 + 5 makes nine, which puts the forward in slot 10. Slot 11 is not written, so the
    // F1 from the reply before is still there as well.
    EXPECT_EQ(labelText(screen->pitch.campoSel, 10), "F1");
    EXPECT_EQ(labelText(screen->pitch.campoSel, 11), "F1") << "the slot keeps what it showed";
}

TEST_F(MatchDay, ListsAReplyLeavesOutKeepWhatTheyHeld) {
    open(matchDay(5));
    Json bare = matchDay(4);
    // The keys are removed rather than set to null, because a list that is absent and a list that
    // is null are treated differently: a null one empties its section.
    bare["salida"].erase("listado");
    bare["salida"].erase("suplentes");
    bare["salida"].erase("instalaciones");
    h.server().reply("enfrentamiento_iphone.php", bare);
    ASSERT_TRUE(h.tap("btnJornadaMenos"));
    EXPECT_EQ(title(), "Match-day 4 15/03/2026");
    EXPECT_EQ(labelText(screen->pitch.banquilloView, 13), "2º\nS2 [3]");
    // The three forwards come from match-day 5, as the second reply brought no squad list.
    EXPECT_EQ(screen->delanterosL.size(), 3u);
    EXPECT_TRUE(screen->arrayInst.empty()) << "the receipts are not kept";
}

// ---- The squad table, the receipts and the legend

TEST_F(MatchDay, TheSquadTableGroupsThePlayersAndEndsWithTheLegendsRow) {
    open(matchDay(5));
    // Cleared before the first flip and not again, so the check at the end sees both flips in
    // order.
    ui::Animation::clearLog();
    ASSERT_TRUE(h.tap("btnMasInfo"));
    EXPECT_TRUE(h.isVisible("PtsJornadaView"));
    EXPECT_FALSE(h.isVisible("mainView"));
    EXPECT_FALSE(h.isVisible("btnJornadaMenos"));
    EXPECT_FALSE(h.isVisible("btnAtras"));
    EXPECT_TRUE(h.isVisible("btnHome"));
    for (const char* icon : {"icoEF", "icoCO", "icoPtsAnt"}) {
        EXPECT_TRUE(h.isVisible(icon)) << icon;
    }

    auto& table = *screen->tablaDatosJugadores;
    // The sections follow the positions, from goalkeepers to forwards, and each one exists even
    // when it has no players, as section 2 shows.
    ASSERT_EQ(table.numberOfSections(), 4);
    EXPECT_EQ(table.numberOfRows(0), 2);
    EXPECT_EQ(table.numberOfRows(2), 0);
    EXPECT_EQ(table.numberOfRows(3), 4) << "three forwards and the closing row";
    EXPECT_FLOAT_EQ(table.rectForRow({0, 1}).height(), 35);
    // The closing row is the taller one. It follows the last forward, so with three forwards its
    // index is 3.
    EXPECT_FLOAT_EQ(table.rectForRow({3, 3}).height(), 58);

    auto lasa = squadRow(0, 0);
    ASSERT_TRUE(lasa);
    EXPECT_EQ(lasa->lblNombre->text(), "Lasa");
    // The first points label is for the score before and the second for this match-day. A missing
    // score gives blank text, not a zero.
    EXPECT_EQ(lasa->lblPts1->text(), "") << "no score before";
    EXPECT_EQ(lasa->lblPts2->text(), "7");
    EXPECT_EQ(imageOf(lasa->icoPosicion), "posicion_gk_peq.png");
    EXPECT_EQ(imageOf(lasa->icoSmile1), "smile_bien.png");
    EXPECT_EQ(imageOf(lasa->icoSmile2), "smile_normal.png");
    auto olano = squadRow(1, 0);
    EXPECT_EQ(olano->lblPts1->text(), "3");
    EXPECT_EQ(imageOf(olano->icoSmile1), "smile_mal.png");
    EXPECT_EQ(imageOf(squadRow(3, 0)->icoPosicion), "posicion_fw_peq.png");
    EXPECT_FALSE(squadRow(3, 0)->btnPuntuaciones->hidden());
    auto closing = squadRow(3, 3);
    ASSERT_TRUE(closing);
    // The closing row uses the same cell class as the players, so its reuse identifier is what
    // tells it apart.
    EXPECT_EQ(closing->reuseIdentifier(), "tblCellEnfrentamientosBottom");
    EXPECT_EQ(closing->btnPuntuaciones->currentTitle(), "Scoring table");

    ASSERT_TRUE(h.tap("btnMenosInfo"));
    EXPECT_TRUE(h.isVisible("mainView"));
    EXPECT_TRUE(h.isVisible("btnJornadaMenos"));
    EXPECT_TRUE(h.isVisible("btnAtras"));
    // The flip out goes from the left and the flip back from the right.
    EXPECT_EQ(transitions(), (std::vector{ui::AnimationTransition::FlipFromLeft,
                                          ui::AnimationTransition::FlipFromRight}));
}

TEST_F(MatchDay, AnEmptyForwardsListStillEndsWithTheClosingRow) {
    // The list is copied from a normal reply and one key is changed, so the other three positions
    // keep their players.
    Json listado = matchDay(5)["salida"]["listado"];
    listado["delanteros"] = nullptr;
    open(matchDay(5, {{"listado", listado}}));
    ASSERT_TRUE(h.tap("btnMasInfo"));
    // No forwards plus the closing row makes one, and that row now has index 0.
    ASSERT_EQ(screen->tablaDatosJugadores->numberOfRows(3), 1);
    auto closing = squadRow(3, 0);
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->reuseIdentifier(), "tblCellEnfrentamientosBottom");
}

TEST_F(MatchDay, AnEarlierMatchDayShowsNoFacesNorTheirColumns) {
    Json listado = matchDay(5)["salida"]["listado"];
    // This word has no picture, so the first face stays empty while the second, fed by another
    // field, still shows.
    listado["porteros"][1]["ef"] = "regular";
    open(matchDay(5, {{"listado", listado}}));
    ASSERT_TRUE(h.tap("btnMasInfo"));
    auto goni = squadRow(0, 1);
    EXPECT_EQ(imageOf(goni->icoSmile1), "") << "a word with no face";
    EXPECT_EQ(imageOf(goni->icoSmile2), "smile_normal.png");
    ASSERT_TRUE(h.tap("btnMenosInfo"));

    // The same squad list is sent again with match-day 4, so the missing faces can only be due to
    // the number and not to the data.
    h.server().reply("enfrentamiento_iphone.php", matchDay(4, {{"listado", listado}}));
    ASSERT_TRUE(h.tap("btnJornadaMenos"));
    ASSERT_TRUE(h.tap("btnMasInfo"));
    for (const char* icon : {"icoEF", "icoCO", "icoPtsAnt"}) {
        EXPECT_FALSE(h.isVisible(icon)) << icon;
    }
    // The first goalkeeper, the first defender and the last forward, so a rule applied to only
    // some sections or rows would be caught.
    for (auto [section, row] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{3, 2}}) {
        auto cell = squadRow(section, row);
        EXPECT_TRUE(cell->icoSmile1->hidden());
        EXPECT_TRUE(cell->icoSmile2->hidden());
        // The button on the player's row goes together with the faces, whereas match-day 5 shows
        // it.
        EXPECT_TRUE(cell->btnPuntuaciones->hidden());
    }
}

TEST_F(MatchDay, TheReceiptsListEachStandWithItsPriceAndTheTotals) {
    open(matchDay(5));
    ASSERT_TRUE(h.tap("btnMasReca"));
    EXPECT_TRUE(h.isVisible("tablaRecaudacionesView"));
    EXPECT_FALSE(h.isVisible("btnAtras"));
    auto& table = *screen->tablaRecaudaciones;
    // One section for the header, one for the stands and one for the totals; only the middle one
    // varies in length.
    ASSERT_EQ(table.numberOfSections(), 3);
    EXPECT_EQ(table.numberOfRows(1), 2);
    EXPECT_FLOAT_EQ(table.rectForRow({0, 0}).height(), 88);
    EXPECT_FLOAT_EQ(table.rectForRow({1, 0}).height(), 38);

    auto top = receiptsRow(0, 0);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->txtCabecera->text(), "Toravel receipts:");
    EXPECT_EQ(top->txtAforo->text(), "Seats");
    EXPECT_EQ(top->txtVendidas->text(), "Sold");
    EXPECT_EQ(top->txtPrecio->text(), "Price");
    EXPECT_EQ(top->txtReca->text(), "Takings");
    // The figures agree with each other: 11000 sold at 15 takes 165000 and 14000 at 10 takes
    // 140000. The price gets its euro sign on screen and the other columns stay bare.
    const struct {
        const char *nombre, *asientos, *ventas, *precio, *reca;
    } stands[] = {{"Tribuna", "12000", "11000", "15€", "165000"},
                  {"Fondo", "18000", "14000", "10€", "140000"}};
    for (int i = 0; i < 2; ++i) {
        auto r = receiptsRow(1, i);
        ASSERT_TRUE(r) << i;
        EXPECT_EQ(r->lblNombreTipo->text(), stands[i].nombre);
        EXPECT_EQ(r->lblAforo->text(), stands[i].asientos);
        EXPECT_EQ(r->lblVendidas->text(), stands[i].ventas);
        EXPECT_EQ(r->lblPrecio->text(), stands[i].precio);
        EXPECT_EQ(r->lblReca->text(), stands[i].reca);
    }
    auto total = receiptsRow(2, 0);
    // The totals match the two stands: 12000 + 18000 seats, 11000 + 14000 sold and 165000 + 140000
    // taken.
    EXPECT_EQ(total->lblTotAforo->text(), "30000");
    EXPECT_EQ(total->lblTotVendidas->text(), "25000");
    EXPECT_EQ(total->lblTotReca->text(), "305000");

    ASSERT_TRUE(h.tap("btnMenosReca"));
    EXPECT_TRUE(h.isVisible("mainView"));
    EXPECT_TRUE(h.isVisible("btnAtras"));

    // No stands: the header and the totals only.
    h.server().reply("enfrentamiento_iphone.php", matchDay(4, {{"instalaciones", nullptr}}));
    // Receipts are read again from the new reply, and the table reference taken above still serves
    // because the screen itself has not been replaced.
    ASSERT_TRUE(h.tap("btnJornadaMenos"));
    ASSERT_TRUE(h.tap("btnMasReca"));
    EXPECT_EQ(table.numberOfRows(0), 1);
    // A null list of stands counts as no rows and does not remove the section.
    EXPECT_EQ(table.numberOfRows(1), 0);
    EXPECT_EQ(table.numberOfRows(2), 1);
}

TEST_F(MatchDay, TheLegendCurlsUpOverTheScreenWithItsTextsAndClosesAtOnce) {
    open(matchDay(5));
    ui::Animation::clearLog();
    ASSERT_TRUE(h.tap("btnTablaPuntuaciones"));
    EXPECT_TRUE(h.isVisible("tablaPuntuacionesView"));
    EXPECT_EQ(transitions(), std::vector{ui::AnimationTransition::CurlUp});
    const struct {
        const char *outlet, *text;
    } labels[] = {{"tit_tabla", "Scoring table"},
                  {"titConf", "Confidence"},
                  {"txtEntreEF1", "Between"},
                  {"txtEntreDatosEF1", "0 - 25"},
                  {"txtEntreDatosCO3", "91 - 100"},
                  {"txtGK", "Goalkeeper"},
                  {"titGK", "One goal"},
                  {"titDF", "Defender"},
                  {"txtExpulsion", "Sent off"}};
    // The labels are looked up by outlet name, and the message names the outlet, so one wrong text
    // does not hide the rest.
    for (const auto& l : labels) {
        EXPECT_EQ(screen->legend.at(l.outlet)->text(), l.text) << l.outlet;
    }
    // The legend is taller than the window, so the scroll view must be told its full height or the
    // lower part could not be reached.
    EXPECT_EQ(screen->svPuntuacionesView->contentSize().height, 1762);

    ui::Animation::clearLog();
    ASSERT_TRUE(h.tap("btnCerrarPuntuaciones"));
    EXPECT_FALSE(h.isVisible("tablaPuntuacionesView"));
    // Closing is immediate: the log was cleared just before the tap and must still hold no
    // transition.
    EXPECT_TRUE(transitions().empty());
}

// ---- Opened from the second desk

TEST_F(MatchDay, TheDeskKeepsOneScreenAndHandsItEachNewReply) {
    ASSERT_TRUE(h.tap("btnEquipo"));
    h.server().reply("enfrentamiento_iphone.php", matchDay(5));
    ASSERT_TRUE(h.tap("btnUltJornada"));
    auto first = h.topScreen<EnfrentamientoViewController>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->txtTituloPantalla->text(), "Match-day 5 15/03/2026");
    // The screen leaves the stack here while the desk, and this test, still hold it.
    ASSERT_TRUE(h.tap("btnAtras"));

    h.server().reply("enfrentamiento_iphone.php", matchDay(4));
    ASSERT_TRUE(h.tap("btnUltJornada"));
    // The same object comes back, so whatever the first reply left on it must be written over by
    // the second.
    EXPECT_EQ(h.topScreen<EnfrentamientoViewController>(), first);
    EXPECT_EQ(first->txtTituloPantalla->text(), "Match-day 4 15/03/2026");
    // The buttons are judged again for the new reply: 4 is behind the current match-day, so next
    // shows.
    EXPECT_TRUE(h.isVisible("btnJornadaMas"));
}

TEST_F(MatchDay, Screenshot) {
    open(matchDay(5));
    const testing::Picture pic(h.screenshotOf("EnfrentamientoViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The window has the 20-point status strip above the screen's view; the
    // main view starts 62 points down. The points on the black bar, the
    // goalkeeper's shirt on the pitch, the first bench places' names and the
    // last ones empty.
    const int top = 20 + 62;
    // Light pixels are counted because the points are light text on a black bar. The strip is 112
    // points wide, from 104 to 216.
    EXPECT_GT(pic.lightPixels({104, top + 316, 112, 38}), 40);
    // A 24-point square centred on x = 160, the middle of a 320-point window. Each colour channel
    // may be off by a little, so that smoothing at the edges does not fail the test.
    EXPECT_GT(pic.count({8 + 152 - 12, top + 2 + 214 - 12, 24, 24},
                        [](testing::Rgb c) {
                            return c.near({246, 190, 20}, 30);
                        }),
              30);
    // Bench places are 68 points wide, so 136 covers the first two, both with names.
    EXPECT_GT(pic.lightPixels({0, top + 262, 136, 50}), 20);
    // The fifth place starts at 4 * 68 = 272, and four points are skipped to keep clear of its
    // edge. It has no substitute, so not one light pixel is allowed.
    EXPECT_EQ(pic.lightPixels({4 * 68 + 4, top + 262, 48, 50}), 0);
    // The steppers beside the title, the title in two lines between them.
    EXPECT_GT(pic.count({72 + 4, 20 + 416 + 4, 36, 36},
                        [](testing::Rgb c) {
                            return c.near({0, 122, 255}, 10);
                        }),
              300);
    // The title's strip runs from 116 to 224, which leaves the buttons on either side out of the
    // count.
    EXPECT_GT(pic.lightPixels({116, 20 + 416, 108, 44}), 30);

    ASSERT_TRUE(h.tap("btnMasInfo"));
    // The remaining pictures are taken without counting pixels. Each panel is closed before the
    // next is opened, since its button is on the main view.
    h.screenshotOf("EnfrentamientoPtsJornada");
    ASSERT_TRUE(h.tap("btnMenosInfo"));
    ASSERT_TRUE(h.tap("btnMasReca"));
    h.screenshotOf("EnfrentamientoRecaudaciones");
    ASSERT_TRUE(h.tap("btnMenosReca"));
    ASSERT_TRUE(h.tap("btnTablaPuntuaciones"));
    // The curl lasts half a second, so a full second on the test's clock makes sure the legend
    // lies flat in the picture.
    h.advance(1.0);
    h.screenshotOf("EnfrentamientoPuntuaciones");
}

} // namespace
} // namespace zarvo::matches
