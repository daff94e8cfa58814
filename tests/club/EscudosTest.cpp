// The crest stores, reached as a person reaches the squad-building one and
// driven over the store stand-in: the packs, the buy tap while the store
// knows no product, and the purchase announced, paid, polled and reported.
#include "club/Escudos2ViewController.h"
#include "club/EscudosViewController.h"
#include "club/StoreKitManager.h"
#include "platform/services/PaymentTransaction.h"
#include "platform/services/StoreBackend.h"
#include "platform/ui/TableView.h"
#include "support/Picture.h"
#include "tests/club/SquadBuildingSupport.h"

#include <gtest/gtest.h>

namespace zarvo::club {
namespace {

using server::Json;
using server::Reply;
using Backend = platform::services::StoreBackend;
using State = platform::services::PaymentTransaction::State;

// Follows a crest purchase from the pack list to the report of its outcome. A buy tap first
// announces the pack to the server; if that is answered readably, the payment is queued on the
// scripted StoreBackend and an overlay covers the app. One second later a poll reports "OK" or
// "KO" and takes the overlay away, and two seconds after that the crest count is refreshed.
// StoreKitManager and StoreBackend are shared by the whole process, so the fixture resets both
// around a test. Products must be fetched before a tap can lead to a payment.
Json pack(Json escudos, Json precio, const char* product) {
    return {{"escudos", std::move(escudos)}, {"precio", std::move(precio)}, {"product", product}};
}

// The packs go in untouched, so a test can pass null, a text or an object where a list belongs.
Json catalogue(Json packs) {
    return {{"salida", {{"error", 0}, {"datos_catalogo", std::move(packs)}}}};
}

// The first pack has numbers for its count and price, the second has texts, the third one of each.
Json threePacks() {
    return Json::array({pack(10, 0.79, "zarvo.10escudos"), pack("25", "1.59", "zarvo.25escudos"),
                        pack(60, "3.99", "zarvo.60escudos")});
}

// Code 2 is the cancellation and gets a description; other codes leave it empty. The default 0
// suits updates that carry no error.
Backend::Update up(State state, int code = 0) {
    Backend::Update u;
    u.state = state;
    u.errorCode = code;
    u.errorDescription = code == 2 ? "Cancelled" : "";
    return u;
}

class Escudos : public squad_building_test::SquadBuildingTest {
protected:
    void SetUp() override {
        // Both resets come before the base SetUp, so whatever that starts finds no products,
        // payments or last outcome from an earlier test.
        StoreKitManager::resetForTesting();
        backend().resetForTesting();
        SquadBuildingTest::SetUp();
    }
    void TearDown() override {
        // Clears them again for tests of other suites that run later in the same process.
        StoreKitManager::resetForTesting();
        backend().resetForTesting();
    }
    static Backend& backend() { return Backend::shared(); }
    static StoreKitManager& store() { return StoreKitManager::sharedStoreKitManager(); }

