#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Async/Wait.h"
#include "Platform/Biometrics/Biometrics.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>

#include <optional>

namespace kivo {

/// One conversation with fprintd about its default reader, on a connection of its own: the service frees a
/// reader whose claimant has left the bus, whatever else went wrong. It must outlive its tasks.
class FingerprintReader final : public QObject {
    Q_OBJECT

public:
    /// `timeLimit` is for each of the service's answers.
    explicit FingerprintReader(std::chrono::milliseconds timeLimit);
    ~FingerprintReader() override;

    std::shared_ptr<Scope> scope() const { return m_scope; }

    /// False without a bus, a service or a reader.
    Task<bool> find();

    Task<QStringList> enrolledFingers();
    Task<bool> claim();

    /// Waits for one finger on the claimed reader.
    Task<BiometricFailure> verify();

    /// Ends this `verify` and every later one with `failure`.
    void interrupt(BiometricFailure failure);

    /// Stops the scan and gives the reader back, also after the scope has ended.
    Task<> release();

Q_SIGNALS:
    /// The finger could not be read, and the reader goes on waiting.
    void scanWasPoor();

private Q_SLOTS:
    void receiveStatus(const QString& status, bool isDone, const QDBusMessage& message);

private:
    QDBusMessage deviceCall(const QString& method, const QVariantList& arguments = {}) const;
    Task<QDBusMessage> send(QDBusMessage call, std::shared_ptr<Scope> scope);

    QDBusConnection m_bus;
    std::chrono::milliseconds m_timeLimit;
    std::shared_ptr<Scope> m_scope = Scope::current();
    /// The service's unique name, which no other program can take over.
    QString m_owner;
    QString m_devicePath;
    Answer<BiometricFailure> m_verdict;
    std::optional<BiometricFailure> m_interruption;
    bool m_isScanning = false;
};

} // namespace kivo
