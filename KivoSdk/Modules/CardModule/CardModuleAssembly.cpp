/*
 * Puts the card block together from `CardAccess`, presenter and view; with the fallback chosen
 * here, a customer whom the bank's app does not confirm can go on to the phone number.
 */
#include "KivoSdk/Modules/CardModule/CardModuleAssembly.h"

#include "KivoSdk/Modules/CardModule/CardModuleVC.h"

namespace kivo {

std::unique_ptr<ModuleVC> CardModuleAssembly::createModule(LocatorService& locator,
                                                           std::shared_ptr<PaymentRouter> router)
{
    auto cardAccess = CardAccess::create(locator, std::move(router), CardAccess::Fallback::phoneNumber);
    return std::make_unique<CardModuleVC>(
        assemble<CardModulePresenter, AnalyticsManager, UserService, SDKManager, FeatureToggleService>(
            locator, std::move(cardAccess)));
}

} // namespace kivo
