#pragma once

#include "KivoSdk/Core/LocatorService.h"

/// Which services exist. Each function registers one list of assemblies, replacing their earlier objects.
namespace kivo::AssemblyManager {

/// At setup and at logout.
void registerStorageServices(LocatorService& locator);

/// At setup, after the storage services.
void registerStartAssemblies(LocatorService& locator);
void registerRouteMaps(LocatorService& locator);

/// For each payment, which so begins with new objects.
void registerSessionAssemblies(LocatorService& locator);

} // namespace kivo::AssemblyManager
