/*
 * Asks GeoClue for the position through Qt and keeps the latest outcome in one status for the
 * whole process. A request is queued to the object's thread, which connects to the service when it
 * first needs it. The source's signals then publish positions and errors, and `status` reads the
 * result under the same mutex.
 */
#include "Platform/Location/LocationSource.h"

#include "Platform/Bundle/Bundle.h"

#include <QDBusConnection>
#include <QGeoPositionInfoSource>

#include <mutex>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

using Authorization = LocationStatus::Authorization;

struct SharedStatus {
    std::mutex mutex;
    LocationStatus status;
};

SharedStatus& shared()
{
    // Never destroyed: a worker may still ask while the process exits.
    static auto& instance = *new SharedStatus;
    return instance;
}

// Replaces the status as a whole, so publishing an error with no position also discards the last
// known one.
void publish(LocationStatus status)
{
    const std::scoped_lock lock(shared().mutex);
    shared().status = std::move(status);
}

} // namespace

LocationSource::LocationSource(Accuracy accuracy)
    : m_accuracy(accuracy)
{
}

void LocationSource::requestUpdate()
{
    // The source is made once and then reused. After a failed connection `m_source` is still null,
    // so the next request tries again.
    const auto request = [this] {
        if (!m_source)
            connectToService();
        if (m_source)
            m_source->requestUpdate();
    };
    // With `this` as the context, the request is dropped if the object is destroyed before its
    // turn comes.
    QMetaObject::invokeMethod(this, request, Qt::QueuedConnection);
}

LocationStatus LocationSource::status()
{
    const std::scoped_lock lock(shared().mutex);
    return shared().status;
}

void LocationSource::connectToService()
{
    // Without a bus the source would never say anything.
    if (!QDBusConnection::systemBus().isConnected()) {
        publish({Authorization::unavailable, std::nullopt});
        return;
    }

    // By name, because Qt's default may be the source that probes the host's serial ports for a receiver.
    m_source =
        QGeoPositionInfoSource::createSource(u"geoclue2"_s, {{u"desktopId"_s, Bundle::hostIdentity()}}, this);
    // Null when Qt has no plugin of that name or the plugin makes no source.
    if (!m_source) {
        publish({Authorization::unavailable, std::nullopt});
        return;
    }

    m_source->setPreferredPositioningMethods(m_accuracy == Accuracy::best
                                                 ? QGeoPositionInfoSource::AllPositioningMethods
                                                 : QGeoPositionInfoSource::NonSatellitePositioningMethods);
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [](const QGeoPositionInfo& position) {
        publish({Authorization::authorized, position});
    });
    // A timeout publishes nothing, so a position that came earlier stays readable.
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [](QGeoPositionInfoSource::Error error) {
        if (error == QGeoPositionInfoSource::AccessError)
            publish({Authorization::denied, std::nullopt});
        else if (error != QGeoPositionInfoSource::UpdateTimeoutError)
            publish({Authorization::unavailable, std::nullopt});
    });
}

} // namespace kivo
