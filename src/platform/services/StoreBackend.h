#pragma once

#include "platform/foundation/Error.h"
#include "platform/services/PaymentTransaction.h"
#include "platform/services/Product.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::platform::services {

// What the in-app store would answer. The defaults are the running program's
// store: payments allowed and an empty catalogue, so every identifier is
// invalid and no payment can be queued. Tests script the rest.
class StoreBackend {
public:
    // One step of a queued payment's life.
    struct Update {
        PaymentTransaction::State state = PaymentTransaction::State::Purchasing;
        int errorCode = PaymentTransaction::kErrorUnknown;
        std::string errorDescription;
    };

    static StoreBackend& shared();
    StoreBackend(const StoreBackend&) = delete;
    StoreBackend& operator=(const StoreBackend&) = delete;

    // Back to the defaults; also clears the payment queue.
    void resetForTesting();

    bool paymentsAllowed() const { return paymentsAllowed_; }
    void setPaymentsAllowed(bool allowed) { paymentsAllowed_ = allowed; }

    const std::vector<Product>& catalogue() const { return catalogue_; }
    void setCatalogue(std::vector<Product> products) { catalogue_ = std::move(products); }
    const Product* product(std::string_view identifier) const;

    // The next products request fails with this error (once).
    void failNextProductsRequest(foundation::Error error);
    std::optional<foundation::Error> takeProductsFailure();

    // The updates of the next payment queued for the product, one a turn.
    // Without a script a payment goes purchasing, then purchased.
    void scriptPayment(const std::string& productIdentifier, std::vector<Update> updates);
    std::vector<Update> takePaymentScript(const std::string& productIdentifier);

    // Unfinished transactions from an earlier run, told to each observer
    // when it registers, until finished.
    void addLeftOverTransaction(PaymentTransaction transaction);
    std::vector<PaymentTransaction> takeLeftOvers();

    // What a restore yields: these transactions, or a failure.
    void setRestorable(std::vector<PaymentTransaction> transactions) {
        restorable_ = std::move(transactions);
    }
    const std::vector<PaymentTransaction>& restorable() const { return restorable_; }
    void failNextRestore(foundation::Error error) { restoreFailure_ = std::move(error); }
    std::optional<foundation::Error> takeRestoreFailure();

    // A fresh transaction identifier.
    std::string nextTransactionIdentifier();

    // Records.
    void recordProductsRequest(std::vector<std::string> identifiers) {
        productsRequests_.push_back(std::move(identifiers));
    }
    void recordPayment(std::string productIdentifier) {
        payments_.push_back(std::move(productIdentifier));
    }
    void recordFinish(const PaymentTransaction& t) { finished_.push_back(t); }
    const std::vector<std::vector<std::string>>& productsRequests() const {
        return productsRequests_;
    }
    // Product identifiers of the payments that were queued.
    const std::vector<std::string>& payments() const { return payments_; }
    const std::vector<PaymentTransaction>& finishedTransactions() const { return finished_; }

private:
    StoreBackend() = default;

    bool paymentsAllowed_ = true;
    std::vector<Product> catalogue_;
    std::optional<foundation::Error> productsFailure_;
    std::map<std::string, std::deque<std::vector<Update>>> scripts_;
    std::vector<PaymentTransaction> leftOvers_;
    std::vector<PaymentTransaction> restorable_;
    std::optional<foundation::Error> restoreFailure_;
    unsigned long long nextTransaction_ = 1000000001ULL;
    std::vector<std::vector<std::string>> productsRequests_;
    std::vector<std::string> payments_;
    std::vector<PaymentTransaction> finished_;
};

} // namespace zarvo::platform::services
