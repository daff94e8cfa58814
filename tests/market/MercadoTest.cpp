// The market search and the agent's deals, driven as a person would.
#include "market/MercadoViewController.h"
#include "market/NegociarViewController.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TableView.h"
#include "tests/market/MarketSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvo::market {
namespace {

namespace ui = platform::ui;
using market_test::shown;
using server::Json;
using server::Reply;

// Drives the market search from the club panel and follows its two ways to a player: the agent's
// terms, accepted in a second step, and the owners' offers, which open the talks screen. Four
// server scripts answer these steps: the search, the agent's terms, the signing and the owners.
// Each test scripts a reply before the tap that asks for it, then checks the form sent, the labels
// and the panels on show. Choices made in the filters live in the screen, so later searches and a
// return from the talks must still carry them.
constexpr const char* kBuscar = "mercado_iphone.php";
constexpr const char* kTerminos = "mercado_negocio2_iphone.php";
constexpr const char* kFichar = "mercado_negocio3_iphone.php";
constexpr const char* kDuenos = "mercado_fichaje_iphone.php";

// The defaults describe a player nobody offers: no agent, no clause and no owners' price. A test
// adds just the keys that make its row special.
Json row(const std::string& id, const std::string& nombre, Json posicion, Json extra = {}) {
    Json r = {{"id", id},
              {"nombre", nombre},
              {"equipo_real", "Norvia"},
              {"ptos_totales", "44"},
              {"posicion", std::move(posicion)},
              {"representante", 0},
              {"clausula_rep", 0},
              {"no_disponible", 0},
              {"precios_bajos", 0}};
    // Only an object is merged, and its keys replace the defaults above, so {"ptos_totales", 41}
    // takes the place of "44".
    if (extra.is_object()) {
        r.update(extra);
    }
    return r;
}

// The players are passed through as they come, so a test can put null or plain text where the list
// belongs. The titles are found by index: 0 is the entry for all, and the index is also what the
// search sends.
Json searchReply(Json jugadores) {
    return {{"jugadores", std::move(jugadores)},
            {"posiciones", {"All", "Goalkeepers", "Defenders", "Midfielders", "Forwards"}},
            {"equipos", {"Every team", "Norvia", "Calder"}}};
}

// An agent's row with an amount past what a single-precision float holds;
// an owners' row; a player abroad; one agent who is not for sale.
Json fourRows() {
    // The order matters: tests press row 0 for the agent's button and row 1 for the owners', the
    // only rows that show them. Row 2 has a position without an icon of its own and has to follow
    // row 1, whose icon it keeps. Both 16777217 and 21750003 are odd numbers above 2^24, where a
    // single-precision float holds even ones only, so rounding would show in the price.
    return Json::array({
        row("41", "Iñigo Salaberria", "1",
            {{"representante", "1"}, {"clausula_rep", 16777217}, {"ptos_totales", 41}}),
        row("3", "Peio Zabala", 3, {{"precios_bajos", "21750003"}}),
        row("72", "Tomás Ferrer", "7", {{"equipo_real", "Calder"}}),
        row("52", "Asier Lekue", 2,
            {{"representante", 1}, {"clausula_rep", "4100000"}, {"no_disponible", "1"}}),
    });
}

// Keeps the search screen in a shared pointer, so a test can compare it with the top screen after
// going elsewhere and back. Unlike the player shop's fixture, open() does not clear the requests:
// the first search counts as 1, and later counts build on it.
class Mercado : public market_test::MarketTest {
protected:
    // From the second desk's club panel, as a person opens it.
    void open(const Json& reply) {
        // The screen searches as soon as it opens, so the reply has to be in place before the tap.
        h.server().reply(kBuscar, reply);
        toClubPanel();
        ASSERT_TRUE(h.tap("btnFichar"));
        mercado = h.topScreen<MercadoViewController>();
        ASSERT_TRUE(mercado);
    }
    std::shared_ptr<TableCellMercado> cell(int r) {
        // A row may have no cell until it is scrolled into view, and the loop must run before the
        // cell is asked for. The cast gives null when there is none, which callers check.
        mercado->tablaJugadores->scrollToRow({0, r}, ui::TableViewScrollPosition::None, false);
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellMercado>(
            mercado->tablaJugadores->cellForRow({0, r}));
    }
    int rows() { return mercado->tablaJugadores->numberOfRows(0); }
    // Taps a row's agent (1) or owners (2) button.
    void press(int r, int which) {
        auto c = cell(r);
        ASSERT_TRUE(c);
        ASSERT_TRUE(tapView(which == 1 ? c->btnNeg1Cell : c->btnNeg2Cell));
    }
    std::vector<std::string> pickerTitles() {
        std::vector<std::string> out;
        // The picker is shared by both filters, so the titles are those of the segment tapped
        // last.
        for (int r = 0; r < mercado->myPickerView->numberOfRows(0); ++r) {
            out.push_back(mercado->myPickerView->titleForRow(r, 0));
        }
        return out;
    }

