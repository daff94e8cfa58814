// The talks with the managers who own a player, driven as a person would.
#include "market/MercadoViewController.h"
#include "market/NegociarViewController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextView.h"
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

// A talk asks these three in order: the first when a seller's button is tapped, the second when
// the personal terms go out, the third for a fee offered and for a clause paid whole. Each reply
// has to be set before the tap that asks for it.
constexpr const char* kP1 = "mercado_negocio_iphone.php";
constexpr const char* kTerminos = "mercado_negocio_club_iphone.php";
constexpr const char* kOferta = "mercado_enviar_oferta_iphone.php";

Json seller(const std::string& entrada, const std::string& nombre, Json sueldo, Json clausula) {
    return {{"entrada", entrada},
            {"nombre_usuario", nombre},
            {"sueldo", std::move(sueldo)},
            {"clausula", std::move(clausula)}};
}

// The figures mix strings and numbers: "9" and 72 have to show as 9 and 72, "82" and 61 as 82% and
// 61%. vendedores is free in type as well, so that a test can send null or plain text where the
// list belongs.
Json owners(Json vendedores, Json posicion = 3) {
    return {{"salida",
             {{"error", 0},
              {"posicion", std::move(posicion)},
              {"nombre", "Julen Arana"},
              {"ptos_partido", "9"},
              {"ptos_totales", 72},
              {"ataque", "82"},
              {"defensa", 61},
              {"vendedores", std::move(vendedores)}}}};
}

// The first seller has his wage as a number and his clause as a string, the second the other way
// round. The clause of 30000001 ends in a 1, so a rounded figure would show.
Json twoSellers() {
    return Json::array({seller("e6101", "kepa_ultras", 60000, "13000000"),
                        seller("e6102", "mikel_gol", "66000", 30000001)});
}

// The wage arrives as text with points between the thousands. The screen has to read "60.000" as
// 60000, since it steps the wage and sends it back as plain digits. The three ids are the ones the
// later forms are expected to repeat.
Json p1(Json contrato, const std::string& sueldo) {
    return {{"salida",
             {{"error", 0},
              {"datos",
               {{"entrada", "e6101"},
                {"id_usuario", "8101"},
                {"id_jugador", "61"},
                {"contrato", std::move(contrato)},
                {"sueldo", sueldo}}},
              {"datos_jugador", {{"nombre", "Julen Arana"}, {"equipo", "Norvia"}}}}}};
}

Json terms(Json clausula, Json error = 0, const char* message = "He likes your terms.") {
    return {{"salida",
             {{"error", std::move(error)},
              {"error_txt", message},
              {"datos", {{"nombre_club", "Ultras Bilbo"}, {"clausula", std::move(clausula)}}}}}};
}

// The helpers build on each other: open walks to the owners' screen, openP1 opens a seller's
// personal terms on it, and openP2 sends those terms untouched and leaves the fee's panel ready.
// They return void, as gtest's ASSERT macros need, so the screens they reach are handed over in
// mercado and negociar.
class Negociar : public market_test::MarketTest {
protected:
    // From the market's owners button, as a person gets there.
    void open(const Json& reply, const std::string& id = "61") {
        // The owners' reply carries no player id, so the portrait on the next screen is chosen by
        // the id of this row.
        const Json row = {
            {"id", id}, {"nombre", "Julen Arana"}, {"posicion", 3}, {"precios_bajos", 12900000}};
        h.server().reply("mercado_iphone.php", Json{{"jugadores", Json::array({row})}});
        toClubPanel();
        ASSERT_TRUE(h.tap("btnFichar"));
        mercado = h.topScreen<MercadoViewController>();
        ASSERT_TRUE(mercado);
        h.server().reply("mercado_fichaje_iphone.php", reply);
        ASSERT_TRUE(h.tap("btnNeg2Cell"));
        negociar = h.topScreen<NegociarViewController>();
        ASSERT_TRUE(negociar);
    }
    std::shared_ptr<TableCellNegociar> cell(int r) {
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellNegociar>(
            negociar->tablaJugUsu->cellForRow({0, r}));
    }
    // The personal terms of the first seller.
    void openP1(const Json& reply) {
        h.server().reply(kP1, reply);
        auto c = cell(0);
        ASSERT_TRUE(c);
        // Tapped through its cell, since each row has a btnNegociar of its own and the name alone
        // would not say which seller is meant.
        ASSERT_TRUE(tapView(c->btnNegociar));
    }
    // Then the transfer fee, its alert closed.
    void openP2(const Json& termsReply) {
        openP1(p1(2, "60.000"));
        h.server().reply(kTerminos, termsReply);
        ASSERT_TRUE(h.tap("btnRealizarOfertaP1"));
        ASSERT_TRUE(h.topAlert());
        ASSERT_TRUE(h.tapAlertButton(0));
    }
    void press(const char* button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(h.tap(button)) << button;
        }
    }

    std::shared_ptr<MercadoViewController> mercado;
    std::shared_ptr<NegociarViewController> negociar;
};

