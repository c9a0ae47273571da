#pragma once

#include <QString>

namespace kivo::VDDeviceModels {

/// The marketing name for the kernel's machine name. A machine that has none, as no PC has, keeps its own.
QString modelName(const QString& machineName);

} // namespace kivo::VDDeviceModels
