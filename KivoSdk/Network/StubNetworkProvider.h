#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Network/HostManager.h"
#include "KivoSdk/Network/NetworkProvider.h"

namespace kivo {

/// Answers every target with its sample, after a pause that lets the loading views be seen.
class StubNetworkProvider final : public NetworkProvider,
                                  public std::enable_shared_from_this<StubNetworkProvider> {
public:
    StubNetworkProvider(std::shared_ptr<HostManager> hostManager,
                        std::shared_ptr<AnalyticsManager> analytics);

    Task<ProviderAnswer> request(TargetType target, RequestOptions options,
                                 std::shared_ptr<Scope> scope) override;

private:
    std::shared_ptr<HostManager> m_hostManager;
    std::shared_ptr<AnalyticsManager> m_analytics;
};

} // namespace kivo