    std::shared_ptr<MercadoViewController> mercado;
};

TEST_F(Mercado, TheFirstSearchShowsFiltersAndRows) {
    open(searchReply(fourRows()));
    ASSERT_EQ(sent(kBuscar), 1u);
    // The first search asks for goalkeepers, index 1, and not for every position.
    EXPECT_EQ(field(kBuscar, "posicion"), "1");

    EXPECT_EQ(labelText("txtTituloPantalla"), "Sign players");
    EXPECT_EQ(mercado->btnAtras->currentTitle(), "Back");
    EXPECT_EQ(mercado->scFiltro->titleForSegment(0), "Position");
    EXPECT_EQ(mercado->scFiltro->titleForSegment(1), "Team");
    EXPECT_EQ(labelText("txtRepresentantes"), "Agent");
    EXPECT_EQ(mercado->lblPosicion->text(), "Goalkeepers");
    // Green marks a filter that narrows the search; index 0, the entry for all, is written in
    // white.
    EXPECT_EQ(mercado->lblPosicion->textColor(), ui::Color::rgb255(0, 255, 0));
    EXPECT_EQ(mercado->lblEquipo->text(), "Every team");
    EXPECT_FALSE(mercado->switchRepresentantes->isOn());
    ASSERT_EQ(rows(), 4);

    struct Expected {
        // The agent's text is the clause, as in "4.100.000€", when "representante" is 1, and
        // "Abroad" otherwise. The agent's button also needs the player to be available, so Asier
        // Lekue shows a price without a button. A player without a portrait gets defaultp_pt.png
        // as a goalkeeper and defaultp.png elsewhere.
        const char *nombre, *equipo, *pts, *estadoRep, *agentIcon, *otros, *precio, *position,
            *portrait;
        bool agentButton, ownersButton;
    } expected[] = {
        {"Iñigo Salaberria", "(Norvia)", "41", "16.777.217€", "representante_disponible.png", "",
         "", "cat_verde_i.png", "defaultp_pt.png", true, false},
        {"Peio Zabala", "(Norvia)", "44", "Abroad", "representante_fuera.png", "Other managers",
         "21.750.003€", "cat_azul_i.png", "3p.png", false, true},
        // A position outside 1 to 4 keeps the icon of the row built before.
        {"Tomás Ferrer", "(Calder)", "44", "Abroad", "representante_fuera.png", "", "",
         "cat_azul_i.png", "defaultp.png", false, false},
        // An agent who sells him, but he is not to be had.
        {"Asier Lekue", "(Norvia)", "44", "4.100.000€", "representante_disponible.png", "", "",
         "cat_amarillo_i.png", "defaultp.png", false, false},
    };
    // Ascending order is part of the test, since row 2 shows the position icon that row 1 left
    // behind.
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        const auto& e = expected[r];
        auto c = cell(r);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->lblNombre->text(), e.nombre);
        EXPECT_EQ(c->lblEquipo->text(), e.equipo);
        EXPECT_EQ(c->lblPtsTotales->text(), e.pts);
        EXPECT_EQ(c->txtRepresentante->text(), "Agent");
        EXPECT_EQ(c->txtEstadoRep->text(), e.estadoRep);
        EXPECT_EQ(shown(c->icoRepresentante), e.agentIcon);
        EXPECT_EQ(!c->btnNeg1Cell->hidden(), e.agentButton);
        EXPECT_EQ(c->txtOtrosJug->text(), e.otros);
        EXPECT_EQ(c->lblClausula->text(), e.precio);
        // The two icons and the button of the owners' part appear and vanish together, so one flag
        // stands for all three.
        EXPECT_EQ(!c->icoOtrosJug->hidden(), e.ownersButton);
        EXPECT_EQ(!c->icoClausula->hidden(), e.ownersButton);
        EXPECT_EQ(!c->btnNeg2Cell->hidden(), e.ownersButton);
        EXPECT_EQ(shown(c->icoPosicion), e.position);
        EXPECT_EQ(shown(c->icoRetrato), e.portrait);
    }
    EXPECT_EQ(cell(0)->btnNeg1Cell->currentTitle(), "Negotiate");
    EXPECT_EQ(cell(1)->btnNeg2Cell->currentTitle(), "See offers");
}

