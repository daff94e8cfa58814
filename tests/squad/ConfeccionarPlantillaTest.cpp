// The first-squad building screen, driven as a person would from the home desk.
#include "club/Directiva2ViewController.h"
#include "club/Premios2ViewController.h"
#include "common/SessionStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Animation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "shell/RootViewController.h"
#include "shell/ZarvoAppDelegate.h"
#include "squad/CPBuscarJugadoresViewController.h"
#include "squad/ConfeccionarPlantillaViewController.h"
#include "support/Picture.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace zarvo::squad {
namespace {

namespace ui = platform::ui;
using server::Json;
using server::Reply;

// The tests compare the screen against these exact words, so a change here must be repeated in the
// assertions. The $$$ in eliminar_i is a placeholder for the player's name: removing Mikel must
// ask "Remove Mikel from your squad?".
Json texts() {
    return {{"comun",
             {{"btn_aceptar", "Accept"},
              {"btn_cancelar", "Cancel"},
              {"btn_eliminar", "Remove"},
              {"presupuesto", "Budget"},
              {"escudos", "Crests"},
              {"junta_directiva", "Board"},
              {"premios", "Prizes"},
              {"mas_millones", "More money"},
              {"m_euro", "m. €"},
              {"jornada", "match-day"},
              {"publish_muro", "Publish"}}},
            {"plantilla_conf",
             {{"buscar_jug", "Find players"},
              {"siguiente_paso", "Confirm squad"},
              {"no_jugadores1", "You have no players yet."},
              {"eliminar_i", "Remove $$$ from your squad?"},
              {"precio", "Price"},
              {"sueldo_i", "Wage"},
              {"presu_max_i", "Budget to spend"},
              {"num_juga_i", "Players"},
              {"mante_juga", "Keep my players"}}},
            {"publicaciones", {{"tit_publicar_plantilla", "My squad is ready"}}}};
}

// A new manager: money to sign players with, no squad yet.
Json record() {
    Json r = testing::AppHarness::homeRecord();
    // The limits mix text and numbers: "15" and 1 must together give the 16 that lblFichasMax
    // shows, and the wizard must offer "(15 - 17)". Changing either one breaks both expectations.
    r.update(Json{{"disponible", "5000000"},
                  {"maximo_jug", "15"},
                  {"max_jug_plantilla", 1},
                  {"user_lvl", "3"},
                  {"escudos", 12}});
    return r;
}

// The id is sent as text and the wage as a number. Fields in extra are merged last and replace the
// defaults, so {{"extracomunitario", 1}} turns the text "0" into the number 1.
Json player(int id, const std::string& nombre, Json extra = Json::object()) {
    Json p = {{"id_jugador", std::to_string(id)},
              {"nombre", nombre},
              {"equipo_real", "Norvia"},
              {"clausula", "1200000"},
              {"sueldo", 30000},
              {"extracomunitario", "0"}};
    p.update(extra);
    return p;
}

// The reply is taken by value, so the merged keys go into a copy that the caller can use at once
// as a case's answer.
Json with(Json reply, Json extra) {
    reply.update(extra);
    return reply;
}

// 2 goalkeepers, no defenders (null), 3 midfielders, 1 forward.
Json someSquad() {
    // The four lists follow the table's sections: 0 goalkeepers, 1 defenders, 2 midfielders, 3
    // forwards. The null list must behave like an empty one, giving 2 + 0 + 3 + 1 = 6 players.
    return testing::positionLists(
        Json::array({player(1, "Ander", {{"extracomunitario", 1}}), player(2, "Unai")}), nullptr,
        Json::array({player(20, "Eneko"), player(21, "Mikel"), player(22, "Jon")}),
        Json::array({player(30, "Iker", {{"clausula", 800000}})}));
}

// Each test gets its own harness, and so its own app launch. The helpers below read the screen
// member, so open() or openPastTips() has to run before any of them.
class Confeccionar : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the launch, so an answer is ready whenever the screen first loads. It stays
        // in force until a test sets another reply for the same address.
        h.server().reply("plantilla_conf_iphone.php", someSquad());
        h.launchToHomeWithTexts(texts(), record());
    }

    // The home desk's squad-building action: the kept screen, pushed.
    std::shared_ptr<ConfeccionarPlantillaViewController> open() {
        h.app().rootController->confeccionarPlantillaView();
        // The push and the squad request have to finish before the top screen is read and its
        // lists are checked.
        h.runUntilIdle();
        screen = h.topScreen<ConfeccionarPlantillaViewController>();
        return screen;
    }
    // The first visit opens the tips; closing them shows the compact header.
    std::shared_ptr<ConfeccionarPlantillaViewController> openPastTips() {
        open();
        // The tips open only on a first visit, so the tap is conditional and the helper also works
        // when they have already been seen.
        if (h.app().tipsShown()) {
            h.tap("cerrarConsejos");
        }
        return screen;
    }
    // Rows currently shown, which is 0 for a hidden group even when it has players. counts() reads
    // the labels instead, and these keep the real number.
    int rows(int section) { return screen->tablaJugadores->numberOfRows(section); }
    std::vector<std::string> counts() {
        return {screen->lblGK->text(), screen->lblDF->text(), screen->lblME->text(),
                screen->lblFW->text()};
    }
    // The row's cell, scrolled into view.
    std::shared_ptr<TableCellConfPlantilla> cell(int section, int row) {
        // Scrolling without animation and then settling puts the row on display before its cell is
        // requested.
        screen->tablaJugadores->scrollToRow({section, row}, ui::TableViewScrollPosition::None,
                                            false);
        h.runUntilIdle();
        // The cast gives null when there is no cell or it is of another type, so callers assert
        // the result before using it.
        return std::dynamic_pointer_cast<TableCellConfPlantilla>(
            screen->tablaJugadores->cellForRow({section, row}));
    }
    // Reads the stored session rather than the screen. The tests put a different nombre in a reply
    // to see whether its session was saved.
    std::string storedSessionName() { return common::SessionStore::text("nombre"); }

    // Declared before screen, so it is destroyed after it: the fixture drops its reference to the
    // screen while the harness still exists.
    testing::AppHarness h;
    std::shared_ptr<ConfeccionarPlantillaViewController> screen;
};

