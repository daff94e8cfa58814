// The in-app store manager over the store stand-in: fetches, purchases and the
// purchase state the crest stores poll.
#include "club/StoreKitManager.h"
#include "platform/services/ConnectionMonitor.h"
#include "platform/services/PaymentQueue.h"
#include "platform/services/StoreBackend.h"
#include "platform/ui/AlertView.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>

namespace zarvo::club {
namespace {

namespace fd = platform::foundation;
namespace services = platform::services;
using services::ConnectionMonitor;
using services::NetworkStatus;
using services::StoreBackend;
using ::testing::ElementsAre;
using State = services::PaymentTransaction::State;

// Exercises the shared store manager against a scripted store backend. A test first sets the
// catalogue, a failure or the updates of a payment, then calls the manager, and settle() lets the
// queued answers arrive; the return value tells whether a request was accepted, the flags and
// purchase state how it ended. Manager, backend and connection monitor outlive a single test, so
// the fixture resets them before and after it. Two tests also hand transactions or a failed
// restore straight to the manager or the queue, without a scripted payment.
StoreBackend::Update up(State state, int code = 0, std::string description = "") {
    StoreBackend::Update u;
    u.state = state;
    u.errorCode = code;
    u.errorDescription = std::move(description);
    return u;
}

// A finished transaction record for calling updatedTransactions directly, so a test can put
// several states into one update and choose their order.
services::PaymentTransaction tx(State state) {
    services::PaymentTransaction t;
    t.state = state;
    t.productIdentifier = "zarvo.4escudos";
    return t;
}

class StoreKitManagerTest : public zarvo::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        reset();
        // Has to follow reset(), which also resets the connection monitor and would drop the
        // forced status.
        ConnectionMonitor::setForcedStatus(NetworkStatus::ReachableViaWiFi);
    }
    void TearDown() override {
        // Cleared before the base fixture shuts down, so that nothing scripted here reaches the
        // next test.
        reset();
        UiFixture::TearDown();
    }
    static void reset() {
        StoreKitManager::resetForTesting();
        StoreBackend::shared().resetForTesting();
        ConnectionMonitor::resetForTesting();
    }

    // Two packs, the first one listed twice by the store.
    void catalogue() {
        backend.setCatalogue({{"zarvo.4escudos", "4 crests", "Four crests", 0.79, "es_ES"},
                              {"zarvo.10escudos", "10 crests", "Ten crests", 1.59, "en_US"}});
        // True means that the request was started. The products arrive during settle(), so the
        // count is read after it.
        ASSERT_TRUE(store().fetchProducts({"zarvo.4escudos", "zarvo.10escudos"}));
        settle();
        ASSERT_EQ(store().productCount(), 2);
    }
    static StoreKitManager& store() { return StoreKitManager::sharedStoreKitManager(); }
    // Joins title, message and first button into one string, so that a single comparison covers
    // the whole alert. It reads button 0 and therefore expects an alert to have at least one.
    std::string alertMessage() const {
        auto alert = platform::ui::AlertView::topVisibleAlert();
        return alert ? alert->title() + " | " + alert->message() + " | " + alert->buttonTitles()[0]
                     : "<none>";
    }
    StoreBackend& backend = StoreBackend::shared();
};

TEST_F(StoreKitManagerTest, TheRunningProgramsEmptyListStartsNoPurchase) {
    EXPECT_EQ(&store(), &StoreKitManager::sharedStoreKitManager());
    // Before a purchase the state is already "KO", so a screen that polls early does not see a
    // success.
    EXPECT_EQ(store().wpurchaseState(), "KO");
    // An empty list of identifiers is still accepted as a fetch, and the manager counts as busy
    // until the answer arrives.
    EXPECT_TRUE(store().fetchProducts({}));
    EXPECT_TRUE(store().isFetchingProducts());
    // A second fetch while one runs: refused, and the list is emptied anyway.
    EXPECT_FALSE(store().fetchProducts({}));
    settle();
    EXPECT_FALSE(store().isFetchingProducts());
    EXPECT_EQ(store().productCount(), 0);

    // With no products in the list the purchase is refused at once: false, a log line, no purchase
    // in progress and no payment at the backend.
    EXPECT_FALSE(store().purchaseProductWithID("zarvo.4escudos"));
    EXPECT_TRUE(logged("StoreKitManager: purchase aborted, can't make payments"));
    EXPECT_FALSE(store().isPurchaseInProgress());
    settle();
    EXPECT_TRUE(backend.payments().empty());
}

