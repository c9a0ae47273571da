#pragma once

#include "KivoSdk/Network/TargetType.h"

/// Loyalty points.
namespace kivo::TavroBonusesTarget {

TargetType orderTavroBonuses(const QString& sessionId);

} // namespace kivo::TavroBonusesTarget
