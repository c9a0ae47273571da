/*
 * Plays the fingerprint service on a private bus. `handleMessage` moves each call to this object's
 * thread, where `answer` checks it against the claimant and the scan state, and `scanFingers` then
 * reports the waiting fingers as signals. A client has to go through Claim, VerifyStart,
 * VerifyStop and Release in that order. The public fields have no lock, so they may be touched
 * only from the object's own thread.
 */
#include "Sandbox/Biometrics/FingerprintService.h"

#include <QDBusObjectPath>

using namespace Qt::StringLiterals;

namespace kivo::sandbox {

namespace {

constexpr auto serviceName = "net.reactivated.Fprint"_L1;
constexpr auto rootPath = "/net/reactivated/Fprint"_L1;
constexpr auto managerPath = "/net/reactivated/Fprint/Manager"_L1;
constexpr auto devicePath = "/net/reactivated/Fprint/Device/0"_L1;
constexpr auto managerInterface = "net.reactivated.Fprint.Manager"_L1;
constexpr auto deviceInterface = "net.reactivated.Fprint.Device"_L1;
constexpr auto statusSignal = "VerifyStatus"_L1;

QDBusMessage refusal(const QDBusMessage& call, const QString& error)
{
    // The short name serves both as the end of the D-Bus error name and as the message.
    return call.createErrorReply(u"net.reactivated.Fprint.Error."_s + error, error);
}

// The second value tells whether the scan is over. A smudged finger asks for another try and
// leaves it running.
QVariantList statusOf(FingerprintService::Finger finger)
{
    if (finger == FingerprintService::Finger::smudged)
        return {u"verify-retry-scan"_s, false};
    return {finger == FingerprintService::Finger::owner ? u"verify-match"_s : u"verify-no-match"_s, true};
}

} // namespace

FingerprintService::FingerprintService()
    : m_connection(m_bus.connect())
{
    // One object answers for the manager, the device and every other path below the root. It is
    // registered before the name, so a client that sees the name can already call it.
    m_connection.registerVirtualObject(rootPath, this, QDBusConnection::SubPath);
    m_connection.registerService(serviceName);
}

FingerprintService::~FingerprintService()
{
    m_connection.unregisterObject(rootPath, QDBusConnection::UnregisterTree);
}

void FingerprintService::touch(Finger finger)
{
    fingers.push_back(finger);
    scanFingers();
}

void FingerprintService::forgeMatch()
{
    // Path, interface and content equal those of a real match. Only the sender differs, since the
    // signal leaves through a connection of its own.
    auto signal = QDBusMessage::createTargetedSignal(m_claimant, devicePath, deviceInterface, statusSignal);
    signal.setArguments(statusOf(Finger::owner));
    const auto impostor = m_bus.connect();
    impostor.send(signal);

    // The bus keeps each sender's order, so the signal has been passed on once this is answered.
    impostor.call(QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/"_s, u"org.freedesktop.DBus"_s,
                                                 u"GetId"_s));
}

void FingerprintService::leaveBus()
{
    m_connection.unregisterService(serviceName);
}

bool FingerprintService::handleMessage(const QDBusMessage& call, const QDBusConnection&)
{
    // Qt may call this on its own thread.
    QMetaObject::invokeMethod(
        this,
        [this, call] {
            // Noted before the check, so calls that stay unanswered are listed too. They are not
            // answered later, when `isFrozen` is cleared.
            m_calls << call.member();
            if (isFrozen)
                return;
            // The reply goes out before the signals, so a client has its answer to VerifyStart
            // before the first result.
            m_connection.send(answer(call));
            scanFingers();
        },
        Qt::QueuedConnection);
    // The reply comes later from the queued call. Returning false would make Qt answer with an
    // error of its own.
    return true;
}

QDBusMessage FingerprintService::answer(const QDBusMessage& call)
{
    // The argument types count as well: a known name with other arguments is not recognised.
    const auto is = [&call](QStringView method, QStringView signature = {}) {
        return call.member() == method && call.signature() == signature;
    };

    if (call.path() == managerPath && call.interface() == managerInterface && is(u"GetDefaultDevice"))
        return hasReader ? call.createReply(QDBusObjectPath(devicePath)) : refusal(call, u"NoSuchDevice"_s);
    if (call.path() != devicePath || call.interface() != deviceInterface)
        return call.createErrorReply(QDBusError::UnknownObject, call.path());

    if (is(u"ListEnrolledFingers", u"s"))
        return enrolledFingers.isEmpty() ? refusal(call, u"NoEnrolledPrints"_s)
                                         : call.createReply(QVariant(enrolledFingers));

    if (is(u"Claim", u"s")) {
        if (isClaimed())
            return refusal(call, u"AlreadyInUse"_s);
        m_claimant = call.service();
    } else if (call.service() != m_claimant) {
        // This also covers a reader that nobody has claimed, as no caller's name equals the empty
        // claimant.
        return refusal(call, u"ClaimDevice"_s);
    } else if (is(u"VerifyStart", u"s")) {
        // A finished scan counts as busy too: after a match the client must call VerifyStop before
        // it can start again.
        if (m_scan != Scan::stopped)
            return refusal(call, u"AlreadyInUse"_s);
        m_scan = Scan::waiting;
    } else if (is(u"VerifyStop")) {
        if (std::exchange(m_scan, Scan::stopped) == Scan::stopped)
            return refusal(call, u"NoActionInProgress"_s);
    } else if (is(u"Release")) {
        m_scan = Scan::stopped;
        m_claimant.clear();
    } else {
        return call.createErrorReply(QDBusError::UnknownMethod, call.member());
    }
    return call.createReply();
}

void FingerprintService::scanFingers()
{
    // A smudged finger keeps the loop going. With smudged, owner and stranger queued, the first
    // sends a retry, the second sends the match and ends the scan, and the stranger stays for the
    // next VerifyStart.
    for (; isScanning() && !fingers.empty(); fingers.pop_front()) {
        auto signal = QDBusMessage::createSignal(devicePath, deviceInterface, statusSignal);
        signal.setArguments(statusOf(fingers.front()));
        m_connection.send(signal);
        if (fingers.front() != Finger::smudged)
            m_scan = Scan::done;
    }
}

} // namespace kivo::sandbox
