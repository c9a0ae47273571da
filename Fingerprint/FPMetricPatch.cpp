#include "Fingerprint/FPMetricPatch.h"

#include "Fingerprint/FPMetricResolver.h"

namespace kivo {

FPValue FPHardwareIDPatch::getPatchedValue(const FPValue& current, FPMetricResolver& resolver) const
{
    if (current && *current != "")
        return current;
    return resolver.resolveMetric(FPMetric::osId);
}

} // namespace kivo
