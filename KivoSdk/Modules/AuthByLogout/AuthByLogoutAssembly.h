#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo::AuthByLogoutAssembly {

std::unique_ptr<ContentVC> createModule(LocatorService& locator);

} // namespace kivo::AuthByLogoutAssembly
