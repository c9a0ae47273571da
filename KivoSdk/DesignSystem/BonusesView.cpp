/*
 * Formats the points into a label beside an icon and paints the badge behind them.
 */
#include "KivoSdk/DesignSystem/BonusesView.h"

#include "KivoSdk/DesignSystem/ImageView.h"
#include "KivoSdk/DesignSystem/Painting.h"
#include "Platform/View/Opacity.h"

using namespace Qt::StringLiterals;

namespace kivo {

BonusesView::BonusesView(const QString& points)
    : StackView(Qt::Horizontal, 4)
    , m_titleLabel(new Label({.font = Fonts::textMedium13, .color = Asset::Palette::whiteAlways}))
{
    box()->setContentsMargins(6, 5, 8, 5);
    m_titleLabel->setFixedHeight(16);
    add(m_titleLabel);
    add(new ImageView(Asset::Image::kwtv), Qt::AlignVCenter);
    setPoints(points);
}

void BonusesView::setPoints(const QString& points)
{
    // The comma has to come first, since ",00" is what gets removed: "99.50" reads "+99,50".
    m_titleLabel->setText(points.isEmpty() ? QString()
                                           : u'+' + QString(points).replace(u'.', u',').remove(u",00"_s));
    // Made transparent and not hidden, so that the badge still takes part in its parent's layout.
    setOpacity(this, points.isEmpty() ? 0 : 1);
}

void BonusesView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    fillBadge(painter, rect(), Asset::Palette::greenPrimary.color(this));
}

} // namespace kivo
