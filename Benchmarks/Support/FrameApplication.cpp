/*
 * Times repaints from inside event delivery. `notify` brackets the event that starts a frame with
 * two clock readings, counts the widget paints delivered in between and reports the frame once the
 * event is handled.
 */
#include "Benchmarks/Support/FrameApplication.h"

#include <QWidget>
#include <QWindow>

namespace kivo::bench {

namespace {

/// Widgets repaint on a request that is posted to their window; a window shown or uncovered repaints when
/// it is exposed.
bool startsFrame(const QObject* receiver, const QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest)
        return receiver->isWidgetType() && static_cast<const QWidget*>(receiver)->isWindow();
    return event->type() == QEvent::Expose && receiver->isWindowType();
}

} // namespace

bool FrameApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
        ++m_paintsInFrame;
        if (onPaint)
            onPaint(static_cast<QWidget*>(receiver));
    }
    // A repaint nested in another belongs to the outer frame, so its paints are counted there and
    // it gets no report of its own.
    if (m_isInFrame || !startsFrame(receiver, event))
        return QApplication::notify(receiver, event);

    m_isInFrame = true;
    m_paintsInFrame = 0;
    const auto start = std::chrono::steady_clock::now();
    const bool handled = QApplication::notify(receiver, event);
    const auto end = std::chrono::steady_clock::now();
    m_isInFrame = false;
    // A pass in which no widget painted is not reported.
    if (m_paintsInFrame > 0 && onFrame)
        onFrame({end, end - start});
    return handled;
}

FrameApplication& frameApplication()
{
    return *static_cast<FrameApplication*>(QCoreApplication::instance());
}

} // namespace kivo::bench
