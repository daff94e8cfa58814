// The twin lists of offers made and received, driven as a person would.
#include "market/OfertasDetalleViewController.h"
#include "market/OfertasRealizadasViewController.h"
#include "market/OfertasRecibidasViewController.h"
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

// Builds one offer as the server would send it. The player's id is the offer's id divided by ten
// in whole numbers, so "503" belongs to player "50"; the id must therefore be numeric text, or
// std::stoi throws.
Json offer(const std::string& id, const std::string& jugador, Json posicion, Json estado,
           Json extra = Json::object()) {
    // The amount is a number while the wage is text, so a screen built from this offer has to read
    // both forms.
    Json o = {{"id", id},
              {"id_jugador", std::to_string(std::stoi(id) / 10)},
              {"nombre_jugador", jugador},
              {"nombre_usuario", "mikel_gol"},
              {"oferta", 1500000},
              {"sueldo", "40000"},
              {"fecha", "14/03"},
              {"posicion", std::move(posicion)},
              {"estado", std::move(estado)}};
    // The extras go in last because update replaces keys that are already there: passing
    // {"oferta", "16777217"} swaps the default amount and leaves the other fields alone.
    o.update(extra);
    return o;
}

// Wraps the offers in the reply's outer "salida" object. The defaults make an answer without an
// error; passing nullptr as the offers gives a null list, which is not the same as an empty array.
Json list(Json ofertas, Json error = 0, const char* message = "") {
    return {
        {"salida", {{"error", std::move(error)}, {"txt_error", message}, {"ofertas", ofertas}}}};
}

// Each offer probes a different reading. The first has plain numbers, the second has position,
// state and amount as text, and the third has a position and a state that lead to no picture.
// 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold, so an amount passed
// through a float would show a different last digit.
Json threeOffers() {
    return Json::array({offer("501", "Peio Zabala", 1, 0),
                        offer("502", "Julen Arana", "3", "1", {{"oferta", "16777217"}}),
                        offer("503", "Tomás Ferrer", 7, 9)});
}

// What differs between the twins, as a person sees it.
struct Twin {
    const char* name;
    const char* button;
    const char* listScript;
    const char* detailScript;
    const char* title;
    const char* errorTitle;
    // True where the row has a wage label. The detail test also uses it to choose which of callRea
    // and callRec must be 1.
    bool wage;
};
const Twin kTwins[] = {
    {"made", "btnOferRealizadas", "mercado_ofer_rea_iphone.php", "mercado_ofer_rea_det_iphone.php",
     "Offers made", "", true},
    {"received", "btnOferRecibidas", "mercado_ofer_rec_iphone.php",
     "mercado_ofer_rec_det_iphone.php", "Offers received", "Error!", false},
};

class Ofertas : public market_test::MarketTest {
protected:
    // The reply is set before the tap because the tap itself sends the request. The helper returns
    // void since the ASSERT macros need that, and it leaves the opened screen in lista for the
    // other helpers.
    void open(const Twin& twin, const Json& reply) {
        h.server().reply(twin.listScript, reply);
        toClubPanel();
        ASSERT_TRUE(h.tap(twin.button));
        lista = h.topScreen<OfertasListaViewController>();
        ASSERT_TRUE(lista);
    }
    int rows() { return lista->tablaOfertas->numberOfRows(0); }
    // Pending work is run first, so the cell reflects the latest reply. The result is null when
    // the table gives no cell or one of another type.
    std::shared_ptr<TableCellOferta> cell(int r) {
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellOferta>(lista->tablaOfertas->cellForRow({0, r}));
    }
    // Reads the names from the cells rather than from the data, so a list that was received but
    // never redrawn would be noticed.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (int r = 0; r < rows(); ++r) {
            out.push_back(cell(r)->lblNomJug->text());
        }
        return out;
    }

    // Both twins are reached through this one type, which is what lets the same test bodies serve
    // the two lists. Each call to open replaces it.
    std::shared_ptr<OfertasListaViewController> lista;
};