TEST_F(StoreKitManagerTest, FetchIsRefusedOfflineOrWithoutPaymentsAndEmptiesTheList) {
    // The list is filled first, so that the count of 0 after the refusal shows it was emptied and
    // not merely empty from the start.
    catalogue();
    ConnectionMonitor::setForcedStatus(NetworkStatus::NotReachable);
    EXPECT_FALSE(store().fetchProducts({"zarvo.4escudos"}));
    EXPECT_EQ(store().productCount(), 0);

    ConnectionMonitor::setForcedStatus(NetworkStatus::ReachableViaWiFi);
    // The refused fetch emptied the list, so it is filled again before payments are forbidden.
    // This needs the connection back, as catalogue() asserts that its fetch starts.
    catalogue();
    backend.setPaymentsAllowed(false);
    EXPECT_FALSE(store().fetchProducts({"zarvo.4escudos"}));
    EXPECT_TRUE(logged("StoreKitManager: won't fetch products, can't make payments"));
    EXPECT_EQ(store().productCount(), 0);
    EXPECT_FALSE(store().isFetchingProducts());
}

TEST_F(StoreKitManagerTest, AFailedProductsRequestLetsTheNextFetchStart) {
    // Applies to the next request alone. The fetch still returns true, because the error comes
    // later, during settle().
    backend.failNextProductsRequest(fd::Error::make(fd::Error::Kind::NotReachable));
    ASSERT_TRUE(store().fetchProducts({"zarvo.4escudos"}));
    settle();
    EXPECT_FALSE(store().isFetchingProducts());
    // A busy flag left standing after the error would make this second fetch return false.
    EXPECT_TRUE(store().fetchProducts({"zarvo.4escudos"}));
}

TEST_F(StoreKitManagerTest, ListQueriesByIndexAndByIdentifier) {
    backend.setCatalogue({{"zarvo.4escudos", "4 crests", "Four crests", 0.79, "es_ES"}});
    // The second identifier is not in the catalogue. It is logged and left out, while the known
    // product still lands at index 0.
    ASSERT_TRUE(store().fetchProducts({"zarvo.4escudos", "zarvo.nada"}));
    settle();
    EXPECT_TRUE(logged("StoreKitManager: Product ID not recognized: zarvo.nada"));
    EXPECT_EQ(store().indexOfProductWithID("zarvo.4escudos"), 0);
    EXPECT_EQ(store().indexOfProductWithID("zarvo.nada"), -1);
    EXPECT_EQ(store().localizedTitleForProductWithID("zarvo.4escudos"), "4 crests");
    EXPECT_EQ(store().localizedDescriptionForProductAtIndex(0), "Four crests");
    // The price is written in the product's own locale: 0.79 with es_ES becomes "0,79 EUR", with a
    // decimal comma.
    EXPECT_EQ(store().localizedPriceForProductAtIndex(0), "0,79 EUR");
    EXPECT_EQ(store().localizedCurrencyCodeForProductAtIndex(0), "EUR");
    // With one product the valid range is just 0, so -1 and 1 are the nearest indexes outside it.
    // Both give no value.
    for (int index : {-1, 1}) {
        EXPECT_EQ(store().localizedTitleForProductAtIndex(index), std::nullopt);
        EXPECT_EQ(store().localizedPriceForProductAtIndex(index), std::nullopt);
    }
    EXPECT_EQ(store().localizedCurrencyCodeForProductWithID("zarvo.nada"), std::nullopt);
}

