/*
 * Watches the mouse events of a widget's window and turns a left drag along one axis into calls of
 * the handlers. A press is remembered, and moves pass through until the drag is long and straight
 * enough; from then on they are swallowed. The release ends the drag. All gestures share one list,
 * in which each looks for another that should have the drag instead.
 */
#include "Platform/View/PanGesture.h"

#include <QAbstractButton>
#include <QMouseEvent>

#include <algorithm>
#include <utility>
#include <vector>

namespace kivo {

namespace {

constexpr int threshold = 10;
constexpr auto keepsDrags = "kivoKeepsDrags";

bool liesInKeeperOfDrags(const QWidget* widget)
{
    return widget && (widget->property(keepsDrags).toBool() || liesInKeeperOfDrags(widget->parentWidget()));
}

std::vector<const PanGesture*>& gestures()
{
    // The list is never destroyed, so a gesture that ends during program exit can still take
    // itself out.
    static auto* const gestures = new std::vector<const PanGesture*>;
    return *gestures;
}

} // namespace

PanGesture::PanGesture(QWidget* widget, Qt::Orientation orientation, Handlers handlers)
    : QObject(widget)
    , m_widget(widget)
    , m_orientation(orientation)
    , m_handlers(std::move(handlers))
{
    gestures().push_back(this);
    widget->installEventFilter(this);
    if (widget->isVisible())
        watchWindow();
}

PanGesture::~PanGesture()
{
    std::erase(gestures(), this);
}

void PanGesture::leaveDragsTo(QWidget* widget)
{
    widget->setProperty(keepsDrags, true);
}

bool PanGesture::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the widget as well, only to learn when it is shown. It may have a window
    // by then, or a different one.
    if (watched != m_window) {
        if (event->type() == QEvent::Show)
            watchWindow();
        return false;
    }

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        press(*static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::MouseMove:
        return move(static_cast<QMouseEvent*>(event)->position().toPoint());
    case QEvent::MouseButtonRelease:
        if (const auto* mouse = static_cast<QMouseEvent*>(event); mouse->button() == Qt::LeftButton)
            release(mouse->position().toPoint());
        return false;
    default:
        return false;
    }
}

/// The window sees the mouse before any widget can take it.
void PanGesture::watchWindow()
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = m_widget->window()->windowHandle();
    if (m_window)
        m_window->installEventFilter(this);
}

void PanGesture::press(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;

    const auto position = event.position().toPoint();
    // `isAncestorOf` is false for null and for the widget itself, so the press must land on
    // something inside the widget.
    const auto* pressed = m_widget->window()->childAt(position);
    const bool isInside =
        m_widget->isEnabled() && m_widget->isAncestorOf(pressed) && !liesInKeeperOfDrags(pressed);
    m_pressPosition = isInside ? std::optional(position) : std::nullopt;
    m_isPanning = false;
}

bool PanGesture::move(QPoint position)
{
    if (!m_isPanning) {
        // An inner gesture may not have seen this move yet, as filters on a window run one after
        // another. Asking what it wants makes the outcome independent of their order.
        const auto takesPrecedence = [&](const PanGesture* other) {
            const bool isInner = other->m_widget != m_widget && m_widget->isAncestorOf(other->m_widget);
            return other->m_isPanning || (isInner && other->wants(position));
        };
        if (!wants(position) || std::any_of(gestures().begin(), gestures().end(), takesPrecedence))
            return false;

        m_isPanning = true;
        // A button that is no longer down does not click when the mouse is released.
        for (auto* button : m_widget->findChildren<QAbstractButton*>())
            button->setDown(false);
        if (m_handlers.began)
            m_handlers.began();
    }
    // `moved` must be set, unlike the other handlers. Its first call already carries at least the
    // threshold.
    m_handlers.moved(distanceTo(position));
    return true;
}

void PanGesture::release(QPoint position)
{
    // The distance has to be read before the press position goes, without which it would be 0.
    const int distance = m_isPanning ? distanceTo(position) : 0;
    m_pressPosition.reset();
    // The handler is copied and the state cleared first, so no member is used once `ended` runs. A
    // press that never became a drag ends silently.
    if (const auto ended = m_handlers.ended; std::exchange(m_isPanning, false) && ended)
        ended(distance);
}

bool PanGesture::wants(QPoint position) const
{
    if (!m_pressPosition)
        return false;
    const int distance = distanceTo(position);
    // True when the drag goes further along the axis than across it. At 14 right and 11 down, 28 >
    // 25 holds for a horizontal gesture, and 22 > 25 fails for a vertical one.
    const bool isAlongAxis = 2 * std::abs(distance) > (position - *m_pressPosition).manhattanLength();
    // Outer gestures ask this too, so `shouldBegin` can run several times for one move and must
    // not change anything.
    return std::abs(distance) >= threshold && isAlongAxis
           && (!m_handlers.shouldBegin || m_handlers.shouldBegin(distance));
}

int PanGesture::distanceTo(QPoint position) const
{
    const auto offset = position - m_pressPosition.value_or(position);
    return m_orientation == Qt::Horizontal ? offset.x() : offset.y();
}

} // namespace kivo
