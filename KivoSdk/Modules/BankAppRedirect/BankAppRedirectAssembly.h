#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Presentation/Alert/AlertType.h"
#include "KivoSdk/Presentation/ContentVC.h"
#include "Platform/Async/Wait.h"

namespace kivo::BankAppRedirectAssembly {

std::unique_ptr<ContentVC> createModule(LocatorService& locator, QString localSessionId,
                                        Answer<AlertResult> answer);

} // namespace kivo::BankAppRedirectAssembly
