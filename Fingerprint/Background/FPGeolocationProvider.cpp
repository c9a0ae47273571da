/*
 * Turns a location fix into report texts, and bridges the time without permission with values
 * cached earlier. `updateState` comes first: it takes in the fix, picks the pack of metrics that
 * may be told and works out whether the cache has expired. The getters then answer from that
 * state. Although they are const, they write to the cache when a fresh value is due to be stored.
 */
#include "Fingerprint/Background/FPGeolocationProvider.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

constexpr auto storeTimeKey = "cachingGeolocationTimename"_L1;
constexpr auto latitudeKey = "cachingGeolocationLatitudeDataname"_L1;
constexpr auto longitudeKey = "cachingGeolocationLongitudeDataname"_L1;
constexpr auto altitudeKey = "cachingGeolocationAltitudeDataname"_L1;
constexpr auto horizontalAccuracyKey = "cachingGeolocationHorizontalAccuracyDataname"_L1;
constexpr auto altitudeAccuracyKey = "CACHING_VERTICAL_ACCURACY_DATANAME"_L1;
constexpr auto fixTimeKey = "cachingGeolocationTimestampDataname"_L1;

constexpr auto zero = "0"_L1;

/// At most eight decimals, and no trailing zeros.
QString roundedText(double value)
{
    // 55.123456789 becomes 55.12345679. A plain zero becomes the text that the code compares with
    // `zero`, so a coordinate of exactly 0 counts as absent.
    constexpr double factor = 1e8;
    return QString::number(std::round(value * factor) / factor, 'f', QLocale::FloatingPointShortest);
}

} // namespace

void FPGeolocationProvider::updateState(const FPLocation& location, FPTime now,
                                        std::chrono::milliseconds cachingTime)
{
    // The pack is chosen from the new fix, but under the status and the expiry that the last report left.
    const auto lastStatus = m_location.status;
    m_location = location;
    m_location.status = lastStatus;
    // The choice calls the getters, which still see the previous pack as well as the previous
    // status and expiry, and may already store a coordinate. Setting the new status or expiry
    // earlier would change both the choice and what is stored.
    m_metricPack = chooseMetricPack();

    m_location.status = location.status;
    m_now = now;
    // With no saved time the cache counts as last filled in 1970, and so as expired for any
    // ordinary caching time.
    m_isCacheExpired = FPCachingHelper::isCacheExpired(m_cache.getDateCache(storeTimeKey).value_or(FPTime()),
                                                       cachingTime, now);
}

QString FPGeolocationProvider::getLatitude() const
{
    return measure(m_location.latitude, latitudeKey);
}

QString FPGeolocationProvider::getLongitude() const
{
    return measure(m_location.longitude, longitudeKey);
}

QString FPGeolocationProvider::getHorizontalAccuracy() const
{
    return measure(m_location.horizontalAccuracy, horizontalAccuracyKey);
}

std::optional<QString> FPGeolocationProvider::getAltitude() const
{
    if (m_metricPack == MetricPack::withoutAltitude)
        return std::nullopt;
    return measure(m_location.altitude, altitudeKey);
}

std::optional<QString> FPGeolocationProvider::getAltitudeAccuracy() const
{
    if (m_metricPack == MetricPack::withoutAltitude)
        return std::nullopt;
    return measure(m_location.altitudeAccuracy, altitudeAccuracyKey);
}

QString FPGeolocationProvider::getGPSTimestamp() const
{
    if (m_metricPack == MetricPack::noPermission)
        return zero;

    const auto fresh = QString::number(m_location.timestamp.time_since_epoch().count());
    // Starts a new caching period. `m_isCacheExpired` keeps its value until the next
    // `updateState`, so metrics read later in this report can still be stored.
    if (shouldStore(fresh))
        m_cache.saveDateCache(m_now, storeTimeKey);
    return freshOrCached(fresh, fixTimeKey, zero);
}

FPGeolocationProvider::MetricPack FPGeolocationProvider::chooseMetricPack() const
{
    if (m_isCacheExpired && !isAuthorized())
        return MetricPack::noPermission;

    const auto longitude = getLongitude();
    const auto latitude = getLatitude();
    // Longitude decides first: 0 with a latitude of 55 drops the altitude metrics, while 0 for
    // both means that there is no fix.
    if (longitude != zero)
        return MetricPack::full;
    return latitude == zero ? MetricPack::noFix : MetricPack::withoutAltitude;
}

QString FPGeolocationProvider::measure(double fresh, const QString& key) const
{
    if (m_metricPack == MetricPack::noFix || m_metricPack == MetricPack::noPermission)
        return FPNotAvailable;
    return freshOrCached(roundedText(fresh), key, FPNotAvailable);
}

// With permission the fresh value is returned, even a zero, and the cache is only filled on the
// side. Without it the cached value serves until the cache expires, and then the fallback does.
QString FPGeolocationProvider::freshOrCached(const QString& fresh, const QString& key,
                                             const QString& fallback) const
{
    if (!isAuthorized())
        return m_isCacheExpired ? fallback : m_cache.getCache(key).value_or(fallback);
    if (shouldStore(fresh))
        m_cache.saveCache(fresh, key);
    return fresh;
}

bool FPGeolocationProvider::shouldStore(const QString& fresh) const
{
    // Storing only after expiry keeps the first values of each period; a zero never replaces a
    // value that is already cached.
    return isAuthorized() && m_isCacheExpired && fresh != zero;
}

} // namespace kivo
