#pragma once

#include <QByteArray>
#include <QString>

namespace kivo::sandbox {

/// Leaves `record` in the real keyring, as the bank's app does for the applications whose Info.plist has this
/// "AppIdentifierPrefix". It replaces an earlier one. Throws `KeychainError`.
void shareAppToken(const QByteArray& record, const QString& appIdentifierPrefix);

} // namespace kivo::sandbox
