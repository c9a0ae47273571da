#pragma once

#include "Fingerprint/FPConfiguration.h"

#include <vector>

namespace kivo {

enum class FPReportType {
    identity,
    identityWithLocation,
    fullWithoutLocation,
    full,
    /// The only wide report that is not signed.
    mixed,
};

/// The metrics of a report, in the order in which they are asked for. An unknown type has none.
std::vector<FPMetric> FPReportMetrics(FPReportType type, const FPConfiguration& configuration);

} // namespace kivo