TEST_F(Mercado, OddSearchRepliesShowNothingFalse) {
    struct Case {
        const char* what;
        Json reply;
        int rows;
        // The label is the title at index 1, the position searched first. When the reply has just
        // one title there is nothing at that index, so the label is empty while the four rows are
        // still listed.
        const char* posicion;
        std::size_t positionTitles;
    } cases[] = {
        {"no rows", searchReply(nullptr), 0, "Goalkeepers", 5},
        {"rows not a list", searchReply("none"), 0, "Goalkeepers", 5},
        {"no key at all", Json{{"posiciones", {"All", "Goalkeepers"}}}, 0, "Goalkeepers", 2},
        {"no title at the chosen index", Json{{"jugadores", fourRows()}, {"posiciones", {"All"}}},
         4, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh start, because open() goes through the club panel to reach the
        // search.
        h.app().goHome();
        h.runUntilIdle();
        open(c.reply);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(mercado->lblPosicion->text(), c.posicion);
        // The filters still offer what the reply had.
        ASSERT_TRUE(h.selectSegment("scFiltro", 0));
        EXPECT_EQ(pickerTitles().size(), c.positionTitles);
        // Closes the picker, so the next case does not start with it open.
        ASSERT_TRUE(h.tapBarItem("Done"));
    }
}

TEST_F(Mercado, FiltersSearchAgainWithTheirChoices) {
    open(searchReply(fourRows()));
    const Json fewer = searchReply(Json::array({row("61", "Julen Arana", 3)}));
    // Replaces the four rows with one, so the row count tells whether the second search was really
    // shown.
    h.server().reply(kBuscar, fewer);

    // Done searches again even when nothing changed.
    ASSERT_TRUE(h.selectSegment("scFiltro", 0));
    EXPECT_EQ(mercado->myPickerView->selectedRow(0), 1);
    EXPECT_EQ(pickerTitles(), (std::vector<std::string>{"All", "Goalkeepers", "Defenders",
                                                        "Midfielders", "Forwards"}));
    ASSERT_TRUE(h.tapBarItem("Done"));
    ASSERT_EQ(sent(kBuscar), 2u);
    const auto again = *h.lastRequestTo(kBuscar);
    // The whole form is checked, order included: the session first, by name alone, then the four
    // choices with their values. The position goes out as 1 although nobody touched the filter.
    ASSERT_EQ(again.form.size(), 5u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"equipo", "0"}, {"nombre", ""}, {"posicion", "1"}, {"representante", "0"}};
    EXPECT_EQ(again.form[0].first, "misesion");
    EXPECT_EQ(std::vector(again.form.begin() + 1, again.form.end()), expected);
    EXPECT_EQ(rows(), 1);

    // A team: its label turns green; "all" turns white; each is sent on Done.
    ASSERT_TRUE(h.selectSegment("scFiltro", 1));
    // Row 2 is "Calder", and the same index is sent as "equipo" on Done.
    ASSERT_TRUE(h.pickRow("myPickerView", 0, 2));
    EXPECT_EQ(mercado->lblEquipo->text(), "Calder");
    EXPECT_EQ(mercado->lblEquipo->textColor(), ui::Color::rgb255(0, 255, 0));
    EXPECT_EQ(sent(kBuscar), 2u) << "a pick alone sends nothing";
    ASSERT_TRUE(h.tapBarItem("Done"));
    EXPECT_EQ(field(kBuscar, "equipo"), "2");
    // The same segment tapped again opens its picker again, on the row chosen.
    ASSERT_TRUE(h.selectSegment("scFiltro", 1));
    EXPECT_EQ(mercado->myPickerView->selectedRow(0), 2);
    ASSERT_TRUE(h.tapBarItem("Done"));
    ASSERT_TRUE(h.selectSegment("scFiltro", 0));
    ASSERT_TRUE(h.pickRow("myPickerView", 0, 0));
    EXPECT_EQ(mercado->lblPosicion->text(), "All");
    EXPECT_EQ(mercado->lblPosicion->textColor(), ui::Color::whiteColor());
    ASSERT_TRUE(h.tapBarItem("Done"));
    EXPECT_EQ(field(kBuscar, "posicion"), "0");

    // The agents switch searches at once with the choices in hand.
    const auto before = sent(kBuscar);
    ASSERT_TRUE(h.toggleSwitch("switchRepresentantes", true));
    ASSERT_EQ(sent(kBuscar), before + 1);
    EXPECT_EQ(field(kBuscar, "representante"), "1");
    EXPECT_EQ(field(kBuscar, "equipo"), "2");
    EXPECT_EQ(field(kBuscar, "posicion"), "0");

    // A reply never rewrites the labels; one that cannot be read keeps the rows.
    h.server().reply(kBuscar, Json{{"jugadores", fourRows()}, {"posiciones", {"X", "Y"}}});
    // The reply names index 0 "X". The label must still read "All", since it is written from the
    // pick and not from later replies.
    ASSERT_TRUE(h.toggleSwitch("switchRepresentantes", false));
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(mercado->lblPosicion->text(), "All");
    h.server().replyBytes(kBuscar, "<html>busy</html>");
    ASSERT_TRUE(h.toggleSwitch("switchRepresentantes", true));
    EXPECT_EQ(rows(), 4);
    // A search that cannot be read stays silent, unlike the deals, which raise an alert for it.
    EXPECT_EQ(h.topAlert(), nullptr);
}

