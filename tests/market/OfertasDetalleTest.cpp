// One offer's detail, opened from its list, driven as a person would.
#include "market/OfertasDetalleViewController.h"
#include "market/OfertasListaViewController.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextView.h"
#include "platform/ui/WebView.h"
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

// The web view asks for this page with a plain form of one field, without the misesion that heads
// the forms of the actions.
constexpr const char* kComentarios = "mercado_comentarios_iphone.php";

// Offers made and received share one detail screen, and what differs is the list it was opened
// from. A Kind holds the way in: the club panel's button and the scripts of the list and of the
// detail. The fixture keeps a pointer to one, so a Kind has to outlive the test, as the two
// constants do.
struct Kind {
    const char* name;
    bool made;
    const char* button;
    const char* listScript;
    const char* detailScript;
};
const Kind kMade = {"made", true, "btnOferRealizadas", "mercado_ofer_rea_iphone.php",
                    "mercado_ofer_rea_det_iphone.php"};
const Kind kReceived = {"received", false, "btnOferRecibidas", "mercado_ofer_rec_iphone.php",
                        "mercado_ofer_rec_det_iphone.php"};

// The clause is two steps of 100.000 above the offer and the wage is 40 steps of 1.000, so a test
// can reach both bounds by tapping. The seller is 2101, laia_gol, and the buyer 1001, sara_bcn;
// which of them the screen names depends on the list.
Json oferta(Json extra = Json::object()) {
    Json o = {{"id", "502"},
              {"id_jugador", 71},
              {"id_vendedor", "2101"},
              {"id_comprador", "1001"},
              {"nombre_jugador", "Unai Beristain"},
              {"nom_equipo_real", "Norvia"},
              {"nombre_usuario", "laia_gol"},
              {"nombre_comprador", "sara_bcn"},
              {"posicion", "4"},
              {"contrato", "3"},
              {"sueldo", 40000},
              {"oferta", "24000000"},
              {"clausula_actual_jugador", 24200000},
              {"comentarios", "laia_gol: not for less"}};
    o.update(extra);
    return o;
}

// The mark goes in as the player's name, so a test can tell which reply the list is showing. The
// offer and player ids are those of oferta().
Json listOf(const std::string& mark) {
    return {{"salida",
             {{"error", 0},
              {"ofertas", Json::array({Json{{"id", "502"},
                                            {"id_jugador", "71"},
                                            {"nombre_jugador", mark},
                                            {"oferta", 1},
                                            {"posicion", 4},
                                            {"estado", 0}}})}}}};
}

Json result(Json error, const char* message) {
    return {{"salida", {{"error", std::move(error)}, {"txt_error", message}}}};
}

// open walks from the club panel through one of the lists into the detail and leaves both screens
// in lista and detalle. A test then sets the reply to an action and taps. It calls listReplies
// before it closes the alert or goes back, because that is when the list is asked for again.
// listReplies works from the kind that open stored, so open has to run first.
class Detalle : public market_test::MarketTest {
protected:
    void open(const Kind& kind, const Json& offer = oferta()) {
        kind_ = &kind;
        // The replies are set ahead of the taps that need them: the list's before its button, the
        // detail's and the comments' before the row.
        h.server().reply(kind.listScript, listOf("Unai Beristain"));
        h.server().reply(kComentarios, Reply::bytes("<html><body><p>laia_gol: not for less</p>"
                                                    "</body></html>",
                                                    "text/html"));
        toClubPanel();
        ASSERT_TRUE(h.tap(kind.button));
        lista = h.topScreen<OfertasListaViewController>();
        ASSERT_TRUE(lista);
        h.server().reply(kind.detailScript, Json{{"salida", {{"error", 0}, {"oferta", offer}}}});
        ASSERT_TRUE(h.tapRow("tablaOfertas", 0, 0));
        detalle = h.topScreen<OfertasDetalleViewController>();
        ASSERT_TRUE(detalle);
    }
    // Whatever closes the screen fetches the list; this is what comes back.
    void listReplies(const std::string& mark) { h.server().reply(kind_->listScript, listOf(mark)); }
    // Gives a text for a missing row too, so a failed comparison prints "(no row)" instead of the
    // test going through a null pointer.
    std::string firstRowName() {
        h.runUntilIdle();
        auto cell =
            std::dynamic_pointer_cast<TableCellOferta>(lista->tablaOfertas->cellForRow({0, 0}));
        return cell ? cell->lblNomJug->text() : "(no row)";
    }
    // Compares the screens themselves, so a second list pushed on top would not count as being
    // back.
    bool backOnTheList() { return h.topScreen().get() == lista.get(); }

