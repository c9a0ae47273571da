#pragma once

#include "Platform/Keychain/SecretItems.h"
#include "Platform/Support/ApplicationEnd.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace kivo {

/// A change of the keyring that its caller does not wait for.
struct UnwaitedSave {
    /// The items that it leaves as it wants them, whatever they held before: a later save of all of them
    /// takes the place of this one while it waits for its turn. Empty for a save whose outcome depends on
    /// what it finds.
    std::vector<SecretItems::Attributes> replaces;
    /// Makes the save on the saving thread, and sends each of its changes through `UnwaitedSaves::change`.
    /// It may be run again on a fresh connection, when the keyring was restarted meanwhile.
    std::function<void(const SecretConnection&)> make;
    /// What the log calls it when it fails.
    enum class Kind { save, removal } kind = Kind::save;
};

/// The saves whose callers went on without waiting for them. One thread makes them one after another, in the
/// order that they were asked for, and each with all its changes in a row: so an older value never lands
/// after a newer one. Every other call waits for them, so that none finds what is about to change.
///
/// A save waits for the keyring for as long as the process runs, since a keyring that pauses, say to ask its
/// owner for a password, goes on later. One that the keyring refuses, or finds locked, is dropped and logged.
class UnwaitedSaves final {
public:
    using Clock = std::chrono::steady_clock;

    static UnwaitedSaves& ofProcess();

    /// Queues the save, and returns at once. Every application of the process, and the process itself when
    /// it ends by a return from `main` or by `exit`, waits for the saves before it goes, as long as the
    /// keyring gets on with them.
    void add(UnwaitedSave save);

    /// Whether the saves are done by `deadline`. False at once while the save under way has not got on within
    /// the time limit, since then the keyring does not answer.
    bool waitUntilDone(Clock::time_point deadline);

    /// Sends one change of the save under way, which gives it the time limit anew, and lets tests watch it.
    static void change(const std::function<void()>& send);

private:
    UnwaitedSaves() = default;

    static void awaitAtEnd(EndMoment moment);
    void saveAll();
    static void make(const UnwaitedSave& save);
    /// Notes that the save under way has got on.
    void step();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<UnwaitedSave> m_queue;
    bool m_isSaving = false;
    /// When the save under way counts as stuck, unless it gets on before.
    Clock::time_point m_overdueAt;
};

} // namespace kivo
