/*
 * Passes the SDK's events, errors and session marks to the clickstream client, if the host has
 * loaded one. The config step finds that client and starts it once an endpoint and a key are
 * settled. Every sending function turns its arguments into text properties and ends in the private
 * send, which drops them while there is no client, so what is sent before config is lost.
 */
#include "KivoSdk/Analytics/ClickstreamService.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Models/SDKError.h"
#include "KivoSdk/Resources/Settings.h"
#include "Platform/Http/HttpMessage.h"
#include "Platform/Http/TransportError.h"
#include "Platform/Support/TypeName.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

QMap<QString, QString> errorProperties(const std::exception& error)
{
    // An SDKError is told by its code and carries no errorDomain; for other exceptions the name of
    // the thrown type takes the code's place.
    if (const auto* sdkError = dynamic_cast<const SDKError*>(&error))
        return {{u"errorCode"_s, QString::number(sdkError->code)},
                {u"errorDescription"_s, sdkError->description}};

    const auto* transportError = dynamic_cast<const TransportError*>(&error);
    const auto description = transportError ? transportError->description : QString::fromUtf8(error.what());
    return {{u"errorDescription"_s, description}, {u"errorDomain"_s, typeName(typeid(error))}};
}

} // namespace

DefaultClickstreamService::DefaultClickstreamService(std::shared_ptr<FeatureToggleService> featureToggle,
                                                     std::shared_ptr<LocalSessionIdentifierService> idService)
    : m_featureToggle(std::move(featureToggle))
    , m_idService(std::move(idService))
{
}

void DefaultClickstreamService::sendEvent(const QString& event, const QString& value)
{
    // The event's name is also the property's key: event "RQSessionId" with value "42" sends
    // RQSessionId = 42.
    send(event, {{event, value}});
}

void DefaultClickstreamService::sendEvent(const QString& event, const AnalyticsParameters& parameters)
{
    send(event, withTextKeys(parameters));
}

void DefaultClickstreamService::sendError(const QString& event, const std::exception& error,
                                          const QVariantMap& parameters)
{
    auto properties = errorProperties(error);
    // Written last, so a caller's "errorDescription" replaces the one taken from the exception.
    for (const auto& [key, value] : parameters.asKeyValueRange())
        properties[key] = value.toString();
    send(event, properties);
}

void DefaultClickstreamService::config()
{
    // Keeps start to one call, as the client demands. After a search that found nothing m_client
    // is still null, so a later config searches again.
    if (m_client)
        return;

    m_client = ClickstreamClient::find();
    if (!m_client) {
        Log::log(DebugLogLevel::defaultLevel,
                 u"Clickstream was not found in the app: analytics is disabled"_s);
        return;
    }
    Log::log(DebugLogLevel::defaultLevel, u"Clickstream is loaded: analytics is enabled"_s);
    setUpTools();
}

void DefaultClickstreamService::startSession()
{
    send(u"Start session SDK"_s);
}

void DefaultClickstreamService::finishSession()
{
    send(u"Finish session SDK"_s);
}

void DefaultClickstreamService::setUpTools()
{
    const auto schemas = cachedSchemas().value_or(Schemas());
    const auto& settings = Settings::current();

    // A cached address wins over the settings even when it is empty, unlike the key below. Strict
    // parsing turns a malformed address into an invalid URL instead of mending it.
    const QUrl endpoint(schemas.clickstreamUrl.value_or(settings.clickstreamUrl), QUrl::StrictMode);
    // Without a key this deployment has no clickstream of its own, and events must not go out unsigned.
    // An empty key in the configuration gives none.
    const auto configuredKey = schemas.clickstreamApiKey.value_or(QString());
    const auto apiKey = configuredKey.isEmpty() ? settings.clickstreamApiKey : configuredKey;
    // The client is kept but not started, and drops what it is given.
    if (!isHttpsUrl(endpoint) || apiKey.isEmpty())
        return;

    m_client->start({
        .endpoint = endpoint,
        .apiKey = apiKey,
        .userId = m_idService->userId(),
        .debugMode = m_featureToggle->isEnabled(Feature::allowClickStreamAllCerts),
    });
}

void DefaultClickstreamService::send(const QString& event, const QMap<QString, QString>& properties)
{
    if (m_client)
        m_client->send(event, properties);
}

} // namespace kivo