TEST_F(StoreKitManagerTest, PurchaseStatesFollowTheQueue) {
    struct Case {
        const char* name;
        std::vector<StoreBackend::Update> updates;
        const char* state;
        const char* alert;
    };
    // A failure with code 2 is the buyer's own cancelling and gets a fixed text; with code 0 the
    // store's description is shown, followed by the advice to try later. A restored transaction
    // alone leaves "KO" and raises no alert.
    const Case cases[] = {
        {"purchased", {up(State::Purchasing), up(State::Purchased)}, "OK", "<none>"},
        {"cancelled",
         {up(State::Purchasing), up(State::Failed, 2, "Cancelled")},
         "KO",
         "AppStore Message | Transaction cancelled | Accept"},
        {"failed",
         {up(State::Purchasing), up(State::Failed, 0, "The store is closed")},
         "KO",
         "AppStore Message | The store is closed. Try again later. | Accept"},
        {"restored", {up(State::Restored)}, "KO", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The backend keeps its list of payments, so without a reset the check for exactly one
        // payment would fail from the second case on. The reset also drops the forced connection,
        // which is set again.
        reset();
        ConnectionMonitor::setForcedStatus(NetworkStatus::ReachableViaWiFi);
        catalogue();
        backend.scriptPayment("zarvo.10escudos", c.updates);
        ASSERT_TRUE(store().purchaseProductWithID("zarvo.10escudos"));
        EXPECT_TRUE(store().isPurchaseInProgress());
        // A second purchase while the first runs queues nothing.
        EXPECT_FALSE(store().purchaseProductAtIndex(0));
        // Index 0 is the other product, so a purchase queued here would show up as a second entry
        // in the payments below.
        settle();
        EXPECT_FALSE(store().isPurchaseInProgress());
        EXPECT_EQ(store().wpurchaseState(), c.state);
        EXPECT_EQ(alertMessage(), c.alert);
        EXPECT_THAT(backend.payments(), ElementsAre("zarvo.10escudos"));
        // Finished transactions must leave the queue, whether they succeeded or not.
        EXPECT_TRUE(services::PaymentQueue::defaultQueue().transactions().empty());
        // An alert left open would be read by the next case: "restored" follows "failed" and
        // expects none.
        if (auto alert = platform::ui::AlertView::topVisibleAlert()) {
            alert->dismissWithClickedButtonIndex(0, false);
        }
    }
}

TEST_F(StoreKitManagerTest, APurchaseThatQueuesNothingDoesNotKeepAnEarlierOK) {
    catalogue();
    ASSERT_TRUE(store().purchaseProductWithID("zarvo.4escudos"));
    settle();
    ASSERT_EQ(store().wpurchaseState(), "OK");
    // The identifier is unknown, so nothing is queued. The state must still fall back to "KO", or
    // a polling screen would take the earlier "OK" for this purchase.
    EXPECT_FALSE(store().purchaseProductWithID("zarvo.gold"));
    EXPECT_EQ(store().wpurchaseState(), "KO");
}

TEST_F(StoreKitManagerTest, SeveralTransactionsInOneUpdateLastOneDecides) {
    store();
    // The transactions are handled in order and each of these sets the state. Purchased then
    // Purchasing ends in "KO", and the reverse order in "OK".
    store().updatedTransactions({tx(State::Purchased), tx(State::Purchasing)});
    EXPECT_EQ(store().wpurchaseState(), "KO");
    store().updatedTransactions({tx(State::Purchasing), tx(State::Purchased)});
    EXPECT_EQ(store().wpurchaseState(), "OK");
    // A failed restore clears the flag and leaves the state; a deferred one changes nothing.
    store().restoreFailed(fd::Error::make(fd::Error::Kind::Other, "no"));
    store().updatedTransactions({tx(State::Deferred)});
    EXPECT_EQ(store().wpurchaseState(), "OK");
    EXPECT_TRUE(logged("StoreKitManager: Restoring transaction failed: no"));
}

// A restore that fails while a payment is still purchasing ends the wait: the
// next purchase may be queued, and the state is the purchasing one.
TEST_F(StoreKitManagerTest, AFailedRestoreDuringAPurchaseLetsTheNextOneStart) {
    catalogue();
    // The script stops at Purchasing, so settle() leaves the payment unfinished and the manager
    // still waiting.
    backend.scriptPayment("zarvo.10escudos", {up(State::Purchasing)});
    ASSERT_TRUE(store().purchaseProductWithID("zarvo.10escudos"));
    settle();
    ASSERT_TRUE(store().isPurchaseInProgress());
    EXPECT_FALSE(store().purchaseProductWithID("zarvo.4escudos"));

    backend.failNextRestore(fd::Error::make(fd::Error::Kind::Other, "offline"));
    // The failure comes through the queue here, so the manager's place as its observer is tested
    // too.
    services::PaymentQueue::defaultQueue().restoreCompletedTransactions();
    settle();
    EXPECT_FALSE(store().isPurchaseInProgress());
    EXPECT_EQ(store().wpurchaseState(), "KO");
    EXPECT_TRUE(logged("StoreKitManager: Restoring transaction failed: offline"));
    EXPECT_TRUE(store().purchaseProductWithID("zarvo.4escudos"));
    // The first payment stays on the backend's list; the second is added behind it.
    EXPECT_THAT(backend.payments(), ElementsAre("zarvo.10escudos", "zarvo.4escudos"));
}

} // namespace
} // namespace zarvo::club
