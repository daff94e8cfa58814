// The player search of first-squad building, driven as a person would.
#include "common/SessionStore.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TableView.h"
#include "shell/RootViewController.h"
#include "shell/ZarvoAppDelegate.h"
#include "squad/CPBuscarJugadoresViewController.h"
#include "support/app/AppHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zarvo::squad {
namespace {

using server::Json;
namespace ui = platform::ui;

// Opens the player search inside the running app, works its filters, switch and rows through the
// harness, and checks the screen together with the bodies of the requests it sends. Opening the
// screen, closing a filter or moving the switch sends a search, while accepting the sheet of a
// tapped row sends a signing. A reply therefore has to be set before the action that asks for it,
// and it stays in force for later requests. The session record in SessionStore is shared by the
// app: searches carry it, a signing may replace it, and the compact header shows its budget.
constexpr const char* kBuscar = "plantilla_conf_busc_iphone.php";
// Tests that must not sign anyone check that no request to this script exists.
constexpr const char* kContratar = "plantilla_conf_contratar_iphone.php";

// The words the tests compare with, so a change here has to be followed there. The "$$$" is
// replaced by the player's name: for Unai Goñi the sheet asks "Add Unai Goñi to your squad?".
Json texts() {
    return {{"comun",
             {{"btn_aceptar", "Accept"},
              {"btn_cancelar", "Cancel"},
              {"atras", "Back"},
              {"presupuesto", "Budget"},
              {"junta_directiva", "Board"},
              {"premios", "Prizes"},
              {"mas_millones", "More millions"},
              {"posicion", "Position"},
              {"equipo", "Team"},
              {"coste", "Cost"},
              {"jornada", "match-day"}}},
            {"plantilla_conf",
             {{"agregar_a", "Add $$$ to your squad?"},
              {"cualquiera", "Any"},
              {"mostrar_bloqueados", "Show locked players"},
              {"precio", "Price"},
              {"sueldo_i", "Wage"}}}};
}

// The harness's home record with three figures replaced. The budget is digits as text, "45000000",
// and appears as 45.000.000€; another value makes the record that a signing sends back.
Json record(const char* disponible = "45000000") {
    Json r = testing::AppHarness::homeRecord();
    r.update(Json{{"disponible", disponible}, {"user_lvl", "3"}, {"escudos", "12"}});
    return r;
}

// One player as the server lists him, with the id and price as text and the wage as a number. The
// position is passed as JSON so that tests can give either form.
Json found(int id, const std::string& nombre, Json posicion, Json extra = Json::object()) {
    Json p = {{"id", std::to_string(id)}, {"nombre", nombre},
              {"equipo_real", "Norvia"},  {"posicion", std::move(posicion)},
              {"clausula", "3000000"},    {"sueldo", 20000},
              {"extracomunitario", 0}};
    // Merged last, so a key in extra replaces the default: {"extracomunitario", "1"} overrides the
    // 0 above.
    p.update(extra);
    return p;
}

// The filters' choices come with each search. The position and team lists are addressed by row, so
// position 1 is "Goalkeepers", while the costs are values; the last one is a number among texts on
// purpose of coverage.
Json searchReply(Json jugadores) {
    return {{"jugadores", std::move(jugadores)},
            {"posiciones", {"All", "Goalkeepers", "Defenders", "Midfielders", "Forwards"}},
            {"equipos", {"Every team", "Norvia", "Calder"}},
            {"costes", {"0", "10", "20", 30}}};
}

// Ids 7, 8 and 9 sit in rows 0, 1 and 2. The middle position is text and the others are numbers,
// so both forms pass through the same rows.
Json threeFound() {
    return Json::array({found(7, "Ander Lasa", 1), found(8, "Unai Goñi", "3"),
                        found(9, "Iker Sola", 4, {{"extracomunitario", "1"}})});
}

class CPBuscar : public ::testing::Test {
protected:
    // Start-up and login are over before each test, and the session holds record(), which the
    // screen sends and the header shows.
    void SetUp() override { h.launchToHomeWithTexts(texts(), record()); }

