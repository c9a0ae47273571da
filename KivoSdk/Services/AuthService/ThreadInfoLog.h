#pragma once

#include <QString>

#include <source_location>

namespace kivo {

/// Tells the debug log which thread an operation of a sign-in runs on, and where in the source it began.
void logThreadInfo(const QString& functionName, const QString& className,
                   std::source_location where = std::source_location::current());

} // namespace kivo
