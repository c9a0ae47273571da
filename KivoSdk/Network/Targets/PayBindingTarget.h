#pragma once

#include "KivoSdk/Network/TargetType.h"

/// The older way of paying with a card that the merchant has bound.
namespace kivo::PayBindingTarget {

struct SessionRequest {
    QString orderId;
    QString bindingId;
};

struct ConfirmRequest {
    QString sessionId;
    QString hashNumber;
};

TargetType bindingSessionId(const SessionRequest& request);
TargetType createBindingOtp(const QString& sessionId);
TargetType confirmBindingOtp(const ConfirmRequest& request);

/// Takes the customer's money.
TargetType payBinding(const QString& sessionId);

} // namespace kivo::PayBindingTarget