    // As the squad-building screen opens it: the compact header over the screen.
    void open(const Json& reply) { open(server::Reply::json(reply)); }
    // Takes a whole reply so that tests can also give unreadable bytes or a dropped connection.
    // The reply is set first, because the screen searches as soon as it is pushed.
    void open(server::Reply reply) {
        h.server().reply(kBuscar, std::move(reply));
        h.app().hideClubHeader();
        h.app().attachCompactHeader();
        h.app().compactHeader().btnAtras2->setHidden(true);
        // Kept in the fixture so that tests can read the screen's views directly, even after it
        // has been popped.
        buscar = CPBuscarJugadoresViewController::make();
        h.app().navigationController()->push(buscar, false);
        h.runUntilIdle();
    }
    // As a person gets there: from the squad-building screen, past its tips.
    void openFromSquadBuilding(const Json& reply) {
        h.server().reply(kBuscar, reply);
        // Four empty lists: the squad-building screen needs an answer to open, but nothing in it
        // matters to the search.
        h.server().reply("plantilla_conf_iphone.php", Json{{"porteros", Json::array()},
                                                           {"defensas", Json::array()},
                                                           {"medios", Json::array()},
                                                           {"delanteros", Json::array()}});
        h.app().rootController->confeccionarPlantillaView();
        h.runUntilIdle();
        // The tips may or may not be up, and while they are they would be in the way of the next
        // tap.
        if (h.app().tipsShown()) {
            h.tap("cerrarConsejos");
        }
        h.tap("btnBuscarJugador");
        // Null when another kind of screen is on top, so callers assert it before use.
        buscar = h.topScreen<CPBuscarJugadoresViewController>();
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (int r = 0; r < buscar->tablaJugadores->numberOfRows(0); ++r) {
            out.push_back(row(r)->lblNombre->text());
        }
        return out;
    }
    // Scrolls the row into view and lets the table settle before asking for its cell, so rows
    // further down can be read too. The cast gives null for a missing cell or one of another type.
    std::shared_ptr<TableCellCPBusJug> row(int r) {
        buscar->tablaJugadores->scrollToRow({0, r}, ui::TableViewScrollPosition::None, false);
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellCPBusJug>(
            buscar->tablaJugadores->cellForRow({0, r}));
    }
    // Opens a filter's sheet, picks a row and closes it with Done.
    void choose(int segment, int pickerRow) {
        ASSERT_TRUE(h.selectSegment("scFiltro", segment));
        ASSERT_TRUE(h.pickRow("myPickerView", 0, pickerRow));
        ASSERT_TRUE(h.tapBarItem("Done"));
    }
    // Asks the picker for its titles row by row, so the result belongs to the filter whose sheet
    // was opened last.
    std::vector<std::string> pickerTitles() {
        std::vector<std::string> out;
        for (int r = 0; r < buscar->myPickerView->numberOfRows(0); ++r) {
            out.push_back(buscar->myPickerView->titleForRow(r, 0));
        }
        return out;
    }
    // "(none)" keeps a request that was never sent apart from one whose field is empty.
    std::string lastSearch(const char* field) {
        auto req = h.lastRequestTo(kBuscar);
        return req ? req->field(field) : "(none)";
    }
    // Tapping the row only opens the sheet; the request goes out on Accept, so the reply is ready
    // before either. A failed assert leaves this helper alone and not the calling test.
    void sign(int r, const Json& reply) {
        h.server().reply(kContratar, reply);
        ASSERT_TRUE(h.tapRow("tablaJugadores", 0, r));
        ASSERT_TRUE(h.tapSheetButton("Accept"));
    }

