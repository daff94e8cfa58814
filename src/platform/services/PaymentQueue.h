#pragma once

#include "platform/foundation/Error.h"
#include "platform/foundation/Lifetime.h"
#include "platform/services/PaymentTransaction.h"
#include "platform/services/PaymentTransactionObserver.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::platform::services {

// The one payment queue. What happens to a payment comes from the store
// backend; every report reaches the observers on a later turn.
class PaymentQueue {
public:
    static PaymentQueue& defaultQueue();
    PaymentQueue(const PaymentQueue&) = delete;
    PaymentQueue& operator=(const PaymentQueue&) = delete;

    // Weak. A new observer is told, on a later turn, of the transactions
    // still waiting to be finished.
    void addObserver(PaymentTransactionObserver* observer);
    void removeObserver(PaymentTransactionObserver* observer);

    // False, with the reason in lastError(), when payments are not allowed or
    // the product is unknown; nothing is queued then.
    bool addPayment(std::string_view productIdentifier);
    const std::optional<foundation::Error>& lastError() const { return lastError_; }

    // Takes the transaction off the queue (recorded by the backend).
    void finishTransaction(const PaymentTransaction& transaction);
    void restoreCompletedTransactions();

    // Transactions not finished yet, in the order they were queued.
    const std::vector<PaymentTransaction>& transactions() const { return transactions_; }

    // Forgets observers, transactions and pending reports.
    void resetForTesting();

private:
    PaymentQueue();
    struct Observer {
        PaymentTransactionObserver* observer = nullptr;
        foundation::Lifetime::Token token;
    };
    std::vector<PaymentTransactionObserver*> liveObservers();
    // Calls fn for each registered, live observer (or only the one given).
    void forEachObserver(const std::function<void(PaymentTransactionObserver&)>& fn,
                         PaymentTransactionObserver* only = nullptr);
    // Stores the transaction's new state and tells the observers (or one).
    void report(const std::vector<PaymentTransaction>& list,
                PaymentTransactionObserver* only = nullptr);
    void upsert(const PaymentTransaction& t);

    std::vector<Observer> observers_;
    std::vector<PaymentTransaction> transactions_;
    std::optional<foundation::Error> lastError_;
    std::unique_ptr<foundation::Lifetime> lifetime_ = std::make_unique<foundation::Lifetime>();
};

} // namespace zarvo::platform::services
