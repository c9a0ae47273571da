#include "Fingerprint/FPReportProvider.h"

#include "Fingerprint/Background/FPBackgroundProviders.h"
#include "Fingerprint/Foreground/FPForegroundProviders.h"
#include "Platform/Async/Worker.h"
#include "VardoCore/VDJSONSerializer.h"

namespace kivo {

FPReportProvider::FPReportProvider(std::shared_ptr<const FPConfiguration> configuration,
                                   const FPSources& sources)
    : m_configuration(std::move(configuration))
    , m_foreground(std::make_shared<FPForegroundProviders>(sources))
    , m_background(std::make_shared<FPBackgroundProviders>(sources.system, sources.network))
{
}

Task<QString> FPReportProvider::report(FPReportType type) const
{
    return reportWithMetrics(FPReportMetrics(type, *m_configuration));
}

Task<QString> FPReportProvider::reportWithMetrics(std::vector<FPMetric> metrics) const
{
    co_return QString::fromUtf8(
        VDJSONSerializer::prettyPrinted(co_await rawReportWithMetrics(std::move(metrics))));
}

Task<json::Value> FPReportProvider::rawReport(FPReportType type) const
{
    return rawReportWithMetrics(FPReportMetrics(type, *m_configuration));
}

Task<json::Value> FPReportProvider::rawReportWithMetrics(std::vector<FPMetric> metrics) const
{
    const auto configuration = *m_configuration;
    const auto foreground = m_foreground;
    const auto background = m_background;

    const auto snapshot = co_await foreground->takeSnapshot(metrics, configuration);
    co_return co_await onWorker([background, metrics, configuration, snapshot] {
        return background->makeReport(metrics, configuration, snapshot);
    });
}

} // namespace kivo
