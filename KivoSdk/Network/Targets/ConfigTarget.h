#pragma once

#include "KivoSdk/Network/TargetType.h"

/// The remote configuration.
namespace kivo::ConfigTarget {

TargetType getConfig();

} // namespace kivo::ConfigTarget
