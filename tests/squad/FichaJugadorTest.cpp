// The player card and training from it, driven as a person would.
#include "club/DirectivaViewController.h"
#include "common/SessionStore.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/TableView.h"
#include "squad/FichaJugadorViewController.h"
#include "tests/squad/SquadSupport.h"

#include <gtest/gtest.h>

namespace zarvo::squad {
namespace {

namespace ui = platform::ui;
using server::Json;
using server::Reply;
using squad_test::fullSquad;
using squad_test::players;

// Gives "" for a null or hidden view, which is how a case below states that a player has no
// position badge.
std::string shown(const ui::ViewPtr& v) {
    return v && !v->hidden() ? v->visibleImageName() : "";
}

// The base card sits around its own limits of 40 and 70: fitness 55 falls between them and
// confidence 84 lies above, so the two faces differ. Numbers and text are mixed, because the card
// has to read both.
Json datos(Json extra = Json::object()) {
    Json d = {{"nombre", "Eneko Olano"},
              {"equipo", "Norvia"},
              {"id_equipo", "1"},
              {"posicion", "3"},
              {"ef", "55"},
              {"co", 84},
              {"limite_inf", "40"},
              {"limite_sup", "70"},
              {"ataque", "68"},
              {"defensa", "51"},
              {"fecha_act", "14/12"},
              {"puntos", "6"},
              {"puntos_tot", 71},
              {"titular", "1"},
              {"texto_venta", "Half his clause."},
              {"cantidad_venta", "1.250.000"}};
    // Keys in extra replace those of the base and new ones are added, so a test names only what it
    // changes.
    d.update(extra);
    return d;
}

// The envelope for training replies, used for dismissal replies as well since both services answer
// under "salida".
Json trained(Json salida) {
    return {{"salida", std::move(salida)}};
}

// Each test opens the squad, taps a player and works on the card that this pushes, with the squad
// screen still below it as plantilla. Card values come from the scripted reply, and the player's
// id from the tapped row. Training and dismissal replies are scripted on the server before the tap
// that sends the request. Tests then compare the card's rows with the squad's rows and with the
// session record, because a change may reach one of them and not the others.
class Ficha : public squad_test::SquadTest {
protected:
    // The squad, then the card of one of its players: by default the first
    // midfielder (id 20); section 0 row 0 is goalkeeper 1.
    std::shared_ptr<FichaJugadorViewController> openCard(const Json& values = datos(),
                                                         int section = 2) {
        openSquad(fullSquad());
        // Scripted after the squad is open and before the row is tapped, since that tap fetches
        // the card.
        h.server().reply("plantilla_ficha_jug_iphone.php", Json{{"datosJugador", values}});
        // Expectations rather than assertions, because the fatal macros of the test library work
        // only in functions that return void. After a failure here the test goes on, and ficha may
        // be null.
        EXPECT_TRUE(h.tapRow("tablaJugadores", section, 0));
        ficha = h.topScreen<FichaJugadorViewController>();
        EXPECT_TRUE(ficha);
        return ficha;
    }
    // Section 0 holds the player's figures, 1 the training row and 2 the dismissal row, each with
    // a single row. No scrolling is done, so the row must already be on screen; the result is null
    // if it is not there.
    std::shared_ptr<TableCellFichaJugador> cell(int section) {
        return std::dynamic_pointer_cast<TableCellFichaJugador>(
            ficha->tablaOperaciones->cellForRow({section, 0}));
    }
    void setEnergy(const std::string& energia) {
        // Works on a copy of the session array, so the new energy counts only once the whole array
        // has been put back.
        Json array = common::SessionStore::sessionArray();
        array[0]["energia"] = energia;
        common::SessionStore::replaceWhole(array);
    }

