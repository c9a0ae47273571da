#pragma once

#include "Platform/Keychain/SecretItems.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace kivo {

/// An item that a save writes, and what it is to hold. An item that is to hold nothing is removed.
struct UnwaitedWrite {
    SecretItems::Attributes wanted;
    QString label;
    std::optional<QByteArray> data;
};

/// The saves whose callers went on without waiting for them. One thread makes them one after another, in the
/// order that they were asked for, and each with all its items in a row: so an older value never lands after
/// a newer one, and a save is not left half made unless the keyring fails it. Every other call waits for
/// them, so that none finds what is about to change.
class UnwaitedSaves final {
public:
    using Clock = std::chrono::steady_clock;
    using Save = std::vector<UnwaitedWrite>;

    static UnwaitedSaves& ofProcess();

    /// Queues the writes as one save, and returns at once. The save is dropped when it fails, or when the
    /// keyring has not let it begin within the time limit. Every application of the process, and the process
    /// itself when it ends by a return from `main` or by `exit`, waits for the saves before it goes.
    void add(Save save);

    /// Whether the saves are done by `deadline`. False at once while the save under way has not got on within
    /// the time limit, since then the keyring does not answer.
    bool waitUntilDone(Clock::time_point deadline);

private:
    UnwaitedSaves() = default;

    void awaitOnQuit();
    static void waitOnQuit();
    void saveAll();
    void make(const Save& save);
    /// Notes that the save under way has got on, which gives it the time limit anew. Returns the new limit.
    Clock::time_point step();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Save> m_queue;
    bool m_isSaving = false;
    /// When the save under way counts as stuck, unless it gets on before.
    Clock::time_point m_overdueAt;
};

} // namespace kivo
