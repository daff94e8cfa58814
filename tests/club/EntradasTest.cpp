// The ticket prices: the stands, the change panel's stepper and the price
// sent, the reply that replaces the list, a refusal and a failed connection.
#include "club/EntradasViewController.h"
#include "club/OfficeSupport.h"
#include "club/TableCellEntradas.h"

namespace zarvo::club {
namespace {

using office_test::OfficeTest;
using server::Json;
namespace ui = platform::ui;

// Drives the ticket price screen from a scripted reply to the form it sends back. The fixture
// scripts three stands, opens the screen from its button and then forgets the requests made so
// far, so a test sees just its own traffic. A test opens the panel of one row, steps the price
// held in precio_new, and accepts or cancels. Accepting posts to the same script that filled the
// list, so the next reply has to be scripted before that tap. Prices are given both as texts and
// as numbers, because the screen has to read either.
Json stand(const std::string& nombre, Json precio) {
    return {{"nombre", nombre},      {"imagen", "grada_tribuna.png"}, {"asientos", "8.000"},
            {"asis_anterior", 7412}, {"%_asis_anterior", "93"},       {"media", "7.150"},
            {"%_media", 89},         {"reca_anterior", "222.360"},    {"prec_anterior", "30"},
            {"precio", precio}};
}

// Keys in `extra` overwrite those already set, so a "fecha" passed there replaces "Match-day 13"
// instead of standing beside it.
Json stadium(Json entradas, Json extra = Json::object()) {
    Json salida = {
        {"error", 0}, {"entradas", entradas}, {"total", Json::array()}, {"fecha", "Match-day 13"}};
    salida.update(extra);
    return {{"salida", salida}};
}

class Entradas : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        // Scripted before the button is tapped, since opening the screen is what brings this list
        // in. The prices cover a plain text, a JSON number and a text grouped with a dot.
        h.server().reply("estadio_iphone.php",
                         stadium(Json::array({stand("Main stand", "30"), stand("East", 22),
                                              stand("Boxes", "1.500")})));
        open("btnEntradas");
        screen = h.topScreen<EntradasViewController>();
        ASSERT_TRUE(screen);
        // Without this, the requests made while opening would spoil the later check that
        // cancelling sends nothing.
        h.server().clearRequests();
    }
    // Null when the table has no cell there or the cell is of another type, so callers assert it
    // before use where a miss is likely.
    std::shared_ptr<TableCellEntradas> row(int r) {
        return std::dynamic_pointer_cast<TableCellEntradas>(
            screen->tablaEntradas->cellForRow({0, r}));
    }
    // Pending work is drained first because tests call this right after cargarDatos or a cancel. A
    // failed ASSERT leaves this helper but not the calling test.
    void openPanel(int r) {
        h.runUntilIdle();
        auto cell = row(r);
        ASSERT_TRUE(cell);
        ASSERT_TRUE(tapView(cell->btnMas));
        ASSERT_TRUE(h.isVisible("ModEntradasView"));
    }

    std::shared_ptr<EntradasViewController> screen;
};

