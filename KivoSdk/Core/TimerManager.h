#pragma once

#include "Platform/Time/Timer.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

namespace kivo {

/// A countdown in whole seconds that goes on while the application is in the background.
class TimerManager {
public:
    virtual ~TimerManager() = default;

    /// Counts down from `maxSec`, in place of a countdown that is running.
    virtual void start() = 0;
    virtual void stop() = 0;

    int maxSec = 0;
    /// Gets the seconds that are left after each one has passed, down to 0. It may restart the countdown.
    std::function<void(int)> updateAction;
};

class DefaultTimerManager final : public QObject, public TimerManager {
public:
    DefaultTimerManager();

    void start() override;
    void stop() override;

private:
    void startTicking();
    void countDown(qint64 seconds);
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    Timer m_timer;
    int m_currentSec = 0;
    std::optional<QDateTime> m_didEnterBackgroundDate;
};

} // namespace kivo
