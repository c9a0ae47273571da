#include "Platform/Keychain/WriteWatch.h"

#include <mutex>

namespace kivo::keychainWrites {

namespace {

struct Watch {
    std::mutex mutex;
    std::function<void(Moment)> watcher;
};

Watch& watch()
{
    // Never destroyed: a write may still be under way while the process exits.
    static auto* const instance = new Watch;
    return *instance;
}

} // namespace

void setWatcher(std::function<void(Moment)> watcher)
{
    const std::scoped_lock lock(watch().mutex);
    watch().watcher = std::move(watcher);
}

void watch(Moment moment)
{
    std::function<void(Moment)> watcher;
    {
        const std::scoped_lock lock(watch().mutex);
        watcher = watch().watcher;
    }
    if (watcher)
        watcher(moment);
}

} // namespace kivo::keychainWrites
