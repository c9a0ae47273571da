#pragma once

#include <QGeoPositionInfo>
#include <QObject>

#include <optional>

class QGeoPositionInfoSource;

namespace kivo {

/// What this process has learnt of the machine's position so far.
struct LocationStatus {
    enum class Authorization { notDetermined, unavailable, denied, authorized };

    Authorization authorization = Authorization::notDetermined;
    std::optional<QGeoPositionInfo> position;
};

/// The system's location service, at the coarse accuracy that needs no satellites. Nobody waits for it: a
/// position shows in `status` once it has come.
class LocationSource final : public QObject {
public:
    /// Asks for one position, in the next turn. The system asks the user for permission the first time.
    /// GUI thread only.
    void requestUpdate();

    /// For any thread.
    static LocationStatus status();

private:
    void connectToService();

    QGeoPositionInfoSource* m_source = nullptr;
};

} // namespace kivo
