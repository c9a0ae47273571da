#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Presentation/ContentVC.h"
#include "Platform/Async/Wait.h"

namespace kivo::BankAppPickerAssembly {

/// The screen answers when a bank app has signed the customer in. Every other ending closes the payment.
std::unique_ptr<ContentVC> createModule(LocatorService& locator, Answer<> answer);

} // namespace kivo::BankAppPickerAssembly