    // The squad-building board, then its more-crests button.
    void open(const Json& reply) {
        // Two taps follow and each needs its answer in place beforehand: the board for the first,
        // the pack list for the second.
        h.server().reply("junta_directiva_iphone.php", Json{{"salida", {{"error", 0}}}});
        h.server().reply("escudos_iphone.php", reply);
        // This button is on the screen under the board, so a test that calls open() twice must pop
        // back to it first.
        ASSERT_TRUE(h.tap("btnDirectiva2"));
        ASSERT_TRUE(h.tap("btnComprarEscudos"));
        // Looked up as the concrete screen but kept through its base type, which holds the table
        // and labels the tests read.
        tienda = h.topScreen<Escudos2ViewController>();
        ASSERT_TRUE(tienda);
    }
    // The store knows the three packs' products.
    void knowProducts() {
        // Puts the 10 and 25 packs on sale. zarvo.60escudos gets no product here.
        backend().setCatalogue({{"zarvo.10escudos", "10 crests", "Ten", 0.79, "es_ES"},
                                {"zarvo.25escudos", "25 crests", "Twenty-five", 1.59, "es_ES"}});
        ASSERT_TRUE(store().fetchProducts({"zarvo.10escudos", "zarvo.25escudos"}));
        // The fetch is answered later, not inside the call, so the product count is right only
        // once the loop has run.
        h.runUntilIdle();
        ASSERT_EQ(store().productCount(), 2);
    }
    std::shared_ptr<TableCellEscudos> cell(int row) {
        // Running the loop also lets a pending product fetch finish. A test that needs the fetch
        // still open must take its cell before starting it.
        h.runUntilIdle();
        return std::dynamic_pointer_cast<TableCellEscudos>(
            tienda->tablaEscudos->cellForRow({0, row}));
    }
    bool overlayShown() { return h.isVisible("imgTransicion"); }
    std::string overlayMessage() {
        auto label = h.app().lblTransaccion();
        // The marker tells an overlay that is not on screen from one whose label is empty. Without
        // it a failed comparison would show "" for both.
        return label && label->superview() ? label->text() : "(no overlay)";
    }

    std::shared_ptr<TiendaEscudosViewController> tienda;
};

TEST_F(Escudos, ShowsThePacksAndTheCrestsHeld) {
    open(catalogue(threePacks()));
    // The request has to carry the session; its value does not matter here.
    EXPECT_EQ(h.lastRequestTo("escudos_iphone.php")->field("misesion").empty(), false);
    EXPECT_EQ(labelText("txtTituloPantalla"), "Crests");
    EXPECT_EQ(tienda->btnAtras->currentTitle(), "Back");
    EXPECT_EQ(labelText("txtTienes"), "You have");
    // The catalogue has no such figure: the 12 comes from the player's record.
    EXPECT_EQ(tienda->lblEscudos->text(), "12");
    EXPECT_EQ(labelText("txtComprarMas"), "Buy more crests");
    ASSERT_EQ(tienda->tablaEscudos->numberOfRows(0), 3);
    struct Row {
        const char* escudos;
        const char* precio;
    };
    // A number such as 0.79 and a text such as "1.59" must end in the same form, with the euro
    // sign added.
    const Row rows[] = {{"10", "0.79€"}, {"25", "1.59€"}, {"60", "3.99€"}};
    for (int r = 0; r < 3; ++r) {
        auto c = cell(r);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->lblEscudos->text(), rows[r].escudos);
        EXPECT_EQ(c->lblPrecio->text(), rows[r].precio);
        EXPECT_EQ(c->txtEscudos->text(), "Crests");
        EXPECT_EQ(c->btnBuy->currentTitle(), "Buy");
    }
    // Its help comes from the compact header, the other help buttons are away.
    EXPECT_TRUE(h.isVisible("btnInfoEscudos"));
    for (const char* b : {"btnInfo21", "btnInfo22", "btnInfoDirectiva", "btnInfoPremios"}) {
        EXPECT_FALSE(h.isVisible(b)) << b;
    }
    // The help opens on the section of this screen, which shows that the header's button is wired
    // to it.
    ASSERT_TRUE(h.tap("btnInfoEscudos"));
    EXPECT_EQ(h.app().helpAndTips().seccion(), "escudos");
}

TEST_F(Escudos, ACatalogueOfNullOrOfTheWrongKindShowsNoPacks) {
    // A null, a text and an object: three things that are not a list of packs. They are treated as
    // an empty store, without an alert.
    for (const Json& packs : {Json(nullptr), Json("none"), Json::object()}) {
        SCOPED_TRACE(packs.dump());
        // Brings a later pass back to the screen whose button open() taps.
        h.app().navigationController()->popToIndex(1, false);
        h.runUntilIdle();
        open(catalogue(packs));
        EXPECT_EQ(tienda->tablaEscudos->numberOfRows(0), 0);
        EXPECT_EQ(h.topAlert(), nullptr);
    }
}

TEST_F(Escudos, WithNoProductKnownABuyTapAsksTheStoreAndSendsNothing) {
    open(catalogue(threePacks()));
    // Counted after opening, so requests made while the store appeared do not enter the sum below.
    const std::size_t asked = backend().productsRequests().size();
    // The second tap shows that the first leaves no state behind that would silence it.
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(tapView(cell(1)->btnBuy));
        auto alert = h.topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), "AppStore Message");
        EXPECT_EQ(alert->message(), TiendaEscudosViewController::kMensajeEspera);
        EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"Accept"});
        ASSERT_TRUE(h.tapAlertButton(0));
    }
    // Each tap asks for the app's products (none) again.
    EXPECT_EQ(backend().productsRequests().size(), asked + 2);
    // The purchase stops before the announcement, so the server never hears of a pack that could
    // not be paid for.
    EXPECT_EQ(sent("pagos_envio_iphone.php"), 0u);
    EXPECT_FALSE(overlayShown());
}

