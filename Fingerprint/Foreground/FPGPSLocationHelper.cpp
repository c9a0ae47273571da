#include "Fingerprint/Foreground/FPGPSLocationHelper.h"

#include <cmath>
#include <utility>

namespace kivo {

namespace {

/// An accuracy below zero marks its value as unknown.
constexpr double unknownAccuracy = -1;

FPLocationStatus statusOf(LocationStatus::Authorization authorization)
{
    switch (authorization) {
    case LocationStatus::Authorization::authorized:
        return FPLocationStatus::authorized;
    case LocationStatus::Authorization::unavailable:
        return FPLocationStatus::switchedOff;
    default:
        return FPLocationStatus::notAuthorized;
    }
}

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

} // namespace

FPLocation FPGPSLocationHelper::read()
{
    if (!std::exchange(m_hasAsked, true))
        m_source.requestUpdate();
    return locationOf(LocationSource::status());
}

FPLocation FPGPSLocationHelper::locationOf(const LocationStatus& status)
{
    const auto& position = status.position;
    if (!position || !position->isValid())
        return {.status = statusOf(status.authorization)};

    const auto coordinate = position->coordinate();
    return {
        .status = statusOf(status.authorization),
        .latitude = coordinate.latitude(),
        .longitude = coordinate.longitude(),
        .altitude = finiteOr(coordinate.altitude(), 0),
        .horizontalAccuracy =
            finiteOr(position->attribute(QGeoPositionInfo::HorizontalAccuracy), unknownAccuracy),
        .altitudeAccuracy =
            finiteOr(position->attribute(QGeoPositionInfo::VerticalAccuracy), unknownAccuracy),
        .timestamp = FPTime(std::chrono::milliseconds(position->timestamp().toMSecsSinceEpoch())),
    };
}

} // namespace kivo
