#pragma once

#include "Sandbox/Biometrics/PrivateSystemBus.h"

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QStringList>

#include <deque>

namespace kivo::sandbox {

/// Plays fprintd with one reader, on a private system bus. It refuses calls out of order as the real service
/// does, and answers from the event loop of the thread that made it.
///
///     FingerprintService reader;
///     reader.fingers = {Finger::stranger, Finger::owner};
class FingerprintService final : public QDBusVirtualObject {
public:
    enum class Finger { owner, stranger, smudged };

    FingerprintService();
    ~FingerprintService() override;

    bool hasReader = true;
    /// While this is set, calls get no answer.
    bool isFrozen = false;
    QStringList enrolledFingers{QStringLiteral("right-index-finger")};

    /// Laid on the reader one after another, whenever it scans. Once none is left it waits for `touch`.
    std::deque<Finger> fingers;

    void touch(Finger finger);

    /// Has another program tell the claimant that the finger matched.
    void forgeMatch();

    /// Gives up the service's name, as when it crashes.
    void leaveBus();

    bool isClaimed() const { return !m_claimant.isEmpty(); }
    bool isScanning() const { return m_scan == Scan::waiting; }

    /// The methods called so far, in their order.
    const QStringList& calls() const { return m_calls; }

private:
    enum class Scan { stopped, waiting, done };

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& call, const QDBusConnection&) override;
    QDBusMessage answer(const QDBusMessage& call);
    void scanFingers();

    PrivateSystemBus m_bus;
    QDBusConnection m_connection;
    QString m_claimant;
    Scan m_scan = Scan::stopped;
    QStringList m_calls;
};

} // namespace kivo::sandbox