    // Declared before the screen below, so it is destroyed after it: members go in reverse order.
    testing::AppHarness h;
    std::shared_ptr<CPBuscarJugadoresViewController> buscar;
};

TEST_F(CPBuscar, TheFirstSearchFillsTheFiltersAndTheRows) {
    open(searchReply(threeFound()));
    const auto searches = h.requestsTo(kBuscar);
    // Opening the screen must search exactly once; filling the filters from the reply may not set
    // off another search.
    ASSERT_EQ(searches.size(), 1u);
    const auto& req = searches[0];
    // rfind() with start 0 tests for a prefix. The body begins with "&", and the session comes
    // first in a search.
    EXPECT_EQ(req.body.rfind("&misesion=", 0), 0u) << req.body;
    EXPECT_EQ(req.field("busqueda"), "1");
    // The first search is already narrowed to position 1, not to "any"; this is why the label
    // below reads "Goalkeepers".
    EXPECT_EQ(req.field("posicion"), "1");
    EXPECT_EQ(req.field("equipo"), "0");
    EXPECT_EQ(req.field("coste"), "0");
    EXPECT_EQ(req.field("bloqueados"), "1");
    // The session travels as JSON text holding a list, with the player's record as its first
    // element.
    EXPECT_EQ(Json::parse(req.field("misesion"))[0]["user_vq"], "1001");

    EXPECT_EQ(buscar->lblPosicion->text(), "Goalkeepers");
    // Green marks a filter that narrows the search and white one that does not: position 1 is
    // green here, team 0 is white.
    EXPECT_EQ(buscar->lblPosicion->textColor(), ui::Color::rgb255(0, 255, 0));
    EXPECT_EQ(buscar->lblEquipo->text(), "Every team");
    EXPECT_EQ(buscar->lblEquipo->textColor(), ui::Color::whiteColor());
    // For a cost of 0 the label takes the word from the texts and not the "0" that the server's
    // list holds.
    EXPECT_EQ(buscar->lblCoste->text(), "Any");
    EXPECT_TRUE(buscar->switchBloqueados->isOn());
    EXPECT_EQ(buscar->txtBloqueados->text(), "Show locked players");
    EXPECT_EQ(buscar->scFiltro->titleForSegment(2), "Cost");

    // The compact header: the figures, and the squad-building screen's buttons only.
    const auto header = h.app().compactHeader();
    EXPECT_EQ(header.lblPresupuesto2->text(), "45.000.000€");
    EXPECT_EQ(header.lblNivel2->text(), "3");
    EXPECT_EQ(header.lblEscudos2->text(), "12");
    EXPECT_EQ(header.btnDirectiva2->visibleText(), "Board");
    EXPECT_FALSE(header.btnPremios2->hidden());
    EXPECT_TRUE(header.btnInfo22->hidden());
    EXPECT_TRUE(header.btnConsejos->hidden());

    EXPECT_EQ(names(), (std::vector<std::string>{"Ander Lasa", "Unai Goñi", "Iker Sola"}));
    // The position picture follows the record's "posicion", numbers as text or not.
    const char* pictures[] = {"portero3.png", "medio3.png", "delantero3.png"};
    // Position 1 gives the goalkeeper's picture, "3" the midfielder's and 4 the forward's.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(row(r)->imgPosicion->visibleImageName(), pictures[r]) << r;
    }
    EXPECT_EQ(row(0)->lblPrecio->text(), "3.000.000€");
    EXPECT_EQ(row(0)->lblSueldo->text(), "20.000€ / match-day");
    EXPECT_EQ(row(2)->imgComExt->visibleImageName(), "extracomunitario.png");
}

TEST_F(CPBuscar, OddRepliesShowNothingFalse) {
    struct Case {
        const char* what;
        Json reply;
        std::size_t rows;
        // The filter starts at position 1. With no list, or a list of one, that row does not
        // exist, and the label has to stay empty instead of reading past the end.
        const char* posicion;
    } cases[] = {
        {"jugadores null", searchReply(nullptr), 0, "Goalkeepers"},
        {"jugadores no list", searchReply("none"), 0, "Goalkeepers"},
        {"choice lists missing", Json{{"jugadores", threeFound()}}, 3, ""},
        {"a single position", Json{{"jugadores", threeFound()}, {"posiciones", {"All"}}}, 3, ""},
    };
    // Each reply gets a newly opened screen, which is popped at the end of the round, so no lists
    // are carried over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.reply);
        EXPECT_EQ(buscar->tablaJugadores->numberOfRows(0), static_cast<int>(c.rows));
        // An empty or odd list must not leave the table scrolled away from its top.
        EXPECT_EQ(buscar->tablaJugadores->contentOffset().y, 0.0f);
        EXPECT_EQ(buscar->lblPosicion->text(), c.posicion);
        EXPECT_FALSE(h.topAlert());
        // A picker with no rows selects nothing and opens.
        ASSERT_TRUE(h.selectSegment("scFiltro", 1));
        ASSERT_TRUE(h.tapBarItem("Done"));
        h.app().navigationController()->pop(false);
        h.runUntilIdle();
    }
}

