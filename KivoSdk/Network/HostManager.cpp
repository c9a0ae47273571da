/*
 * Chooses the address for each kind of host from the build's network state, the merchant's
 * environment and, for the address lookup, the stored schemas. Nothing is cached, so each call
 * reflects the values of that moment.
 */
#include "KivoSdk/Network/HostManager.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Resources/Settings.h"
#include "Platform/Http/HttpMessage.h"

namespace kivo {

namespace {

struct Stand {
    HostType gateway;
    HostType idService;
};

Stand stand(NetworkState state)
{
    switch (state) {
    case NetworkState::Prom:
        return {HostType::productionGateway, HostType::productionIdService};
    case NetworkState::Ift:
        return {HostType::testGateway1, HostType::testIdService};
    case NetworkState::Psi:
        return {HostType::preproductionGateway, HostType::preproductionIdService};
    case NetworkState::Mocker:
    case NetworkState::Local:
        break;
    }
    return {HostType::mockServer, HostType::mockServer};
}

// Strict parsing makes a malformed address an invalid URL instead of repairing it. A missing or
// non-https address gives no value, and the caller then takes the fallback from the settings.
std::optional<QUrl> servedLookupUrl()
{
    const auto schemas = schemasDefault.value();
    if (!schemas || !schemas->getIpUrl)
        return std::nullopt;
    const QUrl url(*schemas->getIpUrl, QUrl::StrictMode);
    return isHttpsUrl(url) ? std::optional(url) : std::nullopt;
}

} // namespace

DefaultHostManager::DefaultHostManager(std::shared_ptr<EnvironmentManager> environmentManager,
                                       std::shared_ptr<BuildSettings> buildSettings)
    : m_environmentManager(std::move(environmentManager))
    , m_buildSettings(std::move(buildSettings))
{
}

std::optional<QUrl> DefaultHostManager::url(HostKind kind) const
{
    const auto& settings = m_buildSettings->settings;
    const auto state = m_buildSettings->networkState;

    switch (kind) {
    case HostKind::gateway:
        // Any environment other than production overrides the network state, but for the gateway
        // alone. The id service follows the state only.
        if (m_environmentManager->environment() != KEnvironment::production)
            return settings.url(HostType::testGateway2);
        return settings.url(stand(state).gateway);
    case HostKind::idService:
        return settings.url(stand(state).idService);
    case HostKind::ip:
        // Comes before the served address, so that stored schemas cannot lead a mocked build to a
        // real host.
        if (state == NetworkState::Mocker)
            return settings.url(HostType::mockServer);
        if (const auto served = servedLookupUrl())
            return served;
        return settings.url(HostType::ipFallback);
    }
    return std::nullopt;
}

} // namespace kivo
