#include "KivoSdk/Composition/GuiThreadCheck.h"

#include "Platform/Support/Diagnostics.h"

#include <QCoreApplication>
#include <QThread>

using namespace Qt::StringLiterals;

namespace kivo {

std::optional<QString> refusalOffGuiThread(QStringView entry)
{
    const auto* application = QCoreApplication::instance();
    if (!application || application->thread() == QThread::currentThread())
        return std::nullopt;

    auto reason =
        u"%1 was called on a thread other than the GUI thread, and did nothing. Call the SDK on the "
        u"thread of the QApplication."_s.arg(entry);
    // The SDK's own log keeps its state on the GUI thread; the system log may be written from any thread.
    qCWarning(diagnostics).noquote() << reason;
    return reason;
}

} // namespace kivo
