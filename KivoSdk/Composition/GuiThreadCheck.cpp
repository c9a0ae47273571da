#include "KivoSdk/Composition/GuiThreadCheck.h"

#include "Platform/Support/Diagnostics.h"

#include <QCoreApplication>
#include <QThread>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

void warn(const QString& reason)
{
    // The SDK's own log keeps its state on the GUI thread; the system log may be written from any thread.
    qCWarning(diagnostics).noquote() << reason;
}

} // namespace

bool isOffGuiThread()
{
    const auto* application = QCoreApplication::instance();
    return application && application->thread() != QThread::currentThread();
}

std::optional<QString> refusalOffGuiThread(QStringView entry)
{
    if (!isOffGuiThread())
        return std::nullopt;

    auto reason =
        u"%1 was called on a thread other than the GUI thread, and did nothing. Call the SDK on the "
        u"thread of the QApplication."_s.arg(entry);
    warn(reason);
    return reason;
}

bool warnedOfWidgetOffGuiThread(QStringView entry)
{
    if (!isOffGuiThread())
        return false;

    warn(u"%1 was called on a thread other than the GUI thread, where Qt cannot make a widget. Make it on "
         u"the thread of the QApplication."_s.arg(entry));
    return true;
}

} // namespace kivo
