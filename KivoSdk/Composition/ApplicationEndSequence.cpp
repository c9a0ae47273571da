#include "KivoSdk/Composition/ApplicationEndSequence.h"

#include "KivoSdk/Composition/GuiThreadCheck.h"
#include "KivoSdk/Composition/KWPayService.h"
#include "Platform/Support/ApplicationEnd.h"
#include "Platform/Support/Diagnostics.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// The merchant hears of the open payment now, while this is still the GUI thread of a living application,
/// since the merchant's completion may call the SDK.
void closeOpenPayment()
{
    try {
        if (auto* service = KWPayService::instance())
            service->closeAtOnce();
    } catch (...) {
        qCCritical(diagnostics) << "The open payment could not be closed as its application ended.";
    }
}

/// Turns come back when the merchant starts a loop again, or has events processed otherwise; in the
/// application's destruction none does.
void resumeAtNextTurn()
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (applicationPhase() == ApplicationPhase::quits && !QCoreApplication::closingDown())
                setApplicationPhase(ApplicationPhase::runs);
        },
        Qt::QueuedConnection);
}

void quitApplication()
{
    if (applicationPhase() != ApplicationPhase::runs)
        return;
    setApplicationPhase(ApplicationPhase::quits);
    closeOpenPayment();
    resumeAtNextTurn();
}

void endApplication()
{
    if (applicationPhase() == ApplicationPhase::ends)
        return;
    setApplicationPhase(ApplicationPhase::ends);
    closeOpenPayment();
    // What other threads handed over and has not run came after the application's last turn.
    forgetGuiThread();
}

} // namespace

void watchApplicationEnd(QCoreApplication* application)
{
    setApplicationPhase(ApplicationPhase::runs);
    setApplicationEndSequence(&endApplication);
    // A call that comes late in the destruction, from a widget that goes with the application, is caught
    // when the application object itself is destroyed.
    qAddPostRoutine(&endApplication);
    QObject::connect(application, &QObject::destroyed, &endApplication);
    QObject::connect(application, &QCoreApplication::aboutToQuit, application, &quitApplication);
}

std::optional<QString> refusalAtApplicationEnd(QStringView entry)
{
    std::optional<QString> reason;
    switch (applicationPhase()) {
    case ApplicationPhase::runs:
        // The post routine that was added last runs first: so the payment is closed before whatever the
        // application's other post routines take down. The web engine's come later still, and run the
        // sequence themselves.
        qRemovePostRoutine(&endApplication);
        qAddPostRoutine(&endApplication);
        return std::nullopt;
    case ApplicationPhase::quits:
        reason = u"%1 was called after the application's event loop had returned, and did nothing. Pay while "
                 u"an event loop runs."_s.arg(entry);
        break;
    case ApplicationPhase::ends:
        reason = u"%1 was called while the application ended, and did nothing. Pay in an application that "
                 u"runs."_s.arg(entry);
        break;
    }
    qCWarning(diagnostics).noquote() << *reason;
    return reason;
}

} // namespace kivo
