/*
 * Keeps the unfinished transactions and plays the store backend's answers back to registered
 * observers through the main run loop. A payment is queued as Purchasing, then its scripted
 * updates change the stored entry one by one and report a copy each time; a restore stores and
 * reports its transactions in one go, and finishing a transaction removes it. Deferred work is
 * scheduled against lifetime_, which a reset replaces to drop what is pending. Callbacks may add
 * or remove observers or finish transactions, so the loops here work on copies.
 */
#include "platform/services/PaymentQueue.h"

#include "platform/foundation/RunLoop.h"
#include "platform/services/StoreBackend.h"

#include <algorithm>
#include <functional>

namespace zarvo::platform::services {

namespace fd = platform::foundation;

namespace {

constexpr const char* kReport = "paymentQueueReport";

} // namespace

PaymentQueue& PaymentQueue::defaultQueue() {
    static PaymentQueue queue;
    return queue;
}

PaymentQueue::PaymentQueue() = default;

void PaymentQueue::resetForTesting() {
    observers_.clear();
    transactions_.clear();
    lastError_.reset();
    // A new Lifetime: reports still pending from the old one never arrive.
    lifetime_ = std::make_unique<fd::Lifetime>();
}

std::vector<PaymentTransactionObserver*> PaymentQueue::liveObservers() {
    // Dead observers are swept out here, when the next one is added; until then forEachObserver
    // skips them by their token.
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [](const Observer& o) { return !o.token.alive(); }),
                     observers_.end());
    std::vector<PaymentTransactionObserver*> list;
    for (const auto& o : observers_) {
        list.push_back(o.observer);
    }
    return list;
}

void PaymentQueue::addObserver(PaymentTransactionObserver* observer) {
    if (!observer) {
        return;
    }
    auto live = liveObservers();
    // Adding an observer twice changes nothing: it returns before the leftovers are taken and
    // before a second report is scheduled.
    if (std::find(live.begin(), live.end(), observer) != live.end()) {
        return;
    }
    observers_.push_back(Observer{observer, observer->paymentObserverLifetime_.token()});
    for (auto& t : StoreBackend::shared().takeLeftOvers()) {
        transactions_.push_back(std::move(t));
    }
    // What is still waiting to be finished goes to the newcomer, as it stands then.
    fd::RunLoop::main().performAfter(*lifetime_, kReport, 0.0, [this, observer] {
        // Copied, because the observer may finish transactions while it reads the list. Those
        // still Purchasing are left out, as their own updates are yet to come.
        std::vector<PaymentTransaction> waiting;
        for (const auto& t : transactions_) {
            if (t.state != PaymentTransaction::State::Purchasing) {
                waiting.push_back(t);
            }
        }
        if (!waiting.empty()) {
            // The captured pointer serves only to pick the entry in observers_, so an observer
            // removed before this turn is not called.
            report(waiting, observer);
        }
    });
}

void PaymentQueue::removeObserver(PaymentTransactionObserver* observer) {
    observers_.erase(
        std::remove_if(observers_.begin(), observers_.end(),
                       [observer](const Observer& o) { return o.observer == observer; }),
        observers_.end());
}

void PaymentQueue::forEachObserver(const std::function<void(PaymentTransactionObserver&)>& fn,
                                   PaymentTransactionObserver* only) {
    // Observers may come and go inside the calls: check each one just before.
    auto snapshot = observers_;
    // The copy keeps the loop valid when a callback changes observers_. An observer added during
    // the loop is not called in this round; one removed during it is skipped by the check below.
    for (const auto& o : snapshot) {
        if (only && o.observer != only) {
            continue;
        }
        const bool stillRegistered =
            std::any_of(observers_.begin(), observers_.end(),
                        [&o](const Observer& cur) { return cur.observer == o.observer; });
        if (stillRegistered && o.token.alive()) {
            fn(*o.observer);
        }
    }
}

void PaymentQueue::report(const std::vector<PaymentTransaction>& list,
                          PaymentTransactionObserver* only) {
    // Only delivers: the callers have put the new states into transactions_ beforehand, so an
    // observer that reads transactions() sees them.
    forEachObserver([&list](PaymentTransactionObserver& o) { o.updatedTransactions(list); }, only);
}

void PaymentQueue::upsert(const PaymentTransaction& t) {
    for (auto& cur : transactions_) {
        if (cur.transactionIdentifier == t.transactionIdentifier) {
            // Replaced in place, so the transaction keeps its position in the queue.
            cur = t;
            return;
        }
    }
    transactions_.push_back(t);
}

