/*
 * Assembles the presenter from the caller's router and six services, then hands it to the view
 * controller. The services are listed in the order in which the presenter's constructor takes them
 * after the router.
 */
#include "KivoSdk/Modules/PaymentFeatureModule/PaymentFeatureModuleAssembly.h"

#include "KivoSdk/Modules/PaymentFeatureModule/PaymentFeatureModuleVC.h"

namespace kivo {

std::unique_ptr<ModuleVC> PaymentFeatureModuleAssembly::createModule(LocatorService& locator,
                                                                     std::shared_ptr<PaymentRouter> router)
{
    return std::make_unique<PaymentFeatureModuleVC>(
        assemble<PaymentFeatureModulePresenter, AnalyticsManager, UserService, SDKManager, PartPayService,
                 TavroBonusesManager, PaymentTerms>(locator, std::move(router)));
}

} // namespace kivo
