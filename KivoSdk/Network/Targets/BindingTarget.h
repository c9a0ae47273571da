#pragma once

#include "KivoSdk/Network/TargetType.h"

/// Paying with a card that the merchant has bound.
namespace kivo::BindingTarget {

struct SessionRequest {
    QString bindingId;
    QString orderId;
    QString deviceInfo;
};

TargetType bindingSession(const SessionRequest& request);
TargetType checkBinding(const QString& sessionId);

/// Takes the customer's money.
TargetType payBinding(const QString& sessionId);

} // namespace kivo::BindingTarget
