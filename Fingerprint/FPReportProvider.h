#pragma once

#include "Fingerprint/FPConfiguration.h"
#include "Fingerprint/FPReportMetrics.h"
#include "Fingerprint/FPSources.h"
#include "Platform/Async/Task.h"

#include <memory>
#include <vector>

namespace kivo {

class FPBackgroundProviders;
class FPForegroundProviders;

/// The collector's entry point. It lives on the GUI thread, takes a snapshot there and has a worker do all
/// that may block. A report under way does not need the provider any more.
class FPReportProvider final {
public:
    FPReportProvider(std::shared_ptr<const FPConfiguration> configuration, const FPSources& sources);

    /// The report as JSON text of many lines.
    Task<QString> report(FPReportType type) const;
    Task<QString> reportWithMetrics(std::vector<FPMetric> metrics) const;

    Task<json::Value> rawReport(FPReportType type) const;
    Task<json::Value> rawReportWithMetrics(std::vector<FPMetric> metrics) const;

private:
    std::shared_ptr<const FPConfiguration> m_configuration;
    std::shared_ptr<FPForegroundProviders> m_foreground;
    std::shared_ptr<FPBackgroundProviders> m_background;
};

} // namespace kivo
