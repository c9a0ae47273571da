/*
 * Builds a card row from a picture, two texts and a bonus group, fills it from a model and can
 * shake it sideways. The constructor creates the views once and `configure` sets their contents
 * anew, so a cell can show one model after another.
 */
#include "KivoSdk/DesignSystem/CardCell.h"

#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/DesignSystem/RemoteImageView.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

#include <cmath>
#include <numbers>

using namespace std::chrono_literals;

namespace kivo {

namespace {
constexpr int cellHeight = 66;
constexpr int margin = 16;
constexpr QSize pictureSize(36, 36);
constexpr int shakeCount = 4;
constexpr int shakeDistance = 8;
constexpr auto shakePeriod = 140ms;
} // namespace

CardCell::CardCell()
    : m_cardIconView(new RemoteImageView)
    , m_titleLabel(new Label({.font = Fonts::textMedium17, .kern = -0.3}))
    , m_cardLabel(new Label(
          {.font = Fonts::textMedium13, .color = Asset::Palette::grayPrimary, .elision = Qt::ElideMiddle}))
    , m_bonusesLabel(new Label({.font = Fonts::textMedium13}))
    , m_bonusesImageView(new ImageView(Asset::Image::kwtv))
    , m_bonusesStackView(new StackView(Qt::Horizontal, 4, {m_bonusesLabel, m_bonusesImageView}))
{
    setBackground(Asset::Palette::white);
    setFixedHeight(cellHeight);
    m_cardIconView->setFixedSize(pictureSize);
    m_bonusesStackView->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* cardInfoStack = new StackView(Qt::Vertical, 4, {m_titleLabel, m_cardLabel});
    auto* row = new StackView(Qt::Horizontal, margin, {m_cardIconView, cardInfoStack, m_bonusesStackView});
    row->box()->setStretchFactor(cardInfoStack, 1);
    place(row, this).sides(margin).center(KWAxis::y);
    m_bonusesStackView->hide();
}

void CardCell::configure(const CardCellModel& model)
{
    using namespace Asset::Palette;

    m_titleLabel->setText(model.title);
    m_titleLabel->setTextColor(model.isEnoughtMoney ? blackPrimory : grayPrimary);
    m_cardLabel->setText(model.subtitle);
    m_cardIconView->setImageFrom(model.cardURL, Asset::Image::stockCard);
    // The texts sit in child labels, so the button itself needs them for screen readers.
    setAccessibleName(model.title);
    setAccessibleDescription(model.subtitle);

    const auto bonusColor = model.selected ? greenText : grayPrimary;
    m_bonusesLabel->setText(u'+' + model.bonuses.value_or(QString()));
    m_bonusesLabel->setTextColor(bonusColor);
    m_bonusesImageView->setTint(bonusColor);
    // Also hides the lone "+" that a model without bonuses leaves in the label.
    m_bonusesStackView->setVisible(model.bonuses && model.isEnoughtMoney);
}

void CardCell::shake()
{
    // A second start in mid-swing would take the displaced x for the resting one and leave the
    // cell there.
    if (m_shake.isRunning())
        return;
    m_shake.start({.duration = shakeCount * shakePeriod, .easing = QEasingCurve::Linear},
                  [this, restingX = x()](double progress) {
                      // Progress 1/16 puts the cell 8 to the right and 3/16 puts it 8 to the left.
                      // At 1 the sine is practically 0 and rounds to the resting place.
                      const double swing = std::sin(2 * std::numbers::pi * shakeCount * progress);
                      move(restingX + qRound(shakeDistance * swing), y());
                  });
}

} // namespace kivo
