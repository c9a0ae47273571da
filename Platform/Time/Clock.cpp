/*
 * Keeps the waiting timers in a map ordered by due time and fires them from two sides: `wakeUp`,
 * as real time passes, and `advance`, which jumps. A single `QTimer`, the alarm, stands for them
 * all; `setAlarm` has to follow each change of the timers or of the way time passes, or the alarm
 * would aim at a stale moment.
 */
#include "Platform/Time/Clock.h"

#include "Platform/Time/Timer.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace kivo {

Clock& Clock::instance()
{
    // Never destroyed: timers inside other static objects may outlive any order of destruction.
    static auto& clock = *new Clock;
    return clock;
}

Clock::Duration Clock::now() const
{
    return m_isFrozen ? m_offset : m_offset + realTime();
}

QDateTime Clock::currentDateTime() const
{
    if (m_isFrozen)
        return m_frozenEpoch.addMSecs(m_offset.count());
    // After a return to real time only later jumps move the date: `advance` by 1000 ms puts it one
    // second ahead of the wall clock.
    return QDateTime::currentDateTime().addMSecs((m_offset - m_undatedOffset).count());
}

void Clock::advance(Duration duration)
{
    const auto target = now() + duration;
    // Never jumps backwards, since a timer's action may itself have moved the clock beyond `time`.
    const auto jumpTo = [this](Duration time) { m_offset += std::max(time - now(), Duration::zero()); };

    while (!m_timers.empty() && m_timers.begin()->first <= target) {
        jumpTo(m_timers.begin()->first);
        fireEarliest();
    }
    jumpTo(target);
    setAlarm();
}

void Clock::freeze()
{
    // Frozen at 12:00:05 with `now` at 5000 ms, the epoch is 12:00:00. Both reads must come before
    // `m_isFrozen` changes what they return.
    m_frozenEpoch = currentDateTime().addMSecs(-now().count());
    m_offset = now();
    m_isFrozen = true;
    setAlarm();
}

void Clock::followRealTime()
{
    m_offset = now() - realTime();
    m_undatedOffset = m_offset;
    m_isFrozen = false;
    m_animationScale = 1;
    setAlarm();
}

void Clock::schedule(Timer* timer, Duration due)
{
    m_timers.emplace(due, timer);
    setAlarm();
}

void Clock::unschedule(const Timer* timer)
{
    std::erase_if(m_timers, [timer](const auto& entry) { return entry.second == timer; });
    setAlarm();
}

Clock::Duration Clock::realTime() const
{
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - m_start);
}

void Clock::fireEarliest()
{
    // Copied and taken off the map first, because the action may restart or destroy the timer.
    const auto [due, timer] = *m_timers.begin();
    m_timers.erase(m_timers.begin());
    setAlarm();
    timer->fire(due);
}

void Clock::wakeUp()
{
    // One timer a turn, so that timers which restart themselves cannot starve input and painting.
    if (!m_timers.empty() && m_timers.begin()->first <= now())
        fireEarliest();
    else
        setAlarm();
}

void Clock::setAlarm()
{
    auto* application = QCoreApplication::instance();
    // A frozen clock still needs the alarm for what is already due, such as a timer started with
    // no delay.
    const bool isNeeded = !m_timers.empty() && (!m_isFrozen || m_timers.begin()->first <= now());
    if (!application || !isNeeded) {
        if (m_alarm)
            m_alarm->stop();
        return;
    }

    if (!m_alarm) {
        // The application owns the alarm; once it is destroyed, the `QPointer` is null and a later
        // application gets a new one.
        m_alarm = new QTimer(application);
        m_alarm->setSingleShot(true);
        m_alarm->setTimerType(Qt::PreciseTimer);
        m_alarm->callOnTimeout([this] { wakeUp(); });
    }
    m_alarm->start(std::max(m_timers.begin()->first - now(), Duration::zero()));
}

} // namespace kivo