    const Kind* kind_ = nullptr;
    std::shared_ptr<OfertasListaViewController> lista;
    std::shared_ptr<OfertasDetalleViewController> detalle;
};

// The same offer is opened from both lists. An offer made names its seller and can be withdrawn;
// one received names its buyer and can be accepted or rejected. Both can be answered.
TEST_F(Detalle, ShowsTheOfferAndTheButtonsOfItsList) {
    struct Case {
        const Kind* kind;
        const char* manager;
        const char* usuCaption;
        std::vector<const char*> shownButtons, hiddenButtons;
    } cases[] = {
        {&kMade,
         "laia_gol",
         "Manager:",
         {"btnEliminar", "btnSeguir"},
         {"btnAceptarOfer", "btnRechazarOfer"}},
        {&kReceived,
         "sara_bcn",
         "Buyer:",
         {"btnAceptarOfer", "btnRechazarOfer", "btnSeguir"},
         {"btnEliminar"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind->name);
        h.app().goHome();
        h.runUntilIdle();
        open(*c.kind);
        EXPECT_EQ(labelText("txtTituloPantalla"), "Offer");
        EXPECT_EQ(labelText("lblJugador"), "Unai Beristain");
        EXPECT_EQ(labelText("lblEquipo"), "Norvia");
        EXPECT_EQ(labelText("lblUsuOfer"), c.manager);
        EXPECT_EQ(labelText("txtUsuOferta"), c.usuCaption);
        EXPECT_EQ(labelText("lblClausula"), "24.200.000€");
        EXPECT_EQ(labelText("lblOferClub"), "24.000.000€");
        EXPECT_EQ(labelText("lblOferJug"), "40.000€");
        // The position comes as the string "4". This screen has a picture of its own for it, not
        // the cat_rojo.png of the owners' screen.
        EXPECT_EQ(shown(detalle->icoPosicion), "delantero3.png");
        for (const char* b : c.shownButtons) {
            EXPECT_TRUE(h.isVisible(b)) << b;
        }
        for (const char* b : c.hiddenButtons) {
            EXPECT_FALSE(h.isVisible(b)) << b;
        }
        EXPECT_EQ(detalle->btnSeguir->currentTitle(), "Keep negotiating");

        // The comments: a page the server renders from the offer's own text.
        const auto page = h.lastRequestTo(kComentarios);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->method, "POST");
        // Just the text of the offer goes out, with no misesion and no ids.
        ASSERT_EQ(page->form.size(), 1u);
        EXPECT_EQ(page->field("comentarios"), "laia_gol: not for less");
        EXPECT_EQ(page->header("Content-Type"), "application/x-www-form-urlencoded charset=utf-8");
        EXPECT_NE(detalle->wvComentarios->html().find("not for less"), std::string::npos);
    }
}

TEST_F(Detalle, TheCommentsRunNoScriptAndFollowNoLink) {
    h.server().reply(kComentarios, Reply::bytes(""));
    open(kMade);
    // The link and the script both point away from the page, so following either would change the
    // view's address or its html.
    h.server().reply(
        kComentarios,
        Reply::bytes("<html><body><p>Deal?</p><a href=\"http://example.org/x\">more</a>"
                     "<script>location='http://example.org/y'</script></body></html>",
                     "text/html"));
    // A fresh page for this test's reply: the screen shown again asks again.
    h.app().navigationController()->push(ui::ViewController::make(), false);
    h.runUntilIdle();
    h.app().navigationController()->pop(false);
    h.runUntilIdle();
    auto& web = *detalle->wvComentarios;
    // Has to hold before the links are tapped. With no page loaded, the checks after them would
    // prove nothing.
    ASSERT_NE(web.html().find("Deal?"), std::string::npos);
    const auto pages = sent(kComentarios);
    // All requests are counted and not just those for the page, since a followed link could ask
    // for some other script.
    const auto everything = h.server().requests().size();
    web.tapLink("http://example.org/x");
    // A link to the page's own address is refused as well, so the address alone does not decide
    // what may load.
    web.tapLink(h.server().baseUrl() + kComentarios);
    h.runUntilIdle();
    EXPECT_EQ(sent(kComentarios), pages);
    EXPECT_EQ(h.server().requests().size(), everything);
    EXPECT_NE(web.html().find("Deal?"), std::string::npos);
    EXPECT_EQ(web.request().url, h.server().baseUrl() + kComentarios);

    // A page that sends the view elsewhere is not followed.
    h.server().reply(kComentarios, Reply::redirect(h.server().baseUrl() + "elsewhere.php"));
    h.app().navigationController()->push(ui::ViewController::make(), false);
    h.runUntilIdle();
    h.app().navigationController()->pop(false);
    h.runUntilIdle();
    EXPECT_EQ(h.server().countTo("elsewhere.php"), 0u);
}

