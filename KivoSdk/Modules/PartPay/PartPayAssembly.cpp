/*
 * Builds the instalment screen from a presenter that holds the caller's answer, the analytics
 * manager and a nested module made from the same locator.
 */
#include "KivoSdk/Modules/PartPay/PartPayAssembly.h"

#include "KivoSdk/Modules/PartPay/PartPayVC.h"
#include "KivoSdk/Modules/PartPayModule/PartPayModuleAssembly.h"

namespace kivo {

std::unique_ptr<ContentVC> PartPayAssembly::createModule(LocatorService& locator, Answer<> partPaySelected)
{
    auto presenter =
        assemble<PartPayPresenter, PartPayService, AnalyticsManager>(locator, std::move(partPaySelected));
    return std::make_unique<PartPayVC>(std::move(presenter), locator.resolve<AnalyticsManager>(),
                                       PartPayModuleAssembly::createModule(locator));
}

} // namespace kivo
