/*
 * Declares the provider that sends requests over the network. The public `request` loops over the
 * private `sendOnce`, which relies on `buildRequest`, `headersFor` and `urlOf`; `reportFailure`
 * serves the attempts that fail. The one client member is shared by all requests, so
 * `connectAhead` warms up the connection that a later `request` can use.
 */
#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Core/BuildSettings.h"
#include "KivoSdk/Network/BaseRequestManager.h"
#include "KivoSdk/Network/HostManager.h"
#include "KivoSdk/Network/NetworkProvider.h"
#include "Platform/Http/HttpClient.h"

namespace kivo {

// Must be owned by a `shared_ptr`: `request` calls `shared_from_this`, which throws
// `std::bad_weak_ptr` for an object on the stack or in a `unique_ptr`.
class DefaultNetworkProvider final : public NetworkProvider,
                                     public std::enable_shared_from_this<DefaultNetworkProvider> {
public:
    DefaultNetworkProvider(std::shared_ptr<BaseRequestManager> requestManager,
                           std::shared_ptr<HostManager> hostManager,
                           std::shared_ptr<BuildSettings> buildSettings,
                           std::shared_ptr<AnalyticsManager> analytics);

    Task<ProviderAnswer> request(TargetType target, RequestOptions options,
                                 std::shared_ptr<Scope> scope) override;
    void connectAhead(HostKind host) override;

private:
    Task<HttpResponse> sendOnce(TargetType target, RequestOptions options, std::shared_ptr<Scope> scope);
    HttpRequest buildRequest(const TargetType& target, HostKind host) const;
    HttpHeaders headersFor(const HTTPTask& task, HostKind host) const;
    QUrl urlOf(const TargetType& target, HostKind host) const;
    void reportFailure(const TargetType& target, HostKind host, const TransportError& error) const;

    std::shared_ptr<BaseRequestManager> m_requestManager;
    std::shared_ptr<HostManager> m_hostManager;
    std::shared_ptr<AnalyticsManager> m_analytics;
    HttpClient m_client;
};

} // namespace kivo
