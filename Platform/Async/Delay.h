#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Time/Clock.h"

namespace kivo {

/// Waits on the platform's clock.
Task<> sleepFor(Clock::Duration duration, std::shared_ptr<Scope> scope = Scope::current());

/// Lets the event loop take a turn.
Task<> nextTurn();

} // namespace kivo
