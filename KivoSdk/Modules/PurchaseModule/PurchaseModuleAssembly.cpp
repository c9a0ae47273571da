#include "KivoSdk/Modules/PurchaseModule/PurchaseModuleAssembly.h"

#include "KivoSdk/Modules/PurchaseModule/PurchaseModuleVC.h"

namespace kivo {

std::unique_ptr<ModuleVC> PurchaseModuleAssembly::createModule(LocatorService& locator)
{
    return std::make_unique<PurchaseModuleVC>(
        assemble<PurchaseModulePresenter, PaymentTerms, PartPayService>(locator));
}

} // namespace kivo