TEST_F(Escudos, ABuyTapWhileTheStoreFetchesWaits) {
    open(catalogue(threePacks()));
    // Taken now because cell() runs the loop, which would complete the fetch started on the next
    // line.
    auto first = cell(0);
    ASSERT_TRUE(store().fetchProducts({"zarvo.10escudos"}));
    ASSERT_TRUE(store().isFetchingProducts());
    // The tap lands before the store answers.
    ASSERT_TRUE(platform::automation::tapView(h.window(), first->btnBuy).ok);
    auto alert = h.topAlert();
    ASSERT_TRUE(alert);
    // A different title from the one shown when no product is known, so it tells which of the two
    // checks stopped the tap.
    EXPECT_EQ(alert->title(), "StoreKitManager");
    EXPECT_EQ(alert->message(), TiendaEscudosViewController::kMensajeEspera);
    h.runUntilIdle();
    // The tap is dropped and not kept: once the fetch is done, no purchase starts by itself.
    EXPECT_EQ(sent("pagos_envio_iphone.php"), 0u);
}

TEST_F(Escudos, APurchaseIsAnnouncedPaidAndItsOutcomeReported) {
    // What the store answers to the payment, and what must come of it.
    struct Case {
        const char* name;
        std::vector<Backend::Update> updates;
        const char* estado;
        const char* escudos; // after the header refresh
    };
    // The two counts differ from each other and from the 12 held at first, so the second pass
    // cannot succeed on a number left by the first.
    const Case cases[] = {
        {"completed", {up(State::Purchasing), up(State::Purchased)}, "OK", "37"},
        {"cancelled", {up(State::Purchasing), up(State::Failed, 2)}, "KO", "41"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.app().navigationController()->popToIndex(1, false);
        h.runUntilIdle();
        // The counts of sent requests below are per case, so they have to start from zero on each
        // pass.
        h.server().clearRequests();
        open(catalogue(threePacks()));
        // Needed on each pass, since the resets at the end of the loop forget the products.
        knowProducts();
        // Scripted before the tap, because the payment runs through all its updates as soon as it
        // is queued.
        backend().scriptPayment("zarvo.25escudos", c.updates);
        h.server().reply("pagos_envio_iphone.php", Json{{"salida", {{"error", 0}}}});
        h.server().reply("pagos_recibo_iphone.php", Json{{"salida", {{"error", 0}}}});
        Json after = squad_building_test::record();
        after["escudos"] = c.escudos;
        // The record that the session request after the report will bring, with the new count in
        // it.
        h.server().reply("session_iphone.php", Json{{"session", Json::array({after})}});

        const std::string before = tienda->lblEscudos->text();
        ASSERT_TRUE(tapView(cell(1)->btnBuy));
        // The pack as it came, announced before any payment.
        EXPECT_EQ(
            lastForm("pagos_envio_iphone.php"),
            (std::vector<std::pair<std::string, std::string>>{{"escudos", "25"}, {"pvp", "1.59"}}));
        // The row's product is what is paid for, once.
        EXPECT_EQ(backend().payments(), std::vector<std::string>{"zarvo.25escudos"});
        EXPECT_TRUE(overlayShown());
        EXPECT_EQ(overlayMessage(), "Paying at the store...");
        if (auto alert = h.topAlert()) {
            ASSERT_TRUE(h.tapAlertButton(0)); // the store's own cancellation alert
        }
        // The payment ended at once: the first poll, 1.0 s after the purchase call, reports it.
        h.advance(0.9);
        EXPECT_EQ(sent("pagos_recibo_iphone.php"), 0u);
        h.advance(0.1);
        // The report carries the outcome alone: no pack, no price.
        EXPECT_EQ(lastForm("pagos_recibo_iphone.php"),
                  (std::vector<std::pair<std::string, std::string>>{{"estado", c.estado}}));
        EXPECT_FALSE(overlayShown());
        EXPECT_EQ(h.app().lblTransaccion()->text(), "");
        ASSERT_GE(sent("session_iphone.php"), 1u);
        // The count follows the stored record 2.0 s later.
        h.advance(1.9);
        EXPECT_EQ(tienda->lblEscudos->text(), before);
        h.advance(0.1);
        EXPECT_EQ(tienda->lblEscudos->text(), c.escudos);
        // The poll stopped with the report.
        h.advance(3.0);
        EXPECT_EQ(sent("pagos_recibo_iphone.php"), 1u);
        // The last outcome and the recorded payments live in these singletons. Left in place, they
        // would reach into the next case.
        StoreKitManager::resetForTesting();
        backend().resetForTesting();
    }
}

TEST_F(Escudos, APurchaseThatQueuesNothingIsReportedAsFailed) {
    // The second pack is offered by the server under a product that knowProducts() does not
    // register.
    open(catalogue(Json::array({pack(10, 0.79, "zarvo.10escudos"), pack(99, 9.99, "zarvo.gone")})));
    knowProducts();
    h.server().reply("pagos_envio_iphone.php", Json{{"salida", {{"error", 0}}}});
    h.server().reply("pagos_recibo_iphone.php", Json{{"salida", {{"error", 0}}}});
    // A first pack bought: the store's last word is "OK".
    ASSERT_TRUE(tapView(cell(0)->btnBuy));
    h.advance(1.0);
    ASSERT_EQ(h.lastRequestTo("pagos_recibo_iphone.php")->field("estado"), "OK");
    // Lets the delayed header refresh of the first purchase pass before the second begins.
    h.advance(2.0);
    // The second pack's product is not in the store's list: nothing is queued,
    // and the report does not repeat the earlier "OK".
    ASSERT_TRUE(tapView(cell(1)->btnBuy));
    // Still the first pack's payment; the second tap added none.
    EXPECT_EQ(backend().payments().size(), 1u);
    h.advance(1.0);
    EXPECT_EQ(sent("pagos_recibo_iphone.php"), 2u);
    // The poll runs even though nothing was queued, and it must report this purchase and not the
    // last one that ended.
    EXPECT_EQ(h.lastRequestTo("pagos_recibo_iphone.php")->field("estado"), "KO");
    EXPECT_FALSE(overlayShown());
}

TEST_F(Escudos, FailuresStopThePurchaseWhereTheyHappen) {
    open(catalogue(threePacks()));
    knowProducts();

    // The announcement fails: the alert, and no payment.
    h.server().reply("pagos_envio_iphone.php", Reply::closeConnection());
    ASSERT_TRUE(tapView(cell(0)->btnBuy));
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->title(), "");
    ASSERT_TRUE(h.tapAlertButton(0));
    EXPECT_TRUE(backend().payments().empty());
    EXPECT_FALSE(overlayShown());

    // An announcement answered with what cannot be read is no go-ahead to pay.
    h.server().reply("pagos_envio_iphone.php", Reply::bytes("<html>busy</html>"));
    ASSERT_TRUE(tapView(cell(0)->btnBuy));
    ASSERT_TRUE(h.topAlert());
    ASSERT_TRUE(h.tapAlertButton(0));
    // A connection that works is not enough: the reply has to be readable before money is asked
    // for.
    EXPECT_TRUE(backend().payments().empty());

    // The report fails: the alert, the overlay taken away, and it is not sent again.
    h.server().reply("pagos_envio_iphone.php", Json{{"salida", {{"error", 0}}}});
    h.server().reply("pagos_recibo_iphone.php", Reply::closeConnection());
    ASSERT_TRUE(tapView(cell(0)->btnBuy));
    // The overlay proves the purchase got past the announcement, so the alert below can only come
    // from the report.
    EXPECT_TRUE(overlayShown());
    h.advance(1.0);
    ASSERT_TRUE(h.topAlert());
    EXPECT_EQ(h.topAlert()->title(), "");
    EXPECT_FALSE(overlayShown());
    ASSERT_TRUE(h.tapAlertButton(0));
    // Five seconds without a second report: the poll ends with its attempt, whether or not the
    // server took it.
    h.advance(5.0);
    EXPECT_EQ(sent("pagos_recibo_iphone.php"), 1u);
}

