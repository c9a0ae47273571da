#pragma once

#include <QString>

/// Lines for the system log.
namespace kivo::VDLogger {

void error(const QString& message);
void info(const QString& message);
void warning(const QString& message);

} // namespace kivo::VDLogger
