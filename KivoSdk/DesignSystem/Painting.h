#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace kivo {

/// The corner radius of buttons, cells and cards.
inline constexpr int standardCornerRadius = 20;

/// A radius of more than half the shorter side gives a capsule.
void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QBrush& brush);

/// A speech bubble's shape: rounded, but for a sharp top left corner.
void fillBadge(QPainter& painter, const QRectF& rect, const QColor& color);

/// The line lies wholly inside `rect`.
void strokeRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double width);

/// Marks the control that the keyboard is on, along the inside of its edge.
void paintFocusRing(QPainter& painter, const QWidget* widget, double radius);

} // namespace kivo
