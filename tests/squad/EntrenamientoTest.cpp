// The training and psychologist screen and its treatments, driven as a person would.
#include "club/DirectivaViewController.h"
#include "common/SessionStore.h"
#include "platform/automation/Actions.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/ShakeWindow.h"
#include "squad/EntrenamientoViewController.h"
#include "tests/squad/SquadSupport.h"

#include <gtest/gtest.h>

namespace zarvo::squad {
namespace {

namespace ui = platform::ui;
using server::Json;
using server::Reply;
using squad_test::player;
using squad_test::players;
using squad_test::squad;

// A null view and a hidden one both come back as "", so one comparison with "" covers either kind
// of absence. Only the view's own hidden flag is looked at, not that of its parents.
std::string shown(const ui::ViewPtr& v) {
    return v && !v->hidden() ? v->visibleImageName() : "";
}

// Wraps the values in the "salida" envelope that the treatment and board replies carry. A test
// that needs a reply without the envelope builds its Json directly instead.
Json salida(Json values) {
    return {{"salida", std::move(values)}};
}

// The training lists: each player with both costs, one as text, one as a number.
Json trainingSquad() {
    // The first argument is the first id and the names count from 1, so the ids are 1 and 2 for
    // keepers, 10 to 12 for backs, 20 and 21 for midfielders and 30 for the forward. Tests rely on
    // both: section 0 row 1 is "Keeper 2" with id 2, and "10.png" is the first back's portrait.
    Json s = squad(players(1, 2, "Keeper"), players(10, 3, "Back"), players(20, 2, "Mid"),
                   players(30, 1, "Forward"));
    for (const char* key : {"porteros", "defensas", "medios", "delanteros"}) {
        for (Json& p : s[key]) {
            // The two costs differ on purpose of telling the modes apart: a treatment that charged
            // the wrong one would leave the energy one point off.
            p["energia_ent_requiere"] = "3";
            p["energia_psico_requiere"] = 4;
        }
    }
    return s;
}

// Each test launches the app to its home screen, pushes one training screen with open(), taps a
// row's button through train(), and then reads the screen's outlets, the recorded requests and the
// session record. Replies are scripted on the harness server before the tap that asks for them; a
// test that wants to look at the screen mid-request also holds the service and releases it later.
// The screen object belongs to the fixture, so it outlives leave() and can be opened again, in
// either mode, with whatever state the last visit left in it.
class Entrenamiento : public ::testing::Test {
protected:
    void SetUp() override {
        Json texts = squad_test::texts();
        texts["plantilla"]["entr_fisi"] = "Training";
        texts["plantilla"]["trata_psico"] = "Psychologist";
        Json record = squad_test::record();
        // The psychologist's cost is added to the session record as text, while the squad lists
        // give it as a number. Both say 4, so the record and the rows agree.
        record["energia_psico_requiere"] = "4";
        h.launchToHomeWithTexts(texts, record);
        // Made once per test and kept by the fixture. Popping the screen does not destroy it,
        // which is what lets the tests check that a second visit starts fresh.
        screen = EntrenamientoViewController::make();
    }

