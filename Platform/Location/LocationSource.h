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

/// The system's location service. Nobody waits for it: a position shows in `status` once it has come.
class LocationSource final : public QObject {
public:
    /// A coarse position needs no satellites.
    enum class Accuracy { coarse, best };

    explicit LocationSource(Accuracy accuracy = Accuracy::coarse);

    /// Asks for one position, in the next turn. The system asks the user for permission the first time.
    /// GUI thread only.
    void requestUpdate();

    /// For any thread.
    static LocationStatus status();

private:
    void connectToService();

    Accuracy m_accuracy;
    QGeoPositionInfoSource* m_source = nullptr;
};

} // namespace kivo
