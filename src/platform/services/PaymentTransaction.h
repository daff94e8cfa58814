#pragma once

#include <string>

namespace zarvo::platform::services {

// One payment as the queue reports it. A value: the queue sends a fresh copy
// with each update; the transaction identifier names the payment throughout.
struct PaymentTransaction {
    enum class State { Purchasing, Purchased, Failed, Restored, Deferred };

    // Error codes of a failed transaction.
    static constexpr int kErrorUnknown = 0;
    static constexpr int kErrorPaymentCancelled = 2;

    State state = State::Purchasing;
    std::string productIdentifier;
    std::string transactionIdentifier;
    // Only meaningful when failed.
    int errorCode = kErrorUnknown;
    std::string errorDescription;
};

} // namespace zarvo::platform::services
