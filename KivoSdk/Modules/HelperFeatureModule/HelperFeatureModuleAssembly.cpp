/*
 * Wires the module that lists the ways out for a customer short of money. The card access is told
 * to fall back to the bank app picker and shares the payment router with the presenter.
 */
#include "KivoSdk/Modules/HelperFeatureModule/HelperFeatureModuleAssembly.h"

#include "KivoSdk/Modules/HelperFeatureModule/HelperFeatureModuleVC.h"

namespace kivo {

std::unique_ptr<ModuleVC> HelperFeatureModuleAssembly::createModule(LocatorService& locator,
                                                                    std::shared_ptr<PaymentRouter> router)
{
    // The router is copied here and moved into the presenter further down, so this line has to
    // stay first.
    auto cardAccess = CardAccess::create(locator, router, CardAccess::Fallback::bankAppPicker);
    BankAppLink bankAppLink(locator.resolve<BankAppManager>(), locator.resolve<SDKManager>());
    return std::make_unique<HelperFeatureModuleVC>(
        assemble<HelperFeatureModulePresenter, AnalyticsManager, UserService, SDKManager, AlertService,
                 PartPayService, HelperConfigManager, PayAmountValidationManager>(
            locator, std::move(router), std::move(cardAccess), std::move(bankAppLink)));
}

} // namespace kivo