TEST_F(CPBuscar, EachFilterIsSentWhenItsSheetCloses) {
    open(searchReply(threeFound()));
    // The cases build on each other in one screen: every search also carries the filters set
    // before it, which is why position 4 and team 2 are still there at the end.
    struct Case {
        const char* what;
        int segment, row;
        const char* field;
        // Position and team send the row's number, but cost sends the row's value: row 2 of the
        // costs goes out as "20".
        const char* sent;
        // Points to labels of the screen just opened, so open() has to come before this array is
        // built.
        ui::LabelPtr label;
        const char* shown;
        bool green;
    } cases[] = {
        {"position any", 0, 0, "posicion", "0", buscar->lblPosicion, "All", false},
        {"position forwards", 0, 4, "posicion", "4", buscar->lblPosicion, "Forwards", true},
        {"team", 1, 2, "equipo", "2", buscar->lblEquipo, "Calder", true},
        {"cost 20", 2, 2, "coste", "20", buscar->lblCoste, "11 < 20 m. €", true},
        {"cost any", 2, 0, "coste", "0", buscar->lblCoste, "Any", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = h.requestsTo(kBuscar).size();
        ASSERT_TRUE(h.selectSegment("scFiltro", c.segment));
        auto sheet = ui::ActionSheet::topVisibleSheet();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->title(), "How many?");
        ASSERT_TRUE(h.pickRow("myPickerView", 0, c.row));
        EXPECT_EQ(c.label->text(), c.shown);
        EXPECT_EQ(c.label->textColor(),
                  c.green ? ui::Color::rgb255(0, 255, 0) : ui::Color::whiteColor());
        // Picking changes the label at once while the request waits for Done, so turning the wheel
        // past several rows costs no searches.
        EXPECT_EQ(h.requestsTo(kBuscar).size(), before) << "nothing is sent while picking";
        ASSERT_TRUE(h.tapBarItem("Done"));
        EXPECT_FALSE(ui::ActionSheet::topVisibleSheet());
        ASSERT_EQ(h.requestsTo(kBuscar).size(), before + 1);
        EXPECT_EQ(lastSearch(c.field), c.sent);
        // Filters and signing both use an action sheet, so closing the one must not be taken for
        // accepting the other.
        EXPECT_FALSE(h.lastRequestTo(kContratar)) << "closing a filter never signs";
    }
    // The others kept their values.
    EXPECT_EQ(lastSearch("posicion"), "4");
    EXPECT_EQ(lastSearch("equipo"), "2");
}

