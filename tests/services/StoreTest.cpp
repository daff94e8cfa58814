/*
 * Checks the store: product queries, payments, transactions left over from earlier, and restores,
 * all played by a scripted backend. A test scripts the backend, then starts a products request or
 * calls the payment queue, and settle() carries the results to the recording delegate or observer.
 * Nothing is reported inside the starting call, which is why several tests look at the records
 * before the loop turns. Backend and queue are shared instances, and the base fixture resets the
 * backend before and after each test.
 */
#include "services/ServicesTestSupport.h"

#include "platform/services/PaymentQueue.h"
#include "platform/services/Payments.h"
#include "platform/services/ProductsRequest.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace zarvo::platform::services::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = PaymentTransaction::State;

class RecordingProductsDelegate : public ProductsRequestDelegate {
public:
    void didReceiveResponse(ProductsRequest&, const std::vector<Product>& p,
                            const std::vector<std::string>& invalid) override {
        ++answers;
        // Both lists are replaced, so they show the last response alone.
        products = p;
        invalidIds = invalid;
    }
    void didFail(ProductsRequest&, const foundation::Error& e) override {
        ++answers;
        failure = e.localizedDescription;
    }
    // Counted in both callbacks: 0 proves silence, and 1 proves a single answer, whichever way it
    // went.
    int answers = 0;
    std::vector<Product> products;
    std::vector<std::string> invalidIds;
    std::string failure;
};

class RecordingObserver : public PaymentTransactionObserver {
public:
    void updatedTransactions(const std::vector<PaymentTransaction>& list) override {
        for (const auto& t : list) {
            seen.push_back(t);
        }
        ++batches;
    }
    void restoreFailed(const foundation::Error& e) override {
        restoreError = e.localizedDescription;
    }
    void restoreFinished() override { restoreDone = true; }
    // Adds up over all batches until a test clears it, so a sequence spread over several turns can
    // be compared as a whole.
    std::vector<PaymentTransaction> seen;
    int batches = 0;
    std::string restoreError;
    bool restoreDone = false;
};

std::vector<State> states(const std::vector<PaymentTransaction>& list) {
    std::vector<State> out;
    for (const auto& t : list) {
        out.push_back(t.state);
    }
    return out;
}

class StoreTest : public ServicesTest {
protected:
    StoreBackend& backend = StoreBackend::shared();
    PaymentQueue& queue = PaymentQueue::defaultQueue();
    RecordingProductsDelegate delegate;
    RecordingObserver observer;

    void scriptCatalogue() {
        backend.setCatalogue({{"crest4", "4 crests", "Four crests", 0.79, "es_ES"},
                              {"crest10", "10 crests", "Ten crests", 1.59, "es_ES"}});
    }
    // The caller has to keep the returned pointer until the answer is in, because a request that
    // is let go answers nothing. The delegate is set before start().
    ProductsRequestPtr ask(std::vector<std::string> ids) {
        auto r = ProductsRequest::make(std::move(ids));
        r->setDelegate(&delegate);
        r->start();
        return r;
    }
};

TEST_F(StoreTest, RunningProgramKnowsNoProducts) {
    EXPECT_TRUE(Payments::canMakePayments());
    auto r = ask({"zarvo.4escudos", "zarvo.10escudos"});
    EXPECT_EQ(delegate.answers, 0) << "never inside start()";
    settle();
    EXPECT_EQ(delegate.answers, 1);
    EXPECT_THAT(delegate.products, IsEmpty());
    EXPECT_THAT(delegate.invalidIds, ElementsAre("zarvo.4escudos", "zarvo.10escudos"));

    // An unknown product is refused on the spot. The return value and lastError() tell it, no
    // failed transaction follows, and the backend records no payment.
    EXPECT_FALSE(queue.addPayment("zarvo.4escudos"));
    ASSERT_TRUE(queue.lastError());
    EXPECT_NE(queue.lastError()->localizedDescription.find("zarvo.4escudos"), std::string::npos);
    settle();
    EXPECT_THAT(backend.payments(), IsEmpty());
}

