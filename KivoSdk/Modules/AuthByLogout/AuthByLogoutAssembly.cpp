#include "KivoSdk/Modules/AuthByLogout/AuthByLogoutAssembly.h"

#include "KivoSdk/Modules/AuthByLogout/AuthByLogoutVC.h"

namespace kivo {

std::unique_ptr<ContentVC> AuthByLogoutAssembly::createModule(LocatorService& locator)
{
    auto presenter = assemble<AuthByLogoutPresenter, SDKManager>(
        locator, AuthByLogoutRouter(locator.resolve<SDKRouteMap>()));
    return std::make_unique<AuthByLogoutVC>(std::move(presenter), locator.resolve<AnalyticsManager>());
}

} // namespace kivo
