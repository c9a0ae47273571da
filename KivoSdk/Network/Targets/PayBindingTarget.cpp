/*
 * Builds the four calls of paying with a bound card by way of a session. The first takes an order
 * and a binding; the other three identify the payment by session id alone, with the code's hash
 * added for confirming. Each only returns a description, so no call here checks that another came
 * before it.
 */
#include "KivoSdk/Network/Targets/PayBindingTarget.h"

#include "KivoSdk/Network/Targets/Parameters.h"

using namespace Qt::StringLiterals;

namespace kivo::PayBindingTarget {

TargetType bindingSessionId(const SessionRequest& request)
{
    const auto body = parameters({{"orderId", request.orderId}, {"bindingId", request.bindingId}});
    return {
        .name = u"bindingSessionId"_s,
        .path = u"/sdk-gateway/v1/bindingSession"_s,
        .task = {.bodyParameters = body},
        .sampleName = u"BindingAuth"_s,
    };
}

TargetType createBindingOtp(const QString& sessionId)
{
    const auto body = parameters({{"sessionId", sessionId}});
    return {
        .name = u"createBindingOtp"_s,
        .path = u"/sdk-gateway/v1/createBindingOtp"_s,
        .task = {.bodyParameters = body},
        .sampleName = u"BindingOtp"_s,
    };
}

TargetType confirmBindingOtp(const ConfirmRequest& request)
{
    // The field is named hashNumber here, but the gateway's key is "otpHash", the same key that
    // OTPTarget::confirmOtp sends.
    const auto body = parameters({{"sessionId", request.sessionId}, {"otpHash", request.hashNumber}});
    return {
        .name = u"confirmBindingOtp"_s,
        .path = u"/sdk-gateway/v1/confirmBindingOtp"_s,
        .task = {.bodyParameters = body},
    };
}

TargetType payBinding(const QString& sessionId)
{
    const auto body = parameters({{"sessionId", sessionId}});
    return {
        .name = u"payBinding"_s,
        .path = u"/sdk-gateway/v1/payBinding"_s,
        .task = {.bodyParameters = body},
    };
}

} // namespace kivo::PayBindingTarget
