/*
 * Holds the action and interval, and leaves the waiting to `Clock`, which calls `fire`.
 */
#include "Platform/Time/Timer.h"

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

namespace kivo {

Timer::~Timer()
{
    stop();
}

void Timer::start(Clock::Duration delay, std::function<void()> action)
{
    stop();
    m_action = std::move(action);
    Clock::instance().schedule(this, Clock::instance().now() + delay);
}

void Timer::startRepeating(Clock::Duration interval, std::function<void()> action)
{
    start(interval, std::move(action));
    // Set after `start`, whose `stop` clears it; never zero, because `fire` divides by it.
    m_interval = std::max(interval, 1ms);
}

void Timer::stop()
{
    if (isActive())
        Clock::instance().unschedule(this);
    m_interval.reset();
    m_action = nullptr;
}

void Timer::fire(Clock::Duration due)
{
    if (!m_interval) {
        // Emptied before the call, so the action finds the timer inactive and may start it again.
        std::exchange(m_action, nullptr)();
        return;
    }

    auto& clock = Clock::instance();
    // Due at 100 with an interval of 10, but fired at 125: two ticks are skipped and the next is
    // due at 130.
    const auto missedTicks = (clock.now() - due) / *m_interval;
    clock.schedule(this, due + (missedTicks + 1) * *m_interval);

    // The copy outlives a `stop` or destruction from within the action.
    const auto action = m_action;
    action();
}

} // namespace kivo
