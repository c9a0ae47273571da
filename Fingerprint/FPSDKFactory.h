#pragma once

#include "Fingerprint/FPReportProvider.h"

#include <memory>

namespace kivo::FPSDKFactory {

/// A collector for this machine. It asks for no permission and opens no keyring before its first report.
inline std::unique_ptr<FPReportProvider>
createWithConfiguration(std::shared_ptr<const FPConfiguration> configuration)
{
    return std::make_unique<FPReportProvider>(std::move(configuration), FPSources());
}

} // namespace kivo::FPSDKFactory
