#pragma once

#include "KivoSdk/Network/TargetType.h"

/// The address lookup.
namespace kivo::IpTarget {

/// For `HostKind::ip`, whose address is the whole URL.
TargetType getIp();

} // namespace kivo::IpTarget