TEST_F(CPBuscar, TheCostPickerOpensOnTheChosenValue) {
    open(searchReply(threeFound()));
    ASSERT_TRUE(h.selectSegment("scFiltro", 2));
    EXPECT_EQ(pickerTitles(),
              (std::vector<std::string>{"0", "1 < 10 m. €", "11 < 20 m. €", "21 < 30 m. €"}));
    // The list's own "0" stands in row 0, and a cost of 0 selects it.
    EXPECT_EQ(buscar->myPickerView->selectedRow(0), 0);
    // Row 3 is the value 30, the one given as a number; it must be sent as "30" like the others.
    ASSERT_TRUE(h.pickRow("myPickerView", 0, 3));
    EXPECT_EQ(buscar->lblCoste->text(), "21 < 30 m. €");
    ASSERT_TRUE(h.tapBarItem("Done"));
    EXPECT_EQ(lastSearch("coste"), "30");
    // Brackets that are no tens: the row of the value, not value / 10; none left: row 0.
    Json reply = searchReply(threeFound());
    // The lower bound of a title is the value less 9 and does not depend on the entry before it:
    // 20 reads "11 < 20" although 15 precedes it here, and 40 reads "31 < 40" after 20.
    reply["costes"] = {"0", "5", "15", "20", "40"};
    h.server().reply(kBuscar, reply);
    ASSERT_TRUE(h.selectSegment("scFiltro", 2));
    // The sheet still shows the old list, where 30 is in row 3. The new one arrives with the
    // search that Done sends.
    EXPECT_EQ(buscar->myPickerView->selectedRow(0), 3);
    ASSERT_TRUE(h.tapBarItem("Done"));
    ASSERT_TRUE(h.selectSegment("scFiltro", 2));
    EXPECT_EQ(buscar->myPickerView->selectedRow(0), 0) << "30 is gone from the list";
    ASSERT_TRUE(h.pickRow("myPickerView", 0, 3));
    EXPECT_EQ(buscar->lblCoste->text(), "11 < 20 m. €");
    ASSERT_TRUE(h.tapBarItem("Done"));
    EXPECT_EQ(lastSearch("coste"), "20");
    ASSERT_TRUE(h.selectSegment("scFiltro", 2));
    // In the new list 20 stands in row 3, where a division by ten would have given row 2.
    EXPECT_EQ(buscar->myPickerView->selectedRow(0), 3);
    EXPECT_EQ(pickerTitles()[4], "31 < 40 m. €");
    ASSERT_TRUE(h.tapBarItem("Done"));
}

TEST_F(CPBuscar, TheSwitchSearchesAtOnce) {
    open(searchReply(threeFound()));
    ASSERT_TRUE(h.toggleSwitch("switchBloqueados", false));
    // One search from opening the screen and one from the switch, with no sheet or Done in
    // between.
    ASSERT_EQ(h.requestsTo(kBuscar).size(), 2u);
    EXPECT_EQ(lastSearch("bloqueados"), "0");
    ASSERT_TRUE(h.toggleSwitch("switchBloqueados", true));
    ASSERT_EQ(h.requestsTo(kBuscar).size(), 3u);
    EXPECT_EQ(lastSearch("bloqueados"), "1");
    // The logged search body never shows the session record it carries.
    EXPECT_TRUE(h.logContains("PostCPB: &misesion=<redacted>&busqueda=1&posicion=1&equipo=0"))
        << h.logText();
    const std::string misesion = h.lastRequestTo(kBuscar)->field("misesion");
    // An empty text would be found at the start of any log, so the check below means something
    // only for a session that was really sent.
    ASSERT_FALSE(misesion.empty());
    EXPECT_EQ(h.logText().find(misesion), std::string::npos);
}

TEST_F(CPBuscar, CancellingTheSigningSheetSendsNothing) {
    open(searchReply(threeFound()));
    ASSERT_TRUE(h.tapRow("tablaJugadores", 0, 1));
    auto sheet = ui::ActionSheet::topVisibleSheet();
    ASSERT_TRUE(sheet);
    // Row 1 is Unai Goñi, whose name takes the place of the "$$$"; the title starts with an empty
    // line.
    EXPECT_EQ(sheet->title(), "\nAdd Unai Goñi to your squad?");
    ASSERT_TRUE(h.tapSheetButton("Cancel"));
    // Gives the sheet time to finish closing, so a late request or a selection left behind would
    // show.
    h.advance(1.0);
    EXPECT_FALSE(buscar->tablaJugadores->indexPathForSelectedRow());
    EXPECT_FALSE(h.lastRequestTo(kContratar));
    EXPECT_EQ(buscar->tablaJugadores->numberOfRows(0), 3);
}

