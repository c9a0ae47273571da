#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Modules/Routes/AuthRouteMap.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo::PaymentMasterAssembly {

std::unique_ptr<ContentVC> createModule(LocatorService& locator, PaymentVCMode mode);

} // namespace kivo::PaymentMasterAssembly
