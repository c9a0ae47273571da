#include "KivoSdk/Modules/PhoneNumber/PhoneTextFieldView.h"

#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/Resources/L10n.h"

#include <QFontMetrics>

namespace kivo {

namespace {

constexpr QStringView numberMask = u" ### ###-##-##";
constexpr QChar digitPlace = u'#';
constexpr qsizetype nationalLength = 10;
constexpr Font numberFont{FontFamily::KWSansDisplay::semibold, 30};
constexpr int roomForCursor = 12;

QString digitsOf(QString text)
{
    return text.removeIf([](QChar character) { return character < u'0' || character > u'9'; });
}

/// A separator shows only when a digit follows it.
QString format(QString digits)
{
    for (qsizetype position = 0; position < digits.size(); ++position) {
        if (numberMask[position] != digitPlace)
            digits.insert(position, numberMask[position]);
    }
    return digits;
}

} // namespace

PhoneTextFieldView::PhoneTextFieldView()
    : StackView(Qt::Horizontal)
    , m_textField(new InsertTextField(numberFont))
{
    // The widest digits, so that no number has to scroll.
    const auto widest = format(QString(nationalLength, u'4'));
    const auto pattern = format(QString(nationalLength, u'0'));
    const QFontMetrics metrics(numberFont);
    m_textField->setFixedWidth(std::max(metrics.horizontalAdvance(widest), metrics.horizontalAdvance(pattern))
                               + roomForCursor);
    m_textField->setPlaceholderText(pattern);
    m_textField->setAccessibleName(L10n::Accessibility::phoneNumber());
    m_textField->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    connect(m_textField, &QLineEdit::textEdited, this, &PhoneTextFieldView::textDidChange);
    connect(m_textField, &QLineEdit::returnPressed, this, &PhoneTextFieldView::returnPressed);

    setLayoutDirection(Qt::LeftToRight);
    add(new Label({.font = numberFont}, u'+' + L10n::Common::countryCode()));
    add(m_textField);
    setFocusProxy(m_textField);
}

bool PhoneTextFieldView::isComplete(const QString& phone)
{
    return phone.size() == 1 + nationalLength && digitsOf(phone) == phone;
}

std::optional<QString> PhoneTextFieldView::phone() const
{
    const QString phone = L10n::Common::countryCode() + digitsOf(m_shownText);
    return isComplete(phone) ? std::optional(phone) : std::nullopt;
}

void PhoneTextFieldView::setPhone(const QString& phone)
{
    showDigits(digitsOf(phone).mid(1, nationalLength), nationalLength);
}

void PhoneTextFieldView::lock()
{
    m_textField->setReadOnly(true);
    m_textField->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(nullptr);
}

void PhoneTextFieldView::mousePressEvent(QMouseEvent*)
{
    if (!m_textField->isReadOnly())
        m_textField->setFocus();
}

void PhoneTextFieldView::textDidChange(const QString& text)
{
    const auto cursor = m_textField->cursorPosition();
    auto digits = digitsOf(text);
    auto digitsBeforeCursor = digitsOf(text.left(cursor)).size();

    if (digits.size() == nationalLength + 1) {
        const bool wasTyped = cursor > 0 && QString(text).remove(cursor - 1, 1) == m_shownText;
        if (wasTyped) {
            digits.remove(--digitsBeforeCursor, 1);
        } else if (digits.startsWith(L10n::Common::countryCode())) {
            digits.remove(0, 1);
            digitsBeforeCursor = nationalLength;
        }
    }
    showDigits(digits.left(nationalLength), digitsBeforeCursor);
}

void PhoneTextFieldView::showDigits(const QString& digits, qsizetype digitsBeforeCursor)
{
    m_shownText = format(digits);
    m_textField->setText(m_shownText);
    m_textField->setCursorPosition(static_cast<int>(format(digits.left(digitsBeforeCursor)).size()));
}

} // namespace kivo
