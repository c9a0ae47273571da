#include "KivoSdk/Services/PersonalMetricsService/PersonalMetricsService.h"

#include "Fingerprint/FPSDKFactory.h"
#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Models/SDKError.h"
#include "KivoSdk/Resources/L10n.h"
#include "KivoSdk/Resources/Settings.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

std::shared_ptr<const FPConfiguration> collectorConfiguration()
{
    return std::make_shared<const FPConfiguration>(FPConfiguration{
        .cachingTime = std::chrono::seconds(20),
        .keyForHMACHash = Settings::current().fingerprintSigningKey,
    });
}

} // namespace

DefaultPersonalMetricsService::DefaultPersonalMetricsService(std::shared_ptr<AnalyticsManager> analytics,
                                                             std::shared_ptr<NetworkService> network)
    : m_configuration(collectorConfiguration())
    , m_provider(FPSDKFactory::createWithConfiguration(m_configuration))
    , m_analytics(std::move(analytics))
    , m_network(std::move(network))
{
}

Task<QString> DefaultPersonalMetricsService::getIpAddress()
{
    return m_network->lookUpIpAddress();
}

Task<QString> DefaultPersonalMetricsService::collectUserData()
{
    const std::weak_ptr provider = m_provider;
    auto report = co_await attempt(m_provider->report(FPReportType::full));
    if (!report || provider.expired()) {
        SDKError error(ErrorCode::personalInfo);
        error.publicDescription = L10n::Error::system();
        throw error;
    }
    // The report itself identifies the customer's device, so it stays out of the log.
    Log::log(DebugLogLevel::defaultLevel, u"🔑 Vardo fingerprint: the report was made"_s);
    co_return report->remove(u'\n');
}

Task<QString> DefaultPersonalMetricsService::takeUserData(Task<QString> collecting)
{
    const auto analytics = m_analytics;
    EventBuilder event{.base = u"SC"_s, .value = u"Vardo"_s};
    analytics->sendEvent(event.build(), AnlyticsViewName::AuthView);

    auto report = co_await attempt(std::move(collecting));
    if (report)
        co_return *std::move(report);
    event.postState = u"Fail"_s;
    analytics->sendEvent(event.build(), AnlyticsViewName::AuthView);
    throw report.error();
}

Clock::Duration DefaultPersonalMetricsService::reportLifetime() const
{
    return m_configuration->cachingTime;
}

} // namespace kivo
