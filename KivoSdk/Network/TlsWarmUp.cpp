#include "KivoSdk/Network/TlsWarmUp.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>

namespace kivo {

namespace {

QPointer<QThread>& warmer()
{
    static QPointer<QThread> thread;
    return thread;
}

} // namespace

void warmUpTls()
{
    [[maybe_unused]] static const bool hasStarted = [] {
        // A thread of the SDK's own, since the host's pool is the host's to size.
        auto* thread = QThread::create([] {
            // Qt's TLS backend, then OpenSSL and its first configuration.
            QSslSocket::supportsSsl();
            QSslConfiguration::defaultConfiguration();
        });
        warmer() = thread;
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        // An application that quits at once must not tear Qt down under the thread.
        qAddPostRoutine([] {
            if (warmer())
                warmer()->wait();
        });
        thread->start();
        return true;
    }();
}

} // namespace kivo
