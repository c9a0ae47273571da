/*
 * Writes one debug entry of several lines that names the thread, the function, the class and the
 * source position of a call.
 */
#include "KivoSdk/Services/AuthService/ThreadInfoLog.h"

#include "KivoSdk/Logging/Log.h"

#include <QCoreApplication>
#include <QThread>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

// Every sign-in runs on the GUI thread's event loop, which is also the only queue that it knows.
QString currentThreadName()
{
    const auto* thread = QThread::currentThread();
    // Without an application object there is no main thread to compare with, so the thread goes by
    // its object name, or by "unnamed".
    if (QCoreApplication::instance() && thread == QCoreApplication::instance()->thread())
        return u"main"_s;
    return thread->objectName().isEmpty() ? u"unnamed"_s : thread->objectName();
}

} // namespace

// The default of `where` is evaluated at the call, so it names the caller's file and line. A
// wrapper has to pass its own caller's position on.
void logThreadInfo(const QString& functionName, const QString& className, std::source_location where)
{
    if (!Log::isEnabled())
        return;
    const auto thread = currentThreadName();
    Log::log(DebugLogLevel::defaultLevel, u"🗄 Thread info for functionName: "_s + functionName
                                              + u"\n   thread: "_s + thread + u"\n   queue: "_s + thread
                                              + u"\n   class: "_s + className + u"\n   fileName: "_s
                                              + QString::fromUtf8(where.file_name()) + u"\n   lineNumber: "_s
                                              + QString::number(where.line()));
}

} // namespace kivo
