/*
 * Declares the factory for the module that shows the connect title.
 */
#pragma once

#include "KivoSdk/Presentation/ModuleVC.h"

#include <memory>

namespace kivo::ConnectInfoModuleAssembly {

std::unique_ptr<ModuleVC> createModule();

} // namespace kivo::ConnectInfoModuleAssembly
