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

namespace kivo::markWrites {

/// Lets a test make the disk slow, or end or stop the process, in the middle of a durable write. `watcher`
/// runs on the writing thread once the file beside the old one is written, before it is synced and put in
/// its place. Nothing in the library sets one.
void setWatcher(std::function<void()> watcher);

void watch();

} // namespace kivo::markWrites

namespace kivo::markTurns {

/// Lets a test see a process wait for the turn to write a mark, which shows nothing outside. `watcher` runs
/// on the waiting thread each time that it finds the turn held by another. Nothing in the library sets one.
void setWatcher(std::function<void()> watcher);

void watch();

} // namespace kivo::markTurns