// The three actions differ in wording, script and field names but take the same path: sheet,
// request, alert, list. An error of 0, as a number or a string, leaves the alert's title empty and
// 1 makes it "Error!", yet the refusal goes back to the list like the others.
TEST_F(Detalle, DeleteAcceptAndRejectAskFirstThenGoBackRefreshed) {
    struct Case {
        const Kind* kind;
        const char* button;
        const char* question;
        const char* destructive;
        const char* script;
        const char* offerField;
        const char* playerField;
        Json error;
        const char* title;
    } cases[] = {
        {&kMade, "btnEliminar", "\nWithdraw the offer for Unai Beristain?", "Eliminar",
         "mercado_eliminar_oferta_iphone.php", "id_oferta_elimina", "id_jugador_elimina", 0, ""},
        {&kReceived, "btnAceptarOfer", "\nAccept the offer for Unai Beristain?", "Aceptar",
         "mercado_aceptar_oferta_iphone.php", "id_oferta_aceptar", "id_jugador_aceptar", "0", ""},
        {&kReceived, "btnRechazarOfer", "\nReject the offer for Unai Beristain?", "Rechazar",
         "mercado_rechazar_oferta_iphone.php", "id_oferta_rechazar", "id_jugador_rechazar", 1,
         "Error!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        h.app().goHome();
        h.runUntilIdle();
        open(*c.kind);
        ASSERT_TRUE(h.tap(c.button));
        auto sheet = ui::ActionSheet::topVisibleSheet();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->title(), c.question);
        EXPECT_EQ(sheet->buttonTitles(), (std::vector<std::string>{c.destructive, "Cancelar"}));
        // Cancel sends nothing and the screen stays.
        ASSERT_TRUE(h.tapSheetButton("Cancelar"));
        // Each case has a script of its own, so the count of 0 holds in the later rounds too.
        EXPECT_EQ(sent(c.script), 0u);
        EXPECT_EQ(h.topScreen().get(), detalle.get());

        ASSERT_TRUE(h.tap(c.button));
        h.server().reply(c.script, result(c.error, "Done as you asked."));
        ASSERT_TRUE(h.tapSheetButton(c.destructive));
        const auto got = *h.lastRequestTo(c.script);
        // misesion, the offer and the player. The detail has the player's id as the number 71, and
        // the form has to hold it as text.
        ASSERT_EQ(got.form.size(), 3u);
        EXPECT_EQ(got.form[0].first, "misesion");
        EXPECT_EQ(got.form[1], (std::pair<std::string, std::string>{c.offerField, "502"}));
        EXPECT_EQ(got.form[2], (std::pair<std::string, std::string>{c.playerField, "71"}));
        auto alert = h.topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), c.title);
        EXPECT_EQ(alert->message(), "Done as you asked.");
        EXPECT_EQ(h.topScreen().get(), detalle.get()) << "not before the alert is closed";

        // Closing it fetches every offer, hands them to the list and goes back to it.
        listReplies("Refreshed");
        const auto lists = sent(c.kind->listScript);
        ASSERT_TRUE(h.tapAlertButton(0));
        ASSERT_EQ(sent(c.kind->listScript), lists + 1);
        EXPECT_EQ(field(c.kind->listScript, "estado"), "-1");
        EXPECT_TRUE(backOnTheList());
        // The list is handed the whole reply, not just its rows. The name in the first row then
        // shows that the table was drawn again from it.
        EXPECT_EQ(*lista->listaMostrada(), listOf("Refreshed"));
        EXPECT_EQ(firstRowName(), "Refreshed");
    }
}

