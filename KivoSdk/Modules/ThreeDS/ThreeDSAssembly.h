#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo::ThreeDSAssembly {

/// The screen takes the payment over, and closes it however the issuer's page ends.
std::unique_ptr<ContentVC> createModule(LocatorService& locator, const QString& url);

} // namespace kivo::ThreeDSAssembly
