#pragma once

#include <QLoggingCategory>

namespace kivo {

/// The system log, for what the host's developer must learn even in production: `qCWarning(diagnostics)`.
/// Nothing about a customer or an order belongs here. A line is a sentence whose values stand unquoted:
/// `qCWarning(diagnostics).noquote() << "Info.plist in" << path << "is not a property list.";`
Q_DECLARE_LOGGING_CATEGORY(diagnostics)

/// Warns in the system log from a thread that nobody waits for, which may still run while the process
/// destroys its static objects. Qt's logging goes with them, so from then on the sentence goes to the
/// standard error by itself.
void warnFromAnyThread(const QString& sentence);

} // namespace kivo
