/*
 * Paints a tinted plate behind a label that states the formatted commission.
 */
#include "KivoSdk/Modules/PartPayModule/CommissionLabel.h"

#include "KivoSdk/DesignSystem/Painting.h"
#include "KivoSdk/Resources/Amounts.h"
#include "KivoSdk/Resources/L10n.h"

#include <QPainter>

namespace kivo {

namespace {

constexpr float plateOpacity = 0.08F;

}

CommissionLabel::CommissionLabel(qint64 commission)
    : Label({.font = Fonts::textMedium13, .lines = 0},
            L10n::PartPay::commissionTitle(formattedPrice(commission)))
{
    setContentsMargins(8, 6, 8, 6);
}

void CommissionLabel::paintEvent(QPaintEvent* event)
{
    // The plate borrows the text's own colour at 8% opacity, so the two stay matched.
    auto plate = textColor().color(this);
    plate.setAlphaF(plateOpacity);

    QPainter painter(this);
    fillBadge(painter, rect(), plate);
    // The painter ends before the base class paints the text over the plate, as a widget takes one
    // active painter at a time.
    painter.end();
    Label::paintEvent(event);
}

} // namespace kivo
