/*
 * Declares the inputs of the one-time code calls; confirming can do without a merchant login or a
 * session id.
 */
#pragma once

#include "KivoSdk/Network/TargetType.h"

#include <optional>

/// The one-time code that confirms a payment.
namespace kivo::OTPTarget {

struct ConfirmRequest {
    QString bankInvoiceId;
    QString otpHash;
    std::optional<QString> merchantLogin;
    std::optional<QString> sessionId;
};

struct CreateRequest {
    QString bankInvoiceId;
    QString sessionId;
    // Zero is still a value, so an id left unset goes out as 0.
    qint64 paymentId = 0;
};

TargetType confirmOtp(const ConfirmRequest& request);
TargetType createOtpSdk(const CreateRequest& request);

} // namespace kivo::OTPTarget
