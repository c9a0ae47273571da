/*
 * Declares the factory for the sign-in screen, whose completion runs after a successful sign-in.
 */
#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Presentation/ContentVC.h"

#include <functional>

namespace kivo::WebAuthAssembly {

std::unique_ptr<ContentVC> createModule(LocatorService& locator, std::function<void()> completion);

} // namespace kivo::WebAuthAssembly
