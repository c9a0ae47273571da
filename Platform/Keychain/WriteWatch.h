#pragma once

#include <functional>

namespace kivo::keychainWrites {

enum class Moment { before, after };

/// Lets a test make the keyring slow, or freeze it, at a chosen moment of a write. `watcher` runs on the
/// writing thread just before each change is sent to the keyring and just after its answer. Nothing in the
/// library sets one.
void setWatcher(std::function<void(Moment)> watcher);

void watch(Moment moment);

} // namespace kivo::keychainWrites
