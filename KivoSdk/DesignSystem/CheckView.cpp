#include "KivoSdk/DesignSystem/CheckView.h"

#include "Platform/View/Placement.h"

namespace kivo {

namespace {
constexpr int boxSize = 20;
constexpr int boxCornerRadius = 6;
} // namespace

CheckView::CheckView()
    : m_checkButton(new ExpendedButton(this))
    , m_titleLabel(
          new LinkLabel({.font = Fonts::textMedium12, .color = Asset::Palette::grayPrimary, .lines = 0}))
{
    m_checkButton->setCheckable(true);
    m_checkButton->setCornerRadius(boxCornerRadius);
    connect(m_checkButton, &QAbstractButton::toggled, this, [this](bool isChecked) {
        m_checkButton->setImage(isChecked ? Asset::Image::checkAgreementSelected
                                          : Asset::Image::checkAgreement);
    });
    m_checkButton->addAction([this] {
        if (const auto callback = checkTapped)
            callback(isSelected());
    });
    setSelected(true);

    place(m_checkButton, this).left().center(KWAxis::y).size(boxSize, boxSize);
    place(m_titleLabel, this).after(m_checkButton, 22).right(16).top(12).bottom(12);
}

void CheckView::setLinkedText(const QString& markup)
{
    m_titleLabel->setLinkedText(markup);
    m_checkButton->setAccessibleName(m_titleLabel->text());
}

} // namespace kivo