    // Pushes the screen in a mode with a squad, as the second desk does.
    void open(bool psicologo, const Json& reply = trainingSquad()) {
        // The squad and the mode go in before the push, so the screen has them by the time it
        // appears. The loop is then run so that a test can read outlets and rows straight after
        // open().
        screen->setDictPlantilla(reply);
        // Both flags are written on every visit, one always the opposite of the other. Setting
        // only the wanted one would leave a reused screen with the other mode's flag still on.
        screen->setCallEnt(psicologo ? 0 : 1);
        screen->setCallPsico(psicologo ? 1 : 0);
        h.app().navigationController()->push(screen, false);
        h.runUntilIdle();
    }
    void leave() {
        h.app().navigationController()->pop(false);
        h.runUntilIdle();
    }
    // Scrolls the row into view and runs the loop before asking for its cell, so rows lower down
    // can be read too. The result is null when the table has no cell there or it is of another
    // type, so check it before use where that could happen. Call it again after a treatment rather
    // than keeping the old pointer, since the rows may have been rebuilt.
    std::shared_ptr<TableCellEntrenamiento> row(int section, int r) {
        screen->tablaJugadores->scrollToRow({section, r}, ui::TableViewScrollPosition::None, false);
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellEntrenamiento>(
            screen->tablaJugadores->cellForRow({section, r}));
    }
    // The row's train button, tapped as a person would; `settle` bounds the
    // wait for a reply the server holds.
    bool train(int section, int r, double settle = 10.0) {
        // The return value says only that the row existed and the tap landed, not that the
        // treatment succeeded or even that a request went out. A held reply needs a small settle,
        // such as 0.5, to stop while the animation is still up; the default leaves room for the
        // reply and the pause after it.
        auto cell = row(section, r);
        if (!cell) {
            return false;
        }
        const auto result = platform::automation::tapView(h.window(), cell->btnEntrenar);
        h.runUntilIdle(settle);
        return result.ok;
    }
    // The order keepers, defence, midfield, forwards is also the order of the table's sections 0
    // to 3, so counts()[1] belongs to section 1.
    std::vector<std::string> counts() const {
        return {screen->lblGK->text(), screen->lblDF->text(), screen->lblME->text(),
                screen->lblFW->text()};
    }
    void setEnergy(const std::string& energia) {
        // This is a copy of the session array, so the change takes effect only when the whole
        // array is written back. Element 0 holds the record, and only its "energia" changes;
        // "USER_ENERG" keeps its old value until a treatment is paid for.
        Json array = common::SessionStore::sessionArray();
        array[0]["energia"] = energia;
        common::SessionStore::replaceWhole(array);
    }

    testing::AppHarness h;
    std::shared_ptr<EntrenamientoViewController> screen;
};

// ---- The screen ------------------------------------------------------------------

TEST_F(Entrenamiento, PhysicalModeShowsFitnessAndItsCost) {
    Json s = trainingSquad();
    // Numbers and text are mixed so that both forms are read: fitness 87 must give the label "87%"
    // and a bar at 0.87, and confidence "65" the label "65". With both lineup flags set, the row
    // is expected to show marca_ali.png.
    s["porteros"][0].update(Json{{"ef", 87}, {"co", "65"}, {"titular", 1}, {"suplente", "1"}});
    s["delanteros"][0].update(Json{{"id_equipo_real", "2"}, {"extracomunitario", 1}});
    open(false, s);
    EXPECT_EQ(screen->txtTituloPantalla->text(), "Training");
    EXPECT_EQ(shown(screen->fndoEntrenamiento), "fondo_fisico.png");
    EXPECT_EQ(counts(), (std::vector<std::string>{"2", "3", "2", "1"}));
    EXPECT_EQ(screen->txtME->text(), "MF");

    auto keeper = row(0, 0);
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->reuseIdentifier(), "tblCellEntView");
    EXPECT_EQ(keeper->lblNombre->text(), "Keeper 1");
    EXPECT_EQ(keeper->lblEquipo->text(), "Norvia");
    EXPECT_EQ(keeper->lblEstFisico->text(), "87%");
    EXPECT_EQ(keeper->lblConfianza->text(), "65");
    EXPECT_EQ(keeper->txtRequiere->text(), "Energy needed");
    EXPECT_EQ(keeper->lblEnergiaCell->text(), "3");
    EXPECT_EQ(shown(keeper->marcaAliBan), "marca_ali.png");
    EXPECT_EQ(shown(keeper->icoSmile1), "smile_bien.png");
    EXPECT_EQ(keeper->barraEF->progressTintColor(), ui::Color::rgb255(150, 189, 13));
    EXPECT_FLOAT_EQ(keeper->barraEF->progress(), 0.87f);
    // Physical rows carry no confidence face, and psychologist rows no fitness face, so each mode
    // checks that the other's image is blank.
    EXPECT_EQ(shown(keeper->icoSmile2), "");
    EXPECT_EQ(keeper->selectionBackground->name(), "fondo_celda_70off.png");