TEST_F(CPBuscar, AnAcceptedSigningDropsTheRowAndShowsTheNewBudget) {
    open(searchReply(threeFound()));
    // Team 1 is chosen first, so that the signing can be seen to carry the filters as they stand
    // and not their starting values.
    ASSERT_TRUE(h.selectSegment("scFiltro", 1));
    ASSERT_TRUE(h.pickRow("myPickerView", 0, 1));
    ASSERT_TRUE(h.tapBarItem("Done"));
    // Counted after the filter's own search, so a further one caused by the signing would stand
    // out.
    const auto searches = h.requestsTo(kBuscar).size();
    std::vector<std::string> lines;
    // The sink writes into a local list, so it has to be reset before that list goes. An assert
    // that fails inside sign() returns only from sign(), and the reset is still reached.
    platform::foundation::setLogSink([&lines](const std::string& l) { lines.push_back(l); });
    sign(1, Json{{"error", "0"}, {"texto", ""}, {"session", Json::array({record("41000000")})}});
    platform::foundation::resetLogSink();
    // The reply's line names the session but never shows the player's record.
    ASSERT_NE(std::find(lines.begin(), lines.end(),
                        std::string("(0) -  ") + platform::foundation::redactSessionValue()),
              lines.end());
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("Casimiro"), std::string::npos) << l;
    }

    const auto req = h.lastRequestTo(kContratar);
    ASSERT_TRUE(req);
    // A signing begins with "busqueda" and puts the session second, unlike a search, where the
    // session leads.
    EXPECT_EQ(req->body.rfind("&busqueda=1&misesion=", 0), 0u) << req->body;
    const std::string tail = "&contratar=1";
    EXPECT_EQ(req->body.substr(req->body.size() - tail.size()), tail);
    EXPECT_EQ(req->field("posicion"), "1");
    EXPECT_EQ(req->field("equipo"), "1");
    EXPECT_EQ(req->field("coste"), "0");
    EXPECT_EQ(req->field("bloqueados"), "1");
    // The tapped row 1 holds id 8: the player's id is sent and not his row.
    EXPECT_EQ(req->field("id_jugador"), "8");

    // The row is taken out of the list at hand, with no new search; the others close up.
    EXPECT_EQ(names(), (std::vector<std::string>{"Ander Lasa", "Iker Sola"}));
    EXPECT_EQ(h.app().compactHeader().lblPresupuesto2->text(), "41.000.000€");
    // The session from the reply has replaced the stored one, and the header above shows its
    // budget: 41000000 as 41.000.000€.
    EXPECT_EQ(common::SessionStore::text("disponible"), "41000000");
    EXPECT_EQ(h.requestsTo(kBuscar).size(), searches) << "no new search";
    EXPECT_FALSE(h.topAlert());
}

TEST_F(CPBuscar, ARefusedSigningShowsTheTextAndKeepsTheRow) {
    struct Case {
        const char* what;
        // The error comes once as the number 2 and once as the text "2"; both have to count as a
        // refusal.
        Json reply;
        // A refusal can still bring a new session, which is stored, so the budget becomes 1000. An
        // empty list brings none, and 45000000 stays.
        const char* disponible;
    } cases[] = {
        {"refused with a new session",
         {{"error", 2}, {"texto", "Your squad is full."}, {"session", {record("1000")}}},
         "1000"},
        {"refused, empty session",
         {{"error", "2"}, {"texto", "Your squad is full."}, {"session", Json::array()}},
         "45000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves a budget of 1000 behind, so the record is put back before the
        // screen opens and reads it.
        common::SessionStore::replaceWhole(Json::array({record()}));
        open(searchReply(threeFound()));
        sign(0, c.reply);
        auto alert = h.topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), "");
        EXPECT_EQ(alert->message(), "Your squad is full.");
        ASSERT_TRUE(h.tapAlertButton("Accept"));
        EXPECT_EQ(buscar->tablaJugadores->numberOfRows(0), 3);
        EXPECT_EQ(common::SessionStore::text("disponible"), c.disponible);
        h.app().navigationController()->pop(false);
        h.runUntilIdle();
    }
}

TEST_F(CPBuscar, AnAcceptedSigningWithoutSessionKeepsTheStoredOne) {
    open(searchReply(threeFound()));
    // The smallest reply that accepts: a numeric 0 with neither text nor session. The player of
    // row 2 goes, while the budget stays as it was stored.
    sign(2, Json{{"error", 0}});
    EXPECT_EQ(names(), (std::vector<std::string>{"Ander Lasa", "Unai Goñi"}));
    EXPECT_EQ(common::SessionStore::text("disponible"), "45000000");
    EXPECT_EQ(h.app().compactHeader().lblPresupuesto2->text(), "45.000.000€");
}

