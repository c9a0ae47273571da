#pragma once

#include <QString>

namespace kivo {

/// The model's name in the gateway's list. The list has no entry for "unknown", so a machine that is not in
/// it, as any desktop, goes by the first.
QString deviceModel(QStringView machineIdentifier);

/// The machine field of `uname`.
QString machineIdentifier();

} // namespace kivo
