#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Modules/Routes/AuthRouteMap.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo::PhoneNumberAssembly {

std::unique_ptr<ContentVC> createModule(LocatorService& locator, PhoneNumberAuthState state,
                                        Answer<> signedIn);

} // namespace kivo::PhoneNumberAssembly
