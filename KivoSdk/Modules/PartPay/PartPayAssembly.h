/*
 * Declares the factory for the instalment screen, whose answer follows either choice.
 */
#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Presentation/ContentVC.h"
#include "Platform/Async/Wait.h"

namespace kivo::PartPayAssembly {

std::unique_ptr<ContentVC> createModule(LocatorService& locator, Answer<> partPaySelected);

} // namespace kivo::PartPayAssembly