TEST_F(Detalle, ANewOfferStepsFromTheOfferMade) {
    open(kMade);
    ASSERT_TRUE(h.tap("btnSeguir"));
    ASSERT_TRUE(h.isVisible("NegociacionView"));
    EXPECT_TRUE(h.isVisible("txt_comentariosPost"));
    EXPECT_TRUE(h.isVisible("btnRealizarOferta"));
    EXPECT_FALSE(h.isVisible("txt_comentOferRec"));
    EXPECT_FALSE(h.isVisible("btnEnviarOferRec"));
    EXPECT_EQ(labelText("lblNombreJugNeg"), "Unai Beristain");
    EXPECT_EQ(labelText("lblNombreUsuNeg"), "laia_gol");
    EXPECT_EQ(labelText("lblEquipoNeg"), "Norvia");
    // The fee starts at the 24.000.000 already offered and not a step under the clause, and here
    // the clause itself is the ceiling.
    EXPECT_EQ(labelText("lblClausulaNeg"), "24.000.000€");
    EXPECT_EQ(labelText("lblSueldo"), "40.000€");

    // The fee climbs to the player's clause and stops there, without a word.
    ASSERT_TRUE(h.tap("btnClausulaMas"));
    EXPECT_EQ(labelText("lblClausulaNeg"), "24.100.000€");
    // The second tap reaches the clause of 24.200.000 and the third has no room left, so the
    // change stays at two steps.
    ASSERT_TRUE(h.tap("btnClausulaMas"));
    ASSERT_TRUE(h.tap("btnClausulaMas"));
    EXPECT_EQ(labelText("lblClausulaNeg"), "24.200.000€");
    EXPECT_EQ(labelText("lblClausulaMod"), "+200.000€");
    EXPECT_EQ(h.topAlert(), nullptr);
    // The wage stops at nothing; the change shows all of it gone.
    for (int i = 0; i < 41; ++i) {
        ASSERT_TRUE(h.tap("btnSueldoMenos"));
    }
    EXPECT_EQ(labelText("lblSueldo"), "0€");
    EXPECT_EQ(labelText("lblSueldoMod"), "-40.000€");

    // Cancelled and opened again: the answer starts from the offer anew.
    ASSERT_TRUE(h.tap("btnCancelarOferta"));
    EXPECT_FALSE(h.isVisible("NegociacionView"));
    ASSERT_TRUE(h.tap("btnSeguir"));
    EXPECT_EQ(labelText("lblSueldo"), "40.000€");
    EXPECT_EQ(labelText("lblSueldoMod"), "");
    // One step down from the fresh start of 24.000.000, hence the 23900000 and -100000 in the
    // form. A fee kept from the cancelled answer would give 24100000 instead.
    ASSERT_TRUE(h.tap("btnClausulaMenos"));

    // Refused: the answer stays open. The untouched comment sends its placeholder.
    h.server().reply("mercado_enviar_oferta_iphone.php", result(2, "Wait for an answer."));
    ASSERT_TRUE(h.tap("btnRealizarOferta"));
    const auto got = *h.lastRequestTo("mercado_enviar_oferta_iphone.php");
    // id_usuario is the seller's 2101, since this is the buyer's side writing to him. The contract
    // has no buttons pressed for it and goes out as the offer had it.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"identificador", "502"},
        {"id_jugador", "71"},
        {"id_usuario", "2101"},
        {"in_clausula", "23900000"},
        {"in_clausula_a", "-100000"},
        {"sueldo", "40000"},
        {"contrato", "3"},
        {"comentarios", "Write a comment"},
        {"origen", OfertasDetalleViewController::kOrigen}};
    ASSERT_EQ(got.form.size(), expected.size() + 1);
    EXPECT_EQ(std::vector(got.form.begin() + 1, got.form.end()), expected);
    // The form above is compared with kOrigen itself and would agree with any value, so its length
    // is checked apart.
    EXPECT_EQ(std::string(OfertasDetalleViewController::kOrigen).size(), 6u);
    EXPECT_EQ(alertMessage(), "Wait for an answer.");
    EXPECT_TRUE(h.isVisible("NegociacionView"));
    // Its alert still goes back to the list.
    listReplies("Refreshed");
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_TRUE(backOnTheList());
}

