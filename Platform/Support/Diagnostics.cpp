#include "Platform/Support/Diagnostics.h"

#include <cstdio>
#include <mutex>
#include <shared_mutex>

namespace kivo {

namespace {

struct LoggingEnd {
    std::shared_mutex mutex;
    bool hasCome = false;
};

LoggingEnd& loggingEnd()
{
    // Never destroyed: a thread asks for it after the static objects are gone.
    static auto& end = *new LoggingEnd;
    return end;
}

/// Made after all that Qt's logging keeps in static objects, and so destroyed before it.
struct LoggingEndWatch {
    LoggingEndWatch()
    {
        // Qt makes the pattern of its lines at the first line.
        qFormatLogMessage(QtWarningMsg, QMessageLogContext(), QString());
    }

    ~LoggingEndWatch()
    {
        const std::scoped_lock lock(loggingEnd().mutex);
        loggingEnd().hasCome = true;
    }

    Q_DISABLE_COPY_MOVE(LoggingEndWatch)
};

} // namespace

const QLoggingCategory& diagnostics()
{
    static const QLoggingCategory category("kivo", QtInfoMsg);
    static const LoggingEndWatch watch;
    return category;
}

void warnFromAnyThread(const QString& sentence)
{
    const std::shared_lock lock(loggingEnd().mutex);
    if (!loggingEnd().hasCome) {
        qCWarning(diagnostics).noquote() << sentence;
        return;
    }
    std::fprintf(stderr, "kivo: %s\n", sentence.toUtf8().constData());
}

} // namespace kivo
