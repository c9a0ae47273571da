/*
 * Builds the descriptions of the calls that list the customer's cards and payment accounts, each
 * from its own request struct.
 */
#include "KivoSdk/Network/Targets/UserTarget.h"

#include "KivoSdk/Network/Targets/Parameters.h"

using namespace Qt::StringLiterals;

namespace kivo::UserTarget {

TargetType getListCards(const CardsRequest& request)
{
    // The login and order id come from the order itself. purchase() keeps its default here, so a
    // recurrence with a frequency of 0 is not sent, and an order without an amount has no
    // "purchase" key.
    const auto body = parameters({
        {"sessionId", request.sessionId},
        {"merchantLogin", request.order.merchantLogin},
        {"orderId", request.order.orderId},
        {"priorityCardOnly", request.priorityCardOnly},
        {"purchase", purchase(request.order)},
    });
    return {
        .name = u"getListCards"_s,
        .path = u"sdk-gateway/v3/listCards"_s,
        .task = {.bodyParameters = body},
        .sampleName = u"ListCards"_s,
    };
}

TargetType getListPaymentAccounts(const AccountsRequest& request)
{
    const auto body = parameters({
        {"sessionId", request.sessionId},
        {"merchantLogin", request.merchantLogin},
        {"orderId", request.orderId},
    });
    return {
        .name = u"getListPaymentAccounts"_s,
        .path = u"sdk-gateway/v1/listPaymentAccounts"_s,
        .task = {.bodyParameters = body},
        .sampleName = u"ListCards"_s,
    };
}

} // namespace kivo::UserTarget
