#pragma once

#include "platform/foundation/Lifetime.h"
#include "platform/services/ProductsRequestDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace zarvo::platform::services {

// Asks the store for the products behind some identifiers. The answer comes
// on a later turn; cancel() or destroying the request stops it.
class ProductsRequest {
public:
    static std::shared_ptr<ProductsRequest> make(std::vector<std::string> identifiers);
    explicit ProductsRequest(std::vector<std::string> identifiers);
    ProductsRequest(const ProductsRequest&) = delete;
    ProductsRequest& operator=(const ProductsRequest&) = delete;

    const std::vector<std::string>& identifiers() const { return identifiers_; }

    ProductsRequestDelegate* delegate() const;
    void setDelegate(ProductsRequestDelegate* delegate);

    // Ignored while an answer is pending.
    void start();
    void cancel();
    bool pending() const { return pending_; }

private:
    std::vector<std::string> identifiers_;
    ProductsRequestDelegate* delegate_ = nullptr;
    foundation::Lifetime::Token delegateToken_;
    bool pending_ = false;
    foundation::Lifetime lifetime_;
};

using ProductsRequestPtr = std::shared_ptr<ProductsRequest>;

} // namespace zarvo::platform::services
