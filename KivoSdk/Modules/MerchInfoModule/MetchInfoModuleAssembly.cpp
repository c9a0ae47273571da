/*
 * Builds the merchant header: the router comes from the caller, the user service from the locator,
 * and the screen takes the finished presenter.
 */
#include "KivoSdk/Modules/MerchInfoModule/MetchInfoModuleAssembly.h"

#include "KivoSdk/Modules/MerchInfoModule/MerchInfoModuleVC.h"

namespace kivo {

std::unique_ptr<ModuleVC> MetchInfoModuleAssembly::createModule(LocatorService& locator,
                                                                std::shared_ptr<PaymentRouter> router)
{
    return std::make_unique<MerchInfoModuleVC>(
        assemble<MerchInfoModulePresenter, UserService>(locator, std::move(router)));
}

} // namespace kivo
