#include "KivoSdk/Network/TlsWarmUp.h"

#include "Platform/Support/ApplicationEnd.h"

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

/// An application that quits at once, or a process that exits, must not tear Qt down under the thread.
void awaitWarmer(EndMoment /*moment*/)
{
    if (warmer())
        warmer()->wait();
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
            // OpenSSL has its cleanup run at the exit, and the exit's requests need it.
            keepFirstAtExit();
        });
        warmer() = thread;
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        setEndStep(EndStep::awaitTlsLoad, &awaitWarmer);
        thread->start();
        return true;
    }();
}

} // namespace kivo
