/*
 * Declares the factory for the hints module, where the mode decides which presenter fills it.
 */
#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Modules/Routes/AuthRouteMap.h"
#include "KivoSdk/Presentation/ModuleVC.h"

namespace kivo::HintsModuleAssembly {

std::unique_ptr<ModuleVC> createModule(LocatorService& locator, PaymentVCMode mode);

} // namespace kivo::HintsModuleAssembly
