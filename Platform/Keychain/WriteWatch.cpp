/*
 * Holds four process-wide callbacks, each in its own `Watch` instance with its own mutex. A
 * `setWatcher` call replaces one of them, and the matching `watch` call takes a copy and runs it
 * on the calling thread. Where no callback is set, `watch` does nothing.
 */
#include "Platform/Keychain/WriteWatch.h"

#include <mutex>

namespace kivo {

namespace {

/// `Tag` keeps watches of the same kind of watcher apart.
template<typename Watcher, typename Tag = void>
struct Watch {
    std::mutex mutex;
    Watcher watcher;

    static Watch& instance()
    {
        // Never destroyed: a write may still be under way while the process exits.
        static auto* const watch = new Watch;
        return *watch;
    }

    // Replaces the earlier watcher. An empty function switches the watch off, since `watch` tests
    // its copy before calling it.
    static void set(Watcher watcher)
    {
        auto& watch = instance();
        const std::scoped_lock lock(watch.mutex);
        watch.watcher = std::move(watcher);
    }

    // Returns a copy, so that the watcher runs after the mutex is released: it may block for long,
    // or set another watcher, without a deadlock. A thread that took its copy before a replacement
    // still runs the old watcher.
    static Watcher current()
    {
        auto& watch = instance();
        const std::scoped_lock lock(watch.mutex);
        return watch.watcher;
    }
};

using ReadWatch = Watch<std::function<void(std::size_t)>>;
using KeychainWatch = Watch<std::function<void(keychainWrites::Moment)>>;
using MarkWatch = Watch<std::function<void()>, struct MarkWrites>;
using TurnWatch = Watch<std::function<void()>, struct MarkTurns>;

} // namespace

void keychainReads::setWatcher(std::function<void(std::size_t listed)> watcher)
{
    ReadWatch::set(std::move(watcher));
}

void keychainReads::watch(std::size_t listed)
{
    if (const auto watcher = ReadWatch::current())
        watcher(listed);
}

void keychainWrites::setWatcher(std::function<void(Moment)> watcher)
{
    KeychainWatch::set(std::move(watcher));
}

void keychainWrites::watch(Moment moment)
{
    if (const auto watcher = KeychainWatch::current())
        watcher(moment);
}

void markWrites::setWatcher(std::function<void()> watcher)
{
    MarkWatch::set(std::move(watcher));
}

void markWrites::watch()
{
    if (const auto watcher = MarkWatch::current())
        watcher();
}

void markTurns::setWatcher(std::function<void()> watcher)
{
    TurnWatch::set(std::move(watcher));
}

void markTurns::watch()
{
    if (const auto watcher = TurnWatch::current())
        watcher();
}

} // namespace kivo
