#pragma once

#include "Platform/Time/Clock.h"

#include <functional>
#include <optional>

namespace kivo {

/// A timer on the platform's clock. It stops with its owner, and its action may stop, restart or destroy it.
class Timer final {
public:
    Timer() = default;
    ~Timer();
    Q_DISABLE_COPY_MOVE(Timer)

    /// Runs `action` once after `delay`, in place of whatever was started before.
    void start(Clock::Duration delay, std::function<void()> action);

    /// Runs `action` every `interval`. Ticks that a busy or suspended process missed are not made up for.
    void startRepeating(Clock::Duration interval, std::function<void()> action);

    void stop();
    bool isActive() const { return m_action != nullptr; }

private:
    friend class Clock;

    void fire(Clock::Duration due);

    std::function<void()> m_action;
    std::optional<Clock::Duration> m_interval;
};

} // namespace kivo
