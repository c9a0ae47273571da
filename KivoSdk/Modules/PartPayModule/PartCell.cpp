/*
 * Draws one row of the instalment schedule: child labels hold the title and cost, while the point,
 * halo and connecting line are painted by hand. The texts are fixed at construction, and painting
 * reads the stored model's flags each time.
 */
#include "KivoSdk/Modules/PartPayModule/PartCell.h"

#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/DesignSystem/Painting.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

#include <QPainter>

namespace kivo {

namespace {

constexpr int rowHeight = 45;
constexpr int gap = 4;
constexpr int haloSize = 20;
// Spans y from 4 to 24, so its centre at 14 is also the middle of the 28-pixel text row.
constexpr QRectF halo(0, gap, haloSize, haloSize);
// Inset by 4 on each side, which leaves a 12 by 12 point in the middle of the halo.
constexpr QRectF point = halo.adjusted(4, 4, -4, -4);
constexpr int lineWidth = 2;
constexpr float haloOpacity = 0.16F;
constexpr float lineOpacity = 0.1F;

QColor translucent(QColor color, float opacity)
{
    color.setAlphaF(opacity);
    return color;
}

} // namespace

PartCell::PartCell(PartCellModel model)
    : m_model(std::move(model))
{
    const auto color = m_model.isFirst ? Asset::Palette::blackPrimory : Asset::Palette::grayPrimary;
    auto* titleLabel = new Label(
        {.font = m_model.isFirst ? Fonts::textMedium16 : Fonts::textMedium13, .color = color}, m_model.title);
    auto* costLabel =
        new Label({.font = Fonts::textMedium13, .color = color, .alignment = Qt::AlignRight, .kern = -0.34},
                  m_model.cost);
    // A long title is cut short, and never the amount.
    costLabel->setFixedWidth(costLabel->sizeHint().width());

    auto* texts = new StackView(Qt::Horizontal, 8, {titleLabel, costLabel});
    // The text starts at x 36, which is 16 past the halo's right edge.
    place(texts, this).top().left(haloSize + 16).right().height(haloSize + 2 * gap);
    setFixedHeight(rowHeight);
    setAccessibleRole(QAccessible::ListItem);
}

void PartCell::paintEvent(QPaintEvent*)
{
    const auto green = Asset::Palette::greenPrimary.color(this);
    const auto gray = Asset::Palette::grayPrimary.color(this);

    QPainter painter(this);
    if (m_model.isFirst)
        fillRounded(painter, halo, haloSize, translucent(green, haloOpacity));
    fillRounded(painter, point, haloSize, m_model.isFirst ? green : gray);
    if (!m_model.isLast) {
        // The line starts 4 below the halo and is centred on it: x is 10 - 1 = 9 and y is 24 + 4 =
        // 28, so in a 45-pixel row it runs 17 pixels to the bottom edge, towards the next cell.
        const QPointF top(halo.center().x() - lineWidth / 2.0, halo.bottom() + gap);
        fillRounded(painter, {top, QSizeF(lineWidth, height() - top.y())}, lineWidth,
                    translucent(gray, lineOpacity));
    }
}

} // namespace kivo