    // One row per section, since badge and shirt follow the group: the keeper alone gets
    // camiseta_portero.png. The forward was given team "2" and the extracomunitario flag above,
    // which is why his portrait and nationality differ from the others.
    struct Case {
        int section;
        const char *position, *shirt, *portrait, *nationality;
    } cases[] = {
        {0, "cat_verde_i.png", "camiseta_portero.png", "1.png", "euro.png"},
        {1, "cat_amarillo_i.png", "camiseta_oficial.png", "10.png", "euro.png"},
        {2, "cat_azul_i.png", "camiseta_oficial.png", "20.png", "euro.png"},
        // A team the portrait rule rejects, though "30.png" is no resource either.
        {3, "cat_rojo_i.png", "camiseta_oficial.png", "gris.png", "extracomunitario.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        auto cell = row(c.section, 0);
        ASSERT_TRUE(cell);
        EXPECT_EQ(shown(cell->icoPosicion), c.position);
        EXPECT_EQ(shown(cell->icoCamiseta), c.shirt);
        EXPECT_EQ(shown(cell->icoRetrato), c.portrait);
        EXPECT_EQ(shown(cell->icoComExt), c.nationality);
    }
    // This back was given neither lineup flag here, so his mark must be hidden and not carried
    // over from the keeper's row.
    EXPECT_TRUE(row(1, 0)->marcaAliBan->hidden());
}

// Goes physical, psychologist, physical on one object. Each mode has its own cell identifier,
// title and background, so anything kept from the previous visit would show up here.
TEST_F(Entrenamiento, TheSameObjectInPsychologistModeShowsConfidence) {
    open(false);
    leave();
    Json s = trainingSquad();
    s["medios"][0]["co"] = "40"; // at the lower threshold
    open(true, s);
    EXPECT_EQ(screen->txtTituloPantalla->text(), "Psychologist");
    EXPECT_EQ(shown(screen->fndoEntrenamiento), "fondo_psico.png");
    auto mid = row(2, 0);
    ASSERT_TRUE(mid);
    EXPECT_EQ(mid->reuseIdentifier(), "tblCellPsicoView");
    EXPECT_EQ(mid->lblConfianza->text(), "40");
    EXPECT_EQ(mid->lblEnergiaCell->text(), "4");
    // A value equal to the lower threshold counts as low: 40 gives the bad face, a red bar and a
    // fill of 0.40, not the middle state.
    EXPECT_EQ(shown(mid->icoSmile2), "smile_mal.png");
    EXPECT_EQ(mid->barraCO->progressTintColor(), ui::Color::rgb255(255, 0, 0));
    EXPECT_FLOAT_EQ(mid->barraCO->progress(), 0.40f);
    EXPECT_EQ(shown(mid->icoSmile1), "");
    // Back in physical mode the rows are physical again.
    leave();
    open(false);
    EXPECT_EQ(row(2, 0)->reuseIdentifier(), "tblCellEntView");
    EXPECT_EQ(screen->txtTituloPantalla->text(), "Training");
}

// An absent key, null, an empty array and a plain string must all read as a group with no rows.
// The second squad puts a good defence list among three bad ones, so a bad list must not empty its
// neighbours: the counts are 0, 2, 0, 0.
TEST_F(Entrenamiento, EmptyOrNullListsShowEmptyGroups) {
    open(false, Json::object());
    EXPECT_EQ(counts(), (std::vector<std::string>{"0", "0", "0", "0"}));
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(screen->tablaJugadores->numberOfRows(s), 0);
    }
    leave();
    open(false, squad(nullptr, players(10, 2, "Back"), Json::array(), "none"));
    EXPECT_EQ(counts(), (std::vector<std::string>{"0", "2", "0", "0"}));
    EXPECT_EQ(row(1, 1)->lblNombre->text(), "Back 2");
}

TEST_F(Entrenamiento, HiddenGroupsComeBackWhenTheScreenShowsAgain) {
    open(false);
    ASSERT_TRUE(h.tap("btnDF"));
    // Hiding a group takes its rows away but leaves its count at 3, because the label tells how
    // many players there are, not how many rows are drawn. The button's selected state marks the
    // group as hidden, and a new visit must reset rows and button together.
    EXPECT_EQ(screen->tablaJugadores->numberOfRows(1), 0);
    EXPECT_EQ(counts(), (std::vector<std::string>{"2", "3", "2", "1"}));
    EXPECT_TRUE(screen->btnDF->selected());
    leave();
    open(false);
    EXPECT_EQ(screen->tablaJugadores->numberOfRows(1), 3);
    EXPECT_FALSE(screen->btnDF->selected());
}

TEST_F(Entrenamiento, ARowTapOnlyFlashesItsSelection) {
    open(false);
    ASSERT_TRUE(h.tapRow("tablaJugadores", 1, 0));
    // Half a second is enough for the selection to fade; after that no row may stay selected. A
    // tap on the row itself must not train anybody, so no request is expected.
    h.advance(0.5);
    EXPECT_FALSE(screen->tablaJugadores->indexPathForSelectedRow());
    EXPECT_EQ(h.topScreen(), screen);
    EXPECT_TRUE(h.requestsTo("entrenamiento_iphone.php").empty());
}

TEST_F(Entrenamiento, HelpAndTipsUseThePhysicalSectionInBothModes) {
    // Opened as psychologist because that is the mode in which another section name could be
    // expected; "ent_fisico" must come back even so.
    open(true);
    ASSERT_TRUE(h.tap("btnConsejos"));
    EXPECT_EQ(h.app().helpAndTips().seccion(), "ent_fisico");
    EXPECT_EQ(h.app().helpAndTips().secConsejos(), "ent_fisico");
}

// ---- Treatments ------------------------------------------------------------------

TEST_F(Entrenamiento, ShortOfEnergyOffersTheBoardShopWithoutOverlay) {
    // Each case is one point short: 2 against the physical cost of 3, and 3 against the
    // psychologist's 4. The second would be enough for physical training, so it also proves that
    // the check uses the cost of the current mode.
    struct Case {
        bool psicologo;
        const char* energia; // one point short of the mode's cost
    } cases[] = {{false, "2"}, {true, "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.psicologo);
        setEnergy(c.energia);
        open(c.psicologo);
        ASSERT_TRUE(train(1, 0));
        EXPECT_TRUE(h.isVisible("SinEnergiaView"));
        EXPECT_EQ(screen->txtSinEnergia2->text(), "Not enough energy.");
        // The energy is compared on the device before anything is sent, so neither service may
        // have been called.
        EXPECT_TRUE(h.requestsTo("entrenamiento_iphone.php").empty());
        EXPECT_TRUE(h.requestsTo("entrenamiento_psico_iphone.php").empty());
        // The panel's give-up button carries the cancel text.
        EXPECT_EQ(screen->btnAceptar->currentTitle(), "Cancel");
        ASSERT_TRUE(h.tap("btnAceptar"));
        EXPECT_FALSE(h.isVisible("SinEnergiaView"));
        leave();
    }

    setEnergy("0");
    open(false);
    ASSERT_TRUE(train(0, 1));
    // The board request is held so that the wait itself can be examined: the panel must stay up
    // with no transition image or spinner until the reply arrives.
    h.server().hold("junta_directiva_iphone.php");
    h.server().reply("junta_directiva_iphone.php", salida({{"error", 0}}));
    // Tapped directly and followed by a wait of half a second, which is long enough to send the
    // request and short enough to look at the screen before the release.
    ASSERT_TRUE(platform::automation::tap(h.window(), "btnAceptarJD"));
    h.runUntilIdle(0.5);
    EXPECT_FALSE(h.isVisible("imgTransicion"));
    EXPECT_FALSE(h.isVisible("spinner"));
    EXPECT_TRUE(h.isVisible("SinEnergiaView"));
    h.server().release("junta_directiva_iphone.php");
    h.runUntilIdle();
    auto shop = h.topScreen<club::DirectivaViewController>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->indScroll, 2);
    // The player card hands over 2 here where this screen hands over 3, so the value depends on
    // which screen opened the shop.
    EXPECT_EQ(shop->indScrollVolver, 3);
    EXPECT_EQ(shop->opener.screen(), screen);
    // The panel is removed only once the shop has opened. After a failed request it stays, as the
    // next test checks.
    EXPECT_FALSE(screen->SinEnergiaView->superview());
    // Energy hands nothing back: back shows this screen again, fetching nothing.
    const std::size_t sent = h.server().requests().size();
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_EQ(h.topScreen(), screen);
    EXPECT_EQ(h.server().requests().size(), sent);
}

// The board request ends in a closed connection. Once the alert is accepted the panel must still
// be there, so the manager can try again or give up, and no shop may have been pushed.
TEST_F(Entrenamiento, AFailedBoardRequestLeavesTheNoEnergyPanel) {
    setEnergy("0");
    open(false);
    ASSERT_TRUE(train(0, 0));
    h.server().reply("junta_directiva_iphone.php", Reply::closeConnection());
    ASSERT_TRUE(h.tap("btnAceptarJD"));
    ASSERT_TRUE(h.topAlert());
    ASSERT_TRUE(h.tapAlertButton("Accept"));
    EXPECT_TRUE(h.isVisible("SinEnergiaView"));
    EXPECT_EQ(h.topScreen(), screen);
}

// Follows one treatment through its stages: the animation while the reply is held, a pause of at
// least two seconds after it, the result panel, and the changes made when that panel is closed.
// Each stage also checks that the next one's effects are not there yet.
TEST_F(Entrenamiento, PhysicalTrainingAnimatesHoldsAndBringsFitnessTo100OnClosing) {
    setEnergy("3"); // exactly the cost
    open(false);
    ASSERT_TRUE(h.tap("btnDF")); // hidden groups come back after the success
    h.server().hold("entrenamiento_iphone.php");
    // The server's own "ef" is not what the screen shows.
    h.server().reply("entrenamiento_iphone.php",
                     salida({{"estado", 1}, {"mensaje", "Well done"}, {"ef", "91"}, {"co", 12}}));
    // The wait is cut to half a second because the reply is held; everything down to the release
    // is read in the middle of the request.
    ASSERT_TRUE(train(0, 1, 0.5));
    const auto sent = h.lastRequestTo("entrenamiento_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->field("misesion"), common::SessionStore::misesion());
    // The player goes last in the form. Section 0 row 1 is the second keeper, whose id is 2.
    EXPECT_EQ(sent->form.back(), (std::pair<std::string, std::string>{"jugador", "2"}));
    // The animation covers the screen, with no loading overlay.
    EXPECT_EQ(screen->btnEF->currentTitle(), "ent_fisico");
    ASSERT_TRUE(screen->imgAnimacion);
    const auto& frames = screen->imgAnimacion->animationImages();
    // Asserted rather than expected, because front() and back() below are undefined on an empty
    // vector.
    ASSERT_EQ(frames.size(), 12u);
    EXPECT_EQ(frames.front()->name(), "ef1.gif");
    EXPECT_EQ(frames.back()->name(), "ef12.gif");
    EXPECT_EQ(screen->imgAnimacion->image()->name(), "ef12.gif");
    EXPECT_DOUBLE_EQ(screen->imgAnimacion->animationDuration(), 1.2);
    EXPECT_TRUE(screen->imgAnimacion->isAnimating());
    EXPECT_EQ(screen->box_black->frame(), ui::Rect(14, 20, 293, 416));
    EXPECT_EQ(screen->imgAnimacion->frame(), ui::Rect(81, 52, 160, 160));
    // Behind it the app's own transition image, without the overlay's spinner.
    EXPECT_EQ(screen->imgTransicion, h.app().transitionImage());
    EXPECT_EQ(h.app().transitionImage()->superview(), screen->view());
    EXPECT_FALSE(h.isVisible("spinner"));

    // Read on the harness clock just before the release, so the two seconds are counted from the
    // reply and not from the tap. A quick answer must not cut the animation short.
    const double before = h.clock().now();
    h.server().release("entrenamiento_iphone.php");
    h.runUntilIdle();
    EXPECT_GE(h.clock().now() - before, 2.0);
    EXPECT_TRUE(h.isVisible("EntrenamientoView"));
    EXPECT_FALSE(screen->imgAnimacion);
    EXPECT_FALSE(screen->box_black);
    EXPECT_EQ(screen->btnEF->currentTitle(), "");
    EXPECT_EQ(shown(screen->imgOk_wrong), "ef12.gif");
    EXPECT_EQ(screen->txtOk_wrong->text(), "Well done");
    EXPECT_EQ(screen->lblEnergia->text(), "- 3");
    // The panel shows a fixed 100% although the reply said "91"; its energy line is the cost with
    // a minus sign, "- 3".
    EXPECT_EQ(screen->lblEfCo->text(), "100%");
    EXPECT_TRUE(shown(screen->imgEF) == "ico_ef.png");
    EXPECT_TRUE(screen->imgCO->hidden());
    EXPECT_EQ(screen->btnAceptarEnt->currentTitle(), "Accept");
    h.screenshotOf("EntrenamientoResultado");
    // Nothing changes until the panel is closed.
    EXPECT_EQ(screen->dictPlantilla->at("porteros").at(1).at("ef"), "80");
    EXPECT_EQ(common::SessionStore::text("energia"), "3");

    ASSERT_TRUE(h.tap("btnAceptarEnt"));
    EXPECT_FALSE(h.isVisible("EntrenamientoView"));
    // Fitness becomes the text "100", while confidence stays the number 55 although the reply sent
    // 12. The first keeper keeps "80", which shows that the change reached the player of the
    // tapped row and nobody else.
    EXPECT_EQ(screen->dictPlantilla->at("porteros").at(1).at("ef"), "100");
    EXPECT_EQ(screen->dictPlantilla->at("porteros").at(1).at("co"), 55);
    EXPECT_EQ(screen->dictPlantilla->at("porteros").at(0).at("ef"), "80");
    EXPECT_EQ(row(0, 1)->lblEstFisico->text(), "100%");
    EXPECT_EQ(shown(row(0, 1)->icoSmile1), "smile_bien.png");
    // The defence was hidden before the treatment; closing a success brings its three rows back.
    EXPECT_EQ(screen->tablaJugadores->numberOfRows(1), 3);
    const Json rec = common::SessionStore::record();
    // 3 minus the cost of 3 leaves 0, still stored as text. Both energy fields have to move
    // together, and the two countdown fields are rewritten in the same step.
    EXPECT_EQ(rec["energia"], "0");
    EXPECT_EQ(rec["USER_ENERG"], "0");
    EXPECT_EQ(rec["countdown_energia"], "299");
    EXPECT_EQ(rec["countdown_energia_fake"], "00:00");
}

// The same path as physical training with the other service, button and images. Here "estado" is
// the text "1" where the physical reply had a number, so both must count as success, and the reply
// carries no new figures at all.
TEST_F(Entrenamiento, ThePsychologistBringsConfidenceTo100AndSpendsItsOwnCost) {
    open(true);
    h.server().hold("entrenamiento_psico_iphone.php");
    h.server().reply("entrenamiento_psico_iphone.php",
                     salida({{"estado", "1"}, {"mensaje", "Calm again"}}));
    ASSERT_TRUE(train(3, 0, 0.5));
    EXPECT_EQ(h.lastRequestTo("entrenamiento_psico_iphone.php")->field("jugador"), "30");
    EXPECT_TRUE(h.requestsTo("entrenamiento_iphone.php").empty());
    EXPECT_EQ(screen->btnCO->currentTitle(), "ent_psico");
    EXPECT_EQ(screen->btnEF->currentTitle(), "");
    ASSERT_TRUE(screen->imgAnimacion);
    EXPECT_EQ(screen->imgAnimacion->animationImages().front()->name(), "ep1.gif");
    EXPECT_EQ(screen->imgAnimacion->animationImages().back()->name(), "ep12.gif");
    // The still image ep17.gif is not among the frames, which end at ep12.gif, and the result uses
    // ep18.gif. Physical training uses ef12.gif for all three, so the names cannot be derived by
    // one rule for both modes.
    EXPECT_EQ(screen->imgAnimacion->image()->name(), "ep17.gif");
    h.screenshotOf("EntrenamientoAnimacion");
    h.server().release("entrenamiento_psico_iphone.php");
    h.runUntilIdle();
    EXPECT_EQ(shown(screen->imgOk_wrong), "ep18.gif");
    EXPECT_EQ(screen->lblEnergia->text(), "- 4");
    EXPECT_EQ(screen->lblEfCo->text(), "100%");
    EXPECT_TRUE(screen->imgEF->hidden());
    EXPECT_FALSE(screen->imgCO->hidden());
    EXPECT_EQ(screen->btnCO->currentTitle(), "");
    ASSERT_TRUE(h.tap("btnAceptarEnt"));
    EXPECT_EQ(screen->dictPlantilla->at("delanteros").at(0).at("co"), "100");
    EXPECT_EQ(screen->dictPlantilla->at("delanteros").at(0).at("ef"), "80");
    EXPECT_EQ(row(3, 0)->lblConfianza->text(), "100");
    // 10 points at the start minus the psychologist's 4 leave 6; charging the physical cost would
    // have left 7.
    EXPECT_EQ(common::SessionStore::text("energia"), "6");
}

TEST_F(Entrenamiento, ARefusalAfterASuccessShowsZerosAndChangesNothing) {
    struct Case {
        const char* what;
        Reply reply;
        const char* message;
    } cases[] = {
        {"refused", Reply::json(salida({{"estado", 0}, {"mensaje", "Too tired"}})), "Too tired"},
        {"unreadable", Reply::bytes("<html>"), ""},
        {"without salida", Reply::json(Json{{"estado", 1}}), ""},
    };
    open(false);
    h.server().reply("entrenamiento_iphone.php", salida({{"estado", 1}}));
    ASSERT_TRUE(train(2, 0));
    // Set by hand so that the later "0" proves a reset. The success before the loop fills the
    // other labels for the same reason.
    screen->lblExperiencia->setText("+ 10");
    ASSERT_TRUE(h.tap("btnAceptarEnt"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Json before = common::SessionStore::record();
        // Dereferenced to take a copy of the squad. Keeping the pointer would compare the squad
        // with itself and always pass.
        const Json squadBefore = *screen->dictPlantilla;
        h.server().reply("entrenamiento_iphone.php", c.reply);
        // Uses the second midfielder, whose fitness is still 80; the first was already brought to
        // 100 by the success above, so a wrong change to him would not show.
        ASSERT_TRUE(train(2, 1));
        EXPECT_TRUE(h.isVisible("EntrenamientoView"));
        EXPECT_EQ(shown(screen->imgOk_wrong), "nc_ko.gif");
        EXPECT_EQ(screen->txtOk_wrong->text(), c.message);
        EXPECT_EQ(screen->lblEnergia->text(), "0");
        EXPECT_EQ(screen->lblEfCo->text(), "0");
        EXPECT_EQ(screen->lblExperiencia->text(), "0");
        ASSERT_TRUE(h.tap("btnAceptarEnt"));
        EXPECT_EQ(common::SessionStore::record(), before);
        EXPECT_EQ(*screen->dictPlantilla, squadBefore);
        EXPECT_EQ(row(2, 1)->lblEstFisico->text(), "80%");
    }
}

TEST_F(Entrenamiento, AFailedConnectionTakesTheAnimationAwayBeforeTheAlert) {
    open(true);
    const Json before = common::SessionStore::record();
    h.server().reply("entrenamiento_psico_iphone.php", Reply::closeConnection());
    ASSERT_TRUE(train(1, 2));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->buttonTitles(), std::vector<std::string>{"Accept"});
    // Read while the alert is still up, so the cleaning up cannot depend on the manager accepting
    // it.
    EXPECT_FALSE(screen->imgAnimacion);
    EXPECT_FALSE(screen->box_black);
    EXPECT_FALSE(screen->imgTransicion);
    EXPECT_EQ(screen->btnCO->currentTitle(), "");
    EXPECT_FALSE(h.isVisible("EntrenamientoView"));
    ASSERT_TRUE(h.tapAlertButton("Accept"));
    EXPECT_EQ(common::SessionStore::record(), before);
    EXPECT_EQ(row(1, 2)->lblConfianza->text(), "55");
    // The manager can go on: the next treatment runs.
    h.server().reply("entrenamiento_psico_iphone.php", salida({{"estado", 1}}));
    ASSERT_TRUE(train(1, 2));
    EXPECT_TRUE(h.isVisible("EntrenamientoView"));
}

TEST_F(Entrenamiento, LeavingDuringATreatmentLeavesNoAnimationForTheNextVisit) {
    open(false);
    h.server().hold("entrenamiento_iphone.php");
    h.server().reply("entrenamiento_iphone.php", salida({{"estado", 1}}));
    ASSERT_TRUE(train(1, 0, 0.5));
    ASSERT_TRUE(screen->imgAnimacion);
    // The animation takes no touches: back is still there to tap.
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_NE(h.topScreen(), screen);
    // The reply is let go only after the screen has left, and open() then runs the loop, so a late
    // answer gets its chance to disturb the new visit. It must bring up neither the animation nor
    // a result panel.
    h.server().release("entrenamiento_iphone.php");
    open(false);
    EXPECT_FALSE(screen->imgAnimacion);
    EXPECT_FALSE(screen->imgTransicion);
    EXPECT_EQ(screen->btnEF->currentTitle(), "");
    EXPECT_FALSE(h.isVisible("EntrenamientoView"));
    ASSERT_TRUE(train(1, 0));
    EXPECT_TRUE(h.isVisible("EntrenamientoView"));
}

TEST_F(Entrenamiento, Screenshots) {
    Json s = trainingSquad();
    // Fitness and confidence sit at opposite ends for this keeper, so his bar must be red in one
    // mode and green in the other; a bar fed from the wrong value would have the wrong colour.
    s["porteros"][1].update(Json{{"ef", "35"}, {"co", "88"}, {"suplente", 1}});
    s["defensas"][0].update(Json{{"ef", "62"}, {"co", 30}, {"titular", "1"}});
    // The second keeper's bar as drawn: fitness 35 is low (red), confidence
    // 88 high (green).
    auto keeperBar = [this](bool confidence) {
        auto cell = std::dynamic_pointer_cast<TableCellEntrenamiento>(
            screen->tablaJugadores->cellForRow({0, 1}));
        // With no cell on screen this gives an empty area instead of dereferencing null.
        return cell ? testing::AppHarness::areaOf(confidence ? *cell->barraCO : *cell->barraEF)
                    : testing::Picture::Area{};
    };
    auto pixels = [](const testing::Picture& pic, testing::Picture::Area area, testing::Rgb want) {
        return pic.count(area, [want](testing::Rgb c) { return c.near(want, 40); });
    };
    // The red is 35, 30 and 30 away from the bar's tint of 255, 0, 0, so the match needs the
    // tolerance of 40 used above. The green is the tint itself.
    const testing::Rgb red{220, 30, 30}, green{150, 189, 13};
    open(false, s);
    const testing::Picture fisico(h.screenshotOf("EntrenamientoViewController"));
    ASSERT_TRUE(fisico.ok()) << fisico.error();
    const auto band = h.areaOf("fndoEntrenamiento");
    EXPECT_GT(pixels(fisico, keeperBar(false), red), 20);
    EXPECT_GT(fisico.marked(h.areaOf("\"Keeper 1\"")), 40);
    // The position badge carries its group's letters, light on its colour.
    const auto badge = testing::AppHarness::areaOf(*row(0, 0)->icoPosicion);
    ASSERT_GT(badge.w, 8);
    // Looks at the middle half of the badge in each direction, to keep its edges out of the count.
    // With the smallest width allowed above, 9, the box starts 2 pixels in and is 4 wide.
    EXPECT_GT(fisico.lightPixels(
                  {badge.x + badge.w / 4, badge.y + badge.h / 4, badge.w / 2, badge.h / 2}, 200),
              4)
        << "a position badge without letters";
    leave();
    open(true, s);
    const testing::Picture psico(h.screenshotOf("EntrenamientoViewControllerPsicologo"));
    ASSERT_TRUE(psico.ok()) << psico.error();
    EXPECT_GT(pixels(psico, keeperBar(true), green), 20);
    // Each service on its own band.
    ASSERT_GT(band.w, 0);
    int changed = 0;
    for (int y = band.y; y < band.y + band.h; ++y) {
        for (int x = band.x; x < band.x + band.w; ++x) {
            // Counts the pixels that differ between the two pictures by more than the tolerance of
            // 24. The band was measured in physical mode and is used for both, so it must not move
            // between modes.
            changed += fisico.at(x, y).near(psico.at(x, y), 24) ? 0 : 1;
        }
    }
    // More than a tenth of the band has to differ: a band of 320 by 40 has 12,800 pixels and would
    // need over 1,280.
    EXPECT_GT(changed, band.w * band.h / 10);
}

} // namespace
} // namespace zarvo::squad