TEST_F(Confeccionar, ShowsTheFirstSquadByPositionUnderTheCompactHeader) {
    ASSERT_TRUE(open());
    // The tips of the section open on the first visit, over the screen.
    EXPECT_TRUE(h.app().tipsShown());
    EXPECT_EQ(h.app().helpAndTips().secConsejos(), "plantilla_conf");
    ASSERT_TRUE(h.tap("cerrarConsejos"));

    auto load = h.lastRequestTo("plantilla_conf_iphone.php");
    ASSERT_TRUE(load);
    EXPECT_FALSE(load->field("misesion").empty());
    // A plain load must not carry del, the field that the removal test finds set to 1 when a
    // player is taken out.
    EXPECT_FALSE(load->hasField("del"));

    EXPECT_EQ(counts(), (std::vector<std::string>{"2", "0", "3", "1"}));
    EXPECT_EQ(rows(1), 0);
    EXPECT_EQ(screen->lblFichas->text(), "6");
    // 15 from maximo_jug plus 1 from max_jug_plantilla.
    EXPECT_EQ(screen->lblFichasMax->text(), "16");
    EXPECT_EQ(screen->txtNojugadores1->text(), "");

    auto gk = cell(0, 0);
    ASSERT_TRUE(gk);
    EXPECT_EQ(gk->lblNombre->text(), "Ander");
    EXPECT_EQ(gk->lblEquipo->text(), "Norvia");
    EXPECT_EQ(gk->txtPrecio->text(), "Price:");
    EXPECT_EQ(gk->lblPrecio->text(), "1.200.000€");
    EXPECT_EQ(gk->txtSueldo->text(), "Wage:");
    EXPECT_EQ(gk->lblSueldo->text(), "30.000€ / match-day");
    // The position picture follows the section: portero3.png here in section 0, delantero3.png for
    // the forward in section 3.
    EXPECT_EQ(gk->imgPosicion->visibleImageName(), "portero3.png");
    // Ander's mark is the number 1, while Iker below keeps the default text "0" and gets euro.png.
    EXPECT_EQ(gk->imgComExt->visibleImageName(), "extracomunitario.png");
    auto fw = cell(3, 0);
    ASSERT_TRUE(fw);
    EXPECT_EQ(fw->imgPosicion->visibleImageName(), "delantero3.png");
    EXPECT_EQ(fw->lblPrecio->text(), "800.000€");
    EXPECT_EQ(fw->imgComExt->visibleImageName(), "euro.png");

    // The compact header in place of the club header, its buttons to hand.
    EXPECT_TRUE(h.isVisible("cabeceraNoData"));
    EXPECT_FALSE(h.isVisible("cabecera"));
    EXPECT_EQ(h.app().compactHeader().lblPresupuesto2->text(), "5.000.000€");
    EXPECT_EQ(h.app().compactHeader().lblNivel2->text(), "3");
    EXPECT_EQ(h.app().compactHeader().lblEscudos2->text(), "12");
    EXPECT_EQ(h.app().compactHeader().txtPresupuesto2->text(), "Budget");
    // Names with inner quotes are looked up by the text on show, the bare ones by the control's
    // name.
    for (const char* b : {"\"Board\"", "\"More money\"", "\"Prizes\"", "btnInfo21", "btnConsejos",
                          "\"Find players\"", "\"Confirm squad\"", "btnWizard", "btnLogoff"}) {
        EXPECT_TRUE(h.isVisible(b)) << b;
    }
    for (const char* b : {"btnAtras2", "btnInfo22", "btnInfoPremios", "btnInfoDirectiva",
                          "btnInfoEscudos", "btnInfoWizard"}) {
        EXPECT_FALSE(h.isVisible(b)) << b;
    }

    // Shown again: the lists are loaded again, the tips do not open again.
    h.app().goHome();
    h.runUntilIdle();
    EXPECT_FALSE(h.isVisible("cabeceraNoData"));
    // Counted after going home, so the difference of one below belongs to the second opening
    // alone.
    const auto loads = h.requestsTo("plantilla_conf_iphone.php").size();
    // Comparing the pointers shows that the same screen object is pushed again and not a new one.
    EXPECT_EQ(open(), screen);
    EXPECT_EQ(h.requestsTo("plantilla_conf_iphone.php").size(), loads + 1);
    EXPECT_FALSE(h.app().tipsShown());
    EXPECT_TRUE(h.isVisible("cabeceraNoData"));
}

