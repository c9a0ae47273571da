#pragma once

#include <QDateTime>
#include <QPointer>

#include <chrono>
#include <map>

class QTimer;

namespace kivo {

class Timer;

/// The time behind every time-out, countdown and animation. It follows real time until a test or the demo
/// takes hold of it. GUI thread only.
class Clock final {
public:
    using Duration = std::chrono::milliseconds;

    static Clock& instance();

    /// Monotonic time since an arbitrary start.
    Duration now() const;
    QDateTime currentDateTime() const;

    /// Jumps ahead, firing the timers that fall due on the way in their order.
    void advance(Duration duration);

    /// From now on time passes only through `advance`.
    void freeze();
    /// Lets time pass by itself again, animations take their nominal duration, and the date is the wall
    /// clock's, as before anything took hold of the clock. `now` goes on from where it stands, so that it
    /// never runs back for the timers that are waiting.
    void followRealTime();

    /// How much of its nominal duration an animation takes: 1 normally, 0 to finish in the next turn.
    double animationScale() const { return m_animationScale; }
    void setAnimationScale(double scale) { m_animationScale = scale; }

private:
    friend class Timer;

    Clock() = default;

    void schedule(Timer* timer, Duration due);
    void unschedule(const Timer* timer);
    Duration realTime() const;
    void fireEarliest();
    void wakeUp();
    void setAlarm();

    std::multimap<Duration, Timer*> m_timers;
    QPointer<QTimer> m_alarm;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    Duration m_offset{};
    /// The part of `m_offset` that only keeps `now` steady across a return to real time, and so moves no
    /// date.
    Duration m_undatedOffset{};
    bool m_isFrozen = false;
    /// The date at which `now` was zero, so that the date of a frozen clock stands still too.
    QDateTime m_frozenEpoch;
    double m_animationScale = 1;
};

} // namespace kivo
