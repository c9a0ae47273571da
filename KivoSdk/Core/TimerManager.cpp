/*
 * Runs a countdown on a repeating one-second timer and bridges background time by comparing clock
 * readings. Going to the background stops the ticks and stores the time; the return subtracts the
 * difference, then resumes ticking or ends the countdown.
 */
#include "KivoSdk/Core/TimerManager.h"

#include "Platform/AppState/AppState.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace kivo {

DefaultTimerManager::DefaultTimerManager()
{
    const auto* appState = &AppState::instance();
    connect(appState, &AppState::didEnterBackground, this,
            &DefaultTimerManager::applicationDidEnterBackground);
    connect(appState, &AppState::willEnterForeground, this,
            &DefaultTimerManager::applicationWillEnterForeground);
}

void DefaultTimerManager::start()
{
    stop();
    m_currentSec = maxSec;
    if (m_currentSec > 0)
        startTicking();
}

void DefaultTimerManager::stop()
{
    m_timer.stop();
    m_didEnterBackgroundDate.reset();
}

void DefaultTimerManager::startTicking()
{
    m_timer.startRepeating(1s, [this] { countDown(1); });
}

void DefaultTimerManager::countDown(qint64 seconds)
{
    // The clamp stops the count at zero: with 5 left and 8 passed, 5 are taken.
    m_currentSec -= static_cast<int>(std::clamp<qint64>(seconds, 0, m_currentSec));
    // Stops before the action runs, so that a restart made by the action is not undone.
    if (m_currentSec == 0)
        stop();

    // A copy, because the action may destroy the manager.
    if (const auto action = updateAction)
        action(m_currentSec);
}

void DefaultTimerManager::applicationDidEnterBackground()
{
    if (!m_timer.isActive())
        return;

    // A hidden process may go on running. Its ticks would count the time that the return counts too.
    m_timer.stop();
    m_didEnterBackgroundDate = Clock::instance().currentDateTime();
}

void DefaultTimerManager::applicationWillEnterForeground()
{
    const auto since = std::exchange(m_didEnterBackgroundDate, std::nullopt);
    if (!since)
        return;

    const auto secondsAway = std::max<qint64>(since->secsTo(Clock::instance().currentDateTime()), 0);
    // With 10 left, 4 seconds away leave 6 and tick on without calling the action, while 12 go
    // through `countDown`, which reports 0.
    if (secondsAway >= m_currentSec) {
        countDown(secondsAway);
        return;
    }
    m_currentSec -= static_cast<int>(secondsAway);
    startTicking();
}

} // namespace kivo
