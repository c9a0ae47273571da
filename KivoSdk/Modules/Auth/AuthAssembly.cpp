#include "KivoSdk/Modules/Auth/AuthAssembly.h"

#include "KivoSdk/Modules/Auth/AuthVC.h"

namespace kivo {

std::unique_ptr<ContentVC> AuthAssembly::createModule(LocatorService& locator)
{
    auto presenter =
        assemble<AuthPresenter, SDKManager, AlertService, VersionControlManager, RemoteConfigService,
                 FeatureToggleService, LocalSessionIdentifierService>(locator);
    return std::make_unique<AuthVC>(std::move(presenter), locator.resolve<AnalyticsManager>());
}

} // namespace kivo
