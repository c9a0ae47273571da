/*
 * Builds the descriptions of two instalment-plan calls and sends nothing itself. Both put the same
 * three order fields into a JSON body through parameters() and differ in path, gateway version and
 * sample name.
 */
#include "KivoSdk/Network/Targets/BnplTarget.h"

#include "KivoSdk/Network/Targets/Parameters.h"

using namespace Qt::StringLiterals;

namespace kivo::BnplTarget {

TargetType getBnplPlan(const PlanRequest& request)
{
    const auto body = parameters({
        {"sessionId", request.sessionId},
        {"merchantLogin", request.merchantLogin},
        {"orderId", request.orderId},
    });
    // This call is on v2 of the gateway while createPaymentPlan is on v1, so the two version
    // numbers change separately.
    return {
        .name = u"getBnplPlan"_s,
        .path = u"sdk-gateway/v2/paymentPlanBnpl"_s,
        .task = {.bodyParameters = body},
        .sampleName = u"PaymentPlanBnpl"_s,
    };
}

TargetType createPaymentPlan(const PlanRequest& request)
{
    const auto body = parameters({
        {"sessionId", request.sessionId},
        {"merchantLogin", request.merchantLogin},
        {"orderId", request.orderId},
    });
    return {
        .name = u"createPaymentPlan"_s,
        .path = u"sdk-gateway/v1/createPaymentPlan"_s,
        .task = {.bodyParameters = body},
        .sampleName = u"CreatePaymentPlan"_s,
    };
}

} // namespace kivo::BnplTarget
