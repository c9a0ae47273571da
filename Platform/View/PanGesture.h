#pragma once

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <optional>

class QMouseEvent;

namespace kivo {

/// Recognises a drag along one axis anywhere in a widget, over its buttons too, which are then not clicked.
/// Of nested gestures, the innermost one that wants the drag gets it. The widget owns the gesture.
class PanGesture final : public QObject {
public:
    /// A distance is measured from the press, and is positive to the right or downwards.
    struct Handlers {
        std::function<bool(int distance)> shouldBegin;
        std::function<void()> began;
        std::function<void(int distance)> moved;
        std::function<void(int distance)> ended;
    };

    PanGesture(QWidget* widget, Qt::Orientation orientation, Handlers handlers);
    ~PanGesture() override;

    /// No gesture takes a drag that starts in `widget`, which has uses of its own for it.
    static void leaveDragsTo(QWidget* widget);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void watchWindow();
    void press(const QMouseEvent& event);
    bool move(QPoint position);
    void release(QPoint position);
    bool wants(QPoint position) const;
    int distanceTo(QPoint position) const;

    QWidget* m_widget;
    Qt::Orientation m_orientation;
    Handlers m_handlers;
    QPointer<QWindow> m_window;
    std::optional<QPoint> m_pressPosition;
    bool m_isPanning = false;
};

} // namespace kivo
