/*
 * Builds the instalment module: the presenter comes from the locator's services and a router made
 * here, and the view controller receives it.
 */
#include "KivoSdk/Modules/PartPayModule/PartPayModuleAssembly.h"

#include "KivoSdk/Modules/PartPayModule/PartPayModuleVC.h"

namespace kivo {

std::unique_ptr<ModuleVC> PartPayModuleAssembly::createModule(LocatorService& locator)
{
    return std::make_unique<PartPayModuleVC>(
        assemble<PartPayModulePresenter, AnalyticsManager, PartPayService>(
            locator, PartPayModuleRouter(locator.resolve<AuthRouteMap>())));
}

} // namespace kivo
