#pragma once

#include "Platform/Support/RawValue.h"

#include <QDateTime>
#include <QString>

#include <typeindex>

namespace kivo {

enum class DebugLogLevel { bank, network, lifeCycle, analytics, storage, sourceCode, defaultLevel };

constexpr auto rawValues(DebugLogLevel)
{
    return std::to_array<RawValue<DebugLogLevel>>({
        {DebugLogLevel::bank, u"Auth"},
        {DebugLogLevel::network, u"Network"},
        {DebugLogLevel::lifeCycle, u"LifeCycle"},
        {DebugLogLevel::analytics, u"Analytics"},
        {DebugLogLevel::storage, u"Storage"},
        {DebugLogLevel::sourceCode, u"SourceCode"},
        {DebugLogLevel::defaultLevel, u"Default"},
    });
}

enum class KWObjectState { start, stop };
enum class KWLoggerViewState { didLoad, willAppear, didAppear, didDissapear };

/// The debug log of the test environments: the console, and a file in "KWPayLogs" of the user's documents
/// that only its owner can read. Logging never fails its caller. GUI thread only.
namespace Log {

bool isEnabled();
void setEnabled(bool isEnabled);

/// Gives the log file its name, unless the process has already written one in the user's home.
void startSession(const QDateTime& time);

void log(DebugLogLevel level, const QString& message);
void logObject(KWObjectState state, std::type_index type);
void logView(KWLoggerViewState state, std::type_index type);

} // namespace Log

} // namespace kivo