TEST_F(StoreTest, ScriptedCatalogueAnswersInTheOrderAsked) {
    scriptCatalogue();
    // The catalogue lists crest4 before crest10, but the answer follows the question: crest10,
    // then crest4, with the unknown "gold" set apart as invalid.
    auto r = ask({"crest10", "gold", "crest4"});
    settle();
    ASSERT_EQ(delegate.products.size(), 2u);
    EXPECT_EQ(delegate.products[0].identifier, "crest10");
    EXPECT_EQ(delegate.products[0].localizedTitle, "10 crests");
    EXPECT_DOUBLE_EQ(delegate.products[0].price, 1.59);
    EXPECT_EQ(delegate.products[0].priceLocale, "es_ES");
    EXPECT_EQ(delegate.products[1].identifier, "crest4");
    EXPECT_THAT(delegate.invalidIds, ElementsAre("gold"));
    EXPECT_EQ(backend.productsRequests().size(), 1u);
}

TEST_F(StoreTest, ScriptedFailureHitsOnlyTheNextRequest) {
    scriptCatalogue();
    // Good for one request: "first" uses it up, and the same question then succeeds, taking the
    // answers from 1 to 2.
    backend.failNextProductsRequest(foundation::Error::make(foundation::Error::Kind::NotReachable));
    auto first = ask({"crest4"});
    settle();
    EXPECT_EQ(delegate.answers, 1);
    EXPECT_EQ(delegate.failure, foundation::Error::describe(foundation::Error::Kind::NotReachable));
    EXPECT_THAT(delegate.products, IsEmpty());

    auto second = ask({"crest4"});
    settle();
    EXPECT_EQ(delegate.answers, 2);
    EXPECT_EQ(delegate.products.size(), 1u);
}

TEST_F(StoreTest, CancelledOrAbandonedRequestsAnswerNothing) {
    scriptCatalogue();
    auto cancelled = ask({"crest4"});
    cancelled->cancel();
    EXPECT_FALSE(cancelled->pending());

    auto dropped = ask({"crest4"});
    // Letting the request go has the same effect as cancelling it.
    dropped.reset();

    auto orphan = ProductsRequest::make({"crest4"});
    {
        RecordingProductsDelegate gone;
        orphan->setDelegate(&gone);
        orphan->start();
    }
    settle();
    EXPECT_EQ(delegate.answers, 0);
    // The request outlives its delegate and still comes to its end; it just has nobody to tell.
    EXPECT_FALSE(orphan->pending());
}

TEST_F(StoreTest, PaymentGoesThroughItsScriptedUpdatesOneATurn) {
    struct Case {
        std::vector<StoreBackend::Update> script; // empty: the default
        std::vector<State> expected;
        int errorCode;
    };
    // The second case expects a plain 2 where its script names kErrorPaymentCancelled, which also
    // pins the value of that constant.
    const Case cases[] = {
        {{}, {State::Purchasing, State::Purchased}, 0},
        {{{State::Purchasing, 0, ""},
          {State::Failed, PaymentTransaction::kErrorPaymentCancelled, "Cancelled"}},
         {State::Purchasing, State::Failed},
         2},
        {{{State::Purchasing, 0, ""}, {State::Deferred, 0, ""}},
         {State::Purchasing, State::Deferred},
         0},
    };
    scriptCatalogue();
    queue.addObserver(&observer);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.size() + static_cast<std::size_t>(c.expected.back()));
        // The observer is added once for all cases, so its record has to be emptied for each.
        observer.seen.clear();
        // With an empty script the backend plays its default, Purchasing and then Purchased.
        if (!c.script.empty()) {
            backend.scriptPayment("crest4", c.script);
        }
        ASSERT_TRUE(queue.addPayment("crest4"));
        EXPECT_FALSE(queue.lastError());
        EXPECT_THAT(observer.seen, IsEmpty()) << "never inside addPayment()";
        // One turn brings just the first update, and settle() the rest. In the second case that is
        // Purchasing here and Failed afterwards.
        turn();
        EXPECT_THAT(states(observer.seen), ElementsAre(State::Purchasing));
        settle();
        EXPECT_EQ(states(observer.seen), c.expected);
        const auto& last = observer.seen.back();
        EXPECT_EQ(last.productIdentifier, "crest4");
        // All updates of one payment carry the same identifier, which ties a later state to the
        // purchase it belongs to.
        EXPECT_EQ(last.transactionIdentifier, observer.seen.front().transactionIdentifier);
        EXPECT_EQ(last.errorCode, c.errorCode);
        // A transaction stays in the queue until it is finished, whatever its state. Each case
        // clears its own, or the check for an empty queue would fail.
        queue.finishTransaction(last);
        EXPECT_THAT(queue.transactions(), IsEmpty());
    }
    EXPECT_EQ(backend.finishedTransactions().size(), 3u);
    // Index 1 is the cancelled payment of the second case: failed ones are finished like bought
    // ones.
    EXPECT_EQ(backend.finishedTransactions()[1].state, State::Failed);
    EXPECT_THAT(backend.payments(), ElementsAre("crest4", "crest4", "crest4"));
}

