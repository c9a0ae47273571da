/*
 * Draws the antialiased rounded shapes behind panels, badges, borders and focus rings. The shapes
 * are built by `roundedPath`, which limits the radius, and painted by `drawPath`, which saves and
 * restores the painter, so a caller's pen, brush and hints survive.
 */
#include "KivoSdk/DesignSystem/Painting.h"

#include "KivoSdk/DesignSystem/Asset.h"

#include <QPainterPath>

#include <algorithm>

namespace kivo {

namespace {

constexpr double focusRingWidth = 2;

QPainterPath roundedPath(const QRectF& rect, double radius)
{
    // A rectangle of 100 by 36 with a radius of 50 gets 18, a capsule. The lower limit matters for
    // strokes: a radius of 0 less an inset of 1 would be negative.
    radius = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void drawPath(QPainter& painter, const QPainterPath& path, const QPen& pen, const QBrush& brush)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawPath(path);
    painter.restore();
}

void drawRounded(QPainter& painter, const QRectF& rect, double radius, const QPen& pen, const QBrush& brush)
{
    drawPath(painter, roundedPath(rect, radius), pen, brush);
}

} // namespace

void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QBrush& brush)
{
    // A fully transparent solid colour would paint nothing. For a gradient or a texture the
    // brush's colour says nothing about that, so those are drawn.
    if (brush.style() != Qt::SolidPattern || brush.color().alpha() > 0)
        drawRounded(painter, rect, radius, Qt::NoPen, brush);
}

void fillBadge(QPainter& painter, const QRectF& rect, const QColor& color)
{
    // One shape, filled once: a translucent colour laid twice would show the corner as a darker patch.
    const auto corner = roundedPath(QRectF(rect.topLeft(), rect.size() / 2), 2);
    // The added piece fills the top left quarter, so that corner has a radius of 2 instead of 8.
    drawPath(painter, roundedPath(rect, 8).united(corner), Qt::NoPen, color);
}

void strokeRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double width)
{
    const double inset = width / 2;
    drawRounded(painter, rect.adjusted(inset, inset, -inset, -inset), radius - inset, QPen(color, width),
                Qt::NoBrush);
}

void paintFocusRing(QPainter& painter, const QWidget* widget, double radius)
{
    // The thin inner line keeps the ring apart from a fill of its own colour.
    if (widget->height() > 2 * standardCornerRadius)
        strokeRounded(painter, widget->rect(), radius, Asset::Palette::white.color(widget),
                      2 * focusRingWidth);
    // Drawn last, over the outer 2 of the other line's 4 pixels, which leaves 2 of it visible
    // inside. A widget 40 high or less gets this line alone.
    strokeRounded(painter, widget->rect(), radius, Asset::Palette::blackPrimory.color(widget),
                  focusRingWidth);
}

} // namespace kivo