TEST_F(CPBuscar, AnUnreadableSigningReplyIsNoSuccess) {
    open(searchReply(threeFound()));
    h.server().replyBytes(kContratar, "<html>busy</html>", "text/html");
    // The steps of sign() are written out, because that helper takes JSON and would replace the
    // unreadable reply.
    ASSERT_TRUE(h.tapRow("tablaJugadores", 0, 0));
    ASSERT_TRUE(h.tapSheetButton("Accept"));
    auto alert = h.topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "The server's reply could not be read.");
    EXPECT_EQ(buscar->tablaJugadores->numberOfRows(0), 3);
    EXPECT_EQ(common::SessionStore::text("disponible"), "45000000");
    // The failure path, too, has to end with this view gone.
    EXPECT_FALSE(h.isVisible("imgTransicion"));
}

// An unreadable reply is no result: the lists stay, silently; a failed
// connection says so.
TEST_F(CPBuscar, AFailedSearchKeepsTheResultsAndFilters) {
    open(searchReply(threeFound()));
    struct Case {
        const char* what;
        server::Reply reply;
        bool alert;
    } cases[] = {
        {"unreadable", server::Reply::bytes("not json"), false},
        {"no connection", server::Reply::closeConnection(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stays in force for the whole round, so the switch, the closed filter and the switch
        // again each fail in the same way.
        h.server().reply(kBuscar, c.reply);
        ASSERT_TRUE(h.toggleSwitch("switchBloqueados", false));
        // The search was sent with the new switch value even though its reply brings nothing.
        EXPECT_EQ(h.requestsTo(kBuscar).back().field("bloqueados"), "0");
        EXPECT_EQ(h.topAlert() != nullptr, c.alert);
        if (c.alert) {
            ASSERT_TRUE(h.tapAlertButton("Accept"));
        }
        EXPECT_EQ(buscar->tablaJugadores->numberOfRows(0), 3);
        EXPECT_EQ(buscar->lblPosicion->text(), "Goalkeepers");
        ASSERT_TRUE(h.selectSegment("scFiltro", 1));
        // The three teams of the first reply are still there to choose from.
        EXPECT_EQ(buscar->myPickerView->numberOfRows(0), 3);
        ASSERT_TRUE(h.tapBarItem("Done"));
        // Done searches again and fails again, so in the no-connection case a second alert has to
        // be closed before the switch can be used.
        if (c.alert) {
            ASSERT_TRUE(h.tapAlertButton("Accept"));
        }
        // Back on, so that the next round's switch to off is a real change and sends a search.
        ASSERT_TRUE(h.toggleSwitch("switchBloqueados", true));
        if (c.alert) {
            ASSERT_TRUE(h.tapAlertButton("Accept"));
        }
        EXPECT_FALSE(h.topAlert());
    }
}

// Even unread, the first reply is the first: the filter labels are filled.
TEST_F(CPBuscar, AnUnreadableFirstReplyStillFillsTheFilterLabels) {
    open(server::Reply::bytes("<html>busy</html>", "text/html"));
    EXPECT_FALSE(h.topAlert());
    // The first reply has been used up although it could not be read, so a later one is not
    // treated as the first.
    EXPECT_EQ(buscar->inicio, 0);
    EXPECT_EQ(buscar->lblCoste->text(), "Any");
    // "Any" comes from the app's own texts, but the position's name only from the server's list,
    // which never arrived.
    EXPECT_EQ(buscar->lblPosicion->text(), "");
    EXPECT_EQ(buscar->tablaJugadores->numberOfRows(0), 0);
    EXPECT_FALSE(h.isVisible("imgTransicion"));
}

TEST_F(CPBuscar, BackPopsAndALaterVisitKeepsTheResults) {
    open(searchReply(threeFound()));
    ASSERT_TRUE(h.tap("btnAtras"));
    EXPECT_NE(h.topScreen().get(), buscar.get());
    // The same screen object is pushed again, not a new one, so its lists are still filled and the
    // count of searches stays at one.
    h.app().navigationController()->push(buscar, false);
    h.runUntilIdle();
    EXPECT_EQ(h.requestsTo(kBuscar).size(), 1u);
    EXPECT_EQ(names().size(), 3u);
}

TEST_F(CPBuscar, TheCompactHeaderOpensTheBoardAndPrizesOverTheSearch) {
    // Takes the app's own route, so the header is in the state the squad-building screen leaves it
    // in, and going back leads through the real stack of screens.
    openFromSquadBuilding(searchReply(threeFound()));
    ASSERT_TRUE(buscar);
    // The kept board shop, shown again, fetches its offers once more itself.
    struct Case {
        const char* button;
        const char* script;
        // How many requests one tap may cause. The last button shares its script with the first,
        // hence the difference.
        std::size_t requests;
    } cases[] = {{"btnDirectiva2", "junta_directiva_iphone.php", 1},
                 {"btnPremios2", "premios_iphone.php", 1},
                 {"btnMasMill2", "junta_directiva_iphone.php", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        h.server().reply(c.script, Json{{"salida", Json::object()}});
        // Counted afresh in each round, because the requests of the first button would otherwise
        // be added to those of the third.
        const auto before = h.requestsTo(c.script).size();
        ASSERT_TRUE(h.tap(c.button));
        EXPECT_EQ(h.requestsTo(c.script).size(), before + c.requests);
        EXPECT_NE(h.topScreen().get(), buscar.get());
        h.app().goBack();
        h.runUntilIdle();
        // Going back must lead to the very same search screen, not to a new one with empty lists.
        EXPECT_EQ(h.topScreen().get(), buscar.get());
    }
}

TEST_F(CPBuscar, Screenshot) {
    Json many = threeFound();
    // A price and a wage with more digits than the defaults, to show that 12.500.000€ still fits
    // and is drawn in its row.
    many.push_back(found(10, "Jon Arrieta", 2, {{"clausula", "12500000"}, {"sueldo", "150000"}}));
    many.push_back(found(11, "Mikel Zubia", 2));
    openFromSquadBuilding(searchReply(many));
    ASSERT_TRUE(buscar);
    ASSERT_TRUE(h.isVisible("tablaJugadores"));
    EXPECT_TRUE(h.isVisible("btnDirectiva2"));
    EXPECT_FALSE(h.isVisible("btnConsejos"));
    // A name in quotes looks a view up by the text it shows.
    ASSERT_TRUE(h.isVisible("\"Show locked players\""));
    const testing::Picture list(h.screenshotOf("CPBuscarJugadoresViewController"));
    ASSERT_TRUE(list.ok()) << list.error();
    // Each found player's name and price in its row.
    for (const char* text : {"\"Ander Lasa\"", "\"Jon Arrieta\"", "\"12.500.000€\""}) {
        EXPECT_GT(list.marked(h.areaOf(text)), 40) << text;
    }
    // Measured while the list is uncovered, so the same spot can be compared in both pictures.
    const auto row = testing::AppHarness::areaOf(*buscar->tablaJugadores->cellForRow({0, 0}));
    ASSERT_TRUE(h.selectSegment("scFiltro", 2));
    ASSERT_TRUE(h.isVisible("myPickerView"));
    const testing::Picture picker(h.screenshotOf("CPBuscarJugadoresPicker"));
    ASSERT_TRUE(picker.ok()) << picker.error();
    // The sheet's rows stand over the list, which is dimmed behind it.
    EXPECT_GT(picker.marked(h.areaOf("myPickerView")), 400);
    const auto under = [&](const testing::Picture& pic) {
        // Six points in from the right edge and four up from the bottom of row 0, a spot near the
        // row's corner.
        const testing::Rgb c = pic.at(row.x + row.w - 6, row.y + row.h - 4);
        return c.r + c.g + c.b;
    };
    // The sum of the three colours has to fall below two thirds: from 600 in the plain list to
    // under 400 behind the sheet.
    EXPECT_LT(under(picker), under(list) * 2 / 3);
}

} // namespace
} // namespace zarvo::squad
