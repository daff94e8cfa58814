#pragma once

#include "platform/foundation/Error.h"
#include "platform/foundation/Lifetime.h"
#include "platform/services/Product.h"

#include <string>
#include <vector>

namespace zarvo::platform::services {

class ProductsRequest;

// The answer to a products request, on a later turn of the run loop. Held
// weakly by the request: a destroyed delegate hears nothing.
class ProductsRequestDelegate {
public:
    ProductsRequestDelegate() = default;
    virtual ~ProductsRequestDelegate() = default;
    ProductsRequestDelegate(const ProductsRequestDelegate&) = delete;
    ProductsRequestDelegate& operator=(const ProductsRequestDelegate&) = delete;

    // Products in the order asked for; identifiers the store does not know.
    virtual void didReceiveResponse(ProductsRequest& /*request*/,
                                    const std::vector<Product>& /*products*/,
                                    const std::vector<std::string>& /*invalidIdentifiers*/) {}
    virtual void didFail(ProductsRequest& /*request*/, const foundation::Error& /*error*/) {}

private:
    friend class ProductsRequest;
    foundation::Lifetime productsDelegateLifetime_;
};

} // namespace zarvo::platform::services
