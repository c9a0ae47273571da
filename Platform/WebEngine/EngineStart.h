#pragma once

#include <QString>

#include <optional>

namespace kivo {

/// The engine ends the process when it misses something that it needs. This looks first, and says what.
std::optional<QString> findEngineObstacle();

/// Makes up for the engine's being loaded after the application has started. Call it once, before the first
/// use.
void prepareLateStart();

} // namespace kivo