TEST_F(Negociar, ShowsThePlayerAndTheManagersWhoSellHim) {
    open(owners(twoSellers()));
    EXPECT_EQ(labelText("txtTituloPantalla"), "Negotiate");
    EXPECT_EQ(labelText("lblNombreJug"), "Julen Arana");
    EXPECT_EQ(labelText("lblPtsPartido"), "9");
    EXPECT_EQ(labelText("lblPtsTotales"), "72");
    EXPECT_EQ(labelText("lblAtaque"), "82%");
    EXPECT_EQ(labelText("lblDefensa"), "61%");
    EXPECT_EQ(shown(negociar->icoPosicion), "cat_azul.png");
    EXPECT_EQ(shown(negociar->icoRetrato), "defaultp.png");
    ASSERT_EQ(negociar->tablaJugUsu->numberOfRows(0), 2);
    auto first = cell(0);
    EXPECT_EQ(first->lblNombreUsu->text(), "kepa_ultras");
    EXPECT_EQ(first->txtNombreUsu->text(), "Squad of:");
    EXPECT_EQ(first->txtSueldo->text(), "Wage:");
    EXPECT_EQ(first->lblSueldo->text(), "60.000€");
    EXPECT_EQ(first->txtClausula->text(), "Clause:");
    EXPECT_EQ(first->lblClausula->text(), "13.000.000€");
    EXPECT_EQ(first->btnNegociar->currentTitle(), "Negotiate");
    EXPECT_EQ(cell(1)->lblClausula->text(), "30.000.001€");
}

