/*
 * Builds a clickable row of a picture, two stacked texts and an arrow, and fills it from a card
 * model. The constructor lays the parts out once. `configure` may then be called again and again,
 * as it sets each part anew and leaves nothing of the card before.
 */
#include "KivoSdk/DesignSystem/PaymentCardCell.h"

#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/DesignSystem/RemoteImageView.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

namespace kivo {

namespace {

constexpr int margin = 16;
constexpr int plateRadius = 20;
constexpr QSize pictureSize(36, 36);
constexpr QSize arrowSize(24, 24);
constexpr double kern = -0.4;

} // namespace

PaymentCardCell::PaymentCardCell()
    : m_cardIconView(new RemoteImageView)
    , m_titleLabel(new Label({.font = Fonts::textMedium15, .kern = kern}))
    , m_subtitleLabel(new Label({.font = Fonts::textMedium13,
                                 .color = Asset::Palette::grayPrimary,
                                 .kern = kern,
                                 .elision = Qt::ElideMiddle}))
    , m_arrowView(new ImageView(Asset::Image::arrow))
{
    setBackground(Asset::Palette::white);
    setCornerRadius(plateRadius);
    m_cardIconView->setFixedSize(pictureSize);
    m_arrowView->setFixedSize(arrowSize);

    auto* cardInfoStack = new StackView(Qt::Vertical, 4, {m_titleLabel, m_subtitleLabel});
    auto* row = new StackView(Qt::Horizontal, margin, {m_cardIconView, cardInfoStack, m_arrowView});
    // The texts alone stretch, so they take the spare width and the arrow stays at the right edge.
    row->box()->setStretchFactor(cardInfoStack, 1);
    place(row, this).pinEdges({margin, margin, margin, margin});
    // Stays hidden until a model asks for it.
    m_arrowView->hide();
}

void PaymentCardCell::configure(const CardModel& model)
{
    // A missing text becomes an empty one, which also clears what an earlier model set.
    m_titleLabel->setText(model.title.value_or(QString()));
    m_subtitleLabel->setText(model.subTitle.value_or(QString()));
    m_cardIconView->setImageFrom(model.iconViewURL);
    m_arrowView->setVisible(model.needArrow);
    // The texts belong to child labels, so the cell repeats them as its own name and description
    // for screen readers.
    setAccessibleName(m_titleLabel->text());
    setAccessibleDescription(m_subtitleLabel->text());
}

} // namespace kivo
