#include "Platform/Biometrics/FingerprintReader.h"

#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

constexpr auto busName = "org.freedesktop.DBus"_L1;
constexpr auto serviceName = "net.reactivated.Fprint"_L1;
constexpr auto managerPath = "/net/reactivated/Fprint/Manager"_L1;
constexpr auto managerInterface = "net.reactivated.Fprint.Manager"_L1;
constexpr auto deviceInterface = "net.reactivated.Fprint.Device"_L1;

/// The service takes an empty name for the caller's own user.
QVariant ownUser()
{
    return u""_s;
}

QDBusConnection connectToSystemBus()
{
    const auto address =
        qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS", u"unix:path=/var/run/dbus/system_bus_socket"_s);
    return QDBusConnection::connectToBus(address, QUuid::createUuid().toString());
}

bool isSuccess(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

FingerprintReader::FingerprintReader(std::chrono::milliseconds timeLimit)
    : m_bus(connectToSystemBus())
    , m_timeLimit(timeLimit)
{
}

FingerprintReader::~FingerprintReader()
{
    QDBusConnection::disconnectFromBus(m_bus.name());
}

Task<bool> FingerprintReader::find()
{
    if (!m_bus.isConnected())
        co_return false;

    // This call starts the service, so only afterwards does its name have an owner.
    const QDBusReply<QDBusObjectPath> device(co_await send(
        QDBusMessage::createMethodCall(serviceName, managerPath, managerInterface, u"GetDefaultDevice"_s),
        m_scope));
    if (!device.isValid())
        co_return false;

    auto question = QDBusMessage::createMethodCall(busName, u"/"_s, busName, u"GetNameOwner"_s);
    question.setArguments({QString(serviceName)});
    const QDBusReply<QString> owner(co_await send(question, m_scope));
    if (!owner.isValid())
        co_return false;

    m_owner = owner.value();
    m_devicePath = device.value().path();
    co_return true;
}

Task<QStringList> FingerprintReader::enrolledFingers()
{
    const QDBusReply<QStringList> fingers(
        co_await send(deviceCall(u"ListEnrolledFingers"_s, {ownUser()}), m_scope));
    co_return fingers.isValid() ? fingers.value() : QStringList();
}

Task<bool> FingerprintReader::claim()
{
    m_bus.connect(m_owner, m_devicePath, deviceInterface, u"VerifyStatus"_s, this,
                  SLOT(receiveStatus(QString, bool, QDBusMessage)));

    const auto* watcher =
        new QDBusServiceWatcher(serviceName, m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { interrupt(BiometricFailure::biometryNotAvailable); });

    co_return isSuccess(co_await send(deviceCall(u"Claim"_s, {ownUser()}), m_scope));
}

Task<BiometricFailure> FingerprintReader::verify()
{
    // A scan that has given its verdict still has to be stopped.
    if (m_isScanning)
        co_await send(deviceCall(u"VerifyStop"_s), m_scope);
    if (m_interruption)
        co_return *m_interruption;

    // The verdict may overtake the answer to the call that asks for it.
    Wait<BiometricFailure> verdict(m_scope);
    m_verdict = verdict.answer();
    m_isScanning = true;
    if (!isSuccess(co_await send(deviceCall(u"VerifyStart"_s, {u"any"_s}), m_scope)))
        co_return BiometricFailure::other;
    co_return co_await verdict;
}

void FingerprintReader::interrupt(BiometricFailure failure)
{
    m_interruption = failure;
    m_verdict(failure);
}

Task<> FingerprintReader::release()
{
    if (std::exchange(m_isScanning, false))
        co_await send(deviceCall(u"VerifyStop"_s), Scope::unbounded());
    co_await send(deviceCall(u"Release"_s), Scope::unbounded());
}

void FingerprintReader::receiveStatus(const QString& status, bool isDone, const QDBusMessage& message)
{
    // Any program on the bus can send a signal of this name straight to us.
    if (message.service() != m_owner)
        return;

    if (!isDone)
        Q_EMIT scanWasPoor();
    else if (status == u"verify-match")
        m_verdict(BiometricFailure::none);
    else if (status == u"verify-no-match")
        m_verdict(BiometricFailure::authenticationFailed);
    else
        m_verdict(BiometricFailure::other);
}

QDBusMessage FingerprintReader::deviceCall(const QString& method, const QVariantList& arguments) const
{
    auto call = QDBusMessage::createMethodCall(m_owner, m_devicePath, deviceInterface, method);
    call.setArguments(arguments);
    return call;
}

Task<QDBusMessage> FingerprintReader::send(QDBusMessage call, std::shared_ptr<Scope> scope)
{
    Wait<QDBusMessage> reply(std::move(scope));
    QDBusPendingCallWatcher watcher(m_bus.asyncCall(call, static_cast<int>(m_timeLimit.count())));
    connect(
        &watcher, &QDBusPendingCallWatcher::finished,
        [answer = reply.answer()](const QDBusPendingCallWatcher* finished) { answer(finished->reply()); });

    // A call on a lost connection has failed already, and its watcher never says so.
    if (watcher.isFinished())
        reply.answer()(watcher.reply());
    co_return co_await reply;
}

} // namespace kivo
