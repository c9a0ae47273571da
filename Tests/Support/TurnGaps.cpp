#include "Tests/Support/TurnGaps.h"

#include <algorithm>

namespace kivo::test {

TurnGaps::TurnGaps()
{
    m_sinceLastTurn.start();
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        m_longest = std::max(m_longest, m_sinceLastTurn.restart());
        ++m_turns;
    });
    // Short enough to see every turn that matters, long enough that the loop still waits for events.
    m_timer.start(2);
}

testing::AssertionResult keptTheirTurns(const TurnGaps& gaps, std::chrono::milliseconds usual)
{
    const auto longest = gaps.longest();
    auto result = longest < usual + turnAllowance ? testing::AssertionSuccess() : testing::AssertionFailure();
    return result << longest.count() << " ms between two turns, against a usual " << usual.count() << " ms";
}

} // namespace kivo::test