TEST_F(Ofertas, EachListShowsItsOffers) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        // Both rounds share one running app, so the second twin has to start from the home screen
        // again.
        h.app().goHome();
        h.runUntilIdle();
        open(twin, list(threeOffers()));
        EXPECT_EQ(labelText("txtTituloPantalla"), twin.title);
        EXPECT_EQ(lista->btnAtras->currentTitle(), "Back");
        // The list opens with every offer, and the filter says so.
        EXPECT_EQ(lista->scFiltro->selectedSegmentIndex(), 3);
        EXPECT_EQ(lista->scFiltro->titleForSegment(0), "Updated");
        EXPECT_EQ(lista->scFiltro->titleForSegment(3), "All");
        EXPECT_EQ(lista->estadoPos, -1);
        EXPECT_EQ(labelText("txtTuOferta"), "Offer");
        ASSERT_EQ(rows(), 3);

        auto first = cell(0);
        EXPECT_EQ(first->lblNomJug->text(), "Peio Zabala");
        EXPECT_EQ(first->lblNomUsu->text(), "mikel_gol");
        EXPECT_EQ(first->lblOferta->text(), "1.500.000€");
        EXPECT_EQ(first->lblFecha->text(), "14/03");
        // The row for offers received has no wage label at all, so the pointer is null there; its
        // text may be read only under the check below.
        EXPECT_EQ(first->lblSueldo != nullptr, twin.wage);
        if (twin.wage) {
            EXPECT_EQ(first->lblSueldo->text(), "40.000€");
        }
        EXPECT_EQ(shown(first->icoPosicion), "portero3.png");
        EXPECT_EQ(shown(first->icoEstado), "pendiente.png");
        auto second = cell(1);
        // The digits end in 217, which shows that the amount sent as text kept its full precision
        // on the way to the label.
        EXPECT_EQ(second->lblOferta->text(), "16.777.217€");
        EXPECT_EQ(shown(second->icoPosicion), "medio3.png");
        EXPECT_EQ(shown(second->icoEstado), "aceptada.png");
        // A position or state the lists do not know shows no picture.
        EXPECT_EQ(shown(cell(2)->icoPosicion), "");
        EXPECT_EQ(shown(cell(2)->icoEstado), "");
        EXPECT_EQ(h.topAlert(), nullptr);
    }
}

TEST_F(Ofertas, AListWithAnErrorSaysSoAtEveryAppearance) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        h.app().goHome();
        h.runUntilIdle();
        // The desk opens only a list without an error; a filter reply may carry one.
        open(twin, list(threeOffers()));
        h.server().reply(twin.listScript, list(nullptr, 1, "The market is closed."));
        // Choosing a segment sends a new request to the same list script, and that is how the
        // error reaches a list that is already open.
        ASSERT_TRUE(h.selectSegment("scFiltro", 1));
        auto alert = h.topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), twin.errorTitle);
        EXPECT_EQ(alert->message(), "The market is closed.");
        EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Accept"});
        ASSERT_TRUE(h.tapAlertButton(0));
        // The three offers shown before are gone: a readable reply replaces the list even when it
        // carries an error.
        EXPECT_EQ(rows(), 0) << "null offers are no rows";

        // Covered and shown again: the same alert once more.
        h.server().reply(twin.detailScript, Json{{"salida", {{"oferta", offer("1", "X", 1, 0)}}}});
        // The detail screen is pushed directly, without tapping a row, just to cover the list.
        // Popping it makes the list appear again, and that must raise the alert afresh.
        h.app().navigationController()->push(OfertasDetalleViewController::make(), false);
        h.runUntilIdle();
        // The alert belongs to the list, so nothing may show while another screen covers it.
        EXPECT_EQ(h.topAlert(), nullptr);
        h.app().navigationController()->pop(false);
        h.runUntilIdle();
        ASSERT_TRUE(h.topAlert());
        EXPECT_EQ(h.topAlert()->title(), twin.errorTitle);
        ASSERT_TRUE(h.tapAlertButton(0));
    }
}

