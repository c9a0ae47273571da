#pragma once

#include "Fingerprint/FPValue.h"

namespace kivo {

class FPMetricResolver;

/// Replaces a metric's value after its provider has answered. It is asked on the report's thread.
class FPMetricPatch {
public:
    virtual ~FPMetricPatch() = default;

    /// `resolver` answers other metrics. A patch is refused a second entry: when it asks for its own metric,
    /// even through another patch, it gets the provider's value.
    virtual FPValue getPatchedValue(const FPValue& current, FPMetricResolver& resolver) const = 0;
};

/// Lets the OS id stand in for a hardware id that is missing or empty.
class FPHardwareIDPatch final : public FPMetricPatch {
public:
    FPValue getPatchedValue(const FPValue& current, FPMetricResolver& resolver) const override;
};

} // namespace kivo
