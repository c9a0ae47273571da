#include "Fingerprint/Background/FPGeolocationProvider.h"
#include "Fingerprint/Foreground/FPGPSLocationHelper.h"
#include "Tests/Fingerprint/Collector.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kivo::test {
namespace {

using Authorization = LocationStatus::Authorization;

struct Geolocation : Collector {
    static LocationStatus fix(QGeoCoordinate coordinate)
    {
        QGeoPositionInfo position(coordinate, QDateTime::fromMSecsSinceEpoch(1'700'000'000'123));
        position.setAttribute(QGeoPositionInfo::HorizontalAccuracy, 65);
        return {Authorization::authorized, position};
    }

    /// The group's values in the order of a report, but for the status.
    QString values(const LocationStatus& status)
    {
        geolocation.updateState(FPGPSLocationHelper::locationOf(status), now, 20s);
        return QStringList{geolocation.getLatitude(),
                           geolocation.getLongitude(),
                           geolocation.getAltitude().value_or(u"none"_s),
                           geolocation.getHorizontalAccuracy(),
                           geolocation.getAltitudeAccuracy().value_or(u"none"_s),
                           geolocation.getGPSTimestamp()}
            .join(u' ');
    }

    FPGeolocationProvider geolocation;
    FPTime now{1'700'000'001'000ms};
};

TEST_F(Geolocation, TheStoredFixOutlivesThePermissionByTheCachingTime)
{
    const auto stored = u"55.75123457 -37.5 150 65 -1 1700000000123"_s;
    EXPECT_EQ(values(fix({55.7512345678, -37.5, 150})), stored);
    EXPECT_EQ(values(fix({55.7512345678, -37.5, 150})), stored);

    now += 10s;
    EXPECT_EQ(values(fix({10, 20})), u"10 20 0 65 -1 1700000000123"_s);

    now += 9999ms;
    geolocation = FPGeolocationProvider();
    EXPECT_EQ(values({Authorization::denied}), stored);

    now += 1ms;
    EXPECT_EQ(values({Authorization::denied}), u"-1 -1 -1 -1 -1 0"_s);
}

TEST_F(Geolocation, ZeroCoordinatesChangeTheFollowingReport)
{
    EXPECT_EQ(values({Authorization::authorized}), u"0 0 0 0 0 0"_s);
    EXPECT_EQ(values({Authorization::authorized}), u"-1 -1 -1 -1 -1 0"_s);

    EXPECT_EQ(values(fix({51.4779, 0, 46})), u"51.4779 0 46 65 -1 1700000000123"_s);
    EXPECT_EQ(values(fix({51.4779, 0, 46})), u"51.4779 0 none 65 none 1700000000123"_s);
}

} // namespace
} // namespace kivo::test
