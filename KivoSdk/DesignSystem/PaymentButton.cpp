/*
 * Paints a title and a logo as one centred group, and runs the payment action behind a guard
 * against repeated clicks. The size hint and the painting measure the title with the same
 * `titleBlock`, so they agree on its width.
 */
#include "KivoSdk/DesignSystem/PaymentButton.h"

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/DesignSystem/Fonts.h"
#include "KivoSdk/DesignSystem/TextBlock.h"
#include "KivoSdk/Resources/L10n.h"

#include <QPointer>

#include <utility>

namespace kivo {

namespace {

constexpr QSizeF logoSize(47.75, 17.1);
constexpr int logoGap = 8;
constexpr int sideInset = 20;

TextBlock titleBlock(const QString& title)
{
    return TextBlock(title, {.font = Fonts::textSemibold16});
}

} // namespace

PaymentButton::PaymentButton(Action action)
{
    setText(L10n::Common::payTitle());
    addAction([self = QPointer(this), action = std::move(action)] {
        // A click that arrives while the action runs, say from a nested event loop, finds the flag
        // set and is dropped. The flag covers only the call itself, not work that goes on after it
        // returns.
        if (std::exchange(self->m_isActing, true))
            return;
        action();
        // The action may have destroyed the button, and the pointer is null then.
        if (self)
            self->m_isActing = false;
    });
}

QSize PaymentButton::sizeHint() const
{
    const int content = titleBlock(text()).size().width() + logoGap + qRound(logoSize.width());
    // The logo counts as 48. A title of 90 gives 90 + 8 + 48 + 40 = 186, while one of 30 gives 126
    // and is raised to 150.
    return {std::max(content + 2 * sideInset, minimumWidth), DefaultButton::standardHeight};
}

ColorAsset PaymentButton::background() const
{
    return isEnabled() ? Asset::Palette::greenPrimary : Asset::Palette::secondGrayDisabled;
}

void PaymentButton::paintContent(QPainter& painter)
{
    const auto ink = isEnabled() ? Asset::Palette::whiteAlways : Asset::Palette::grayPrimary;
    const auto title = titleBlock(text());
    const double left = (width() - title.size().width() - logoGap - logoSize.width()) / 2;

    title.paint(painter, {left, (height() - title.size().height()) / 2.0}, ink.color(this));
    const QPointF logoOrigin(left + title.size().width() + logoGap, (height() - logoSize.height()) / 2);
    Asset::Image::logoClear.paint(painter, QRectF(logoOrigin, logoSize), this, ink);
}

} // namespace kivo
