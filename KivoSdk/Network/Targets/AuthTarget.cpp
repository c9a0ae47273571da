#include "KivoSdk/Network/Targets/AuthTarget.h"

#include "KivoSdk/Network/Targets/Parameters.h"
#include "KivoSdk/Resources/ProductWords.h"

using namespace Qt::StringLiterals;

namespace kivo::AuthTarget {

TargetType getSessionId(const SessionRequest& request)
{
    const auto body = parameters({
        {"redirectUri", request.order.redirectUri},
        {"merchantLogin", request.order.merchantLogin},
        {"orderId", request.order.orderId},
        {"bindingId", request.bindingId},
        {"purchase", purchase(request.order)},
    });
    return {
        .name = u"getSessionId"_s,
        .path = u"sdk-gateway/v1/sessionId"_s,
        .task = {.bodyParameters = body, .cookies = request.authCookie},
        .sampleName = u"SessionId"_s,
    };
}

TargetType checkSession(const QString& sessionId)
{
    const auto query = parameters({{"sessionId", sessionId}});
    return {
        .name = u"checkSession"_s,
        .path = u"sdk-gateway/v1/sessionStatus"_s,
        .method = HTTPMethod::get,
        .task = {.urlParameters = query},
    };
}

TargetType auth(const AuthRequest& request)
{
    auto details = purchase(request.order, ZeroFrequency::sent);
    if (details)
        details->update(
            parameters({{"description", request.description}, {"mobilePhone", request.mobilePhone}}));

    const auto body = parameters({
        {"redirectUri", request.redirectUri},
        {"authCode", request.authCode},
        {"sessionId", request.sessionId},
        {"state", request.state},
        {"orderId", request.order.orderId},
        {"deviceInfo", request.deviceInfo},
        {"authMethod", request.authMethod},
        {"purchase", details},
        {"merchantLogin", request.order.merchantLogin},
        {"userName", request.userName},
        {"resourceName", request.resourceName},
    });
    return {
        .name = u"auth"_s,
        .path = u"/%1-auth/v2/sdkAuth"_s.arg(ProductWords::productWord),
        .task = {.bodyParameters = body, .cookies = request.authCookie},
        .sampleName = u"Auth"_s,
    };
}

TargetType tokenExchange(const ExchangeRequest& request)
{
    const auto body = parameters({
        {"grant_type", u"urn:ietf:params:oauth:grant-type:token-exchange"_s},
        {"subject_token", request.token},
        {"subject_token_type", u"NORVID_APP_TOKEN"_s},
        {"resource", request.resource},
        {"resource_client_id", request.clientId},
        {"scope", json::Value::array({parameters({{"type", u"openid"_s}})})},
    });
    return {
        .name = u"tokenExchange"_s,
        .path = u"/token-exchange"_s,
        .task = {.bodyParameters = body},
    };
}

TargetType revokeToken(const HttpCookies& authCookie)
{
    return {
        .name = u"revokeToken"_s,
        .path = u"sdk-gateway/v1/revokeTokenSdk"_s,
        .task = {.cookies = authCookie},
    };
}

} // namespace kivo::AuthTarget
