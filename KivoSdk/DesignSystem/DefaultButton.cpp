#include "KivoSdk/DesignSystem/DefaultButton.h"

#include "KivoSdk/DesignSystem/Fonts.h"
#include "KivoSdk/DesignSystem/TextBlock.h"

#include <array>
#include <utility>

namespace kivo {

namespace {

constexpr int titleInset = 16;

TextBlock::Style titleStyle()
{
    return {.font = Fonts::textMedium15, .alignment = Qt::AlignHCenter};
}

} // namespace

DefaultButton::DefaultButton(DefaultButtonAppearance scheme, const QString& title, Action action)
    : m_scheme(scheme)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setText(title);
    addAction(std::move(action));
}

void DefaultButton::setSelected(bool isSelected)
{
    if (std::exchange(m_isSelected, isSelected) != isSelected)
        update();
}

QSize DefaultButton::sizeHint() const
{
    return {TextBlock(text(), titleStyle()).size().width() + 2 * titleInset, standardHeight};
}

void DefaultButton::paintContent(QPainter& painter)
{
    const TextBlock title(text(), titleStyle(), width() - 2 * titleInset);
    title.paint(painter, QPoint(titleInset, (height() - title.size().height()) / 2),
                colors().title.color(this));
}

DefaultButton::Colors DefaultButton::colors() const
{
    using namespace Asset::Palette;

    struct Scheme {
        Colors normal;
        Colors selected;
        Colors disabled;
    };
    // In the order of DefaultButtonAppearance.
    static constexpr std::array<Scheme, 6> schemes{{
        {{greenPrimary, whiteAlways}, {greenPrimary, whiteAlways}, {secondGrayDisabled, grayPrimary}},
        {{clear, blackPrimory}, {clear, blackPrimory}, {clear, greenText}},
        {{clear, blackPrimory}, {clear, blackPrimory}, {clear, blackPrimory}},
        {{clear, blackPrimory}, {clear, orange}, {clear, orange}},
        {{mainBlack, white}, {clear, blackPrimory}, {clear, blackPrimory}},
        {{grayDisabled, orange}, {clear, orange}, {grayDisabled, orange}},
    }};

    // A screen that is locked as a whole, as during a transition, keeps its colours.
    const auto& scheme = schemes.at(static_cast<std::size_t>(m_scheme));
    if (testAttribute(Qt::WA_ForceDisabled))
        return scheme.disabled;
    return m_isSelected ? scheme.selected : scheme.normal;
}

} // namespace kivo
