/*
 * Builds the sign-in screen from the inside out, taking shared services from the locator. The
 * router goes into the coordinator, the coordinator into the presenter, and the presenter into the
 * view, which the caller then owns.
 */
#include "KivoSdk/Modules/Auth/AuthAssembly.h"

#include "KivoSdk/Modules/Auth/AuthVC.h"

namespace kivo {

std::unique_ptr<ContentVC> AuthAssembly::createModule(LocatorService& locator)
{
    // Designated initializers have to follow the order in which Services declares its members, so
    // a new service goes in at its declared place.
    AuthCoordinator::Services services{
        .versionControlManager = locator.resolve<VersionControlManager>(),
        .remoteConfigService = locator.resolve<RemoteConfigService>(),
        .alertService = locator.resolve<AlertService>(),
        .sdkManager = locator.resolve<SDKManager>(),
        .featureToggle = locator.resolve<FeatureToggleService>(),
        .bankManager = locator.resolve<BankAppManager>(),
    };
    auto router =
        std::make_shared<AuthRouter>(locator.resolve<AuthRouteMap>(), locator.resolve<SharedRouteMap>());
    // The services are moved out here, so the local struct must not be read afterwards; the
    // presenter resolves its own from the locator.
    auto coordinator = makeLogged<AuthCoordinator>(std::move(services), AuthFlowFactory(locator), router);
    auto presenter =
        makeLogged<AuthPresenter>(std::move(coordinator), locator.resolve<LocalSessionIdentifierService>(),
                                  locator.resolve<FeatureToggleService>(), locator.resolve<SDKManager>());
    return std::make_unique<AuthVC>(std::move(presenter), locator.resolve<AnalyticsManager>());
}

} // namespace kivo
