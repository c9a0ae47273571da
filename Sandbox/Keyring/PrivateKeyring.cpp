/*
 * Runs a message bus and a keyring daemon of its own and points this process at them through the
 * session bus variable. The bus comes first, then the connection to it, then the daemon, and the
 * variable changes only once the keyring answers. Tearing down goes the other way. Locking and the
 * start-up check are calls to the Secret Service over that connection, while freezing and
 * restarting act on the daemon's process.
 */
#include "Sandbox/Keyring/PrivateKeyring.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

using namespace Qt::StringLiterals;

namespace kivo::sandbox {

namespace {

constexpr auto busVariable = "DBUS_SESSION_BUS_ADDRESS";
// Applies to the bus and to the daemon separately, so starting both may take up to twice as long.
constexpr auto startLimit = 30s;

/// Without service folders, so that the bus starts nothing by itself: no second keyring and no password
/// prompt.
constexpr auto busConfiguration = R"(<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default">
    <allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/>
  </policy>
</busconfig>)";

// The D-Bus signature follows from the type inside the `QVariant`, so a list of object paths must
// be passed as such and not as strings.
QDBusMessage serviceCall(const QString& method, const QVariant& argument)
{
    auto message = QDBusMessage::createMethodCall(u"org.freedesktop.secrets"_s, u"/org/freedesktop/secrets"_s,
                                                  u"org.freedesktop.Secret.Service"_s, method);
    return message << argument;
}

// A kill also ends a daemon that is frozen. Waiting for the end lets `restart` start the same
// `QProcess` again.
void end(QProcess& process)
{
    process.kill();
    process.waitForFinished();
}

} // namespace

// The variable is set last. If an earlier step throws, the destructor does not run, and the
// environment is still as it was.
PrivateKeyring::PrivateKeyring()
    : m_previousBusAddress(qgetenv(busVariable))
{
    startBus();
    // The address doubles as the name of the connection, by which the destructor disconnects it.
    m_connection = QDBusConnection::connectToBus(m_busAddress, m_busAddress);
    startDaemon();
    qputenv(busVariable, m_busAddress.toUtf8());
}

PrivateKeyring::~PrivateKeyring()
{
    // Null means that the variable was not set before, so it is removed again rather than left
    // empty.
    if (m_previousBusAddress.isNull())
        qunsetenv(busVariable);
    else
        qputenv(busVariable, m_previousBusAddress);

    QDBusConnection::disconnectFromBus(m_busAddress);
    end(m_daemon);
    end(m_bus);
}

// Needs a running daemon that has a default collection, as `value` throws without one. The call
// waits for the reply.
void PrivateKeyring::lock()
{
    const QList collections{QDBusObjectPath(defaultCollection().value())};
    m_connection->call(serviceCall(u"Lock"_s, QVariant::fromValue(collections)));
}

void PrivateKeyring::restart()
{
    end(m_daemon);
    startDaemon();
}

void PrivateKeyring::freeze()
{
    // The stopped process keeps its socket open, so callers wait for an answer instead of getting
    // an error. Thaw it before `lock`, which would wait too.
    kill(static_cast<pid_t>(m_daemon.processId()), SIGSTOP);
}

void PrivateKeyring::thaw()
{
    kill(static_cast<pid_t>(m_daemon.processId()), SIGCONT);
}

// Static, because it runs in the initializer of the first member, before the others exist.
// `QTemporaryDir` replaces the six X's to make the name unique.
QString PrivateKeyring::folderTemplate()
{
    const QString memory = u"/dev/shm"_s;
    const QFileInfo folder(memory);
    const auto parent = folder.isDir() && folder.isWritable() ? memory : QDir::tempPath();
    return parent + u"/keyring-XXXXXX"_s;
}

void PrivateKeyring::startBus()
{
    QFile configuration(m_folder.filePath(u"bus.conf"_s));
    configuration.open(QIODevice::WriteOnly);
    configuration.write(busConfiguration);
    configuration.close();

    m_busAddress = u"unix:path="_s + m_folder.filePath(u"bus"_s);
    // `--address` takes precedence over the `listen` entry of the configuration, so the socket
    // lies in the keyring's own folder.
    start(m_bus, u"dbus-daemon"_s,
          {u"--nofork"_s, u"--print-address"_s, u"--address="_s + m_busAddress,
           u"--config-file="_s + configuration.fileName()});

    // It prints its address once it listens.
    if (!m_bus.waitForReadyRead(std::chrono::milliseconds(startLimit).count()))
        throw std::runtime_error("The private session bus did not start");
}

void PrivateKeyring::startDaemon()
{
    start(m_daemon, u"gnome-keyring-daemon"_s, {u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
    // The daemon reads its password from standard input up to the end, so the channel has to be
    // closed or it would go on waiting. The password must be the same at each start, or `restart`
    // could not unlock the existing files.
    m_daemon.write("sandbox");
    m_daemon.waitForBytesWritten();
    m_daemon.closeWriteChannel();

    const QDeadlineTimer deadline(startLimit);
    // A started process is not yet on the bus. Until it is, the call fails and the loop tries
    // again after 2 ms, for up to 30 seconds.
    while (!defaultCollection()) {
        if (deadline.hasExpired())
            throw std::runtime_error("The private keyring did not start");
        std::this_thread::sleep_for(2ms);
    }
}

void PrivateKeyring::start(QProcess& process, const QString& program, const QStringList& arguments)
{
    // Starts empty instead of as a copy of this process's environment, so the daemons see none of
    // the user's folders or settings.
    QProcessEnvironment environment;
    environment.insert(u"HOME"_s, path());
    environment.insert(u"XDG_RUNTIME_DIR"_s, path());
    environment.insert(QString::fromLatin1(busVariable), m_busAddress);

    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child before the program is loaded, and the setting survives that. The kernel
    // takes the starting thread for the parent, so the keyring has to be made and restarted on a
    // thread that lasts.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error(program.toStdString() + " is not installed");
}

std::optional<QString> PrivateKeyring::defaultCollection() const
{
    const QDBusReply<QDBusObjectPath> reply = m_connection->call(serviceCall(u"ReadAlias"_s, u"default"_s));
    // The service answers "/" when the alias names no collection. A failed call gives the same
    // empty result, so callers cannot tell the two apart.
    if (!reply.isValid() || reply.value().path() == u"/")
        return std::nullopt;
    return reply.value().path();
}

} // namespace kivo::sandbox