TEST_F(StoreTest, PaymentsRefusedWithAReason) {
    scriptCatalogue();
    backend.setPaymentsAllowed(false);
    EXPECT_FALSE(Payments::canMakePayments());
    EXPECT_FALSE(queue.addPayment("crest4"));
    ASSERT_TRUE(queue.lastError());
    EXPECT_EQ(queue.lastError()->localizedDescription, "Payments are not allowed on this device.");
    backend.setPaymentsAllowed(true);
    EXPECT_TRUE(queue.addPayment("crest4"));
    // An accepted payment clears the error of the refused one, so lastError() speaks of the latest
    // call.
    EXPECT_FALSE(queue.lastError());
}

TEST_F(StoreTest, LeftOversReachEachNewObserverUntilFinished) {
    PaymentTransaction old;
    old.state = State::Purchased;
    old.productIdentifier = "crest10";
    backend.addLeftOverTransaction(old);

    queue.addObserver(&observer);
    EXPECT_THAT(observer.seen, IsEmpty());
    settle();
    ASSERT_EQ(observer.seen.size(), 1u);
    EXPECT_EQ(observer.seen[0].productIdentifier, "crest10");
    // The transaction was handed over without an identifier, so it gets one before an observer
    // sees it.
    EXPECT_FALSE(observer.seen[0].transactionIdentifier.empty());

    RecordingObserver second;
    queue.addObserver(&second);
    queue.addObserver(&second); // twice is once
    settle();
    EXPECT_EQ(second.seen.size(), 1u);
    EXPECT_EQ(observer.seen.size(), 1u) << "only the newcomer is told";

    // Finishing through the copy one observer received ends the transaction for everyone, and the
    // third observer finds nothing left over.
    queue.finishTransaction(second.seen[0]);
    RecordingObserver third;
    queue.addObserver(&third);
    settle();
    EXPECT_THAT(third.seen, IsEmpty());
    EXPECT_EQ(backend.finishedTransactions().size(), 1u);
}

TEST_F(StoreTest, RemovedOrDestroyedObserversHearNothing) {
    scriptCatalogue();
    queue.addObserver(&observer);
    queue.removeObserver(&observer);
    {
        // Destroyed without removeObserver() while the updates of a payment are still to come.
        RecordingObserver gone;
        queue.addObserver(&gone);
        ASSERT_TRUE(queue.addPayment("crest4"));
    }
    settle();
    EXPECT_THAT(observer.seen, IsEmpty());
}

TEST_F(StoreTest, RestoreReportsRestoredTransactionsOrTheFailure) {
    queue.addObserver(&observer);
    backend.failNextRestore(foundation::Error::make(foundation::Error::Kind::Other, "no account"));
    queue.restoreCompletedTransactions();
    settle();
    EXPECT_EQ(observer.restoreError, "no account");
    EXPECT_FALSE(observer.restoreDone);

    // The state is left unset here; what the observer receives has to say Restored.
    PaymentTransaction bought;
    bought.productIdentifier = "crest4";
    backend.setRestorable({bought});
    queue.restoreCompletedTransactions();
    settle();
    EXPECT_THAT(states(observer.seen), ElementsAre(State::Restored));
    // restoreError still holds the text of the first attempt, so this flag alone shows that the
    // second one finished.
    EXPECT_TRUE(observer.restoreDone);
}

} // namespace
} // namespace zarvo::platform::services::testing
