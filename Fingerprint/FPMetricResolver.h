#pragma once

#include "Fingerprint/FPConfiguration.h"

#include <functional>
#include <set>

namespace kivo {

/// Answers the metrics of one report: asks the providers, then applies the configuration.
class FPMetricResolver final {
public:
    using Providers = std::function<FPValue(FPMetric)>;

    FPMetricResolver(Providers providers, FPConfiguration configuration);

    const FPConfiguration& configuration() const { return m_configuration; }

    FPValue resolveMetric(FPMetric metric);

private:
    bool isSwitchedOff(FPMetric metric) const;

    Providers m_providers;
    FPConfiguration m_configuration;
    std::set<FPMetric> m_metricsBeingPatched;
};

} // namespace kivo
