/*
 * Looks up product identifiers in the store backend and hands the result to a delegate on the main
 * run loop. The answer is worked out in start() and carried inside the scheduled callback, so
 * later backend changes do not affect it. The pending_ flag allows one answer under way at a time;
 * delivery or cancel() clears it, and the request can then be started again.
 */
#include "platform/services/ProductsRequest.h"

#include "platform/foundation/RunLoop.h"
#include "platform/services/StoreBackend.h"

#include <optional>

namespace zarvo::platform::services {

namespace fd = platform::foundation;

std::shared_ptr<ProductsRequest> ProductsRequest::make(std::vector<std::string> identifiers) {
    return std::make_shared<ProductsRequest>(std::move(identifiers));
}

ProductsRequest::ProductsRequest(std::vector<std::string> identifiers)
    : identifiers_(std::move(identifiers)) {}

ProductsRequestDelegate* ProductsRequest::delegate() const {
    // The raw pointer is handed out only while the token shows the delegate alive.
    return delegate_ && delegateToken_.alive() ? delegate_ : nullptr;
}

void ProductsRequest::setDelegate(ProductsRequestDelegate* d) {
    delegate_ = d;
    delegateToken_ = d ? d->productsDelegateLifetime_.token() : fd::Lifetime::Token{};
}

void ProductsRequest::start() {
    if (pending_) {
        return;
    }
    auto& backend = StoreBackend::shared();
    backend.recordProductsRequest(identifiers_);
    // The answer is settled now, delivered later, as a store round trip would be.
    std::optional<fd::Error> failure = backend.takeProductsFailure();
    std::vector<Product> products;
    std::vector<std::string> invalid;
    if (!failure) {
        for (const auto& id : identifiers_) {
            if (const Product* p = backend.product(id)) {
                // Copied, so the answer does not depend on the backend's own entry. With "a" known
                // and "x" unknown, products holds a and invalid holds "x"; both keep the order
                // asked for, repeats included.
                products.push_back(*p);
            } else {
                invalid.push_back(id);
            }
        }
    }
    pending_ = true;
    fd::RunLoop::main().performAfter(lifetime_, "productsAnswer", 0.0,
                                     [this, failure = std::move(failure),
                                      products = std::move(products),
                                      invalid = std::move(invalid)] {
                                         // Cleared before the delegate is called, so it may start
                                         // the request again from inside its callback.
                                         pending_ = false;
                                         auto* d = delegate();
                                         if (!d) {
                                             return;
                                         }
                                         if (failure) {
                                             d->didFail(*this, *failure);
                                         } else {
                                             d->didReceiveResponse(*this, products, invalid);
                                         }
                                     });
}

void ProductsRequest::cancel() {
    // The name must match the one used in start(), or the answer would still arrive after the
    // cancel.
    fd::RunLoop::main().cancelPerforms(lifetime_, "productsAnswer");
    pending_ = false;
}

} // namespace zarvo::platform::services
