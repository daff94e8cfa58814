#pragma once

#include "platform/foundation/Error.h"
#include "platform/foundation/Lifetime.h"
#include "platform/services/PaymentTransaction.h"

#include <vector>

namespace zarvo::platform::services {

// Told of every change of the payment queue, on the run loop. The queue holds
// observers weakly: a destroyed observer hears nothing.
class PaymentTransactionObserver {
public:
    PaymentTransactionObserver() = default;
    virtual ~PaymentTransactionObserver() = default;
    PaymentTransactionObserver(const PaymentTransactionObserver&) = delete;
    PaymentTransactionObserver& operator=(const PaymentTransactionObserver&) = delete;

    virtual void updatedTransactions(const std::vector<PaymentTransaction>& /*transactions*/) {}
    virtual void restoreFailed(const foundation::Error& /*error*/) {}
    virtual void restoreFinished() {}

private:
    friend class PaymentQueue;
    foundation::Lifetime paymentObserverLifetime_;
};

} // namespace zarvo::platform::services