TEST_F(Confeccionar, AnEmptySquadSaysSoAndCountsNothing) {
    // Replaces the fixture's reply before the screen opens, since opening is what loads the lists.
    // Null and an empty array are mixed on purpose: both have to count as 0.
    h.server().reply("plantilla_conf_iphone.php",
                     testing::positionLists(nullptr, nullptr, Json::array(), nullptr));
    openPastTips();
    EXPECT_EQ(screen->txtNojugadores1->text(), "You have no players yet.");
    EXPECT_EQ(screen->lblFichas->text(), "0");
    EXPECT_EQ(counts(), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_TRUE(h.isVisible("\"You have no players yet.\""));
}

TEST_F(Confeccionar, TheSessionIsReplacedOnlyByANonEmptySession) {
    Json other = record();
    other["nombre"] = "Otro";
    other["disponible"] = "750000";
    // The order matters because the stored session carries over from case to case. The three
    // replies that must leave it alone come first, and the one that replaces it comes last.
    struct Case {
        const char* what;
        Json reply;
        const char* nombre;
    } cases[] = {
        {"no session", someSquad(), "Casimiro Oculto"},
        {"an empty session", with(someSquad(), {{"session", Json::array()}}), "Casimiro Oculto"},
        {"a null session", with(someSquad(), {{"session", nullptr}}), "Casimiro Oculto"},
        {"a new record", with(someSquad(), {{"session", Json::array({other})}}), "Otro"},
    };
    openPastTips();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.server().reply("plantilla_conf_iphone.php", c.reply);
        // The lists load when the screen is shown, so each case leaves for the desk and comes back
        // to receive its own reply.
        h.app().goHome();
        h.runUntilIdle();
        open();
        EXPECT_EQ(storedSessionName(), c.nombre);
        EXPECT_EQ(counts(), (std::vector<std::string>{"2", "0", "3", "1"}));
    }
    // The compact header follows the replaced session too: the last case brought disponible
    // "750000" in place of 5000000.
    EXPECT_EQ(h.app().compactHeader().lblPresupuesto2->text(), "750.000€");
}

TEST_F(Confeccionar, HidingAGroupKeepsItsCountAndReappearingShowsItAgain) {
    openPastTips();
    // Hiding affects the table rows alone. Section 0 drops to 0 rows while its label stays at 2
    // and the total at 6.
    ASSERT_TRUE(h.tap("btnGK"));
    EXPECT_EQ(rows(0), 0);
    EXPECT_EQ(screen->lblGK->text(), "2");
    EXPECT_EQ(screen->lblFichas->text(), "6");
    EXPECT_EQ(screen->btnGK->visibleImageName(), "portero3_off.png");
    // The same button works both ways: one tap empties the midfielders' section, the next brings
    // its 3 rows back.
    ASSERT_TRUE(h.tap("btnME"));
    EXPECT_EQ(rows(2), 0);
    ASSERT_TRUE(h.tap("btnME"));
    EXPECT_EQ(rows(2), 3);

    ASSERT_TRUE(h.tap("\"Find players\""));
    EXPECT_TRUE(h.topScreen<CPBuscarJugadoresViewController>());
    // Coming back from the search shows the screen again, which must undo the filter: the
    // goalkeepers' 2 rows return and their button is no longer selected.
    h.app().goBack();
    h.runUntilIdle();
    EXPECT_EQ(rows(0), 2);
    EXPECT_FALSE(screen->btnGK->selected());
}