    std::shared_ptr<FichaJugadorViewController> ficha;
};

TEST_F(Ficha, ShowsThePlayersValues) {
    openCard();
    auto info = cell(0);
    EXPECT_EQ(info->lblNombre->text(), "Eneko Olano");
    EXPECT_EQ(info->lblEquipo->text(), "Norvia");
    EXPECT_EQ(info->txtEstFisico->text(), "Fitness:");
    EXPECT_EQ(info->lblEstFisico->text(), "55%");
    EXPECT_EQ(info->txtConfianza->text(), "Confidence:");
    EXPECT_EQ(info->lblConfianza->text(), "84%");
    EXPECT_EQ(info->lblPtsJornada->text(), "6");
    EXPECT_EQ(info->lblPtsTotales->text(), "71");
    EXPECT_EQ(info->txtPtsTotales->text(), "Total points:");
    EXPECT_EQ(info->lblActualiza->text(), "Updated 14/12");
    EXPECT_EQ(shown(info->marcaAliBan), "marca_ali.png");
    // 55 lies between the limits 40 and 70 and gives the normal face; 84 is above 70 and gives the
    // good one.
    EXPECT_EQ(shown(info->icoSmile1), "smile_normal.png");
    EXPECT_EQ(shown(info->icoSmile2), "smile_bien.png");
    EXPECT_EQ(info->selectionBackground->name(), "fondo_ficha.png");
    auto training = cell(1);
    EXPECT_EQ(training->txtEntFisico->text(), "Physical training");
    EXPECT_EQ(training->txtEstFisico->text(), "Fitness:");
    EXPECT_EQ(training->txtRequiere->text(), "Energy needed:");
    // The card's reply carries no cost, so this 3 has to come from data the app already had.
    EXPECT_EQ(training->lblEnergia->text(), "3");
    auto dismissal = cell(2);
    EXPECT_EQ(dismissal->txtDespedirJugador->text(), "Dismiss player");
    EXPECT_EQ(dismissal->txtFormula->text(), "Half his clause.");
    EXPECT_EQ(ficha->txtTituloPantalla->text(), "Squad");
}

TEST_F(Ficha, PositionShirtPortraitAndMoodFollowTheValues) {
    // The section decides which player is tapped and so the portrait: 1.png from section 0, 20.png
    // from section 2. Badge and shirt follow "posicion" in the reply instead: the second case taps
    // a goalkeeper, answers with position 3, and must show the blue badge and the ordinary shirt.
    struct Case {
        const char* what;
        Json extra;
        int section;
        const char *colour, *shirt, *portrait, *face;
    } cases[] = {
        {"goalkeeper of an accepted team",
         {{"posicion", 1}},
         0,
         "cat_verde.png",
         "camiseta_portero.png",
         "1.png",
         "smile_normal.png"},
        {"midfielder of a rejected team",
         {{"posicion", "3"}, {"id_equipo", "2"}},
         0,
         "cat_azul.png",
         "camiseta_oficial.png",
         "gris.png",
         "smile_normal.png"},
        {"no position, fitness at the lower threshold",
         {{"posicion", "7"}, {"ef", "40"}},
         2,
         "",
         "camiseta_oficial.png",
         "20.png",
         "smile_mal.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openCard(datos(c.extra), c.section);
        auto info = cell(0);
        EXPECT_EQ(shown(info->icoPosicion), c.colour);
        EXPECT_EQ(shown(info->icoCamiseta), c.shirt);
        EXPECT_EQ(shown(info->icoRetrato), c.portrait);
        EXPECT_EQ(shown(info->icoSmile1), c.face);
        // The training row repeats the fitness face of the first row, so both must follow the same
        // limits.
        EXPECT_EQ(shown(cell(1)->icoSmile1), c.face);
        // openCard() pushes a new squad and card each time, so the stack is cleared between cases.
        h.app().navigationController()->popToRoot(false);
        h.runUntilIdle();
    }
    // At the lower threshold both fitness bars are red.
    openCard(datos({{"ef", 40}}));
    EXPECT_EQ(cell(0)->barraEF->progressTintColor(), ui::Color::rgb255(255, 0, 0));
    EXPECT_EQ(cell(1)->barraEF->progressTintColor(), ui::Color::rgb255(255, 0, 0));
}

TEST_F(Ficha, BackFetchesTheSquadAgainAndHandsItDown) {
    openCard();
    // Set only now, so that the squad behind the card opened with its full lists. One keeper and
    // three empty groups make a total of 1, which cannot be mistaken for the old 20.
    h.server().reply("plantilla_iphone.php",
                     squad_test::squad(players(1, 1, "New keeper"), Json::array(), Json::array(),
                                       Json::array()));
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(h.lastRequestTo("plantilla_iphone.php")->field("misesion"),
              common::SessionStore::misesion());
    // The squad screen is the same object as before, filled with the fetched lists, and not a new
    // one pushed over the card.
    EXPECT_EQ(h.topScreen(), plantilla);
    EXPECT_EQ(plantilla->lblFichas->text(), "1");
    EXPECT_EQ(row(0, 0)->lblNombre->text(), "New keeper 1");
}

TEST_F(Ficha, DismissalAsksThenHandsTheNewSquadDown) {
    openCard();
    ASSERT_TRUE(h.tap("btnDespedir"));
    auto sheet = ui::ActionSheet::topVisibleSheet();
    ASSERT_TRUE(h.tapSheetButton("Cancel"));
    // Cancelling the question must send nothing; only accepting it dismisses the player.
    EXPECT_TRUE(h.requestsTo("despedir_jug_iphone.php").empty());

    ASSERT_TRUE(h.tap("btnDespedir"));
    // Counted beforehand because the service may already have been called on the way here. Exactly
    // one more call is expected once the dismissal is through.
    const auto headerRequests = h.requestsTo("session_iphone.php").size();
    h.server().reply("despedir_jug_iphone.php",
                     trained({{"error", 0},
                              {"txt_error", "Gone."},
                              {"plantilla", squad_test::squad(players(1, 2, "K"), Json::array(),
                                                              nullptr, Json::array())}}));
    ASSERT_TRUE(h.tapSheetButton("Accept"));
    const auto sent = h.lastRequestTo("despedir_jug_iphone.php");
    ASSERT_TRUE(sent);
    // This service takes the player's id in "ident", while training sends the same id in
    // "jugador".
    EXPECT_EQ(sent->field("ident"), "20");
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->message(), "Gone.");
    ASSERT_TRUE(h.tapAlertButton("Accept"));
    h.advance(1.0);
    EXPECT_EQ(h.topScreen(), plantilla);
    // The total comes from the squad inside the dismissal reply: two keepers, two empty groups and
    // a null one, which counts as empty too.
    EXPECT_EQ(plantilla->lblFichas->text(), "2");
    EXPECT_EQ(h.requestsTo("session_iphone.php").size(), headerRequests + 1);
    (void)sheet;
}

TEST_F(Ficha, TheDismissalQuestionNamesThePlayerAndTheAmount) {
    openCard();
    ASSERT_TRUE(h.tap("btnDespedir"));
    auto sheet = ui::ActionSheet::topVisibleSheet();
    ASSERT_TRUE(sheet);
    // The name and the amount are those of the card's reply. The amount is text there and is shown
    // as it came, "1.250.000", with only the euro sign added.
    EXPECT_EQ(sheet->title(), "\nDismiss Eneko Olano (1.250.000€)?");
}

TEST_F(Ficha, ARefusedOrUnreadableDismissalKeepsTheCard) {
    // Only a readable refusal has words of its own. The two other replies share one general
    // message, where a training reply that cannot be read leaves its message empty.
    struct Case {
        const char* what;
        Reply reply;
        const char* message;
    } cases[] = {
        {"refused", Reply::json(trained({{"error", 1}, {"txt_error", "Not now."}})), "Not now."},
        {"unreadable", Reply::bytes("<html>"), "The server's reply could not be read."},
        {"without salida", Reply::json(Json{{"x", 1}}), "The server's reply could not be read."},
    };
    openCard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(h.tap("btnDespedir"));
        h.server().reply("despedir_jug_iphone.php", c.reply);
        ASSERT_TRUE(h.tapSheetButton("Accept"));
        ASSERT_TRUE(h.topAlert());
        EXPECT_EQ(h.topAlert()->message(), c.message);
        ASSERT_TRUE(h.tapAlertButton("Accept"));
        // Waits the same second that a successful dismissal is given to return to the squad, so a
        // delayed return would be caught here too.
        h.advance(1.0);
        EXPECT_EQ(h.topScreen(), ficha);
    }
    EXPECT_EQ(plantilla->lblFichas->text(), "20");
}

// ---- Training -----------------------------------------------------------------

TEST_F(Ficha, EnergyBelowTheCostOffersARechargeAndSendsNothing) {
    // One point below the cost of 3, the closest value that must still be turned down.
    setEnergy("2");
    openCard();
    ASSERT_TRUE(h.tap("btnEntrenar"));
    EXPECT_TRUE(h.isVisible("SinEnergiaView"));
    EXPECT_EQ(ficha->txtSinEnergia1->text(), "You are tired!");
    EXPECT_TRUE(h.requestsTo("entrenamiento_iphone.php").empty());
    // Giving up closes the panel and leaves the card usable: the same button brings the panel back
    // right after.
    ASSERT_TRUE(h.tap("btnCancelarSin"));
    EXPECT_FALSE(h.isVisible("SinEnergiaView"));

    // The recharge opens the board shop on the energy offer, coming back here.
    ASSERT_TRUE(h.tap("btnEntrenar"));
    h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"error", 0}}}});
    ASSERT_TRUE(h.tap("btnAceptarSin"));
    auto shop = h.topScreen<club::DirectivaViewController>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->indScroll, 2);
    // The value is 2 from the card and 3 from the training screen, though both ask for the same
    // offer. The opener is what brings the manager back to this very card.
    EXPECT_EQ(shop->indScrollVolver, 2);
    EXPECT_EQ(shop->opener.screen(), ficha);
    EXPECT_FALSE(ficha->SinEnergiaView->superview());
    // Energy hands nothing back: back shows this screen again, fetching nothing.
    const std::size_t sent = h.server().requests().size();
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(h.topScreen(), ficha);
    EXPECT_EQ(h.server().requests().size(), sent);
}

