/*
 * Declares the factory for the module of offers, which works with the caller's payment router.
 */
#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Presentation/ModuleVC.h"

namespace kivo {
// The name alone is enough for a shared_ptr parameter, so the router's header is not included.
class PaymentRouter;
}

namespace kivo::HelperFeatureModuleAssembly {

std::unique_ptr<ModuleVC> createModule(LocatorService& locator, std::shared_ptr<PaymentRouter> router);

} // namespace kivo::HelperFeatureModuleAssembly
