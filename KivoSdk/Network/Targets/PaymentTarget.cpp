/*
 * Builds the descriptions of the payment calls: one for a payment token, two that charge. Optional
 * and conditional keys are settled by the helpers in Parameters, so the builders have no branches
 * of their own.
 */
#include "KivoSdk/Network/Targets/PaymentTarget.h"

#include "KivoSdk/Network/Targets/Parameters.h"

using namespace Qt::StringLiterals;

namespace kivo::PaymentTarget {

TargetType getPaymentToken(const TokenRequest& request)
{
    // Three keys can drop out as a whole: "fraudMonInfo" without a resolution, "isBnplEnabled"
    // when it is false, and "purchase" when the order lacks an amount, a currency or a number.
    const auto body = parameters({
        {"sessionId", request.sessionId},
        {"deviceInfo", request.deviceInfo},
        {"paymentId", request.paymentId},
        {"fraudMonInfo", nested({"resolution", request.resolution})},
        {"isBnplEnabled", onlyWhenTrue(request.isBnplEnabled)},
        {"orderId", request.order.orderId},
        {"purchase", purchase(request.order)},
        {"merchantLogin", request.order.merchantLogin},
    });
    return {
        .name = u"getPaymentToken"_s,
        .path = u"sdk-gateway/v1/paymentToken"_s,
        .task = {.bodyParameters = body},
        .sampleName = u"PaymentToken"_s,
    };
}

TargetType getPaymentOrder(const OrderRequest& request)
{
    // The address is wrapped as {"jsonParams": {"ip": ...}}, and without an address the wrapper is
    // left out too.
    const auto body = parameters({
        {"operationId", request.operationId},
        {"paymentToken", request.paymentToken},
        {"orderId", request.orderId},
        {"merchantLogin", request.merchantLogin},
        {"jsonParams", nested({"ip", request.ipAddress})},
    });
    return {
        .name = u"getPaymentOrder"_s,
        .path = u"sdk-gateway/v1/paymentOrder"_s,
        .task = {.bodyParameters = body},
        .sampleName = u"PaymentOrderSDK"_s,
    };
}

TargetType payOnline(const OnlineRequest& request)
{
    // The switches differ: priorityCardOnly is sent even when false, isBnplEnabled only when true,
    // and paymentInBonuses whenever it is set, so an explicit false does reach the gateway.
    const auto body = parameters({
        {"sessionId", request.sessionId},
        {"deviceInfo", request.deviceInfo},
        {"paymentId", request.paymentId},
        {"priorityCardOnly", request.priorityCardOnly},
        {"isBnplEnabled", onlyWhenTrue(request.isBnplEnabled)},
        {"paymentInBonuses", request.paymentInBonuses},
        {"sumBonuses", request.sumBonuses},
        {"orderId", request.orderId},
        {"merchantLogin", request.merchantLogin},
    });
    return {
        .name = u"payOnline"_s,
        .path = u"sdk-gateway/v2/payOnline"_s,
        .task = {.bodyParameters = body},
    };
}

} // namespace kivo::PaymentTarget