// Follows one training from the tap to the result panel. The gain and the new fitness are separate
// values in the reply: 55 plus 12 would be 67, but the card must show the 100 that was sent.
TEST_F(Ficha, TrainingPlaysTheAnimationHoldsThenShowsTheResult) {
    setEnergy("3"); // exactly the cost
    openCard();
    h.server().hold("entrenamiento_iphone.php");
    h.server().reply(
        "entrenamiento_iphone.php",
        trained({{"estado", 1}, {"mensaje", "Well done"}, {"new_ef_co", "12"}, {"ef", "100"}}));
    // The tap returns with the reply still held, so the checks that follow see the card in the
    // middle of the request.
    ASSERT_TRUE(h.tap("btnEntrenar"));
    const auto sent = h.lastRequestTo("entrenamiento_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->form.back(), (std::pair<std::string, std::string>{"jugador", "20"}));
    EXPECT_EQ(sent->field("misesion"), common::SessionStore::misesion());
    // The animation is up, with no loading overlay.
    ASSERT_TRUE(ficha->imgAnimacion);
    EXPECT_EQ(ficha->imgAnimacion->animationImages().size(), 12u);
    EXPECT_EQ(ficha->imgAnimacion->animationImages().back()->name(), "ef12.gif");
    EXPECT_DOUBLE_EQ(ficha->imgAnimacion->animationDuration(), 1.2);
    EXPECT_TRUE(ficha->imgAnimacion->isAnimating());
    EXPECT_EQ(ficha->box_black->frame(), ui::Rect(14, 20, 293, 416));
    // Behind it the app's own transition image, without the overlay's spinner.
    EXPECT_EQ(ficha->imgTransicion, h.app().transitionImage());
    EXPECT_EQ(h.app().transitionImage()->superview(), ficha->view());
    EXPECT_FALSE(h.isVisible("spinner"));

    // Taken just before the release, so the two seconds are measured from the reply. The result
    // may not appear sooner, however fast the server is.
    const double before = h.clock().now();
    h.server().release("entrenamiento_iphone.php");
    h.runUntilIdle();
    EXPECT_GE(h.clock().now() - before, 2.0);
    EXPECT_TRUE(h.isVisible("EntrenamientoView"));
    EXPECT_FALSE(ficha->imgAnimacion);
    EXPECT_FALSE(h.isVisible("imgTransicion"));
    EXPECT_EQ(shown(ficha->imgOk_wrong), "ef12.gif");
    EXPECT_EQ(ficha->txtOk_wrong->text(), "Well done");
    EXPECT_EQ(ficha->lblEnergia->text(), "- 3");
    EXPECT_EQ(ficha->lblEfCo->text(), "+ 12");
    EXPECT_FALSE(ficha->imgEF->hidden());
    EXPECT_TRUE(ficha->imgCO->hidden());
    // The new fitness shows in both rows before the panel is closed; confidence stays.
    EXPECT_EQ(cell(0)->lblEstFisico->text(), "100%");
    EXPECT_EQ(cell(1)->lblEstFisico->text(), "100%");
    EXPECT_EQ(cell(0)->lblConfianza->text(), "84%");
    EXPECT_EQ(shown(cell(1)->icoSmile1), "smile_bien.png");
    h.screenshotOf("FichaJugadorEntrenamiento");
    // The squad below keeps its old figures.
    EXPECT_EQ(row(2, 0)->lblEstFisico->text(), "80%");
}

// The energy is spent when the panel is closed: 10 minus 3 leaves 7, written to both energy fields
// as text. This reply does carry "co", so confidence moves from 84 to 90 as well.
TEST_F(Ficha, ClosingASuccessSpendsTheEnergy) {
    openCard();
    h.server().reply(
        "entrenamiento_iphone.php",
        trained({{"estado", "1"}, {"mensaje", "ok"}, {"new_ef_co", 5}, {"ef", 60}, {"co", 90}}));
    ASSERT_TRUE(h.tap("btnEntrenar"));
    ASSERT_TRUE(h.tap("btnAceptar"));
    const Json rec = common::SessionStore::record();
    EXPECT_EQ(rec["energia"], "7");
    EXPECT_EQ(rec["USER_ENERG"], "7");
    EXPECT_EQ(rec["countdown_energia"], "299");
    EXPECT_EQ(rec["countdown_energia_fake"], "00:00");
    EXPECT_FALSE(h.isVisible("EntrenamientoView"));
    EXPECT_EQ(cell(0)->lblConfianza->text(), "90%");
    // The values survive the card showing again.
    h.app().navigationController()->push(club::DirectivaViewController::make(), false);
    h.runUntilIdle();
    h.app().navigationController()->pop(false);
    h.runUntilIdle();
    EXPECT_EQ(cell(0)->lblEstFisico->text(), "60%");
}

TEST_F(Ficha, ARefusedTrainingChangesNothing) {
    struct Case {
        const char* what;
        Reply reply;
        const char* message;
    } cases[] = {
        {"refused", Reply::json(trained({{"estado", 0}, {"mensaje", "Too tired"}, {"ef", "99"}})),
         "Too tired"},
        {"unreadable", Reply::bytes("oops"), ""},
    };
    openCard();
    // A success first, so the failure must reset every label.
    h.server().reply("entrenamiento_iphone.php",
                     trained({{"estado", 1}, {"new_ef_co", "4"}, {"ef", "59"}}));
    ASSERT_TRUE(h.tap("btnEntrenar"));
    // Given a value by hand so that its later "0" proves that the failure reset it.
    ficha->lblExperiencia->setText("+ 10");
    ASSERT_TRUE(h.tap("btnAceptar"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken after the first success was paid for, so the comparison shows that a failed
        // attempt costs no energy.
        const Json before = common::SessionStore::record();
        h.server().reply("entrenamiento_iphone.php", c.reply);
        ASSERT_TRUE(h.tap("btnEntrenar"));
        EXPECT_EQ(shown(ficha->imgOk_wrong), "nc_ko.gif");
        EXPECT_EQ(ficha->txtOk_wrong->text(), c.message);
        EXPECT_EQ(ficha->lblEnergia->text(), "0");
        EXPECT_EQ(ficha->lblEfCo->text(), "0");
        EXPECT_EQ(ficha->lblExperiencia->text(), "0");
        ASSERT_TRUE(h.tap("btnAceptar"));
        EXPECT_EQ(common::SessionStore::record(), before);
        EXPECT_EQ(cell(0)->lblEstFisico->text(), "59%");
    }
}

TEST_F(Ficha, AFailedTrainingConnectionTakesTheAnimationAway) {
    openCard();
    const Json before = common::SessionStore::record();
    h.server().reply("entrenamiento_iphone.php", Reply::closeConnection());
    ASSERT_TRUE(h.tap("btnEntrenar"));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->buttonTitles(), std::vector<std::string>{"Accept"});
    // Checked with the alert still open: animation, dark box and transition image must be gone
    // before the manager answers it, and no result panel may take their place.
    EXPECT_FALSE(ficha->imgAnimacion);
    EXPECT_FALSE(ficha->box_black);
    EXPECT_FALSE(h.isVisible("imgTransicion"));
    EXPECT_FALSE(h.isVisible("EntrenamientoView"));
    ASSERT_TRUE(h.tapAlertButton("Accept"));
    EXPECT_EQ(common::SessionStore::record(), before);
    EXPECT_EQ(cell(0)->lblEstFisico->text(), "55%");
}

TEST_F(Ficha, Screenshot) {
    // A goalkeeper's row is tapped, but the values still say position 3, so the badge examined
    // below is the midfielders'.
    openCard(datos(), 0);
    const testing::Picture pic(h.screenshotOf("FichaJugadorViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The player's name over his figures; the training and dismissal rows on
    // grounds of their own.
    EXPECT_GT(pic.marked(h.areaOf("\"Eneko Olano\"")), 80);
    // The position badge carries its group's letters, light on its colour.
    const auto badge = testing::AppHarness::areaOf(*cell(0)->icoPosicion);
    // The inner box below uses quarters and halves of this width, so a tiny or empty badge has to
    // stop the test here.
    ASSERT_GT(badge.w, 8);
    EXPECT_GT(pic.lightPixels(
                  {badge.x + badge.w / 4, badge.y + badge.h / 4, badge.w / 2, badge.h / 2}, 200),
              4)
        << "a position badge without letters";
    const auto training = testing::AppHarness::areaOf(*cell(1));
    const auto dismissal = testing::AppHarness::areaOf(*cell(2));
    // Compares one pixel of each row, 4 in from the right and 4 down from the top, a spot near the
    // corner chosen to read the ground. The two must differ by more than 10.
    EXPECT_FALSE(pic.at(training.x + training.w - 4, training.y + 4)
                     .near(pic.at(dismissal.x + dismissal.w - 4, dismissal.y + 4), 10));
    // Both rows must also carry enough drawn content, since two empty grounds of different colours
    // would pass the comparison above.
    EXPECT_GT(pic.marked(training), 400);
    EXPECT_GT(pic.marked(dismissal), 400);
}

} // namespace
} // namespace zarvo::squad
