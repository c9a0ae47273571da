#pragma once

#include <QLoggingCategory>

namespace kivo {

/// The system log, for what the host's developer must learn even in production: `qCWarning(diagnostics)`.
/// Nothing about a customer or an order belongs here.
Q_DECLARE_LOGGING_CATEGORY(diagnostics)

} // namespace kivo