TEST_F(Mercado, TheAgentSignsThePlayerInTwoSteps) {
    open(searchReply(fourRows()));
    h.server().reply(kTerminos, Json{{"salida",
                                      {{"error", 0},
                                       {"nombre", "Iñigo Salaberria"},
                                       {"clausula", "18.500.001"},
                                       {"sueldo", "35.000"}}}});
    press(0, 1);
    // Just the terms are fetched so far; the signing has its own script and waits for the second
    // button.
    ASSERT_EQ(sent(kTerminos), 1u);
    EXPECT_EQ(field(kTerminos, "jugador"), "41");
    EXPECT_EQ(mercado->id_jug_sel, "41");
    ASSERT_TRUE(h.isVisible("NegociacionFicharView"));
    EXPECT_EQ(labelText("lblFicharNombre"), "Iñigo Salaberria");
    // The reply has no team in it, so this one comes from the row pressed.
    EXPECT_EQ(labelText("lblFicharEquipo"), "Norvia");
    // The clause loses its "." groups and is written again; the wage stays as sent.
    EXPECT_EQ(labelText("lblFicharClausula"), "18.500.001€");
    EXPECT_EQ(labelText("lblFicharSueldo"), "35.000€");
    EXPECT_EQ(labelText("txtFicharNegPor"), "Talks about:");
    EXPECT_EQ(labelText("txtFicharMiCliente"), "My client:");
    EXPECT_EQ(labelText("txtFicharSolicita"), "asks for");
    EXPECT_EQ(mercado->btnFichar->currentTitle(), "Sign");
    EXPECT_EQ(mercado->btnFicharCancelar->currentTitle(), "Cancel");

    // The error comes as the text "0" here and as a number in the terms; both mean success.
    h.server().reply(kFichar, Json{{"salida",
                                    {{"error", "0"},
                                     {"nombre", "Iñigo Salaberria"},
                                     {"clausula", "18.500.001"},
                                     {"sueldo", "35.000"}}}});
    // Counted just before the tap. The refresh is expected at once, with no time advanced, unlike
    // the delayed one after the shop's crest reload.
    const auto headers = sent("session_iphone.php");
    ASSERT_TRUE(h.tap("btnFichar"));
    ASSERT_EQ(sent(kFichar), 1u);
    EXPECT_EQ(field(kFichar, "id_jugador"), "41");
    EXPECT_EQ(field(kFichar, "representante"), "1");
    ASSERT_TRUE(h.isVisible("NegociacionFicharFinView"));
    EXPECT_EQ(labelText("txtFicharFin1"), "Well done:");
    EXPECT_EQ(labelText("txtFicharFin2"), "Iñigo Salaberria has signed:");
    EXPECT_EQ(labelText("txtFicharFin3"), "The transfer is final.");
    EXPECT_EQ(labelText("txtFicharFin4"), "Your offer");
    EXPECT_EQ(labelText("lblFicharFinClausula"), "18.500.001€");
    EXPECT_EQ(labelText("lblFicharFinSueldo"), "35.000€");
    EXPECT_EQ(sent("session_iphone.php"), headers + 1) << "the header is refreshed";

    // Accepting closes the final panel and the terms beneath it together.
    ASSERT_TRUE(h.tap("btnFichaFinAceptar"));
    EXPECT_FALSE(h.isVisible("NegociacionFicharFinView"));
    EXPECT_FALSE(h.isVisible("NegociacionFicharView"));
    // No new search: the player stays in the list.
    EXPECT_EQ(sent(kBuscar), 1u);
    EXPECT_EQ(cell(0)->lblNombre->text(), "Iñigo Salaberria");

    // Cancel on the terms closes them and signs nothing.
    h.server().reply(kTerminos, Json{{"salida", {{"error", 0}, {"clausula", "1"}}}});
    press(0, 1);
    ASSERT_TRUE(h.tap("btnFicharCancelar"));
    EXPECT_FALSE(h.isVisible("NegociacionFicharView"));
    // Still the one signing from the first half of the test.
    EXPECT_EQ(sent(kFichar), 1u);
}

