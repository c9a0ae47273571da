#pragma once

#include "Platform/Bundle/Bundle.h"

namespace kivo {

/// "KivoSdkResourcesBundle": beside the host's executable, else where the library was installed. When it is
/// in neither place the path is empty and every resource is missing.
const Bundle& sdkBundle();

/// The bundle's "SDKVersion", or "No info".
QString sdkVersion();

} // namespace kivo
