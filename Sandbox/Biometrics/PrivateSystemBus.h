#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace kivo::sandbox {

/// A message bus of our own. While it exists, this process and its children take it for the system's.
class PrivateSystemBus final {
public:
    /// Throws `std::runtime_error` when the bus does not start.
    PrivateSystemBus();
    ~PrivateSystemBus();
    Q_DISABLE_COPY_MOVE(PrivateSystemBus)

    /// A new connection, which counts as another program. It lasts as long as the bus.
    QDBusConnection connect();

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    std::optional<QByteArray> m_earlierAddress;
    QStringList m_connections;
};

} // namespace kivo::sandbox