// Positions 1, 2 and 4 here, and 3 in the test above, each pick an icon, while 9 leaves it empty.
// Position 1 also has a placeholder portrait of its own, where 2 and 9 fall back to defaultp.png.
// A player with a picture gets that instead, as id 3 gets 3p.png.
TEST_F(Negociar, PortraitsAndOddOwnersReplies) {
    struct Case {
        const char* what;
        Json reply;
        const char* id;
        int rows;
        const char* icon;
        const char* portrait;
    } cases[] = {
        {"no sellers", owners(nullptr, "1"), "42", 0, "cat_verde.png", "defaultp_pt.png"},
        {"sellers not a list", owners("none", 2), "51", 0, "cat_amarillo.png", "defaultp.png"},
        {"a portrait among the pictures", owners(twoSellers(), 4), "3", 2, "cat_rojo.png",
         "3p.png"},
        {"no position", owners(twoSellers(), 9), "61", 2, "", "defaultp.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.app().goHome();
        h.runUntilIdle();
        open(c.reply, c.id);
        EXPECT_EQ(labelText("lblNombreJug"), "Julen Arana");
        // Without a readable list of sellers the table has no rows, yet the name, the icon and the
        // portrait still have to show.
        EXPECT_EQ(negociar->tablaJugUsu->numberOfRows(0), c.rows);
        EXPECT_EQ(shown(negociar->icoPosicion), c.icon);
        EXPECT_EQ(shown(negociar->icoRetrato), c.portrait);
    }
}

// The wage moves by 1.000 and stops at 0, the years move by 1. Both changes are measured from what
// the player has now, not from the last press.
TEST_F(Negociar, PersonalTermsStepWithinTheirBounds) {
    open(owners(twoSellers()));
    openP1(p1(1, "500"));
    ASSERT_EQ(sent(kP1), 1u);
    EXPECT_EQ(field(kP1, "busca"), "e6101");
    ASSERT_TRUE(h.isVisible("NegociacionViewP1"));
    EXPECT_EQ(labelText("lblNombreJugNeg"), "Julen Arana");
    EXPECT_EQ(labelText("lblEquipo"), "Norvia");
    EXPECT_EQ(labelText("lblContrato"), "1 año");
    EXPECT_EQ(labelText("lblContratoActual"), "1 año");
    EXPECT_EQ(labelText("lblSueldo"), "500€");
    EXPECT_EQ(labelText("lblSueldoActual"), "500€");

    // Years stay within 1 to 4; the change is shown after every press.
    press("btnContratoMenos");
    EXPECT_EQ(labelText("lblContrato"), "1 año");
    EXPECT_EQ(labelText("lblContratoMod"), "");
    // From 1 this makes 4, which also shows that the refused press before it left nothing to work
    // off first.
    press("btnContratoMas", 3);
    EXPECT_EQ(labelText("lblContrato"), "4 años");
    press("btnContratoMas");
    EXPECT_EQ(labelText("lblContrato"), "4 años");
    EXPECT_EQ(labelText("lblContratoMod"), "+3 años");
    // A wage of 500 lowered once is nothing, and the change shows it all gone.
    press("btnSueldoMenos");
    EXPECT_EQ(labelText("lblSueldo"), "0€");
    EXPECT_EQ(labelText("lblSueldoMod"), "-500€");
    // The steps start again from 0 and not from -500: three make 3.000, which is 2.500 above the
    // 500 he had.
    press("btnSueldoMas", 3);
    EXPECT_EQ(labelText("lblSueldo"), "3.000€");
    EXPECT_EQ(labelText("lblSueldoMod"), "+2.500€");
    EXPECT_EQ(labelText("lblContratoMod"), "+3 años");

    h.server().reply(kTerminos, terms(12000000));
    ASSERT_TRUE(h.tap("btnRealizarOfertaP1"));
    const auto sentTerms = *h.lastRequestTo(kTerminos);
    // The fields ending in _a hold the change and those ending in _usu what he has now: 4 years is
    // 3 more than 1, and 3000 is 2500 more than 500. The wage goes as plain digits, without points
    // or euro sign. The order of the fields is compared too.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"identificador", "e6101"}, {"id_jugador", "61"},   {"id_usuario", "8101"},
        {"in_contrato", "4"},       {"in_contrato_a", "3"}, {"in_sueldo", "3000"},
        {"in_sueldo_a", "2500"},    {"contrato_usu", "1"},  {"sueldo_usu", "500"}};
    // misesion comes ahead of the expected fields, hence the one more. The size is asserted first,
    // because form[0] and begin() + 1 need a form that is not empty.
    ASSERT_EQ(sentTerms.form.size(), expected.size() + 1);
    EXPECT_EQ(sentTerms.form[0].first, "misesion");
    EXPECT_EQ(std::vector(sentTerms.form.begin() + 1, sentTerms.form.end()), expected);

    // A lowered contract shows its change with the minus sign.
    h.tapAlertButton(0);
    // Leaves the first talk, so that the next one can show that nothing of its +3 años and +2.500€
    // is carried over.
    ASSERT_TRUE(h.tap("btnCancelarOfertaP2"));
    openP1(p1("3", "1.250.000"));
    EXPECT_EQ(labelText("lblContrato"), "3 años");
    EXPECT_EQ(labelText("lblSueldo"), "1.250.000€");
    press("btnContratoMenos", 2);
    EXPECT_EQ(labelText("lblContrato"), "1 año");
    EXPECT_EQ(labelText("lblContratoMod"), "-2 años");
    EXPECT_EQ(labelText("lblSueldoMod"), "");
}

