#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace kivo {

/// The turn to write a set's mark, which every process of the host takes before it writes one, so that a
/// process that checks the mark and then writes it finds no other mark written in between.
///
/// The turn is a lock on a file beside the mark, which is never deleted, so that every process locks the
/// same file whatever the mark's writes have replaced. A process that dies frees its turn at once; one that
/// is stopped keeps it for as long as it is stopped, so nobody waits for one holder longer than `bound`
/// from the moment that it first sees that holder's note. Whoever takes the turn past a holder notes that in
/// the file, and the holder finds it there; the other waiters count on from their own first sight of the
/// holder's note.
class MarkTurn final {
public:
    /// How long a process waits for any one holder of the turn.
    static constexpr std::chrono::milliseconds bound{500};

    /// Waits for the turn at `path`: for each holder ahead, `bound` at the most after this waiter first saw
    /// its note. So a waiter that comes while a stopped holder keeps the turn waits a whole bound from its
    /// own coming, however long the holder has kept it already, and one with several holders ahead may wait a
    /// bound for each.
    explicit MarkTurn(const QString& path);
    ~MarkTurn();
    MarkTurn(const MarkTurn&) = delete;
    MarkTurn& operator=(const MarkTurn&) = delete;

    /// Whether this process holds the turn: false when a holder kept it past the bound, or when the lock's
    /// file cannot be used.
    bool isHeld() const { return m_isHeld; }

    /// Whether the turn is still this process's alone: held since it was taken for no longer than the bound,
    /// and nobody has written past it since.
    bool isStillAlone() const;

private:
    int m_file = -1;
    bool m_isHeld = false;
    QByteArray m_note;
    std::chrono::steady_clock::time_point m_takenAt;
};

} // namespace kivo
