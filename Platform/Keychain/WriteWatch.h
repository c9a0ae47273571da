#pragma once

#include <cstddef>
#include <functional>

namespace kivo::keychainReads {

/// Lets a test hold up a read of a set in the middle, where another process's save may pass it. `watcher`
/// runs on the reading thread after each member's listing but the last, given how many members it has
/// listed. Nothing in the library sets one.
void setWatcher(std::function<void(std::size_t listed)> watcher);

void watch(std::size_t listed);

} // namespace kivo::keychainReads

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