// One step is 100.000 and the fee starts one step below the clause: 30000001 gives 29.900.001.
// That start is also the ceiling, so stepping cannot reach the clause itself; a button of its own
// pays it.
TEST_F(Negociar, TheFeeStartsUnderTheClauseAndNeverPassesIt) {
    open(owners(twoSellers()));
    openP1(p1(2, "60.000"));
    h.server().reply(kTerminos, terms(30000001));
    ASSERT_TRUE(h.tap("btnRealizarOfertaP1"));
    // The terms' message shows on success too; both panels are open.
    EXPECT_EQ(alertMessage(), "He likes your terms.");
    ASSERT_TRUE(h.tapAlertButton(0));
    ASSERT_TRUE(h.isVisible("NegociacionViewP2"));
    EXPECT_EQ(labelText("lblNombreUsuNeg"), "Ultras Bilbo");
    EXPECT_EQ(labelText("lblClausulaActual"), "30.000.001€");
    EXPECT_EQ(labelText("lblClausula"), "29.900.001€");
    EXPECT_EQ(labelText("txtComentarios"), "");

    // Plus at the ceiling stays there and says so, every time it lands on it.
    press("btnClausulaMas");
    EXPECT_EQ(labelText("lblClausula"), "29.900.001€");
    EXPECT_EQ(alertMessage(), "That is the most you can offer.");
    ASSERT_TRUE(h.tapAlertButton(0));
    // Two steps down make 29.700.001. The change is counted from the start of 29.900.001 and not
    // from the clause, so it reads -200.000€.
    press("btnClausulaMenos", 2);
    EXPECT_EQ(labelText("lblClausula"), "29.700.001€");
    EXPECT_EQ(labelText("lblClausulaMod"), "-200.000€");
    EXPECT_EQ(h.topAlert(), nullptr);
    // This press gives 29.800.001, still a step short, so no alert is due. The next one lands on
    // the ceiling and brings it.
    press("btnClausulaMas");
    EXPECT_EQ(h.topAlert(), nullptr) << "below the ceiling";
    press("btnClausulaMas");
    EXPECT_EQ(labelText("lblClausula"), "29.900.001€");
    EXPECT_EQ(labelText("lblClausulaMod"), "");
    EXPECT_EQ(alertMessage(), "That is the most you can offer.");
    ASSERT_TRUE(h.tapAlertButton(0));

    // A clause under the first step starts and stays at nothing.
    ASSERT_TRUE(h.tap("btnCancelarOfertaP2"));
    EXPECT_FALSE(h.isVisible("NegociacionViewP1"));
    openP1(p1(2, "60.000"));
    // 50000 less the step of 100.000 would be -50.000, so the fee is held at 0. The clause comes
    // as a string this time.
    h.server().reply(kTerminos, terms("50000"));
    ASSERT_TRUE(h.tap("btnRealizarOfertaP1"));
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_EQ(labelText("lblClausula"), "0€");
    press("btnClausulaMenos");
    EXPECT_EQ(labelText("lblClausula"), "0€");
    EXPECT_EQ(labelText("lblClausulaMod"), "");
}

TEST_F(Negociar, TheOfferCarriesTheTermsTheFeeAndTheComment) {
    open(owners(twoSellers()));
    openP1(p1(2, "60.000"));
    // Raises the years to 3, so that the offer has to carry the new contract and not the 2 the
    // server sent.
    press("btnContratoMas");
    h.server().reply(kTerminos, terms(13000000));
    ASSERT_TRUE(h.tap("btnRealizarOfertaP1"));
    ASSERT_TRUE(h.tapAlertButton(0));
    // The years are out of reach under the fee's panel.
    EXPECT_FALSE(h.tap("btnContratoMas"));
    // The fee starts at 12.900.000, so three steps take it to 12.600.000 with a change of
    // -300.000.
    press("btnClausulaMenos", 3);
    auto box = negociar->txt_comentariosPost;
    EXPECT_EQ(box->text(), "Write a comment");
    EXPECT_EQ(box->font().family, "Arial");

    // Editing clears the placeholder and raises the screen for the keyboard;
    // Return ends it without a line break and brings the screen back.
    ASSERT_TRUE(h.type("txt_comentariosPost", "Good player"));
    EXPECT_EQ(box->text(), "Good player");
    // The screen moves up by 140 and grows by the same, from 460 to 600, so its bottom edge stays
    // where it was.
    EXPECT_FLOAT_EQ(negociar->view()->frame().y(), -140);
    EXPECT_FLOAT_EQ(negociar->view()->frame().height(), 600);
    ASSERT_TRUE(h.pressReturn("txt_comentariosPost"));
    EXPECT_EQ(box->text(), "Good player");
    EXPECT_FALSE(box->isFirstResponder());
    EXPECT_FLOAT_EQ(negociar->view()->frame().y(), 0);
    EXPECT_FLOAT_EQ(negociar->view()->frame().height(), 460);
    // Editing again keeps what was written.
    ASSERT_TRUE(h.type("txt_comentariosPost", "!"));
    EXPECT_EQ(box->text(), "Good player!");
    ASSERT_TRUE(h.pressReturn("txt_comentariosPost"));

    h.server().reply(kOferta, Json{{"salida", {{"error", 0}, {"txt_error", "Offer sent."}}}});
    const auto headers = sent("session_iphone.php");
    ASSERT_TRUE(h.tap("btnRealizarOfertaP2"));
    const auto offer = *h.lastRequestTo(kOferta);
    // The years and the wage go as contrato and sueldo here, without their changes, unlike in the
    // form of the personal terms. The fee still goes with its change, as in_clausula and
    // in_clausula_a.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"identificador", "e6101"},   {"id_jugador", "61"},
        {"id_usuario", "8101"},       {"contrato", "3"},
        {"sueldo", "60000"},          {"in_clausula", "12600000"},
        {"in_clausula_a", "-300000"}, {"comentarios", "Good player!"}};
    ASSERT_EQ(offer.form.size(), expected.size() + 1);
    EXPECT_EQ(std::vector(offer.form.begin() + 1, offer.form.end()), expected);

    // Sent: back on the market with the server's word and the header asked again.
    EXPECT_EQ(h.topScreen().get(), mercado.get());
    EXPECT_EQ(alertMessage(), "Offer sent.");
    EXPECT_EQ(sent("session_iphone.php"), headers + 1);
    EXPECT_FALSE(negociar->NegociacionViewP1->superview());
    // Drops the fixture's own hold on the closed screen, so the alert has to close properly
    // without the test keeping that screen alive.
    negociar.reset();
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_EQ(h.topScreen().get(), mercado.get());
}

