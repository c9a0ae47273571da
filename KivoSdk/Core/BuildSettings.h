#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Resources/Settings.h"

namespace kivo {

/// The choices that are made when the SDK is built and deployed.
struct BuildSettings {
    Settings settings = Settings::current();
    NetworkState networkState = settings.networkState;
    /// Whether a saved sign-in may be used.
    bool refresh = true;
};

using DefaultBuildSettings = BuildSettings;
using BuildSettingsAssembly = BuiltAssembly<BuildSettings, DefaultBuildSettings>;

} // namespace kivo