TEST_F(Detalle, AnAnswerToAnOfferReceivedSendsOnlyTheBuyerAndTheComment) {
    open(kReceived);
    ASSERT_TRUE(h.tap("btnSeguir"));
    EXPECT_TRUE(h.isVisible("txt_comentOferRec"));
    EXPECT_TRUE(h.isVisible("btnEnviarOferRec"));
    EXPECT_FALSE(h.isVisible("txt_comentariosPost"));
    EXPECT_EQ(labelText("lblNombreUsuNeg"), "sara_bcn");
    // Both are stepped so that the form below can show that they are left out: an answer to an
    // offer received carries no fee and no wage.
    ASSERT_TRUE(h.tap("btnClausulaMas"));
    ASSERT_TRUE(h.tap("btnSueldoMas"));

    // Its comment box clears, raises the screen and ends on Return.
    ASSERT_TRUE(h.type("txt_comentOferRec", "Make it 25"));
    EXPECT_FLOAT_EQ(detalle->view()->frame().y(), -140);
    ASSERT_TRUE(h.pressReturn("txt_comentOferRec"));
    EXPECT_FLOAT_EQ(detalle->view()->frame().y(), 0);
    EXPECT_EQ(detalle->txt_comentOferRec->text(), "Make it 25");

    h.server().reply("mercado_negociar_oferta_iphone.php", result(0, "Comment sent."));
    ASSERT_TRUE(h.tap("btnEnviarOferRec"));
    EXPECT_EQ(sent("mercado_enviar_oferta_iphone.php"), 0u);
    const auto got = *h.lastRequestTo("mercado_negociar_oferta_iphone.php");
    // id_usuario is the seller's 2101 on this side as well, and the buyer's 1001 is added as
    // id_com.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"identificador", "502"},
        {"id_jugador", "71"},
        {"id_usuario", "2101"},
        {"id_com", "1001"},
        {"comentarios", "Make it 25"}};
    ASSERT_EQ(got.form.size(), expected.size() + 1);
    EXPECT_EQ(std::vector(got.form.begin() + 1, got.form.end()), expected);
    // Sent: the answer closes and the server's word shows.
    EXPECT_FALSE(h.isVisible("NegociacionView"));
    EXPECT_EQ(alertMessage(), "Comment sent.");
}

TEST_F(Detalle, TheBackButtonFetchesTheListBeforeItPops) {
    open(kReceived);
    // Keeps the list's reply back until release, which lets the test look at the screen between
    // the tap and the pop.
    h.server().hold(kReceived.listScript);
    listReplies("Refreshed");
    ASSERT_TRUE(platform::automation::tap(h.window(), "btnAtras"));
    h.runUntilIdle(0.3);
    EXPECT_EQ(h.topScreen().get(), detalle.get()) << "waits for the list";
    h.server().release(kReceived.listScript);
    h.runUntilIdle();
    EXPECT_TRUE(backOnTheList());
    EXPECT_EQ(firstRowName(), "Refreshed");

    // Out of reach: the alert's button asks again, until the list arrives.
    ASSERT_TRUE(h.tapRow("tablaOfertas", 0, 0));
    // The earlier detail was popped and the row opened a new one, so the pointer is taken again
    // for the checks below.
    detalle = h.topScreen<OfertasDetalleViewController>();
    ASSERT_TRUE(detalle);
    h.server().reply(kReceived.listScript, Reply::closeConnection());
    ASSERT_TRUE(h.tap("btnAtras"));
    ASSERT_TRUE(h.topAlert());
    // Counted after the back button's own failed request, so the difference is what the alert's
    // button sends.
    const auto tries = sent(kReceived.listScript);
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_EQ(sent(kReceived.listScript), tries + 1);
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topScreen().get(), detalle.get());
    // A list that cannot be read is not handed over either.
    h.server().replyBytes(kReceived.listScript, "<html>");
    // The retry gets a page in place of JSON. That counts as a failure like the closed connection,
    // and the button of its alert asks once more.
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_EQ(alertMessage(), "The server's reply could not be read.");
    EXPECT_EQ(h.topScreen().get(), detalle.get());
    listReplies("At last");
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_TRUE(backOnTheList());
    EXPECT_EQ(firstRowName(), "At last");
}

