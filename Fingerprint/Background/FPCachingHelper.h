#pragma once

#include "Fingerprint/FPSnapshot.h"
#include "VardoCore/VDCachingHelper.h"

namespace kivo {

/// Texts and dates in the host's user defaults.
class FPCachingHelper final : public VDCachingHelper {
public:
    /// A date is kept as the text of its milliseconds since 1970.
    void saveDateCache(FPTime date, const QString& key) const;
    std::optional<FPTime> getDateCache(const QString& key) const;

    static bool isCacheExpired(FPTime cached, std::chrono::milliseconds expirationTime, FPTime now)
    {
        return now - cached >= expirationTime;
    }
};

} // namespace kivo
