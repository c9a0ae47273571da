#include "Platform/Keychain/UnwaitedSaves.h"

#include "Platform/Keychain/Keychain.h"
#include "Platform/Keychain/SecretConnection.h"
#include "Platform/Keychain/WriteWatch.h"
#include "Platform/Support/ApplicationEnd.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <thread>

namespace kivo {

namespace {

/// Whether `later` writes every item that `earlier` writes, so that `earlier` would only be overwritten.
bool overwrites(const UnwaitedSaves::Save& later, const UnwaitedSaves::Save& earlier)
{
    return std::ranges::all_of(earlier, [&](const UnwaitedWrite& write) {
        return std::ranges::find(later, write.wanted, &UnwaitedWrite::wanted) != later.end();
    });
}

} // namespace

UnwaitedSaves& UnwaitedSaves::ofProcess()
{
    // Never destroyed: a save may still be under way while the process exits.
    static auto* const saves = new UnwaitedSaves;
    return *saves;
}

void UnwaitedSaves::add(Save save)
{
    awaitOnQuit();
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_queue, [&](const Save& queued) { return overwrites(save, queued); });
    m_queue.push_back(std::move(save));
    if (m_isSaving)
        return;
    try {
        // The thread takes the lock before it looks at anything, so it finds the flag set.
        std::thread([this] { saveAll(); }).detach();
        m_isSaving = true;
        m_overdueAt = Clock::now() + Keychain::timeLimit;
    } catch (const std::system_error&) {
        // Without a thread the save is dropped, as a failed one is.
        m_queue.pop_back();
    }
}

void UnwaitedSaves::awaitOnQuit()
{
    [[maybe_unused]] static const bool isAwaitedOnExit = std::atexit(waitOnQuit) == 0;
    runAtApplicationEnd<&UnwaitedSaves::waitOnQuit>();
}

void UnwaitedSaves::waitOnQuit()
{
    ofProcess().waitUntilDone(Clock::time_point::max());
}

bool UnwaitedSaves::waitUntilDone(Clock::time_point deadline)
{
    std::unique_lock lock(m_mutex);
    while (m_isSaving) {
        const auto until = std::min(deadline, m_overdueAt);
        if (Clock::now() >= until)
            return false;
        m_changed.wait_until(lock, until);
    }
    return true;
}

void UnwaitedSaves::saveAll()
{
    std::unique_lock lock(m_mutex);
    while (!m_queue.empty()) {
        const auto save = std::move(m_queue.front());
        m_queue.pop_front();
        m_overdueAt = Clock::now() + Keychain::timeLimit;
        lock.unlock();
        make(save);
        lock.lock();
    }
    m_isSaving = false;
    m_changed.notify_all();
}

void UnwaitedSaves::make(const Save& save)
{
    using keychainWrites::Moment;
    // Settled on the first try: a second one, on a fresh connection, repeats what the first had begun.
    std::optional<Clock::time_point> latestStart;
    bool hasBegun = false;
    try {
        SecretConnection::use([&](const SecretConnection& connection) {
            // The time that the save waited for the calls before it is not its own.
            if (!latestStart)
                latestStart = step();
            for (const auto& write : save) {
                const SecretItems items(connection, write.wanted);
                // Its first write is the last moment to drop a save that the keyring holds up. Once that is
                // sent the others follow, however long they take, since a pair of which one is new and the
                // other old is worth less than either.
                if (!hasBegun && Clock::now() > *latestStart)
                    return;
                hasBegun = true;
                step();
                keychainWrites::watch(Moment::before);
                if (write.data)
                    items.save(write.label, *write.data);
                else
                    items.removeAll();
                keychainWrites::watch(Moment::after);
                step();
            }
        });
    } catch (...) {
        // Nobody is waiting to hear of it, and on this thread nothing may escape.
    }
}

UnwaitedSaves::Clock::time_point UnwaitedSaves::step()
{
    const std::scoped_lock lock(m_mutex);
    m_overdueAt = Clock::now() + Keychain::timeLimit;
    m_changed.notify_all();
    return m_overdueAt;
}

} // namespace kivo