TEST_F(Entradas, ListsTheStandsWithTheirPricesAndTheDate) {
    EXPECT_EQ(labelText("txtFecha"), "Prices for: Match-day 13");
    EXPECT_EQ(labelText("txtTituloPantalla"), "Tickets");
    EXPECT_EQ(labelText("txtPrecioProx"), "Next match-day");
    EXPECT_FALSE(h.isVisible("btnConsejos"));
    ASSERT_EQ(screen->tablaEntradas->numberOfRows(0), 3);
    auto first = row(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->txtTipo->text(), "Main stand");
    EXPECT_EQ(first->lblAforoMax->text(), "8.000");
    // The attendance came as the number 7412 and shows ungrouped, while the text "8.000" shows
    // just as it came.
    EXPECT_EQ(first->lblVendidas->text(), "7412");
    EXPECT_EQ(first->lblPvpAnterior->text(), "30€");
    EXPECT_EQ(row(2)->lblPvpSiguiente->text(), "1.500€");
    EXPECT_EQ(first->imgTipo->visibleImageName(), "grada_tribuna.png");

    const testing::Picture pic(h.screenshotOf("EntradasViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // An entry with inner quotes finds a view by the text it shows, a bare one by its name.
    for (const char* text : {"\"Main stand\"", "\"1.500€\"", "txtFecha"}) {
        EXPECT_GT(pic.marked(h.areaOf(text)), 30) << text;
    }
    EXPECT_GT(pic.marked(testing::AppHarness::areaOf(*first->imgTipo)), 40);
}

TEST_F(Entradas, ThePanelShowsTheStandAndStepsThePriceInTheLocalesStyle) {
    openPanel(2);
    EXPECT_EQ(labelText("txtTipoMod"), "Boxes");
    EXPECT_EQ(labelText("txtAforoTotalMod"), "Capacity:");
    EXPECT_EQ(labelText("lblAforoTotalMod"), "8.000 spectators");
    EXPECT_EQ(labelText("lblAsisMod"), "7412(93%)");
    EXPECT_EQ(labelText("lblAsisMedia"), "7.150(89%)");
    EXPECT_EQ(labelText("lblRecaMod"), "222.360€");
    // stand() carries one takings figure and one past price, with no averages beside them, so this
    // label and lblPrecio fall back to a dash.
    EXPECT_EQ(labelText("lblRecaMedia"), "-");
    EXPECT_EQ(labelText("lblPrecioMod"), "30€");
    EXPECT_EQ(labelText("lblPrecio"), "-");
    EXPECT_EQ(labelText("lblPrecioProx"), "1.500€");
    EXPECT_EQ(screen->lblPrecioInc->text(), "");
    // The dot in "1.500" groups thousands: read as a decimal point it would give 1 or 1.5 here.
    EXPECT_EQ(screen->precio_new, 1500);

    // The test runs in English: the locale groups with ",".
    ASSERT_TRUE(h.tap("btnPrecioMas"));
    // Until the first step the label holds the server's own text. From then on it is formatted
    // from precio_new, which is why the separator changes from a dot to a comma.
    EXPECT_EQ(labelText("lblPrecioProx"), "1,501€");
    EXPECT_EQ(labelText("lblPrecioInc"), "+1€");
    // Four steps down from 1501 give 1497, and the difference is counted from the opening 1500,
    // hence -3.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(h.tap("btnPrecioMenos"));
    }
    EXPECT_EQ(labelText("lblPrecioProx"), "1,497€");
    EXPECT_EQ(labelText("lblPrecioInc"), "-3€");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(h.tap("btnPrecioMas"));
    }
    // Back at 1500 the difference is 0, which shows as nothing and not as "+0€".
    EXPECT_EQ(screen->lblPrecioInc->text(), "");
    h.screenshotOf("EntradasModEntradasView");

    // Cancel leaves everything as it was.
    ASSERT_TRUE(h.tap("btnCancelarMod"));
    EXPECT_FALSE(h.isVisible("ModEntradasView"));
    EXPECT_TRUE(h.server().requests().empty());
}

TEST_F(Entradas, ThePriceNeverGoesBelowZero) {
    // Puts a list in place without the server. The second stand has a name and no "precio", for
    // the last check of this test.
    screen->setDict(stadium(Json::array({stand("Free", "1"), {{"nombre", "Broken"}}})));
    screen->cargarDatos();
    openPanel(0);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(h.tap("btnPrecioMenos"));
    }
    // From 1 the first tap reaches 0 and the other two change nothing. The difference follows the
    // price reached, so it reads -1 and not -3.
    EXPECT_EQ(screen->precio_new, 0);
    EXPECT_EQ(labelText("lblPrecioProx"), "0€");
    EXPECT_EQ(labelText("lblPrecioInc"), "-1€");
    ASSERT_TRUE(h.tap("btnCancelarMod"));
    // A stand without a price opens at 0.
    openPanel(1);
    EXPECT_EQ(screen->precio_new, 0);
}

