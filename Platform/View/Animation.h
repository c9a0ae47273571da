#pragma once

#include "Platform/Time/Timer.h"

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace kivo {

/// Calls back once a frame, on the platform's clock. It stops when it is destroyed, so keep it as a member of
/// what it animates. Its callbacks may stop, restart or destroy it.
class Animation final : public QObject {
public:
    struct Timing {
        Clock::Duration duration{250};
        Clock::Duration delay{};
        QEasingCurve easing = QEasingCurve::InOutQuad;
    };

    using Frame = std::function<void(double progress)>;
    using Completion = std::function<void()>;

    using QObject::QObject;

    /// Takes `frame` to exactly 1, then calls `completion`; neither runs before this call has returned.
    /// An animation that was running is stopped.
    void start(const Timing& timing, Frame frame, Completion completion = {});

    /// Takes `frame` from 0 towards 1 again and again, but only while `widget` is visible.
    void loop(QWidget* widget, Clock::Duration period, Frame frame);

    /// Stops where it is. The completion is not called.
    void stop();

    bool isRunning() const { return m_frame != nullptr; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void step();
    void finish();
    void resumeLoop();

    Timer m_timer;
    Timing m_timing;
    Clock::Duration m_start{};
    Frame m_frame;
    Completion m_completion;
    QPointer<QWidget> m_loopingWidget;
    quint64 m_generation = 0;
};

/// Runs an animation that nobody needs to stop. It ends silently if `owner` is destroyed first.
void animate(QObject* owner, const Animation::Timing& timing, Animation::Frame frame,
             Animation::Completion completion = {});

} // namespace kivo