TEST_F(Ofertas, TheFilterAsksForOneStateAndShowsItsReply) {
    open(kTwins[0], list(threeOffers()));
    // Updated, pending, rejected, all: accepted offers have no segment.
    const int states[] = {3, 0, 2, -1};
    // The segment's index is not the state it asks for: segment 0 sends 3, segment 1 sends 0,
    // segment 2 sends 2 and segment 3 sends -1, which stands for every offer.
    for (int segment = 0; segment < 4; ++segment) {
        SCOPED_TRACE(segment);
        // The "all" segment has -1, which is a filter and not a state an offer can be in, so its
        // offer gets state 0 instead. The ids run from "600" to "603".
        const Json reply = list(Json::array({offer("60" + std::to_string(segment), "Only one", 2,
                                                   states[segment] < 0 ? 0 : states[segment])}));
        h.server().reply(kTwins[0].listScript, reply);
        // Opening the list has already sent requests to this script, so the count is compared with
        // the one taken just before the choice. One choice must send exactly one request.
        const auto before = sent(kTwins[0].listScript);
        ASSERT_TRUE(h.selectSegment("scFiltro", segment));
        ASSERT_EQ(sent(kTwins[0].listScript), before + 1);
        const auto got = *h.lastRequestTo(kTwins[0].listScript);
        ASSERT_EQ(got.form.size(), 2u);
        EXPECT_EQ(got.form[0].first, "misesion");
        // The fields are checked by position as well as by name: the session comes first, the
        // state second, and nothing follows.
        EXPECT_EQ(got.form[1],
                  (std::pair<std::string, std::string>{"estado", std::to_string(states[segment])}));
        EXPECT_EQ(lista->estadoPos, states[segment]);
        EXPECT_EQ(names(), std::vector<std::string>{"Only one"});
    }

    // A reply that cannot be read keeps the list shown.
    h.server().replyBytes(kTwins[0].listScript, "<html>");
    // The loop ended on segment 3, so this is a real change of segment and sends a request.
    ASSERT_TRUE(h.selectSegment("scFiltro", 2));
    EXPECT_EQ(alertMessage(), "The server's reply could not be read.");
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_EQ(names(), std::vector<std::string>{"Only one"});
    // Out of reach: the system's word, and the list stays.
    h.server().reply(kTwins[0].listScript, Reply::closeConnection());
    ASSERT_TRUE(h.selectSegment("scFiltro", 1));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->title(), "");
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_EQ(names(), std::vector<std::string>{"Only one"});
}