TEST_F(Entradas, AcceptingSendsThePriceAndTheStandAndTheReplyReplacesTheList) {
    openPanel(2);
    ASSERT_TRUE(h.tap("btnPrecioMas"));
    // Two stands and another date, so that both the list and the heading must come from this reply
    // to pass.
    h.server().reply("estadio_iphone.php",
                     stadium(Json::array({stand("Main stand", "31"), stand("East", 22)}),
                             {{"fecha", "Match-day 14"}}));
    ASSERT_TRUE(h.tap("btnAceptarMod"));
    // The price goes out as bare digits, 1500 + 1 = 1501, without the grouping shown on screen.
    // The stand is named by its place counted from 1: row 2 is sent as "3".
    EXPECT_EQ(lastForm("estadio_iphone.php"), (std::vector<std::pair<std::string, std::string>>{
                                                  {"precioMod", "1501"}, {"entrada", "3"}}));
    EXPECT_FALSE(h.isVisible("ModEntradasView"));
    EXPECT_EQ(screen->tablaEntradas->numberOfRows(0), 2);
    EXPECT_EQ(row(0)->lblPvpSiguiente->text(), "31€");
    EXPECT_EQ(labelText("txtFecha"), "Prices for: Match-day 14");
    EXPECT_FALSE(h.topAlert());
    // An accepted price also has the player's record fetched again, once.
    EXPECT_EQ(sent("session_iphone.php"), 1u);
    // The body is logged without the player's session.
    EXPECT_TRUE(h.logContains("PHP url: "));
    EXPECT_TRUE(h.logContains("DICT INST NUEVAS: "));
    EXPECT_FALSE(h.logContains("user_vq"));
}

// A refusal is shown; a null list keeps the stands, a missing one empties them.
TEST_F(Entradas, ARefusedPriceIsShownAndTheReplyTakenAsFarAsItGoes) {
    // One refusal and the number of stands left after it.
    struct Case {
        const char* what;
        Json salida;
        int rows;
    };
    const Case cases[] = {
        {"null list",
         {{"error", 1},
          {"error_txt", "Sold for the season."},
          {"entradas", nullptr},
          {"fecha", "Match-day 13"}},
         3},
        {"no list", {{"error", "2"}, {"error_txt", "Not now."}, {"fecha", "Match-day 13"}}, 0},
    };
    // The list is set to three stands on each pass, because the case before may have emptied it.
    // The error code comes once as a number and once as a text, and both count as a refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen->setDict(stadium(Json::array({stand("A", "1"), stand("B", "2"), stand("C", "3")})));
        screen->cargarDatos();
        openPanel(0);
        h.server().reply("estadio_iphone.php", Json{{"salida", c.salida}});
        ASSERT_TRUE(h.tap("btnAceptarMod"));
        EXPECT_EQ(alertMessage(), c.salida.value("error_txt", ""));
        EXPECT_EQ(h.topAlert()->title(), "");
        EXPECT_EQ(h.topAlert()->buttonTitles(), std::vector<std::string>{"Accept"});
        ASSERT_TRUE(h.tapAlertButton(0));
        EXPECT_FALSE(h.isVisible("ModEntradasView"));
        EXPECT_EQ(screen->tablaEntradas->numberOfRows(0), c.rows);
    }
}

TEST_F(Entradas, AFailedOrUnreadableReplyKeepsThePanelForAnotherTry) {
    openPanel(1);
    ASSERT_TRUE(h.tap("btnPrecioMas"));
    // A dropped connection and a body that is no JSON must end alike: an alert, and the panel
    // still open beneath it.
    for (auto reply : {server::Reply::closeConnection(), server::Reply::bytes("<html>")}) {
        h.server().reply("estadio_iphone.php", reply);
        ASSERT_TRUE(h.tap("btnAceptarMod"));
        ASSERT_TRUE(h.topAlert());
        ASSERT_TRUE(h.tapAlertButton(0));
        EXPECT_TRUE(h.isVisible("ModEntradasView"));
        // East opened at 22 and one step made it 23. The failed attempt neither resets the price
        // nor steps it again, so the second tap sends the same 23.
        EXPECT_EQ(labelText("lblPrecioProx"), "23€");
    }
    EXPECT_EQ(field("estadio_iphone.php", "precioMod"), "23");
    // Row 1, counted from 1.
    EXPECT_EQ(field("estadio_iphone.php", "entrada"), "2");
    EXPECT_EQ(screen->tablaEntradas->numberOfRows(0), 3);
}

} // namespace
} // namespace zarvo::club