// A plain TEST with its own harness, since the screen is pushed directly and not reached through
// the board. It does not pass through the fixture's resets.
TEST(EscudosTemporada, TheRunningSeasonsStoreShowsTheNoticeOverItself) {
    testing::AppHarness h;
    h.launchToHomeWithTexts(squad_building_test::texts(), testing::AppHarness::homeRecord());
    auto escudos = EscudosViewController::make();
    // Given before the push, so the empty table below means the packs were ignored and not that
    // none were there.
    escudos->setDict(catalogue(threePacks()));
    h.app().navigationController()->push(escudos, false);
    h.runUntilIdle();
    // The notice covers it, and no catalogue is loaded.
    EXPECT_TRUE(h.isVisible("\"A new version is out\""));
    EXPECT_EQ(escudos->tablaEscudos->numberOfRows(0), 0);
    EXPECT_TRUE(escudos->btnConsejos->hidden());
    EXPECT_FALSE(escudos->btnInfo->hidden());
    EXPECT_FALSE(h.screenshotOf("EscudosViewController").empty());
    // The notice lies over the screen, so it must go before the help button under it can be
    // tapped.
    ASSERT_TRUE(h.tap("btnClose"));
    ASSERT_TRUE(h.tap("btnInfo"));
    EXPECT_EQ(h.app().helpAndTips().seccion(), "escudos");
}

TEST_F(Escudos, Screenshot) {
    open(catalogue(threePacks()));
    h.advance(1.0);
    const testing::Picture pic(h.screenshotOf("Escudos2ViewController"));
    ASSERT_TRUE(pic.ok()) << pic.error();
    // The compact header at the top, the buy button's accent in the first row, a white row.
    const auto buy = h.areaOf(*cell(0)->btnBuy);
    EXPECT_EQ(pic.at(300, 30), (testing::Rgb{16, 40, 72}));
    // More than half the button's area in the accent colour, within the default tolerance; the
    // rest is left to its title.
    EXPECT_GT(pic.count(buy,
                        [](testing::Rgb c) {
                            return c.near({0, 122, 255});
                        }),
              buy.w * buy.h / 2);
    // A point near the left edge, level with the top of the button, which falls on the row's
    // background.
    EXPECT_EQ(pic.at(6, buy.y + 4), (testing::Rgb{255, 255, 255}));
}

} // namespace
} // namespace zarvo::club