bool PaymentQueue::addPayment(std::string_view productIdentifier) {
    // Cleared first, so after a successful call lastError() holds nothing from an earlier one.
    lastError_.reset();
    auto& backend = StoreBackend::shared();
    if (!backend.paymentsAllowed()) {
        lastError_ =
            fd::Error::make(fd::Error::Kind::Other, "Payments are not allowed on this device.");
        return false;
    }
    if (!backend.product(productIdentifier)) {
        lastError_ = fd::Error::make(fd::Error::Kind::Other, "Invalid product identifier: " +
                                                                 std::string(productIdentifier));
        return false;
    }
    PaymentTransaction t;
    t.productIdentifier = std::string(productIdentifier);
    t.transactionIdentifier = backend.nextTransactionIdentifier();
    transactions_.push_back(t);
    backend.recordPayment(t.productIdentifier);

    // One update a turn, each only while the transaction is still on the queue.
    auto updates = std::make_shared<std::vector<StoreBackend::Update>>(
        backend.takePaymentScript(t.productIdentifier));
    // The function schedules itself again, so it holds itself only weakly; a strong pointer would
    // form a cycle and never be freed. The scheduled callbacks carry the strong pointer from one
    // step to the next, and it goes with the last of them.
    auto step = std::make_shared<std::function<void(std::size_t)>>();
    const std::string id = t.transactionIdentifier;
    *step = [this, updates, id,
             weakStep = std::weak_ptr<std::function<void(std::size_t)>>(step)](std::size_t i) {
        auto it = std::find_if(
            transactions_.begin(), transactions_.end(),
            [&id](const PaymentTransaction& cur) { return cur.transactionIdentifier == id; });
        // With the script Deferred, Purchased, step 0 reports Deferred and step 1 Purchased; if
        // the transaction is finished in between, step 1 finds nothing and the chain ends. An
        // empty script leaves the transaction Purchasing.
        if (it == transactions_.end() || i >= updates->size()) {
            return;
        }
        const auto& u = (*updates)[i];
        it->state = u.state;
        // Error details are reset for other states, so a failure followed by another update leaves
        // no stale code or text.
        it->errorCode = u.state == PaymentTransaction::State::Failed
                            ? u.errorCode
                            : PaymentTransaction::kErrorUnknown;
        it->errorDescription =
            u.state == PaymentTransaction::State::Failed ? u.errorDescription : "";
        // A copy, because an observer may finish the transaction during the report, which would
        // invalidate the iterator.
        const PaymentTransaction now = *it;
        if (i + 1 < updates->size()) {
            if (auto next = weakStep.lock()) {
                fd::RunLoop::main().performAfter(*lifetime_, kReport, 0.0,
                                                 [next, i] { (*next)(i + 1); });
            }
        }
        report({now});
    };
    fd::RunLoop::main().performAfter(*lifetime_, kReport, 0.0, [step] { (*step)(0); });
    return true;
}

void PaymentQueue::finishTransaction(const PaymentTransaction& transaction) {
    StoreBackend::shared().recordFinish(transaction);
    // Matched by identifier alone, so the caller's copy may be in an older state. An identifier no
    // longer queued removes nothing, though the backend has recorded the call.
    transactions_.erase(std::remove_if(transactions_.begin(), transactions_.end(),
                                       [&transaction](const PaymentTransaction& cur) {
                                           return cur.transactionIdentifier ==
                                                  transaction.transactionIdentifier;
                                       }),
                        transactions_.end());
}

void PaymentQueue::restoreCompletedTransactions() {
    fd::RunLoop::main().performAfter(*lifetime_, kReport, 0.0, [this] {
        auto& backend = StoreBackend::shared();
        // A failure ends the restore here: observers get restoreFailed and no restoreFinished.
        if (auto failure = backend.takeRestoreFailure()) {
            forEachObserver(
                [&failure](PaymentTransactionObserver& o) { o.restoreFailed(*failure); });
            return;
        }
        std::vector<PaymentTransaction> restored;
        for (auto t : backend.restorable()) {
            t.state = PaymentTransaction::State::Restored;
            // A restored transaction gets an identifier of its own, so finishing it is separate
            // from finishing the original purchase.
            t.transactionIdentifier = backend.nextTransactionIdentifier();
            upsert(t);
            restored.push_back(t);
        }
        if (!restored.empty()) {
            report(restored);
        }
        // Sent after the transactions, and also when there was nothing to restore, so observers
        // can tell that the restore is over.
        forEachObserver([](PaymentTransactionObserver& o) { o.restoreFinished(); });
    });
}

} // namespace zarvo::platform::services
