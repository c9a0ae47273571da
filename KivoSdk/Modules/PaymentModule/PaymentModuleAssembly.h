#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Modules/Routes/PaymentRouter.h"
#include "KivoSdk/Presentation/ModuleVC.h"

namespace kivo::PaymentModuleAssembly {

std::unique_ptr<ModuleVC> createModule(LocatorService& locator, std::shared_ptr<PaymentRouter> router,
                                       PaymentVCMode mode);

} // namespace kivo::PaymentModuleAssembly
