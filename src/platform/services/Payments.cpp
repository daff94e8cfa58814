/*
 * Asks the backend the same question that PaymentQueue::addPayment asks before queueing.
 */
#include "platform/services/Payments.h"

#include "platform/services/StoreBackend.h"

namespace zarvo::platform::services {

bool Payments::canMakePayments() {
    return StoreBackend::shared().paymentsAllowed();
}

} // namespace zarvo::platform::services
