/*
 * Runs in-app purchases through the payment queue: it fetches products, queues a payment and
 * follows the transactions reported back. One shared instance observes the queue from its
 * construction to its destruction. Products must be fetched before a purchase, because an
 * identifier is looked up in products_ and an unknown one is refused. The outcome is kept in
 * wpurchaseState_ as "OK" or "KO" for a poll to read, while isPurchaseInProgress_ holds back a
 * second payment until the first has ended.
 */
#include "club/StoreKitManager.h"

#include "common/FailureAlert.h"
#include "platform/foundation/Locale.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NumberFormatter.h"
#include "platform/services/ConnectionMonitor.h"
#include "platform/services/PaymentQueue.h"
#include "platform/services/Payments.h"

#include <exception>

namespace zarvo::club {

namespace fd = platform::foundation;
namespace services = platform::services;
using services::PaymentTransaction;

namespace {

// Holds a pointer and not the object itself, so resetForTesting can destroy the manager and the
// next access can make a new one.
std::unique_ptr<StoreKitManager>& instance() {
    static std::unique_ptr<StoreKitManager> shared;
    return shared;
}

// Guards the making and dropping of the instance, so it has to live outside it, unlike
// responseLock_.
std::mutex& classLock() {
    static std::mutex lock;
    return lock;
}

// The currency of a price locale, by its region.
std::string currencyOf(const std::string& localeId) {
    // Takes the two characters after the first "_" or "-" as the region. "es_ES" gives "ES" and so
    // "EUR", and "en-US" gives "USD". A locale with no separator, such as "en", has an empty
    // region and ends at the empty result, as does a region that is not listed.
    const auto cut = localeId.find_first_of("_-");
    const std::string region = cut == std::string::npos ? "" : localeId.substr(cut + 1, 2);
    static const char* const euro[] = {"ES", "DE", "FR", "IT", "PT", "NL", "BE", "AT", "IE",
                                       "FI", "GR", "LU", "SK", "SI", "EE", "LV", "LT"};
    for (const char* r : euro) {
        if (region == r) {
            return "EUR";
        }
    }
    if (region == "US") {
        return "USD";
    }
    if (region == "GB") {
        return "GBP";
    }
    if (region == "MX") {
        return "MXN";
    }
    return "";
}

} // namespace

StoreKitManager& StoreKitManager::sharedStoreKitManager() {
    // Only one instance, made under the class's lock.
    std::lock_guard<std::mutex> guard(classLock());
    // The queue made first goes last at exit, after the manager has left it.
    services::PaymentQueue::defaultQueue();
    // A reference to the pointer itself, so the reset below fills the shared slot and not a local
    // copy.
    auto& shared = instance();
    if (!shared) {
        shared.reset(new StoreKitManager());
    }
    return *shared;
}

void StoreKitManager::resetForTesting() {
    std::lock_guard<std::mutex> guard(classLock());
    // Destroying the manager also takes it off the payment queue. References obtained earlier from
    // sharedStoreKitManager dangle after this.
    instance().reset();
}

StoreKitManager::StoreKitManager() {
    // The queue is given a bare pointer, so the destructor has to take it back before the object
    // goes.
    services::PaymentQueue::defaultQueue().addObserver(this);
}

StoreKitManager::~StoreKitManager() {
    services::PaymentQueue::defaultQueue().removeObserver(this);
}

bool StoreKitManager::canMakePayments() const {
    return services::Payments::canMakePayments();
}

bool StoreKitManager::fetchProducts(const std::set<std::string>& identifiers) {
    // The old products go even when the fetch is then refused, so a lookup finds nothing until a
    // response fills the list again.
    products_.clear();
    // One request at a time: didReceiveResponse appends to products_, so two overlapping answers
    // would list products twice.
    if (isFetchingProducts_) {
        return false;
    }
    if (services::ConnectionMonitor::forInternetConnection()->currentStatus() ==
        services::NetworkStatus::NotReachable) {
        return false;
    }
    if (!canMakePayments()) {
        fd::log("StoreKitManager: won't fetch products, can't make payments");
        return false;
    }
    request_ = services::ProductsRequest::make({identifiers.begin(), identifiers.end()});
    // The delegate and the flag are both set before start, so an answer that came at once would
    // find its receiver, and the flag it clears would not be set again afterwards.
    request_->setDelegate(this);
    isFetchingProducts_ = true;
    request_->start();
    fd::log("StoreKitManager: Requesting product information\n");
    return true;
}

void StoreKitManager::didReceiveResponse(services::ProductsRequest&,
                                         const std::vector<services::Product>& products,
                                         const std::vector<std::string>& invalidIdentifiers) {
    // didFail takes the same lock, so the two callbacks cannot change the flag and request_ at the
    // same time.
    std::lock_guard<std::mutex> guard(responseLock_);
    isFetchingProducts_ = false;
    fd::log("productRequest finished");
    for (const auto& product : products) {
        fd::logf("StoreKitManager: fetched information on product titled : %s\n",
                 product.localizedTitle.c_str());
        fd::logf("%s", product.identifier.c_str());
        products_.push_back(product);
    }
    for (const auto& id : invalidIdentifiers) {
        fd::logf("StoreKitManager: Product ID not recognized: %s\n", id.c_str());
    }
    request_.reset();
}

void StoreKitManager::didFail(services::ProductsRequest&, const fd::Error& error) {
    // Left set, every later buy would wait for products for ever.
    std::lock_guard<std::mutex> guard(responseLock_);
    isFetchingProducts_ = false;
    fd::logf("StoreKitManager: products request failed: %s", error.localizedDescription.c_str());
    request_.reset();
}

// Gives -1 when nothing matches. The loop does not stop at a match, so the last duplicate wins:
// the same identifier at 1 and 3 gives 3.
int StoreKitManager::indexOfProductWithID(const std::string& identifier) const {
    int index = -1;
    for (std::size_t i = 0; i < products_.size(); ++i) {
        if (products_[i].identifier == identifier) {
            index = static_cast<int>(i);
        }
    }
    return index;
}

bool StoreKitManager::purchaseProductWithID(const std::string& identifier) {
    // An unknown identifier passes on -1, which productAt answers with null, so the purchase is
    // refused.
    return purchaseProductAtIndex(indexOfProductWithID(identifier));
}

bool StoreKitManager::purchaseProductAtIndex(int index) {
    fd::log("StoreKitManager: Starting purchase process\n");
    try {
        // The tests run from left to right and stop at the first that fails. The payment comes
        // last, so nothing is queued while another purchase runs, and productAt is known to be
        // non-null before it is dereferenced.
        if (!isPurchaseInProgress_ && canMakePayments() && productAt(index) &&
            services::PaymentQueue::defaultQueue().addPayment(productAt(index)->identifier)) {
            isPurchaseInProgress_ = true;
            return true;
        }
        fd::log("StoreKitManager: purchase aborted, can't make payments");
        // Nothing queued and nothing running: the crest store's poll must not
        // read the "OK" of an earlier purchase.
        if (!isPurchaseInProgress_) {
            wpurchaseState_ = "KO";
        }
    } catch (const std::exception& e) {
        // An exception does not reach the caller; it is logged and the result is false, as for a
        // refusal.
        fd::logf("StoreKitManager: %s\n", e.what());
    }
    return false;
}

void StoreKitManager::updatedTransactions(const std::vector<PaymentTransaction>& transactions) {
    for (const auto& transaction : transactions) {
        switch (transaction.state) {
        case PaymentTransaction::State::Purchasing:
            fd::log("StoreKitManager: purchasing...");
            // Written as soon as a purchase is under way, so a poll made midway does not take an
            // earlier "OK" for this one.
            wpurchaseState_ = "KO";
            break;
        case PaymentTransaction::State::Purchased:
            completeTransaction(transaction);
            wpurchaseState_ = "OK";
            break;
        case PaymentTransaction::State::Failed:
            failedTransaction(transaction);
            wpurchaseState_ = "KO";
            break;
        case PaymentTransaction::State::Restored:
            restoreTransaction(transaction);
            // A restored product ends its transaction but is not reported as a new purchase.
            wpurchaseState_ = "KO";
            break;
        default:
            break;
        }
    }
}

// Like the failed and restored handlers, this finishes the transaction and clears the flag. With
// the flag left set, purchaseProductAtIndex would refuse every later purchase.
void StoreKitManager::completeTransaction(const PaymentTransaction& transaction) {
    fd::log("SKPaymentTransactionStatePurchased");
    services::PaymentQueue::defaultQueue().finishTransaction(transaction);
    fd::logf("Transaction:%s", transaction.transactionIdentifier.c_str());
    isPurchaseInProgress_ = false;
}

void StoreKitManager::failedTransaction(const PaymentTransaction& transaction) {
    // A cancellation gets a fixed message. Other failures show the transaction's own description
    // with a suffix: "No connection" would read "No connection. Try again later."
    if (transaction.errorCode == PaymentTransaction::kErrorPaymentCancelled) {
        fd::log("StoreKitManager: Transaction cancelled\n");
        showAlert("Transaction cancelled");
    } else {
        fd::logf("StoreKitManager: Transaction failed with error: %s\n",
                 transaction.errorDescription.c_str());
        showAlert(transaction.errorDescription + ". Try again later.");
    }
    services::PaymentQueue::defaultQueue().finishTransaction(transaction);
    isPurchaseInProgress_ = false;
}

void StoreKitManager::restoreTransaction(const PaymentTransaction& transaction) {
    fd::logf("StoreKitManager: Restored transaction for product id: %s",
             transaction.productIdentifier.c_str());
    services::PaymentQueue::defaultQueue().finishTransaction(transaction);
    isPurchaseInProgress_ = false;
}

// No transaction comes with this error, so there is none to finish. Only the flag is cleared, and
// wpurchaseState_ keeps its value.
void StoreKitManager::restoreFailed(const fd::Error& error) {
    fd::logf("StoreKitManager: Restoring transaction failed: %s",
             error.localizedDescription.c_str());
    isPurchaseInProgress_ = false;
}

void StoreKitManager::showAlert(const std::string& message) {
    common::showFailureAlert(message, "Accept", this, "AppStore Message");
}

// Gives null for an index outside the list, which includes the -1 of a failed lookup. With 3
// products, 0 to 2 are valid. The pointer leads into products_, so it must not be kept across a
// fetch or a response, which change that vector.
const services::Product* StoreKitManager::productAt(int index) const {
    if (index < 0 || index >= productCount()) {
        return nullptr;
    }
    return &products_[static_cast<std::size_t>(index)];
}

// An empty optional means there is no such product, which callers can tell from a product whose
// title is empty. The other getters by index follow the same rule.
std::optional<std::string> StoreKitManager::localizedTitleForProductAtIndex(int index) const {
    const auto* p = productAt(index);
    return p ? std::optional<std::string>(p->localizedTitle) : std::nullopt;
}

std::optional<std::string> StoreKitManager::localizedDescriptionForProductAtIndex(int index) const {
    const auto* p = productAt(index);
    return p ? std::optional<std::string>(p->localizedDescription) : std::nullopt;
}

std::optional<std::string> StoreKitManager::localizedPriceForProductAtIndex(int index) const {
    const auto* p = productAt(index);
    if (!p) {
        return std::nullopt;
    }
    // The price locale is used twice: as the formatter's locale and, through its region, for the
    // currency code. A region that currencyOf does not list passes an empty code.
    return fd::NumberFormatter::decimal(fd::Locale(p->priceLocale))
        .formatCurrency(p->price, currencyOf(p->priceLocale));
}

std::optional<std::string>
StoreKitManager::localizedCurrencyCodeForProductAtIndex(int index) const {
    const auto* p = productAt(index);
    // A product with an unlisted region gives an empty string, while a missing product gives no
    // value.
    return p ? std::optional<std::string>(currencyOf(p->priceLocale)) : std::nullopt;
}

std::optional<std::string>
StoreKitManager::localizedTitleForProductWithID(const std::string& id) const {
    // The getters by identifier go through the index, so an unknown identifier becomes -1 and
    // comes back as no value.
    return localizedTitleForProductAtIndex(indexOfProductWithID(id));
}

std::optional<std::string>
StoreKitManager::localizedDescriptionForProductWithID(const std::string& id) const {
    return localizedDescriptionForProductAtIndex(indexOfProductWithID(id));
}

std::optional<std::string>
StoreKitManager::localizedPriceForProductWithID(const std::string& id) const {
    return localizedPriceForProductAtIndex(indexOfProductWithID(id));
}

std::optional<std::string>
StoreKitManager::localizedCurrencyCodeForProductWithID(const std::string& id) const {
    return localizedCurrencyCodeForProductAtIndex(indexOfProductWithID(id));
}

} // namespace zarvo::club