TEST_F(Confeccionar, TheSearchIsCreatedOnceAndPushedOnEveryVisit) {
    openPastTips();
    ASSERT_TRUE(h.tap("\"Find players\""));
    auto search = h.topScreen<CPBuscarJugadoresViewController>();
    ASSERT_TRUE(search);
    h.app().goBack();
    h.runUntilIdle();
    ASSERT_TRUE(h.tap("\"Find players\""));
    // Equal pointers mean the second tap pushed the search made by the first one.
    EXPECT_EQ(h.topScreen<CPBuscarJugadoresViewController>(), search);
    EXPECT_TRUE(h.app().navigationController()->navigationBarHidden());
}

TEST_F(Confeccionar, ARemovedPlayersRowSlidesOutAndTheServerIsTold) {
    openPastTips();
    // The baseline for both halves of the test: cancelling must leave it unchanged, removing must
    // raise it by exactly one.
    const auto loads = h.requestsTo("plantilla_conf_iphone.php").size();
    // Section 2, row 1 is Mikel, id 21, the second midfielder of someSquad().
    ASSERT_TRUE(h.tapRow("tablaJugadores", 2, 1));
    auto sheet = ui::ActionSheet::topVisibleSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), "\nRemove Mikel from your squad?");
    EXPECT_EQ(sheet->buttonTitles(), (std::vector<std::string>{"Remove", "Cancel"}));
    // Cancelling keeps the player and tells nobody.
    ASSERT_TRUE(h.tapSheetButton("Cancel"));
    EXPECT_EQ(rows(2), 3);
    EXPECT_EQ(h.requestsTo("plantilla_conf_iphone.php").size(), loads);
    // The tapped row must lose its selection by itself. The check waits 1.1 seconds of harness
    // time for that.
    h.advance(1.1);
    EXPECT_FALSE(screen->tablaJugadores->indexPathForSelectedRow());

    // Set before the tap because the removal request is answered with the new lists. Mikel is gone
    // from this one, so the counts can be checked against it.
    h.server().reply("plantilla_conf_iphone.php",
                     testing::positionLists(Json::array({player(1, "Ander"), player(2, "Unai")}),
                                            nullptr,
                                            Json::array({player(20, "Eneko"), player(22, "Jon")}),
                                            Json::array({player(30, "Iker")})));
    ASSERT_TRUE(h.tapRow("tablaJugadores", 2, 1));
    // The cell is kept before the removal, because afterwards the same index path gives Jon's cell
    // and Mikel's could no longer be reached through the table.
    auto leaving = cell(2, 1);
    ASSERT_TRUE(leaving);
    ASSERT_TRUE(h.tapSheetButton("Remove"));
    EXPECT_EQ(rows(2), 2);
    EXPECT_EQ(cell(2, 1)->lblNombre->text(), "Jon");
    // The row slides out to the right before its cell goes.
    EXPECT_EQ(leaving->lblNombre->text(), "Mikel");
    // The data already has 2 rows, but the old cell must stay in the table until its slide ends.
    EXPECT_EQ(leaving->superview(), screen->tablaJugadores);
    // Halfway through, the frame on display must have moved more than 60 points to the right. The
    // next step brings the total to one and a half durations, past the end, when the cell must
    // have left the table.
    h.advance(ui::TableView::kRowSlideDuration / 2);
    EXPECT_GT(ui::Animation::presentationFrame(*leaving).x(), 60);
    h.advance(ui::TableView::kRowSlideDuration);
    EXPECT_EQ(leaving->superview(), nullptr);
    // One request both deletes the player and brings the new lists, so a separate reload
    // afterwards would fail here.
    ASSERT_EQ(h.requestsTo("plantilla_conf_iphone.php").size(), loads + 1);
    auto del = h.lastRequestTo("plantilla_conf_iphone.php");
    EXPECT_EQ(del->field("del"), "1");
    EXPECT_EQ(del->field("jug"), "21");
    // Position 0 means the body starts with this field, leading ampersand included.
    EXPECT_EQ(del->body.find("&misesion="), 0u);
    // The counts are the server's answer.
    EXPECT_EQ(screen->lblME->text(), "2");
    // 2 goalkeepers, 0 defenders, 2 midfielders and 1 forward, as in the reply set above.
    EXPECT_EQ(screen->lblFichas->text(), "5");
}

