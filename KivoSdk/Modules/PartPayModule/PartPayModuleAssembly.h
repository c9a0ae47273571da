/*
 * Declares the factory that builds the instalment module from a service locator.
 */
#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Presentation/ModuleVC.h"

namespace kivo::PartPayModuleAssembly {

std::unique_ptr<ModuleVC> createModule(LocatorService& locator);

} // namespace kivo::PartPayModuleAssembly
