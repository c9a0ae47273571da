#pragma once

#include <functional>

namespace kivo {

/// Runs `action` on the GUI thread in a later turn of the event loop, after all that was scheduled before it.
/// It belongs to no scope: a step of a payment uses `startTask` instead.
void onNextTurn(std::function<void()> action);

} // namespace kivo
