#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Network/NetworkProvider.h"
#include "KivoSdk/Network/NetworkService.h"

#include <memory>

namespace kivo {

class DefaultNetworkService final : public NetworkService,
                                    public std::enable_shared_from_this<DefaultNetworkService> {
public:
    DefaultNetworkService(std::shared_ptr<NetworkProvider> provider,
                          std::shared_ptr<AnalyticsManager> analytics);

    Task<> send(TargetType target, RequestOptions options = {}) override;
    Task<> sendPayment(TargetType target, RequestOptions options) override;
    void sendFarewell(TargetType target) override;
    void connectAhead(HostKind host) override;

private:
    Task<> requestAndDecode(TargetType target, RequestOptions options, Reader decode) override;
    Task<> perform(TargetType target, RequestOptions options, Reader read, std::shared_ptr<Scope> scope);

    std::shared_ptr<NetworkProvider> m_provider;
    std::shared_ptr<AnalyticsManager> m_analytics;
};

/// Builds the service at once, over the stub provider when the build settings say `Local`. The build
/// settings, the hosts, the request manager and analytics must be registered before it.
class NetworkServiceAssembly final : public Assembly {
public:
    void registerIn(LocatorService& locator) const override;
};

} // namespace kivo
