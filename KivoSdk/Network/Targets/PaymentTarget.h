#pragma once

#include "KivoSdk/Core/AuthInfo.h"
#include "KivoSdk/Models/SecureChallengeResolution.h"
#include "KivoSdk/Network/TargetType.h"

#include <optional>

/// Paying an order with one of the customer's tools.
namespace kivo::PaymentTarget {

struct TokenRequest {
    QString sessionId;
    QString deviceInfo;
    qint64 paymentId = 0;
    AuthInfo order;
    std::optional<SecureChallengeResolution> resolution;
    bool isBnplEnabled = false;
};

struct OrderRequest {
    /// The gateway knows a repeated attempt by this, and answers it without charging again.
    QString operationId;
    std::optional<QString> orderId;
    std::optional<QString> merchantLogin;
    std::optional<QString> ipAddress;
    std::optional<QString> paymentToken;
};

/// The gateway has no key for a review's resolution in this call.
struct OnlineRequest {
    QString sessionId;
    qint64 paymentId = 0;
    std::optional<QString> merchantLogin;
    std::optional<QString> orderId;
    QString deviceInfo;
    bool priorityCardOnly = false;
    bool isBnplEnabled = false;
    std::optional<bool> paymentInBonuses;
    std::optional<QString> sumBonuses;
};

TargetType getPaymentToken(const TokenRequest& request);

/// These two take the customer's money.
TargetType getPaymentOrder(const OrderRequest& request);
TargetType payOnline(const OnlineRequest& request);

} // namespace kivo::PaymentTarget
