/*
 * Holds the scripted state of the store in one shared object, beside records of what was asked of
 * it. Methods that start with take hand over a value and remove it, so one-time failures and
 * payment scripts affect a single use, whereas the catalogue and restorable list stay until
 * replaced or reset. Payment scripts queue up separately for each product.
 */
#include "platform/services/StoreBackend.h"

#include "platform/services/PaymentQueue.h"

#include <utility>

namespace zarvo::platform::services {

namespace fd = platform::foundation;

StoreBackend& StoreBackend::shared() {
    static StoreBackend backend;
    return backend;
}

void StoreBackend::resetForTesting() {
    paymentsAllowed_ = true;
    catalogue_.clear();
    productsFailure_.reset();
    scripts_.clear();
    leftOvers_.clear();
    restorable_.clear();
    restoreFailure_.reset();
    // Identifiers start over, so ones issued before a reset can appear again; the payment queue is
    // reset below as well.
    nextTransaction_ = 1000000001ULL;
    productsRequests_.clear();
    payments_.clear();
    finished_.clear();
    PaymentQueue::defaultQueue().resetForTesting();
}

// The first match wins if identifiers repeat. The pointer leads into the catalogue and must not be
// kept across setCatalogue() or a reset.
const Product* StoreBackend::product(std::string_view identifier) const {
    for (const auto& p : catalogue_) {
        if (p.identifier == identifier) {
            return &p;
        }
    }
    return nullptr;
}

void StoreBackend::failNextProductsRequest(fd::Error error) {
    productsFailure_ = std::move(error);
}

std::optional<fd::Error> StoreBackend::takeProductsFailure() {
    return std::exchange(productsFailure_, std::nullopt);
}

void StoreBackend::scriptPayment(const std::string& productIdentifier,
                                 std::vector<Update> updates) {
    scripts_[productIdentifier].push_back(std::move(updates));
}

std::vector<StoreBackend::Update>
StoreBackend::takePaymentScript(const std::string& productIdentifier) {
    auto it = scripts_.find(productIdentifier);
    // Scripts are used oldest first: with two queued for one product, the third payment gets the
    // default pair below. A script that is itself an empty list counts as a script and is returned
    // empty.
    if (it == scripts_.end() || it->second.empty()) {
        return {
            Update{PaymentTransaction::State::Purchasing, PaymentTransaction::kErrorUnknown, ""},
            Update{PaymentTransaction::State::Purchased, PaymentTransaction::kErrorUnknown, ""}};
    }
    auto updates = std::move(it->second.front());
    it->second.pop_front();
    return updates;
}

void StoreBackend::addLeftOverTransaction(PaymentTransaction transaction) {
    // An identifier already given is kept; otherwise the counter supplies one, "1000000001" first
    // and then "1000000002".
    if (transaction.transactionIdentifier.empty()) {
        transaction.transactionIdentifier = nextTransactionIdentifier();
    }
    leftOvers_.push_back(std::move(transaction));
}

std::vector<PaymentTransaction> StoreBackend::takeLeftOvers() {
    // The list is left empty, so keeping these transactions is now up to the caller.
    return std::exchange(leftOvers_, {});
}

std::optional<fd::Error> StoreBackend::takeRestoreFailure() {
    return std::exchange(restoreFailure_, std::nullopt);
}

std::string StoreBackend::nextTransactionIdentifier() {
    return std::to_string(nextTransaction_++);
}

} // namespace zarvo::platform::services
