/*
 * Paints a dimmed window with a white sheet sliding over it, driven by one animated value between
 * 0 and 1. Each change of the value asks for a repaint, and painting derives both the dimming and
 * the sheet's position from it.
 */
#include "Benchmarks/Payment/PlainSheet.h"

#include <QPainter>
#include <QPainterPath>

namespace kivo::bench {

namespace {

constexpr int widestSheet = 430;
constexpr double radius = 16;

} // namespace

PlainSheet::PlainSheet(QWidget* window)
    : QWidget(window)
{
    setGeometry(window->rect());
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(&m_animation, &QVariantAnimation::valueChanged, this, [this] { update(); });
    QObject::connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        // Each way ends here. The flag is raised before the way back starts, so the sheet still
        // counts as playing while the animation is stopped between the two.
        if (!m_isGoingBack) {
            m_isGoingBack = true;
            m_animation.setDirection(QAbstractAnimation::Backward);
            m_animation.start();
        } else {
            m_isGoingBack = false;
            hide();
        }
    });
}

void PlainSheet::play(std::chrono::milliseconds duration)
{
    m_animation.setDuration(static_cast<int>(duration.count()));
    m_animation.setDirection(QAbstractAnimation::Forward);
    m_isGoingBack = false;
    show();
    raise();
    m_animation.start();
}

void PlainSheet::paintEvent(QPaintEvent*)
{
    const double progress = m_animation.currentValue().toDouble();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0, 0, 0, static_cast<int>(100 * progress)));

    const double width = std::min(widestSheet, this->width());
    const double height = this->height() * 0.6;
    // In a window of 800 by 1000 the sheet is 430 wide at x 185, and its top goes from 1000
    // through 700 at half way to 400. The extra radius keeps the lower rounded corners below the
    // window's edge.
    const QRectF sheet((this->width() - width) / 2, this->height() - height * progress, width,
                       height + radius);
    QPainterPath path;
    path.addRoundedRect(sheet, radius, radius);
    painter.fillPath(path, Qt::white);
}

} // namespace kivo::bench
