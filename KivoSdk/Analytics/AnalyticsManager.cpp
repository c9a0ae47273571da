#include "KivoSdk/Analytics/AnalyticsManager.h"

#include "KivoSdk/Resources/SdkBundle.h"
#include "Platform/Async/NextTurn.h"
#include "Platform/Json/Json.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// The screen of an event that names none: the one shown on top, unless that is a container. Every screen of
/// the SDK lies in a sheet, a container whose screens are not looked into, so such events say `None`, the
/// value by which analytics counts them.
AnlyticsViewName topViewName()
{
    return AnlyticsViewName::None;
}

/// The last component of the path. Only the address lookup has none.
QString eventValue(const RequestName& request)
{
    const auto components = request.path.split(u'/', Qt::SkipEmptyParts);
    return components.isEmpty() ? u"getIp"_s : components.last();
}

QString targetCaseName(const RequestName& request)
{
    return request.target.section(u'(', 0, 0);
}

QString requestEvent(const QString& base, const QString& state, const RequestName& request)
{
    return EventBuilder{.base = base, .state = state, .value = eventValue(request)}.build();
}

QString lifeCycleEvent(AnlyticsViewName view, EventAction action)
{
    return EventBuilder{.base = u"LC"_s, .value = rawValue(view)}.with(action).build();
}

/// What the gateway says about a failure. No value when the body is not the gateway's.
std::optional<AnalyticsParameters> gatewayErrorParameters(const QByteArray& body)
{
    const auto answer = json::parse(body);
    if (!answer || !answer->is_object())
        return std::nullopt;

    AnalyticsParameters parameters;
    for (const auto& [member, key] :
         {std::pair("errorCode", AnalyticsKey::ErrorCode),
          std::pair("description", AnalyticsKey::Description), std::pair("info", AnalyticsKey::Info)}) {
        if (const auto text = json::memberIfAny<QString>(*answer, member))
            parameters[key] = *text;
    }
    if (!parameters.contains(AnalyticsKey::ErrorCode))
        return std::nullopt;
    return parameters;
}

template<typename Error>
void sendError(std::shared_ptr<AnalyticsService> service, const RequestName& request, Error error,
               QVariantMap parameters = {})
{
    const auto target = targetCaseName(request);
    parameters[u"path"_s] = eventValue(request);
    parameters[u"view"_s] = rawValue(topViewName());
    parameters[u"target"_s] = target;
    onNextTurn([=] { service->sendError(u"Error."_s + target, error, parameters); });
}

} // namespace

DefaultAnalyticsManager::DefaultAnalyticsManager(
    std::shared_ptr<AnalyticsService> service, std::shared_ptr<AuthManager> authManager,
    std::shared_ptr<SDKManager> sdkManager,
    std::shared_ptr<LocalSessionIdentifierService> localSessionIdService)
    : m_service(std::move(service))
    , m_authManager(std::move(authManager))
    , m_sdkManager(std::move(sdkManager))
    , m_localSessionIdService(std::move(localSessionIdService))
{
}

void DefaultAnalyticsManager::sendEvent(const QString& event, std::optional<AnlyticsViewName> view,
                                        AnalyticsParameters parameters)
{
    parameters[AnalyticsKey::View] = rawValue(view ? *view : topViewName());
    addCommonParameters(parameters);
    onNextTurn([service = m_service, event, parameters = std::move(parameters)] {
        service->sendEvent(event, parameters);
    });
}

void DefaultAnalyticsManager::sendAppeared(AnlyticsViewName view)
{
    sendEvent(lifeCycleEvent(view, EventAction::Appeared), view);
}

void DefaultAnalyticsManager::sendDisappeared(AnlyticsViewName view)
{
    sendEvent(lifeCycleEvent(view, EventAction::Disappeared), view);
}

void DefaultAnalyticsManager::sendRequestStart(const RequestName& request)
{
    sendEvent(requestEvent(u"RQ"_s, {}, request));
}

void DefaultAnalyticsManager::sendRequestResult(const RequestName& request, const HttpResponse& response)
{
    if (response.isSuccess()) {
        sendEvent(requestEvent(u"RQ"_s, u"Good"_s, request));
        return;
    }

    auto parameters = response.body.isEmpty() ? AnalyticsParameters() : gatewayErrorParameters(response.body);
    if (!parameters)
        return;
    (*parameters)[AnalyticsKey::HttpCode] = QString::number(response.statusCode);
    sendEvent(requestEvent(u"RQ"_s, u"Fail"_s, request), {}, std::move(*parameters));
}

void DefaultAnalyticsManager::sendRequestResult(const RequestName& request, const TransportError& error)
{
    sendError(m_service, request, error,
              {
                  {u"statusCode"_s, 0},
                  {rawValue(AnalyticsKey::HttpCode), QString::number(static_cast<int>(error.code))},
                  {rawValue(AnalyticsKey::ParsingError), SDKError::wrapping(error).publicDescription},
              });
}

void DefaultAnalyticsManager::sendResponseSuccess(const RequestName& request)
{
    sendEvent(requestEvent(u"RS"_s, u"Good"_s, request));
}

void DefaultAnalyticsManager::sendRequestError(const SDKError& error, const RequestName& request)
{
    if (error.is(ErrorCode::failDecode))
        sendError(m_service, request, error);
}

void DefaultAnalyticsManager::addCommonParameters(AnalyticsParameters& parameters) const
{
    const auto set = [&](AnalyticsKey key, const std::optional<QString>& value) {
        if (value)
            parameters[key] = *value;
        else
            parameters.erase(key);
    };

    set(AnalyticsKey::OrderID, m_authManager->orderID);
    set(AnalyticsKey::SessionId, m_authManager->sessionId);
    set(AnalyticsKey::MerchLogin, m_sdkManager->authInfo().value_or(AuthInfo()).merchantLogin);
    set(AnalyticsKey::LocalSessionId, m_localSessionIdService->localSessionIdentifier());
    set(AnalyticsKey::SDKVersion, sdkVersion());
}

} // namespace kivo
