#pragma once

#include "KivoSdk/Core/Assembly.h"

namespace kivo {

/// The merchant's switch from setup that the result sheets obey.
struct SetupManager {
    bool resultViewNeeded = true;
};

using DefaultSetupManager = SetupManager;
using SetupManagerAssembly = FactoryAssembly<SetupManager, DefaultSetupManager>;

} // namespace kivo
