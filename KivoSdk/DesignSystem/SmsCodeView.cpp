#include "KivoSdk/DesignSystem/SmsCodeView.h"

#include "KivoSdk/DesignSystem/Painting.h"
#include "KivoSdk/DesignSystem/TextBlock.h"
#include "KivoSdk/Resources/L10n.h"

#include <QPointer>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {
constexpr int spacing = 8;
constexpr QSize placeSize(28, 40);
constexpr QSize markSize(16, 2);
} // namespace

SmsCodeView::SmsCodeView()
{
    setAccessibleName(L10n::Otp::placeholderTitle());
    setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,%1}"_s.arg(numberOfCharacters)), this));

    connect(this, &QLineEdit::textEdited, this, &SmsCodeView::textDidChange);
    // Nobody can see a caret here, so typing always goes on at the end.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (!hasSelectedText())
            end(false);
    });
}

void SmsCodeView::clear(ColorAsset bulletColor)
{
    setText({});
    m_digitColor = bulletColor;
    update();
}

QSize SmsCodeView::sizeHint() const
{
    return {numberOfCharacters * (placeSize.width() + spacing) - spacing, placeSize.height()};
}

void SmsCodeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto code = text();
    const int step = (width() + spacing) / numberOfCharacters;
    for (int index = 0; index < numberOfCharacters; ++index) {
        const TextBlock digit(index < code.size() ? code.mid(index, 1) : u"•"_s,
                              {.font = Fonts::textSemibold24, .alignment = Qt::AlignHCenter}, step - spacing);
        const QPoint origin(index * step, (height() - digit.size().height()) / 2);
        digit.paint(painter, origin, m_digitColor.color(this));

        if (hasFocus() && index == std::min<qsizetype>(code.size(), numberOfCharacters - 1)) {
            const QPoint mark(origin.x() + (step - spacing - markSize.width()) / 2,
                              std::min(origin.y() + digit.size().height(), height() - markSize.height()));
            fillRounded(painter, QRect(mark, markSize), 1, Asset::Palette::greenText.color(this));
        }
    }
}

void SmsCodeView::focusInEvent(QFocusEvent*)
{
    // QLineEdit would select the code, and repaint for ever to blink its caret.
    update();
}

void SmsCodeView::mousePressEvent(QMouseEvent*)
{
    end(false);
}

void SmsCodeView::textDidChange()
{
    m_digitColor = Asset::Palette::blackPrimory;
    update();

    const QPointer self(this);
    if (const auto didChange = textFieldDidChangeAction)
        didChange();
    if (!self || text().size() != numberOfCharacters)
        return;
    if (const auto didEnter = fullCodeDidEnter)
        didEnter(text());
}

} // namespace kivo
