#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Presentation/ContentVC.h"
#include "Platform/Async/Wait.h"

namespace kivo::OtpAssembly {

/// The code must have been requested already. The screen answers when it is confirmed, unless confirming has
/// paid the order too. Every other ending closes the payment or starts it afresh without the bound card.
std::unique_ptr<ContentVC> createModule(LocatorService& locator, Answer<> answer);

} // namespace kivo::OtpAssembly