TEST_F(Mercado, RefusedOrUnreadableDealsOpenNothing) {
    struct Case {
        const char* what;
        const char* script;
        Reply reply;
        // Also picks the row: 1 presses the agent's button on row 0 and 2 the owners' button on
        // row 1, the rows where those buttons are visible.
        int button;
        // Null means the text is not compared. The connection case still has to raise an alert
        // with an empty title and the single "Accept" button.
        const char* message;
    } cases[] = {
        {"terms refused", kTerminos,
         Reply::json(Json{{"salida", {{"error", 1}, {"txt_error", "He has retired."}}}}), 1,
         "He has retired."},
        {"terms unreadable", kTerminos, Reply::bytes("{\"salida\":"), 1,
         "The server's reply could not be read."},
        {"terms without salida", kTerminos, Reply::json(Json{{"ok", 1}}), 1,
         "The server's reply could not be read."},
        {"owners refused", kDuenos,
         Reply::json(Json{{"salida", {{"error", "3"}, {"txt_error", "Nobody sells him."}}}}), 2,
         "Nobody sells him."},
        {"owners unreadable", kDuenos, Reply::bytes("<html>"), 2,
         "The server's reply could not be read."},
        {"owners out of reach", kDuenos, Reply::closeConnection(), 2, nullptr},
    };
    open(searchReply(fourRows()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.server().reply(c.script, c.reply);
        press(c.button == 1 ? 0 : 1, c.button);
        auto alert = h.topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), "");
        if (c.message) {
            EXPECT_EQ(alert->message(), c.message);
        }
        EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Accept"});
        ASSERT_TRUE(h.tapAlertButton(0));
        EXPECT_FALSE(h.isVisible("NegociacionFicharView"));
        // The same object must be on top, so a refused owners' request has not opened the talks.
        EXPECT_EQ(h.topScreen().get(), mercado.get());
    }

    // A refused signing leaves the terms open.
    h.server().reply(kTerminos, Json{{"salida", {{"error", 0}, {"clausula", "1.000"}}}});
    h.server().reply(kFichar, Json{{"salida", {{"error", 1}, {"txt_error", "Too late."}}}});
    // The terms must open first, because the signing button is on their panel.
    press(0, 1);
    ASSERT_TRUE(h.tap("btnFichar"));
    EXPECT_EQ(alertMessage(), "Too late.");
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_FALSE(h.isVisible("NegociacionFicharFinView"));
    EXPECT_TRUE(h.isVisible("NegociacionFicharView"));
}

