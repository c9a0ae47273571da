#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/FeatureToggleService.h"
#include "KivoSdk/Core/VersionControlManager.h"
#include "KivoSdk/Models/ConfigModel.h"
#include "KivoSdk/Network/NetworkService.h"

#include <memory>

namespace kivo {

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    /// Fetches the configuration and stores it, whole or not at all. When the fetch fails an earlier
    /// configuration serves; only without one is the `SDKError` thrown.
    virtual Task<> loadConfig() = 0;
};

class DefaultRemoteConfigService final : public RemoteConfigService,
                                         public std::enable_shared_from_this<DefaultRemoteConfigService> {
public:
    DefaultRemoteConfigService(std::shared_ptr<NetworkService> network,
                               std::shared_ptr<FeatureToggleService> featureToggle,
                               std::shared_ptr<VersionControlManager> versionControlManager);

    Task<> loadConfig() override;

private:
    void apply(const ConfigModel& config);

    std::shared_ptr<NetworkService> m_network;
    std::shared_ptr<FeatureToggleService> m_featureToggle;
    std::shared_ptr<VersionControlManager> m_versionControlManager;
};

using RemoteConfigServiceAssembly =
    BuiltAssembly<RemoteConfigService, DefaultRemoteConfigService, NetworkService, FeatureToggleService,
                  VersionControlManager>;

} // namespace kivo
