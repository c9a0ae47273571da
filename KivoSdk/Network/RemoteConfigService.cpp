#include "KivoSdk/Network/RemoteConfigService.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Network/Targets/ConfigTarget.h"
#include "KivoSdk/Resources/L10n.h"
#include "KivoSdk/Resources/SdkBundle.h"
#include "Platform/Support/Diagnostics.h"

namespace kivo {

DefaultRemoteConfigService::DefaultRemoteConfigService(
    std::shared_ptr<NetworkService> network, std::shared_ptr<FeatureToggleService> featureToggle,
    std::shared_ptr<VersionControlManager> versionControlManager)
    : m_network(std::move(network))
    , m_featureToggle(std::move(featureToggle))
    , m_versionControlManager(std::move(versionControlManager))
{
}

Task<> DefaultRemoteConfigService::loadConfig()
{
    const auto self = shared_from_this();
    auto loading = attempt(m_network->request<ConfigModel>(ConfigTarget::getConfig(), {.maxAttempts = 2}));
    // The address lookup follows the configuration, and a new connection to its host would cost two round
    // trips more. The host named now is the one that it goes to, unless the configuration names another.
    m_network->connectAhead(HostKind::ip);
    const auto config = co_await std::move(loading);

    if (config)
        apply(*config);
    else if (!localizationDefault.value() && !imagesDefault.value())
        throw config.error();
}

void DefaultRemoteConfigService::apply(const ConfigModel& config)
{
    m_versionControlManager->setVersionInfo(config.versionInfo);

    localizationDefault.setValue(config.localization);
    schemasDefault.setValue(config.schemas);
    bankAppsDefault.setValue(config.bankApps);
    imagesDefault.setValue(config.images);
    certKeysDefault.setValue(config.certHashes);
    featureToggleDefault.setValue(config.featuresToggle);

    if (!config.versionInfo || config.versionInfo->active != sdkVersion())
        qCWarning(diagnostics).noquote() << L10n::MerchantAlert::version();

    m_featureToggle->setFeatures(config.featuresToggle);
}

} // namespace kivo
