#pragma once

#include "Fingerprint/Background/FPCachingHelper.h"

namespace kivo {

/// Watches for the remote-access tools and messengers that fraudsters talk their victims into installing. An
/// app counts as installed while something handles one of its URL schemes.
class FPInstalledAppsProvider final {
public:
    /// The whole hours since a report first saw the app of `metric`, or "-1" while it is not installed. No
    /// value for a metric that is not an app's.
    std::optional<QString> getAppHourseInstallTime(FPMetric metric, FPTime now) const;

private:
    FPCachingHelper m_cache;
};

} // namespace kivo