TEST_F(Confeccionar, TheWizardSendsWhatWasTypedAndAlertsOnlyOnErrorOne) {
    openPastTips();
    ASSERT_TRUE(h.tap("btnWizard"));
    EXPECT_TRUE(h.isVisible("viewWizard"));
    EXPECT_FALSE(h.isVisible("cabeceraNoData"));
    // The limits come from the record's 15 and 1, not from anything the server answers to the
    // wizard.
    EXPECT_EQ(screen->txtlimite->text(), "(15 - 17)");
    EXPECT_TRUE(h.isVisible("\"(15 - 17)\""));
    EXPECT_EQ(screen->txtFieldPresupuesto->placeholder(), "Budget to spend");
    EXPECT_EQ(screen->txtFieldNumJugadores->placeholder(), "Players");
    EXPECT_EQ(screen->txtMEuro->text(), "m. €");
    EXPECT_EQ(screen->txtMantener->text(), "Keep my players");
    EXPECT_TRUE(screen->txtFieldPresupuesto->isFirstResponder());

    // The sent values are in the order mantener, presupuesto, jugadores. Typed text is read as a
    // leading whole number: "12abc" gives 12, " 35m" gives 35 and an empty field gives 0. Only
    // error 1 raises an alert; error "2" closes the panel silently although it brings a text.
    struct Case {
        const char* what;
        const char* budget;
        const char* players;
        bool keep;
        Json salida;
        const char* sent[3];
        const char* alert; // nullptr: none
    } cases[] = {
        {"error one",
         "",
         "12abc",
         true,
         {{"error", 1}, {"error_txt", "Between 15 and 17"}},
         {"1", "0", "12"},
         "Between 15 and 17"},
        {"error two is silent",
         "40",
         "16",
         false,
         {{"error", "2"}, {"error_txt", "No"}},
         {"0", "40", "16"},
         nullptr},
        {"done", " 35m", "15", false, {{"error", 0}}, {"0", "35", "15"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.server().reply("plantilla_conf_wizard_iphone.php", Json{{"salida", c.salida}});
        // The first case finds the panel still open from the checks above. Accepting closes it, so
        // the later cases have to open it again.
        if (!h.isVisible("viewWizard")) {
            ASSERT_TRUE(h.tap("btnWizard"));
        }
        // What the previous case typed must be gone when the panel opens again.
        EXPECT_EQ(screen->txtFieldNumJugadores->text(), "");
        ASSERT_TRUE(h.type("txtFieldPresupuesto", c.budget));
        ASSERT_TRUE(h.type("txtFieldNumJugadores", c.players));
        ASSERT_TRUE(h.toggleSwitch("switchMantener", c.keep));
        // Taken just before accepting, so the extra load counted below can come only from this
        // answer.
        const auto loads = h.requestsTo("plantilla_conf_iphone.php").size();
        ASSERT_TRUE(h.tap("btnAceptar"));
        auto sent = h.lastRequestTo("plantilla_conf_wizard_iphone.php");
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->field("mantener"), c.sent[0]);
        EXPECT_EQ(sent->field("presupuesto"), c.sent[1]);
        EXPECT_EQ(sent->field("jugadores"), c.sent[2]);
        EXPECT_EQ(sent->body.find("&misesion="), 0u);
        // The squad is loaded again whatever the answer.
        EXPECT_EQ(h.requestsTo("plantilla_conf_iphone.php").size(), loads + 1);
        EXPECT_FALSE(h.isVisible("viewWizard"));
        EXPECT_TRUE(h.isVisible("cabeceraNoData"));
        // The alert is closed inside its own case, otherwise the next case would still find it on
        // top.
        if (c.alert) {
            ASSERT_TRUE(h.topAlert());
            EXPECT_EQ(h.topAlert()->message(), c.alert);
            ASSERT_TRUE(h.tapAlertButton("Accept"));
            // Before the confirmation an alert leads nowhere.
            EXPECT_EQ(h.topScreen(), screen);
        } else {
            EXPECT_FALSE(h.topAlert());
        }
    }
    // Cancelling the panel sends nothing.
    ASSERT_TRUE(h.tap("btnWizard"));
    // The baseline has to be read after the three cases, each of which sent a wizard request.
    const auto asked = h.requestsTo("plantilla_conf_wizard_iphone.php").size();
    ASSERT_TRUE(h.tap("bntCancelar"));
    EXPECT_FALSE(h.isVisible("viewWizard"));
    EXPECT_EQ(h.requestsTo("plantilla_conf_wizard_iphone.php").size(), asked);
}

TEST_F(Confeccionar, ConfirmingStartsTheChampionshipAndEveryLaterAlertGoesHome) {
    openPastTips();
    // This record comes back in the confirmation's session. Its new name shows whether the session
    // was stored.
    Json after = record();
    after["disponible"] = "0";
    after["nombre"] = "Campeón";
    h.server().reply("plantilla_conf_confirmar_iphone.php",
                     Json{{"error", "0"},
                          {"texto", "Squad ready"},
                          {"session", Json::array({after})},
                          {"titulo_fb", "Your squad is ready!"},
                          {"msg_fb", "The championship starts now."},
                          {"imagen_fb", "plantilla.png"}});
    // Counted before confirming, so the one extra request below is the one that the confirmation
    // causes.
    const auto headers = h.requestsTo("session_iphone.php").size();
    ASSERT_TRUE(h.tap("\"Confirm squad\""));
    auto sent = h.lastRequestTo("plantilla_conf_confirmar_iphone.php");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->body.find("&misesion="), 0u);
    EXPECT_EQ(storedSessionName(), "Campeón");
    // The club header is asked for again.
    EXPECT_EQ(h.requestsTo("session_iphone.php").size(), headers + 1);
    // The flag stays set on the kept screen. It tells an alert closed before the confirmation,
    // which leads nowhere, from one closed after it, which goes to the desk.
    EXPECT_EQ(screen->campeonato_fin, 1);
    EXPECT_TRUE(h.isVisible("FB_PubliView"));
    EXPECT_EQ(screen->publi.txtPubli1->text(), "Your squad is ready!");
    EXPECT_EQ(screen->publi.txtPubli2->text(), "The championship starts now.");
    EXPECT_FALSE(h.isVisible("cabeceraNoData"));
    // A device account: only the accept button.
    EXPECT_TRUE(h.isVisible("btnSkip2"));
    EXPECT_FALSE(h.isVisible("btnPublicar"));
    EXPECT_FALSE(h.isVisible("btnSkip"));

    ASSERT_TRUE(h.tap("btnSkip2"));
    // Gives the move to the desk a second of harness time before the top screen and the headers
    // are checked.
    h.advance(1.0);
    EXPECT_EQ(h.topScreen<shell::RootViewController>(), h.app().rootController);
    // The desk shows its tips once, as after every first squad.
    EXPECT_TRUE(h.app().tipsShown());
    EXPECT_EQ(h.app().helpAndTips().secConsejos(), "portada");
    // The compact header must be detached from its parent, not just covered, and the club header
    // is back in its place.
    EXPECT_EQ(h.app().compactHeader().cabeceraNoData->superview(), nullptr);
    EXPECT_TRUE(h.isVisible("cabecera"));

    // The kept screen again: dismissing any of its alerts starts the championship again.
    ASSERT_TRUE(h.tap("cerrarConsejos"));
    // Error 1 is the wizard answer that raises an alert, which is what the kept screen needs here.
    // Nothing is typed, as the reply does not depend on it.
    h.server().reply("plantilla_conf_wizard_iphone.php",
                     Json{{"salida", {{"error", 1}, {"error_txt", "Too late"}}}});
    open();
    ASSERT_TRUE(h.tap("btnWizard"));
    ASSERT_TRUE(h.tap("btnAceptar"));
    ASSERT_TRUE(h.topAlert());
    ASSERT_TRUE(h.tapAlertButton(0));
    h.advance(1.0);
    EXPECT_EQ(h.topScreen<shell::RootViewController>(), h.app().rootController);

    // A failed connection's alert does the same; the desk shows its tips again.
    ASSERT_TRUE(h.tap("cerrarConsejos"));
    // The load on opening now fails, so the alert appears without a tap. Closing it must lead to
    // the desk as well, because the flag is still 1.
    h.server().reply("plantilla_conf_iphone.php", Reply::closeConnection());
    open();
    ASSERT_TRUE(h.topAlert());
    ASSERT_TRUE(h.tapAlertButton("Accept"));
    h.advance(1.0);
    EXPECT_EQ(h.topScreen<shell::RootViewController>(), h.app().rootController);
    EXPECT_TRUE(h.app().tipsShown());
    EXPECT_EQ(h.app().helpAndTips().secConsejos(), "portada");
}

