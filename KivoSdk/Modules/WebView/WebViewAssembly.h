/*
 * Declares the factory for the document screen, which takes its address as text.
 */
#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo::WebViewAssembly {

std::unique_ptr<ContentVC> createModule(LocatorService& locator, const QString& url);

} // namespace kivo::WebViewAssembly
