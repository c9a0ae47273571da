#include "KivoSdk/Analytics/AnalyticsService.h"

#include "KivoSdk/Analytics/AnalyticsProviderAdapter.h"
#include "KivoSdk/Analytics/ClickstreamService.h"
#include "KivoSdk/Analytics/MerchantProviders.h"
#include "KivoSdk/Resources/SdkBundle.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace kivo {

DefaultAnalyticsService::DefaultAnalyticsService(std::shared_ptr<FeatureToggleService> featureToggle,
                                                 std::shared_ptr<LocalSessionIdentifierService> idService)
    : m_featureToggle(std::move(featureToggle))
    , m_idService(std::move(idService))
{
}

void DefaultAnalyticsService::sendEvent(const QString& event, const QString& value)
{
    for (const auto& provider : providers())
        provider->sendEvent(event, value);
}

void DefaultAnalyticsService::sendEvent(const QString& event, const AnalyticsParameters& parameters)
{
    for (const auto& provider : providers())
        provider->sendEvent(event, parameters);
}

void DefaultAnalyticsService::sendError(const QString& event, const std::exception& error,
                                        const QVariantMap& parameters)
{
    for (const auto& provider : providers())
        provider->sendError(event, error, parameters);
}

void DefaultAnalyticsService::config()
{
    if (std::exchange(m_isConfigured, true))
        return;

    for (const auto& provider : providers())
        provider->config();
    sendEvent(u"SDKVersion"_s, sdkVersion());
    startSession();
}

void DefaultAnalyticsService::startSession()
{
    for (const auto& provider : providers())
        provider->startSession();
}

void DefaultAnalyticsService::finishSession()
{
    for (const auto& provider : providers())
        provider->finishSession();
}

// A copy, and the list exists before it is filled, because a merchant's provider may call back into the SDK.
DefaultAnalyticsService::Providers DefaultAnalyticsService::providers()
{
    if (m_providers)
        return *m_providers;
    m_providers.emplace();

    const auto isAllowed = [this](QStringView name) {
        return toggleValue(m_featureToggle->features(), name).value_or(true);
    };

    if (isAllowed(Feature::useClickstream))
        m_providers->push_back(std::make_shared<DefaultClickstreamService>(m_featureToggle, m_idService));

    for (const auto& [toggleName, provider] : merchantProviders()) {
        if (isAllowed(toggleName))
            m_providers->push_back(
                std::make_shared<AnalyticsProviderAdapter>(provider, m_idService->userId()));
    }
    return *m_providers;
}

} // namespace kivo