TEST_F(Ofertas, ARowOpensItsDetailAndTheRefreshedListComesBack) {
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        h.app().goHome();
        h.runUntilIdle();
        open(twin, list(threeOffers()));
        // Rejected offers only, then one of them opened.
        h.server().reply(twin.listScript, list(Json::array({offer("503", "Tomás Ferrer", 4, 2)})));
        // After this the list holds a single row, so row 0 in the tap below is offer 503 and not
        // the first of the original three.
        ASSERT_TRUE(h.selectSegment("scFiltro", 2));
        const Json detail = {{"salida", {{"oferta", offer("503", "Tomás Ferrer", 4, 2)}}}};
        h.server().reply(twin.detailScript, detail);
        ASSERT_TRUE(h.tapRow("tablaOfertas", 0, 0));
        const auto asked = *h.lastRequestTo(twin.detailScript);
        ASSERT_EQ(asked.form.size(), 3u);
        // 503 / 10 is 50 in whole numbers, so the two ids differ and a screen that mixed them up
        // would fail here.
        EXPECT_EQ(asked.field("id_jugador_detalle"), "50");
        EXPECT_EQ(asked.field("id_oferta_detalle"), "503");
        auto detalle = h.topScreen<OfertasDetalleViewController>();
        ASSERT_TRUE(detalle);
        // The detail screen receives the whole reply, with its outer "salida" object still around
        // the offer.
        EXPECT_EQ(detalle->dictSalida, std::optional<Json>(detail));
        // Exactly one of the two flags is set, and it tells the shared detail screen which list it
        // was opened from.
        EXPECT_EQ(detalle->callRea, twin.wage ? 1 : 0);
        EXPECT_EQ(detalle->callRec, twin.wage ? 0 : 1);
        // The row lets go of its highlight a second later.
        h.advance(1.0);
        EXPECT_FALSE(lista->tablaOfertas->indexPathForSelectedRow());

        // Back: the whole list again, while the filter still shows the rejected.
        h.server().reply(twin.listScript, list(threeOffers()));
        ASSERT_TRUE(h.tap("btnAtras"));
        // Going back asks for every offer with -1, although both the segment and estadoPos stay at
        // 2. The rows and the filter therefore disagree until a segment is chosen again.
        EXPECT_EQ(field(twin.listScript, "estado"), "-1");
        // The pointers are compared, so the list must be the same screen as before and not a new
        // one.
        ASSERT_EQ(h.topScreen().get(), lista.get());
        EXPECT_EQ(rows(), 3);
        EXPECT_EQ(lista->scFiltro->selectedSegmentIndex(), 2);
        EXPECT_EQ(lista->estadoPos, 2);
    }
}

TEST_F(Ofertas, ADetailThatCannotBeReadOpensNothing) {
    open(kTwins[1], list(threeOffers()));
    h.server().replyBytes(kTwins[1].detailScript, "not json");
    ASSERT_TRUE(h.tapRow("tablaOfertas", 0, 1));
    EXPECT_EQ(alertMessage(), "The server's reply could not be read.");
    ASSERT_TRUE(h.tapAlertButton(0));
    // No detail screen may be pushed for a reply that is not JSON; the list stays on top with its
    // three rows.
    EXPECT_EQ(h.topScreen().get(), lista.get());
    EXPECT_EQ(rows(), 3);
}

TEST_F(Ofertas, Screenshots) {
    Json many = threeOffers();
    // The eight-digit amount gives the label a long text, "21.850.000€", and this wage is a number
    // where the default one is text.
    many.push_back(offer("504", "Asier Lekue", 2, 2, {{"oferta", 21850000}, {"sueldo", 85000}}));
    many.push_back(offer("505", "Unai Beristain", 4, 3, {{"fecha", "01/03"}}));
    const char* classes[] = {"OfertasRealizadasViewController", "OfertasRecibidasViewController"};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(classes[k]);
        h.app().goHome();
        h.runUntilIdle();
        open(kTwins[k], list(many));
        ASSERT_TRUE(h.isVisible("\"Asier Lekue\""));
        ASSERT_TRUE(h.isVisible("scFiltro"));
        ASSERT_TRUE(h.isVisible("btnConsejos"));
        const testing::Picture pic(h.screenshotOf(classes[k]));
        ASSERT_TRUE(pic.ok()) << pic.error();
        // Every offer's player and amount; the state icons of the first and last rows.
        for (const char* text : {"\"Peio Zabala\"", "\"Unai Beristain\"", "\"21.850.000€\""}) {
            // The test counts marked pixels in the text's area, so a label that exists but is not
            // drawn fails. The threshold leaves room for small differences in rendering.
            EXPECT_GT(pic.marked(h.areaOf(text)), 40) << text;
        }
        for (int r : {0, 4}) {
            EXPECT_GT(pic.marked(testing::AppHarness::areaOf(*cell(r)->icoEstado)), 40) << r;
        }
        // The title fits the bar: its second line shows on the offers received.
        EXPECT_GT(pic.lightPixels(h.areaOf("txtTituloPantalla")), 60);
    }
}

} // namespace
} // namespace zarvo::market
