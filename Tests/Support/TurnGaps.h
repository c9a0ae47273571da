#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace kivo::test {

/// The longest time between two turns of the GUI thread's event loop while this lives.
class TurnGaps final {
public:
    TurnGaps();
    Q_DISABLE_COPY_MOVE(TurnGaps)
    ~TurnGaps() = default;

    std::chrono::milliseconds longest() const { return std::chrono::milliseconds(m_longest); }
    /// How many turns it has seen.
    int turns() const { return m_turns; }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceLastTurn;
    qint64 m_longest = 0;
    int m_turns = 0;
};

/// How much longer than the machine's usual gap a turn may be in coming. A GUI thread that something of the
/// SDK holds up stands still for a second or more, while a busy machine keeps a thread from its turn for a
/// few tens of milliseconds at the most.
constexpr std::chrono::milliseconds turnAllowance(250);

/// Whether the turns of `gaps` came within `usual` and the allowance.
testing::AssertionResult keptTheirTurns(const TurnGaps& gaps, std::chrono::milliseconds usual);

} // namespace kivo::test
