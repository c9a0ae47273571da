#pragma once

#include "Fingerprint/Background/FPCachingHelper.h"
#include "Fingerprint/FPSnapshot.h"

namespace kivo {

/// The location group. The last good values are kept in the user defaults, and stand in for fresh ones for
/// the caching time after the permission has gone.
class FPGeolocationProvider final {
public:
    /// Comes before the values of each report.
    void updateState(const FPLocation& location, FPTime now, std::chrono::milliseconds cachingTime);

    QString getLatitude() const;
    QString getLongitude() const;
    QString getHorizontalAccuracy() const;
    std::optional<QString> getAltitude() const;
    std::optional<QString> getAltitudeAccuracy() const;

    /// Storing a fresh fix time is what starts the caching time anew.
    QString getGPSTimestamp() const;

private:
    /// Which answers a report gives. The bank's model expects it to follow from the previous report's state.
    enum class MetricPack { full, noFix, noPermission, withoutAltitude };

    MetricPack chooseMetricPack() const;
    QString measure(double fresh, const QString& key) const;
    QString freshOrCached(const QString& fresh, const QString& key, const QString& fallback) const;
    bool isAuthorized() const { return m_location.status == FPLocationStatus::authorized; }
    bool shouldStore(const QString& fresh) const;

    FPCachingHelper m_cache;
    FPLocation m_location;
    FPTime m_now;
    MetricPack m_metricPack = MetricPack::full;
    bool m_isCacheExpired = false;
};

} // namespace kivo
