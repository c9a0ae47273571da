/*
 * Picks the source of the hints by the mode of the payment screen. Helper mode gets the one that
 * lists the available help; any other mode gets the one that follows the selected card. The view
 * is the same for both.
 */
#include "KivoSdk/Modules/HintsModule/HintsModuleAssembly.h"

#include "KivoSdk/Modules/HintsModule/HintsHelperModulePresenter.h"
#include "KivoSdk/Modules/HintsModule/HintsModuleVC.h"
#include "KivoSdk/Modules/HintsModule/HintsPaymentModulePresenter.h"

namespace kivo {

std::unique_ptr<ModuleVC> HintsModuleAssembly::createModule(LocatorService& locator, PaymentVCMode mode)
{
    if (mode == PaymentVCMode::helper) {
        return std::make_unique<HintsModuleVC>(
            assemble<HintsHelperModulePresenter, HelperConfigManager, PartPayService>(locator));
    }
    return std::make_unique<HintsModuleVC>(
        assemble<HintsPaymentModulePresenter, UserService, PayAmountValidationManager>(locator));
}

} // namespace kivo
