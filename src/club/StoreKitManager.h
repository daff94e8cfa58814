#pragma once

#include "platform/foundation/Error.h"
#include "platform/services/PaymentTransaction.h"
#include "platform/services/PaymentTransactionObserver.h"
#include "platform/services/Product.h"
#include "platform/services/ProductsRequest.h"
#include "platform/services/ProductsRequestDelegate.h"
#include "platform/ui/AlertViewDelegate.h"

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zarvo::club {

// The one object that talks to the in-app store: fetches the crest packs,
// queues their payments, observes the payment queue and keeps, for the crest
// stores to poll, whether a fetch or a purchase runs and how the last
// purchase ended ("OK" or "KO").
class StoreKitManager final : public platform::services::PaymentTransactionObserver,
                              public platform::services::ProductsRequestDelegate,
                              public platform::ui::AlertViewDelegate {
public:
    static StoreKitManager& sharedStoreKitManager();
    // A fresh manager on next use (the stand-in store is reset with it).
    static void resetForTesting();
    ~StoreKitManager() override;

    // Empties the product list, then starts a products request; false when
    // one runs already, the internet is out of reach or payments are barred.
    bool fetchProducts(const std::set<std::string>& identifiers);
    int productCount() const { return static_cast<int>(products_.size()); }
    bool canMakePayments() const;
    // The last product with that identifier; -1 when none.
    int indexOfProductWithID(const std::string& identifier) const;
    bool purchaseProductWithID(const std::string& identifier);
    bool purchaseProductAtIndex(int index);

    bool isFetchingProducts() const { return isFetchingProducts_; }
    bool isPurchaseInProgress() const { return isPurchaseInProgress_; }
    const std::string& wpurchaseState() const { return wpurchaseState_; }

    // Nothing when the index is out of range or the identifier unknown.
    std::optional<std::string> localizedTitleForProductAtIndex(int index) const;
    std::optional<std::string> localizedDescriptionForProductAtIndex(int index) const;
    std::optional<std::string> localizedPriceForProductAtIndex(int index) const;
    std::optional<std::string> localizedCurrencyCodeForProductAtIndex(int index) const;
    std::optional<std::string> localizedTitleForProductWithID(const std::string& id) const;
    std::optional<std::string> localizedDescriptionForProductWithID(const std::string& id) const;
    std::optional<std::string> localizedPriceForProductWithID(const std::string& id) const;
    std::optional<std::string> localizedCurrencyCodeForProductWithID(const std::string& id) const;

    // The payment queue's observer.
    void updatedTransactions(
        const std::vector<platform::services::PaymentTransaction>& transactions) override;
    void restoreFailed(const platform::foundation::Error& error) override;
    // The products request's delegate.
    void didReceiveResponse(platform::services::ProductsRequest& request,
                            const std::vector<platform::services::Product>& products,
                            const std::vector<std::string>& invalidIdentifiers) override;
    void didFail(platform::services::ProductsRequest& request,
                 const platform::foundation::Error& error) override;

protected:
    StoreKitManager();

private:
    void completeTransaction(const platform::services::PaymentTransaction& transaction);
    void failedTransaction(const platform::services::PaymentTransaction& transaction);
    void restoreTransaction(const platform::services::PaymentTransaction& transaction);
    void showAlert(const std::string& message);
    const platform::services::Product* productAt(int index) const;

    std::vector<platform::services::Product> products_;
    bool isFetchingProducts_ = false;
    bool isPurchaseInProgress_ = false;
    std::string wpurchaseState_ = "KO";
    platform::services::ProductsRequestPtr request_;
    std::mutex responseLock_;
};

} // namespace zarvo::club
