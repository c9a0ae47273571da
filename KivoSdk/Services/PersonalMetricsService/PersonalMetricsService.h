#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Network/NetworkService.h"
#include "Platform/Async/Task.h"
#include "Platform/Time/Clock.h"

#include <QString>

#include <memory>

namespace kivo {

class FPReportProvider;
struct FPConfiguration;

/// What the bank's fraud monitoring learns of the device.
class PersonalMetricsService {
public:
    virtual ~PersonalMetricsService() = default;

    /// The public address, or "None".
    virtual Task<QString> getIpAddress() = 0;

    /// A fresh, signed device report as one line of JSON: the "deviceInfo" of a request. A fact that cannot
    /// be had costs its metric only. Throws `SDKError` with `personalInfo` when there is no report at all.
    Task<QString> getUserData() { return takeUserData(collectUserData()); }

    /// Starts the same report for a request that takes it later with `takeUserData`, so that the report is
    /// made while the caller waits for something else. It tells analytics nothing: what they hear of a report
    /// is that a request took it, and a report that no request takes was never sent.
    virtual Task<QString> collectUserData() = 0;
    /// What `getUserData` gives and tells analytics, of a report that `collectUserData` started.
    virtual Task<QString> takeUserData(Task<QString> collecting) = 0;
    /// How long a report that `collectUserData` started may wait for its request. Its facts are those of the
    /// moment it was started, and its location may stand in for a fresh one only so long.
    virtual Clock::Duration reportLifetime() const = 0;
};

class DefaultPersonalMetricsService final : public PersonalMetricsService {
public:
    DefaultPersonalMetricsService(std::shared_ptr<AnalyticsManager> analytics,
                                  std::shared_ptr<NetworkService> network);

    Task<QString> getIpAddress() override;
    Task<QString> collectUserData() override;
    Task<QString> takeUserData(Task<QString> collecting) override;
    Clock::Duration reportLifetime() const override;

private:
    std::shared_ptr<const FPConfiguration> m_configuration;
    std::shared_ptr<FPReportProvider> m_provider;
    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<NetworkService> m_network;
};

using PersonalMetricsServiceAssembly =
    FactoryAssembly<PersonalMetricsService, DefaultPersonalMetricsService, AnalyticsManager, NetworkService>;

} // namespace kivo