TEST_F(Negociar, AnUntouchedCommentSendsItsPlaceholderAndTheClauseIsPaidWhole) {
    open(owners(twoSellers()));
    openP2(terms(13000000));
    h.server().reply(kOferta, Json{{"salida", {{"error", 1}, {"txt_error", "Too low."}}}});
    ASSERT_TRUE(h.tap("btnRealizarOfertaP2"));
    EXPECT_EQ(field(kOferta, "comentarios"), "Write a comment");
    // Refused: both panels stay.
    EXPECT_EQ(alertMessage(), "Too low.");
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_TRUE(h.isVisible("NegociacionViewP2"));
    EXPECT_EQ(h.topScreen().get(), negociar.get());

    // Paying the clause sends all of it, whatever the fee shows, and no comment.
    press("btnClausulaMenos", 4);
    // The fee stands at 12.500.000 by now, with a change of -400.000, so a request built from what
    // the panel shows could not pass for the whole clause of 13000000 with a change of 0.
    ASSERT_TRUE(h.tap("btnPagarClausula"));
    const auto paid = *h.lastRequestTo(kOferta);
    EXPECT_EQ(paid.field("in_clausula"), "13000000");
    EXPECT_EQ(paid.field("in_clausula_a"), "0");
    EXPECT_FALSE(paid.hasField("comentarios"));
    ASSERT_TRUE(h.tapAlertButton(0));

    // The same for a clause under the first step.
    ASSERT_TRUE(h.tap("btnCancelarOfertaP2"));
    openP2(terms(40000));
    ASSERT_TRUE(h.tap("btnPagarClausula"));
    EXPECT_EQ(field(kOferta, "in_clausula"), "40000");
}

TEST_F(Negociar, RefusedOrUnreadableStepsLeaveThePanelsAsTheyWere) {
    const std::string unreadable = "The server's reply could not be read.";
    open(owners(twoSellers()));

    h.server().reply(kP1, Json{{"salida", {{"error", 1}, {"txt_error", "He is injured."}}}});
    ASSERT_TRUE(tapView(cell(0)->btnNegociar));
    EXPECT_EQ(alertMessage(), "He is injured.");
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_FALSE(h.isVisible("NegociacionViewP1"));
    h.server().replyBytes(kP1, "{\"salida\"");
    ASSERT_TRUE(tapView(cell(0)->btnNegociar));
    EXPECT_EQ(alertMessage(), unreadable);
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_FALSE(h.isVisible("NegociacionViewP1"));

    openP1(p1(2, "60.000"));
    // The code is a string here and still counts as a refusal. The reply has a usable clause in
    // it, so it is the error, and not missing data, that keeps the fee's panel closed.
    h.server().reply(kTerminos, terms(9000000, "2", "He wants more."));
    ASSERT_TRUE(h.tap("btnRealizarOfertaP1"));
    EXPECT_EQ(alertMessage(), "He wants more.");
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_TRUE(h.isVisible("NegociacionViewP1"));
    EXPECT_FALSE(h.isVisible("NegociacionViewP2"));
    h.server().replyBytes(kTerminos, "");
    ASSERT_TRUE(h.tap("btnRealizarOfertaP1"));
    EXPECT_EQ(alertMessage(), unreadable);
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_FALSE(h.isVisible("NegociacionViewP2"));

    h.server().reply(kTerminos, terms(9000000));
    ASSERT_TRUE(h.tap("btnRealizarOfertaP1"));
    ASSERT_TRUE(h.tapAlertButton(0));
    // The first is not JSON at all. The second is, but its salida is text where an object is due.
    // Both have to end in the same message.
    for (Reply reply : {Reply::bytes("<html>"), Reply::json(Json{{"salida", "ok"}})}) {
        h.server().reply(kOferta, reply);
        ASSERT_TRUE(h.tap("btnRealizarOfertaP2"));
        EXPECT_EQ(alertMessage(), unreadable);
        ASSERT_TRUE(h.tapAlertButton(0));
        EXPECT_TRUE(h.isVisible("NegociacionViewP2"));
        EXPECT_EQ(h.topScreen().get(), negociar.get());
    }
    // The connection drops without a reply. The message is left open here; what counts is that an
    // alert with the one button comes up and that the panel survives it.
    h.server().reply(kOferta, Reply::closeConnection());
    ASSERT_TRUE(h.tap("btnRealizarOfertaP2"));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->buttonTitles(), std::vector<std::string>{"Accept"});
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_TRUE(h.isVisible("NegociacionViewP2"));
}

