#include "KivoSdk/Analytics/AnalyticsProviderAdapter.h"

#include "KivoSdk/Analytics/MerchantProviders.h"
#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Models/SDKError.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

KivoAnalyticsProvider::Parameters remoteConfigParameters()
{
    const auto schemas = schemasDefault.value();
    if (!schemas)
        return {};
    return KivoAnalyticsProvider::Parameters(
        json::fromValue<std::map<QString, QString>>(json::toValue(*schemas)));
}

QVariantMap withDetails(QVariantMap parameters, const SDKError& error)
{
    parameters[u"sdkErrorCode"_s] = error.code;
    parameters[u"sdkErrorCodeCase"_s] =
        caseName(errorCodeFromRawValue(error.code).value_or(ErrorCode::unowned));
    parameters[u"sdkErrorDescription"_s] = error.description;
    parameters[u"sdkPublicDescription"_s] = error.publicDescription;
    if (error.httpCode)
        parameters[u"sdkHttpCode"_s] = *error.httpCode;
    return parameters;
}

} // namespace

AnalyticsProviderAdapter::AnalyticsProviderAdapter(std::shared_ptr<KivoAnalyticsProvider> provider,
                                                   const QString& userId)
    : m_provider(std::move(provider))
{
    callMerchantProvider([&] { m_provider->setUserId(userId); });
    callMerchantProvider([&] { m_provider->applyRemoteConfig(remoteConfigParameters()); });
}

void AnalyticsProviderAdapter::sendEvent(const QString& event, const QString& value)
{
    callMerchantProvider([&] { m_provider->sendEvent(event, value); });
}

void AnalyticsProviderAdapter::sendEvent(const QString& event, const AnalyticsParameters& parameters)
{
    callMerchantProvider([&] { m_provider->sendEvent(event, withTextKeys(parameters)); });
}

void AnalyticsProviderAdapter::sendError(const QString& event, const std::exception& error,
                                         const QVariantMap& parameters)
{
    const auto* sdkError = dynamic_cast<const SDKError*>(&error);
    if (!sdkError) {
        callMerchantProvider([&] { m_provider->sendError(event, error, parameters); });
        return;
    }

    // The gateway's answer is between the customer and the bank.
    auto withoutBody = *sdkError;
    withoutBody.data.reset();
    callMerchantProvider(
        [&] { m_provider->sendError(event, withoutBody, withDetails(parameters, withoutBody)); });
}

void AnalyticsProviderAdapter::config()
{
    callMerchantProvider([&] { m_provider->config(); });
}

void AnalyticsProviderAdapter::startSession()
{
    callMerchantProvider([&] { m_provider->startSession(); });
}

void AnalyticsProviderAdapter::finishSession()
{
    callMerchantProvider([&] { m_provider->finishSession(); });
}

} // namespace kivo
