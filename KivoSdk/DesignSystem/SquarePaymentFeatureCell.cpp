/*
 * Arranges the parts of a payment feature as a tile: icon on top, texts below it, switch at the
 * bottom left. The switch starts hidden, and tileWidth works out how wide a tile should be.
 */
#include "KivoSdk/DesignSystem/SquarePaymentFeatureCell.h"

#include "KivoSdk/DesignSystem/DefaultSwitch.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/DesignSystem/RemoteImageView.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

namespace kivo {

namespace {

constexpr int margin = 20;
constexpr int plateRadius = 20;
constexpr int gapUnderIcon = 16;
constexpr int gapOverSwitch = 8;
/// The screen's two side insets and the gap between two tiles.
constexpr int roomAroundTiles = 2 * 16 + 8;

} // namespace

SquarePaymentFeatureCell::SquarePaymentFeatureCell()
    : PaymentFeatureCell(0)
{
    setCornerRadius(plateRadius);

    // The stretch lines the switches of neighbouring tiles up.
    auto* infoStack = new StackView(Qt::Vertical, 0, {m_titleLabel, m_subtitleLabel});
    infoStack->box()->addStretch();
    auto* column = new StackView(Qt::Vertical, gapOverSwitch, {infoStack});
    column->add(m_switchControl, Qt::AlignLeft);

    place(m_iconView, this).top(margin).left(margin);
    place(column, this).below(m_iconView, gapUnderIcon).sides(margin).bottom(margin);
    m_switchControl->hide();
}

// Takes the shared insets and gap off the screen before the percentage. A screen of 375 leaves
// 335, so a long tile gets 201 and a half tile 167, as the division drops the fraction.
std::optional<int> SquarePaymentFeatureCell::tileWidth(PaymentFeatureWidth width, int screenWidth)
{
    if (width == PaymentFeatureWidth::estimated)
        return std::nullopt;
    const int percent = width == PaymentFeatureWidth::long_ ? 60 : 50;
    return (screenWidth - roomAroundTiles) * percent / 100;
}

} // namespace kivo