// A social-network account may post the squad on its wall before it plays.
TEST_F(Confeccionar, ASocialAccountsConfirmationOffersTheWallPost) {
    // Patched before the screen opens. The id_fb in the stored session is what makes the panel
    // offer the post and "Skip" instead of btnSkip2.
    common::SessionStore::patch({{"id_fb", "7"}});
    openPastTips();
    // This reply has no session and gives error as the number 0, where the previous test sends the
    // text "0". Both count as confirmed.
    h.server().reply("plantilla_conf_confirmar_iphone.php",
                     Json{{"error", 0},
                          {"texto", "Squad ready"},
                          {"titulo_fb", "Your squad is ready!"},
                          {"msg_fb", "The championship starts now."},
                          {"imagen_fb", "plantilla.png"}});
    ASSERT_TRUE(h.tap("\"Confirm squad\""));
    ASSERT_TRUE(h.isVisible("FB_PubliView"));
    EXPECT_TRUE(h.isVisible("btnPublicar"));
    EXPECT_EQ(screen->publi.btnPublicar->currentTitle(), "Publish");
    EXPECT_TRUE(h.isVisible("\"Skip\""));
    EXPECT_FALSE(h.isVisible("btnSkip2"));

    // Publishing hands the post over and leaves the panel up.
    ASSERT_TRUE(h.tap("btnPublicar"));
    const auto post = h.app().wallPost();
    // The post is put together from two sources: the title is tit_publicar_plantilla from the
    // texts, while caption and picture are texto and imagen_fb from the reply. The panel's own
    // titulo_fb is not used for it.
    EXPECT_EQ(post.fb_titulo, "My squad is ready");
    EXPECT_EQ(post.fb_caption, "Squad ready");
    EXPECT_EQ(post.fb_imagen, "plantilla.png");
    EXPECT_TRUE(h.isVisible("FB_PubliView"));
    EXPECT_EQ(h.topScreen(), screen);

    // Publishing did not leave the screen, so skipping is still needed to close the panel and
    // reach the desk.
    ASSERT_TRUE(h.tap("\"Skip\""));
    h.advance(1.0);
    EXPECT_FALSE(h.isVisible("FB_PubliView"));
    EXPECT_EQ(h.topScreen<shell::RootViewController>(), h.app().rootController);
    EXPECT_TRUE(h.app().tipsShown());
    EXPECT_EQ(h.app().helpAndTips().secConsejos(), "portada");
}