TEST_F(Mercado, TheOwnersButtonOpensTheTalksAndComesBackToTheSameList) {
    open(searchReply(fourRows()));
    // A team is chosen first so that the return has something to lose: a screen built anew would
    // show "Every team" and index 0.
    ASSERT_TRUE(h.selectSegment("scFiltro", 1));
    ASSERT_TRUE(h.pickRow("myPickerView", 0, 1));
    ASSERT_TRUE(h.tapBarItem("Done"));
    const Json owners = {{"salida",
                          {{"error", 0},
                           {"nombre", "Peio Zabala"},
                           {"posicion", 3},
                           {"vendedores", Json::array()}}}};
    h.server().reply(kDuenos, owners);
    press(1, 2);
    ASSERT_EQ(sent(kDuenos), 1u);
    EXPECT_EQ(field(kDuenos, "jugador"), "3");
    EXPECT_EQ(sent(kTerminos), 0u);
    auto negociar = h.topScreen<NegociarViewController>();
    ASSERT_TRUE(negociar);
    // The talks screen receives the whole reply, "salida" included, and not just its contents.
    EXPECT_EQ(*negociar->dictSalida, owners);
    EXPECT_EQ(negociar->id_jug, "3");

    ASSERT_TRUE(h.tap("btnAtras"));
    // Comparing pointers shows that the same screen came back, with its rows and filters as they
    // were left.
    ASSERT_EQ(h.topScreen().get(), mercado.get());
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(mercado->lblEquipo->text(), "Norvia");
    EXPECT_EQ(mercado->postEquipo, 1);
}

TEST_F(Mercado, Screenshot) {
    open(searchReply(fourRows()));
    ASSERT_TRUE(h.isVisible("\"Iñigo Salaberria\""));
    ASSERT_TRUE(h.isVisible("btnNeg1Cell"));
    ASSERT_TRUE(h.isVisible("btnInfo"));
    const testing::Picture list(h.screenshotOf("MercadoViewController"));
    ASSERT_TRUE(list.ok()) << list.error();
    // Each player's name and prices in his row, on grounds that alternate.
    for (const char* text :
         {"\"Iñigo Salaberria\"", "\"Peio Zabala\"", "\"16.777.217€\"", "\"21.750.003€\""}) {
        EXPECT_GT(list.marked(h.areaOf(text)), 40) << text;
    }
    // Samples one pixel near the row's lower right corner, 4 in from the right and 3 up from the
    // bottom, to read the ground and not the text. The picture is a parameter so that the same
    // spot can be read with and without the panel.
    auto ground = [&](const testing::Picture& pic, int r) {
        const auto row = testing::AppHarness::areaOf(*cell(r));
        return pic.at(row.x + row.w - 4, row.y + row.h - 3);
    };
    EXPECT_FALSE(ground(list, 0).near(ground(list, 1), 4));
    // The agent's button stands out in the accent, titled.
    const auto button = h.areaOf("btnNeg1Cell");
    // More than half of the button must lie within 8 of the accent colour, which leaves room for
    // the title; the light pixels counted next are that title.
    EXPECT_GT(list.count(button,
                         [](testing::Rgb c) {
                             return c.near({0, 122, 255}, 8);
                         }),
              button.w * button.h / 2);
    EXPECT_GT(list.lightPixels(button), 40);

    h.server().reply(kTerminos, Json{{"salida",
                                      {{"error", 0},
                                       {"nombre", "Iñigo Salaberria"},
                                       {"clausula", "2.500.000"},
                                       {"sueldo", "35.000"}}}});
    press(0, 1);
    ASSERT_TRUE(h.isVisible("btnFichar"));
    const testing::Picture terms(h.screenshotOf("MercadoNegociacionFichar"));
    ASSERT_TRUE(terms.ok()) << terms.error();
    // The terms in light letters over the dimmed list.
    EXPECT_GT(terms.lightPixels(h.areaOf("lblFicharClausula")), 80);
    EXPECT_GT(terms.lightPixels(h.areaOf("lblFicharNombre")), 60);
    const testing::Rgb under = ground(terms, 0), before = ground(list, 0);
    // The three channels together must fall below half of what they were. A ground of 60, 60, 60
    // adds up to 180, so under the panel it has to come to less than 90.
    EXPECT_LT(under.r + under.g + under.b, (before.r + before.g + before.b) / 2);
}

} // namespace
} // namespace zarvo::market
