#include "KivoSdk/DesignSystem/SmsCodeView.h"

#include "KivoSdk/DesignSystem/Painting.h"
#include "KivoSdk/DesignSystem/TextBlock.h"
#include "KivoSdk/Resources/L10n.h"

#include <QPointer>
#include <QTextBoundaryFinder>
#include <QValidator>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

constexpr int spacing = 8;
constexpr QSize placeSize(28, 40);
constexpr QSize markSize(16, 2);

QStringList charactersOf(const QString& text)
{
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = finder.toNextBoundary(); end != -1;
         start = end, end = finder.toNextBoundary())
        characters.append(text.mid(start, end - start));
    return characters;
}

/// Whether `after` is `before` with one stretch taken out, or unchanged.
bool onlyRemoves(const QString& before, const QString& after)
{
    if (after.size() > before.size())
        return false;
    qsizetype common = 0;
    while (common < after.size() && after[common] == before[common])
        ++common;
    return before.endsWith(QStringView(after).mid(common));
}

} // namespace

/// Lets typing and pasting go on while the field holds fewer than five characters, and deleting always.
/// QLineEdit shows a validator only the text that a change would leave, so the gate keeps the text before it.
class CodeGate final : public QValidator {
public:
    using QValidator::QValidator;

    void setTextBefore(const QString& text) { m_textBefore = text; }

    State validate(QString& input, int&) const override
    {
        const bool hasRoom = charactersOf(m_textBefore).size() < SmsCodeView::numberOfCharacters;
        return hasRoom || onlyRemoves(m_textBefore, input) ? Acceptable : Invalid;
    }

private:
    QString m_textBefore;
};

SmsCodeView::SmsCodeView()
    : m_gate(new CodeGate(this))
{
    setAccessibleName(L10n::Otp::placeholderTitle());
    setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData);
    setValidator(m_gate);

    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_gate->setTextBefore(text);
        showCharacters(charactersOf(text));
    });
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

bool SmsCodeView::holdsWholeCode() const
{
    return charactersOf(text()).size() == numberOfCharacters;
}

QSize SmsCodeView::sizeHint() const
{
    return {numberOfCharacters * (placeSize.width() + spacing) - spacing, placeSize.height()};
}

void SmsCodeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int step = (width() + spacing) / numberOfCharacters;
    for (int index = 0; index < numberOfCharacters; ++index) {
        const TextBlock digit(index < m_shownCharacters.size() ? m_shownCharacters[index] : u"•"_s,
                              {.font = Fonts::textSemibold24, .alignment = Qt::AlignHCenter}, step - spacing);
        const QPoint origin(index * step, (height() - digit.size().height()) / 2);
        digit.paint(painter, origin, m_digitColor.color(this));

        if (hasFocus() && index == std::min<qsizetype>(m_shownCharacters.size(), numberOfCharacters - 1)) {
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

void SmsCodeView::showCharacters(const QStringList& characters)
{
    // A text too long for the places leaves them as they were, until deleting brings it back within five.
    if (characters.size() > numberOfCharacters)
        return;
    m_shownCharacters = characters;
    update();
}

void SmsCodeView::textDidChange()
{
    const QPointer self(this);
    if (const auto didChange = textFieldDidChangeAction)
        didChange();
    if (!self)
        return;

    const auto characters = charactersOf(text());
    if (characters.size() > numberOfCharacters)
        return;
    showCharacters(characters);
    m_digitColor = Asset::Palette::blackPrimory;
    update();

    if (characters.size() != numberOfCharacters)
        return;
    if (const auto didEnter = fullCodeDidEnter)
        didEnter(text());
}

} // namespace kivo