TEST_F(Confeccionar, ARefusedOrUnreadableConfirmationLeavesTheSquadUnconfirmed) {
    Json kept = record();
    kept["nombre"] = "Guardado";
    // The cases depend on their order. The first stores "Guardado" although the confirmation is
    // refused; the other two bring no session, so that name must survive them.
    struct Case {
        const char* what;
        Reply reply;
        const char* message;
        const char* nombre;
    } cases[] = {
        {"refused, with a session",
         Reply::json(Json{
             {"error", 1}, {"texto", "You need 15 players"}, {"session", Json::array({kept})}}),
         "You need 15 players", "Guardado"},
        {"refused as text", Reply::json(Json{{"error", "2"}, {"texto", "Closed"}}), "Closed",
         "Guardado"},
        {"unreadable", Reply::bytes("<html>busy</html>"), "The server's reply could not be read.",
         "Guardado"},
    };
    openPastTips();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.server().reply("plantilla_conf_confirmar_iphone.php", c.reply);
        const auto headers = h.requestsTo("session_iphone.php").size();
        ASSERT_TRUE(h.tap("\"Confirm squad\""));
        // All three cases must raise an alert. The refused ones show the server's texto, while the
        // unreadable body has none and gets the app's own message.
        ASSERT_TRUE(h.topAlert());
        EXPECT_EQ(h.topAlert()->message(), c.message);
        EXPECT_EQ(storedSessionName(), c.nombre);
        EXPECT_FALSE(h.isVisible("FB_PubliView"));
        // With the flag still 0, closing the alert keeps the person on this screen. The squad also
        // stays in the table, with its 3 midfielders.
        EXPECT_EQ(screen->campeonato_fin, 0);
        EXPECT_EQ(h.requestsTo("session_iphone.php").size(), headers);
        ASSERT_TRUE(h.tapAlertButton("Accept"));
        EXPECT_EQ(h.topScreen(), screen);
        EXPECT_TRUE(h.isVisible("cabeceraNoData"));
        EXPECT_EQ(rows(2), 3);
    }
}

