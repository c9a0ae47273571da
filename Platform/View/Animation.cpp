/*
 * Drives frame callbacks from a repeating timer and derives progress from the time elapsed, not
 * from a count of ticks, so a late tick skips ahead and does not stretch the animation. `start`
 * leads to `finish`, while `loop` wraps round and pauses with its widget. Callbacks are copied or
 * moved out of the members before they run, since they may replace or destroy them.
 */
#include "Platform/View/Animation.h"

#include "Platform/Async/NextTurn.h"

#include <QEvent>

#include <utility>

namespace kivo {

namespace {

constexpr Clock::Duration frameInterval(16);

Clock::Duration scaled(Clock::Duration duration)
{
    return std::chrono::round<Clock::Duration>(duration * Clock::instance().animationScale());
}

double ratio(Clock::Duration part, Clock::Duration whole)
{
    return static_cast<double>(part.count()) / static_cast<double>(whole.count());
}

} // namespace

void Animation::start(const Timing& timing, Frame frame, Completion completion)
{
    stop();
    m_timing = {scaled(timing.duration), scaled(timing.delay), timing.easing};
    m_start = Clock::instance().now() + m_timing.delay;
    // A null `m_frame` means "not running", so a missing callback becomes an empty one.
    m_frame = frame ? std::move(frame) : [](double) {};
    m_completion = std::move(completion);

    if (m_timing.duration + m_timing.delay > Clock::Duration::zero()) {
        m_timer.startRepeating(frameInterval, [this] { step(); });
        return;
    }
    // With nothing to wait for, as at an animation scale of 0, the end still comes a turn later.
    // The generation tells whether a `stop` or another `start` came in between.
    onNextTurn([self = QPointer(this), generation = m_generation] {
        if (self && self->m_generation == generation)
            self->finish();
    });
}

void Animation::loop(QWidget* widget, Clock::Duration period, Frame frame)
{
    stop();
    m_timing = {.duration = scaled(period)};
    m_start = Clock::instance().now();
    m_frame = std::move(frame);
    m_loopingWidget = widget;
    widget->installEventFilter(this);
    if (widget->isVisible())
        resumeLoop();
}

void Animation::stop()
{
    ++m_generation;
    m_timer.stop();
    m_frame = nullptr;
    m_completion = nullptr;
    if (m_loopingWidget)
        m_loopingWidget->removeEventFilter(this);
    m_loopingWidget.clear();
}

bool Animation::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show)
        resumeLoop();
    else if (event->type() == QEvent::Hide)
        m_timer.stop();
    return false;
}

void Animation::step()
{
    const auto elapsed = Clock::instance().now() - m_start;
    // During the delay `elapsed` is negative and no frame is drawn. At 125 of 250 ms the easing
    // gets 0.5.
    if (elapsed >= m_timing.duration)
        finish();
    else if (const auto frame = m_frame; elapsed > Clock::Duration::zero())
        frame(m_timing.easing.valueForProgress(ratio(elapsed, m_timing.duration)));
}

void Animation::finish()
{
    const auto frame = std::exchange(m_frame, nullptr);
    const auto completion = std::exchange(m_completion, nullptr);
    // Stops before the callbacks run, so that an animation started from within them is not stopped
    // here.
    stop();

    const QPointer self(this);
    frame(1);
    if (self && completion)
        completion();
}

void Animation::resumeLoop()
{
    // A period scaled to zero has no phases, and the remainder below would divide by zero.
    if (m_timing.duration <= Clock::Duration::zero())
        return;

    m_timer.startRepeating(frameInterval, [this] {
        const auto frame = m_frame;
        // `m_start` stays put while the widget is hidden, so the phase runs on unseen: 2300 ms
        // into a period of 1000, progress is 0.3.
        if (m_loopingWidget)
            frame(ratio((Clock::instance().now() - m_start) % m_timing.duration, m_timing.duration));
        else
            stop();
    });
}

void animate(QObject* owner, const Animation::Timing& timing, Animation::Frame frame,
             Animation::Completion completion)
{
    auto* animation = new Animation(owner);
    animation->start(timing, std::move(frame), [animation, completion = std::move(completion)] {
        // `finish` runs this closure from a local variable, so it survives the deletion. Deleting
        // first lets `completion` destroy `owner`.
        delete animation;
        if (completion)
            completion();
    });
}

} // namespace kivo
