#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

namespace kivo::sandbox {

/// A real Secret Service on a session bus of its own, with its files in a temporary folder, so that the
/// user's keyring is left alone. The folder is in memory where the system has a file system there: the
/// daemon syncs its file at each change, which a busy disk holds up for seconds, longer than a keychain
/// call may take. For as long as it lives it is the keyring of this process and of the
/// processes that this one starts. Its daemons end with the process, even when that crashes.
class PrivateKeyring final {
public:
    /// Returns when the keyring is unlocked and answers. Throws `std::runtime_error` when it cannot be
    /// started.
    PrivateKeyring();
    ~PrivateKeyring();
    Q_DISABLE_COPY_MOVE(PrivateKeyring)

    void lock();

    /// Starts the daemon anew from its files, unlocked, as the user's next login would.
    void restart();

    /// A frozen daemon keeps its connection and answers nothing.
    void freeze();
    void thaw();

    /// Where the keyring's own files are.
    QString path() const { return m_folder.path(); }

private:
    static QString folderTemplate();
    void startBus();
    void startDaemon();
    void start(QProcess& process, const QString& program, const QStringList& arguments);
    std::optional<QString> defaultCollection() const;

    QTemporaryDir m_folder{folderTemplate()};
    QByteArray m_previousBusAddress;
    QString m_busAddress;
    QProcess m_bus;
    QProcess m_daemon;
    std::optional<QDBusConnection> m_connection;
};

} // namespace kivo::sandbox