TEST_F(Negociar, Screenshot) {
    open(owners(twoSellers()));
    // The inner quotes look a view up by the text it shows; a name without them is that of the
    // member.
    ASSERT_TRUE(h.isVisible("\"kepa_ultras\""));
    ASSERT_TRUE(h.isVisible("btnNegociar"));
    const testing::Picture sellers(h.screenshotOf("NegociarViewController"));
    ASSERT_TRUE(sellers.ok()) << sellers.error();
    // The player's figures in light letters; each seller with his clause.
    for (const char* figure : {"lblNombreJug", "lblPtsTotales", "lblAtaque", "lblDefensa"}) {
        EXPECT_GT(sellers.lightPixels(h.areaOf(figure)), 30) << figure;
    }
    for (const char* text : {"\"kepa_ultras\"", "\"mikel_gol\"", "\"30.000.001€\""}) {
        EXPECT_GT(sellers.marked(h.areaOf(text)), 40) << text;
    }

    openP1(p1(2, "60.000"));
    // Gives lblContratoMod its text, +1 año. Without a change the label would be empty and there
    // would be nothing to count in the picture.
    press("btnContratoMas");
    ASSERT_TRUE(h.isVisible("btnRealizarOfertaP1"));
    const testing::Picture termsPic(h.screenshotOf("NegociarTerminos"));
    ASSERT_TRUE(termsPic.ok()) << termsPic.error();
    // The years and the wage between their buttons, the change under the years.
    for (const char* value : {"lblContrato", "lblSueldo", "lblContratoMod", "lblContratoActual"}) {
        EXPECT_GT(termsPic.marked(h.areaOf(value)), 20) << value;
    }
    EXPECT_GT(termsPic.lightPixels(h.areaOf("btnContratoMas")), 10);

    h.server().reply(kTerminos, terms(13000000));
    ASSERT_TRUE(h.tap("btnRealizarOfertaP1"));
    ASSERT_TRUE(h.tapAlertButton(0));
    press("btnClausulaMenos");
    ASSERT_TRUE(h.isVisible("btnPagarClausula"));
    const testing::Picture fee(h.screenshotOf("NegociarTraspaso"));
    ASSERT_TRUE(fee.ok()) << fee.error();
    // The fee large and light, below the club header; the comment box white with its placeholder.
    const auto amount = h.areaOf("lblClausula");
    EXPECT_GT(fee.lightPixels(amount), 150);
    EXPECT_GE(h.areaOf("lblNombreUsuNeg").y, 82) << "the club's name under the club header";
    EXPECT_GT(fee.lightPixels(h.areaOf("lblNombreUsuNeg")), 40);
    const auto box = h.areaOf("txt_comentariosPost");
    // Pure white has to fill more than three quarters of the box, which leaves room for the
    // placeholder's letters.
    EXPECT_GT(fee.count(box,
                        [](testing::Rgb c) {
                            return c == testing::Rgb{255, 255, 255};
                        }),
              box.w * box.h * 3 / 4);
    // An empty white box would pass the check above, so the marks of the letters are counted as
    // well.
    EXPECT_GT(fee.marked(box), 30);
}

} // namespace
} // namespace zarvo::market
