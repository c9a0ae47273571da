#include "KivoSdk/Network/Targets/BindingTarget.h"

#include "KivoSdk/Network/Targets/Parameters.h"

using namespace Qt::StringLiterals;

namespace kivo::BindingTarget {

TargetType bindingSession(const SessionRequest& request)
{
    const auto body = parameters({
        {"bindingId", request.bindingId},
        {"orderId", request.orderId},
        {"deviceInfo", request.deviceInfo},
    });
    return {
        .name = u"bindingSession"_s,
        .path = u"/sdk-gateway/v3/bindingSession"_s,
        .task = {.bodyParameters = body},
        .sampleName = u"BindingSession"_s,
    };
}

TargetType checkBinding(const QString& sessionId)
{
    const auto query = parameters({{"sessionId", sessionId}});
    return {
        .name = u"checkBinding"_s,
        .path = u"/sdk-gateway/v3/checkBinding"_s,
        .method = HTTPMethod::get,
        .task = {.urlParameters = query},
    };
}

TargetType payBinding(const QString& sessionId)
{
    const auto body = parameters({{"sessionId", sessionId}});
    return {
        .name = u"payBinding"_s,
        .path = u"/sdk-gateway/v2/payBinding"_s,
        .task = {.bodyParameters = body},
    };
}

} // namespace kivo::BindingTarget
