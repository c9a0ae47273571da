#pragma once

#include "Fingerprint/FPMetricResolver.h"

#include <vector>

namespace kivo {

/// Resolves `metrics` in their order and arranges them in their groups, adds the external parameters, and
/// signs it all when `FPMetric::locationHash` is listed. A member whose group is not listed is left out.
json::Value buildReport(const std::vector<FPMetric>& metrics, FPMetricResolver& resolver);

} // namespace kivo
