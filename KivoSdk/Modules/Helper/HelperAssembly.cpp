/*
 * Wires the debit card offer screen: a router and a bank app link are built here, and the
 * remaining services come from the locator.
 */
#include "KivoSdk/Modules/Helper/HelperAssembly.h"

#include "KivoSdk/Modules/Helper/HelperVC.h"

namespace kivo {

std::unique_ptr<ContentVC> HelperAssembly::createModule(LocatorService& locator)
{
    // The services are listed in the order of the presenter's last constructor parameters, after
    // the router and the link. A change to one has to be made in the other.
    auto presenter = assemble<HelperPresenter, SDKManager, UserService, HelperConfigManager>(
        locator, HelperRouter(locator.resolve<AuthRouteMap>()),
        BankAppLink(locator.resolve<BankAppManager>(), locator.resolve<SDKManager>()));
    return std::make_unique<HelperVC>(std::move(presenter), locator.resolve<AnalyticsManager>());
}

} // namespace kivo
