#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Presentation/ContentVC.h"

#include <functional>

namespace kivo::SeamlessSpreadingAssembly {

std::unique_ptr<ContentVC> createModule(LocatorService& locator, std::function<void()> loginAction,
                                        std::function<void()> changeUserAction);

} // namespace kivo::SeamlessSpreadingAssembly
