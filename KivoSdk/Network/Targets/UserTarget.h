/*
 * Declares the inputs of the two listing calls. Cards need the whole order, because its purchase
 * details are sent along; accounts need just its identifiers.
 */
#pragma once

#include "KivoSdk/Core/AuthInfo.h"
#include "KivoSdk/Network/TargetType.h"

#include <optional>

/// Listing what the customer can pay with.
namespace kivo::UserTarget {

struct CardsRequest {
    QString sessionId;
    AuthInfo order;
    bool priorityCardOnly = false;
};

struct AccountsRequest {
    QString sessionId;
    std::optional<QString> merchantLogin;
    std::optional<QString> orderId;
};

TargetType getListCards(const CardsRequest& request);
TargetType getListPaymentAccounts(const AccountsRequest& request);

} // namespace kivo::UserTarget
