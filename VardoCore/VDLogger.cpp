#include "VardoCore/VDLogger.h"

#include "Platform/Support/Diagnostics.h"

namespace kivo::VDLogger {

void error(const QString& message)
{
    qCCritical(diagnostics).noquote() << "📣 ❌ VardoLog [ERROR]:" << message;
}

void info(const QString& message)
{
    qCInfo(diagnostics).noquote() << "📣 ℹ️ VardoLog [INFO]:" << message;
}

void warning(const QString& message)
{
    qCWarning(diagnostics).noquote() << "📣 ❕ VardoLog [WARNING]:" << message;
}

} // namespace kivo::VDLogger
