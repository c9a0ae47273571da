#pragma once

#include "KivoSdk/Models/FraudMonCheckResult.h"
#include "KivoSdk/Models/SDKError.h"

#include <variant>

namespace kivo {

/// What the customer pays with.
struct PaymentChoice {
    /// 0 while no tool has been chosen.
    qint64 paymentId = 0;
    bool isBnplEnabled = false;

    bool operator==(const PaymentChoice&) const = default;
};

/// The gateway has said so, and the merchant's `success` is already recorded.
struct Paid {};

/// The failures of a payment that have a way forward of their own.
enum class PayError {
    /// The request never left this machine, so it is safe to try again.
    noInternetConnection,
    /// After these two the bank may have taken the money. `waiting` is already recorded.
    timeOut,
    unknownStatus,
    /// The gateway refused the instalments. The order may still be paid in full.
    partPayError,
};

/// How an attempt to pay ended. A verdict of the fraud monitoring always means that nothing was paid.
using PayResult = std::variant<Paid, FraudMonCheckResult, PayError>;

/// Both throw `error` when it means no more than that nothing was paid.
PayResult resultOfFailedPayment(const SDKError& error, PaymentChoice choice);
PayResult resultOfFailedTokenRequest(const SDKError& error, PaymentChoice choice);

} // namespace kivo