TEST_F(Confeccionar, TheCompactHeaderOpensThePrizesAndTheBoard) {
    openPastTips();
    // Two different replies in a row, told apart by visita, so a screen that kept its first answer
    // would be caught on the second visit.
    h.server().replySequence(
        "premios_iphone.php",
        {Reply::json(Json{{"salida", {{"error", 0}, {"premios", nullptr}, {"visita", 1}}}}),
         Reply::json(Json{{"salida", {{"error", 0}, {"premios", nullptr}, {"visita", 2}}}})});
    h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"ofertas", Json::array()}}}});

    ASSERT_TRUE(h.tap("btnPremios2"));
    auto premios = h.topScreen<club::Premios2ViewController>();
    ASSERT_TRUE(premios);
    EXPECT_EQ((*premios->dict)["salida"]["visita"], 1);
    h.app().goBack();
    h.runUntilIdle();
    ASSERT_TRUE(h.tap("btnPremios2"));
    // The screen object is reused while its dict is fresh: visita goes from 1 to 2.
    EXPECT_EQ(h.topScreen<club::Premios2ViewController>(), premios);
    // Each visit shows the prizes just fetched.
    EXPECT_EQ((*premios->dict)["salida"]["visita"], 2);
    h.app().goBack();
    h.runUntilIdle();

    ASSERT_TRUE(h.tap("btnDirectiva2"));
    auto board = h.topScreen<club::Directiva2ViewController>();
    ASSERT_TRUE(board);
    // On the first visit the board is handed its data but is not yet marked cargado. On the
    // second, through the other button, the same board has it set.
    EXPECT_FALSE(board->cargado);
    EXPECT_TRUE(board->dict);
    h.app().goBack();
    h.runUntilIdle();
    ASSERT_TRUE(h.tap("btnMasMill2"));
    EXPECT_EQ(h.topScreen<club::Directiva2ViewController>(), board);
    EXPECT_TRUE(board->cargado);
    // The second visit's board fetches its own offers besides the squad building's.
    EXPECT_EQ(h.requestsTo("junta_directiva_iphone.php").size(), 3u);
    EXPECT_EQ(h.lastRequestTo("junta_directiva_iphone.php")->field("envio"), "");
}

TEST_F(Confeccionar, Screenshot) {
    openPastTips();
    h.advance(1.0);
    const testing::Picture pic(h.screenshotOf("ConfeccionarPlantillaViewController"));
    // Stops on a failed screenshot, so that the pixel checks never read an empty picture.
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The compact header's ground at the top, a white row, the accent of the confirm button.
    EXPECT_EQ(pic.at(300, 45), (testing::Rgb{16, 40, 72}));
    EXPECT_EQ(pic.at(150, 210), (testing::Rgb{255, 255, 255}));
    EXPECT_EQ(pic.at(170, 440), (testing::Rgb{0, 122, 255}));
    ASSERT_TRUE(h.tap("btnWizard"));
    // The demo world's Spanish placeholders, the longest a person meets, and
    // the limit beside the second field: none reaches the edge that cuts it.
    screen->txtFieldPresupuesto->setPlaceholder("Presupuesto (millones)");
    screen->txtFieldNumJugadores->setPlaceholder("Número de jugadores");
    const testing::Picture wizard(h.screenshotOf("ConfeccionarPlantillaWizard"));
    ASSERT_TRUE(wizard.ok()) << wizard.error();
    for (const char* name : {"txtFieldPresupuesto", "txtFieldNumJugadores"}) {
        const auto f = h.areaOf(name);
        // The strip checked below starts 12 points before the right edge, so the field must be
        // wide enough to contain it.
        ASSERT_GT(f.w, 20) << name;
        // The text is clipped 6 points inside the field's right edge.
        EXPECT_EQ(wizard.marked({f.x + f.w - 12, f.y + 4, 6, f.h - 8}), 0) << name << " is cut";
    }
    const auto limit = h.areaOf("txtlimite");
    // Proves first that the limit is drawn at all, since a missing label would also pass the next
    // check, which wants its last 3 points empty.
    EXPECT_GT(wizard.marked(limit), 20);
    EXPECT_EQ(wizard.marked({limit.x + limit.w - 3, limit.y, 3, limit.h}), 0) << "the limit is cut";
}

} // namespace
} // namespace zarvo::squad
