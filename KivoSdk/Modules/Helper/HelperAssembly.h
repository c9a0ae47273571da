/*
 * Declares the factory that builds the debit card offer screen from the locator's services.
 */
#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo::HelperAssembly {

std::unique_ptr<ContentVC> createModule(LocatorService& locator);

} // namespace kivo::HelperAssembly