TEST_F(Detalle, ResultsThatCannotBeReadAreNoSuccess) {
    open(kReceived);
    // A lone brace is not complete JSON. The alert says so, and closing it still goes back by way
    // of a freshly fetched list.
    h.server().replyBytes("mercado_aceptar_oferta_iphone.php", "{");
    ASSERT_TRUE(h.tap("btnAceptarOfer"));
    ASSERT_TRUE(h.tapSheetButton("Aceptar"));
    EXPECT_EQ(alertMessage(), "The server's reply could not be read.");
    listReplies("Refreshed");
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_TRUE(backOnTheList());

    ASSERT_TRUE(h.tapRow("tablaOfertas", 0, 0));
    ASSERT_TRUE(h.tap("btnSeguir"));
    // This is valid JSON, but a list with no salida in it, so it must not pass for success and
    // close the answer.
    h.server().reply("mercado_negociar_oferta_iphone.php", Reply::bytes("[]"));
    ASSERT_TRUE(h.tap("btnEnviarOferRec"));
    EXPECT_EQ(alertMessage(), "The server's reply could not be read.");
    EXPECT_TRUE(h.isVisible("NegociacionView"));
}

TEST_F(Detalle, Screenshot) {
    open(kMade);
    ASSERT_TRUE(h.isVisible("wvComentarios"));
    ASSERT_TRUE(h.isVisible("\"Unai Beristain\""));
    ASSERT_TRUE(h.isVisible("btnEliminar"));
    const testing::Picture detail(h.screenshotOf("OfertasDetalleViewController"));
    ASSERT_TRUE(detail.ok()) << detail.error();
    // The figures, both buttons in sight with their titles, and the comments page begun.
    for (const char* figure : {"lblJugador", "lblClausula", "lblOferClub", "lblOferJug"}) {
        EXPECT_GT(detail.lightPixels(h.areaOf(figure)), 30) << figure;
    }
    for (const char* button : {"btnEliminar", "btnSeguir"}) {
        EXPECT_GT(detail.lightPixels(h.areaOf(button)), 60) << button;
    }
    // The page's part above the scroll view's bottom edge.
    auto page = h.areaOf("wvComentarios");
    const auto scroll = h.areaOf("svDetalle");
    // The web view can run on below the scroll view's edge, where the picture shows something
    // else. A page at y 300 in a scroll view at y 100 with height 260 is cut to 100 + 260 - 300 =
    // 60.
    page.h = scroll.y + scroll.h - page.y;
    ASSERT_GT(page.h, 40) << "the comments start above the foot bar";
    // More than half of the part in sight has to be nearly white. A blank page would pass that
    // too, so the marks of the text are counted after it.
    EXPECT_GT(detail.count(page, [](testing::Rgb c) { return c.light(245); }), page.w * page.h / 2);
    EXPECT_GT(detail.marked(page), 60) << "the comment's text";

    ASSERT_TRUE(h.tap("btnSeguir"));
    // Takes the fee to 24.100.000€ and gives lblClausulaMod its text; with no change the label
    // would be empty in the picture.
    ASSERT_TRUE(h.tap("btnClausulaMas"));
    ASSERT_TRUE(h.isVisible("btnRealizarOferta"));
    const testing::Picture answer(h.screenshotOf("OfertasDetalleNegociacion"));
    ASSERT_TRUE(answer.ok()) << answer.error();
    EXPECT_GE(h.areaOf("lblNombreJugNeg").y, 82) << "the player's name under the club header";
    for (const char* value : {"lblNombreJugNeg", "lblSueldo", "lblClausulaNeg"}) {
        EXPECT_GT(answer.lightPixels(h.areaOf(value)), 60) << value;
    }
    EXPECT_GT(answer.marked(h.areaOf("lblClausulaMod")), 20);
}

} // namespace
} // namespace zarvo::market
