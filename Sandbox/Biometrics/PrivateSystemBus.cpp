/*
 * Runs a separate dbus-daemon in a temporary folder and directs the environment's system bus
 * address to it until destruction. Qt shares one system bus connection throughout the process, so
 * this object has to exist before that is first opened.
 */
#include "Sandbox/Biometrics/PrivateSystemBus.h"

#include <QFile>
#include <QUuid>

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kivo::sandbox {

namespace {

constexpr auto addressVariable = "DBUS_SYSTEM_BUS_ADDRESS";

/// It names no folder of services, so the bus can start none of the machine's.
constexpr QStringView configuration = uR"(<busconfig>
    <listen>unix:path=%1</listen>
    <policy context="default">
        <allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/>
    </policy>
</busconfig>)";

} // namespace

PrivateSystemBus::PrivateSystemBus()
{
    QFile file(m_folder.filePath(u"bus.conf"_s));
    file.open(QIODevice::WriteOnly);
    file.write(configuration.arg(m_folder.filePath(u"bus"_s)).toUtf8());
    file.close();

    // A test that crashes must not leave the bus behind.
    m_daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_daemon.start(u"dbus-daemon"_s,
                   {u"--nofork"_s, u"--print-address"_s, u"--config-file"_s, file.fileName()});
    // The daemon prints its address once it listens, so a full line also means that clients can
    // connect. The wait fails if the program is missing, ends early or stays silent for Qt's
    // default of 30 seconds.
    while (!m_daemon.canReadLine()) {
        if (!m_daemon.waitForReadyRead())
            throw std::runtime_error("dbus-daemon did not start");
    }
    m_address = QString::fromUtf8(m_daemon.readLine().trimmed());

    // An unset variable is told apart from an empty one, so that the destructor can unset it
    // again.
    if (qEnvironmentVariableIsSet(addressVariable))
        m_earlierAddress = qgetenv(addressVariable);
    qputenv(addressVariable, m_address.toUtf8());
}

PrivateSystemBus::~PrivateSystemBus()
{
    if (m_earlierAddress)
        qputenv(addressVariable, *m_earlierAddress);
    else
        qunsetenv(addressVariable);

    for (const auto& name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    m_daemon.kill();
    m_daemon.waitForFinished();
}

QDBusConnection PrivateSystemBus::connect()
{
    // Qt hands back the existing connection for a name already in use, so each one needs a fresh
    // name.
    m_connections << QUuid::createUuid().toString();
    return QDBusConnection::connectToBus(m_address, m_connections.last());
}

} // namespace kivo::sandbox
