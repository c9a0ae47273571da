#include "KivoSdk/DesignSystem/DefaultTextField.h"

#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Placement.h"

namespace kivo {

namespace {
constexpr double cornerRadius = 7;
constexpr double borderWidth = 1.5;
} // namespace

DefaultTextField::DefaultTextField(int maxLength)
    : StackView(Qt::Vertical, 4)
    , m_backgroundView(new PanelView(Asset::Palette::white, cornerRadius))
    , m_placeholderLabel(
          new PaddingLabel({.font = Fonts::textRegular13, .color = Asset::Palette::grayPrimary},
                           L10n::Otp::placeholderTitle()))
    , m_textField(new InsertTextField)
    , m_descriptionLabel(new Label({.font = Fonts::textRegular13, .color = Asset::Palette::red}))
{
    m_textField->setMaxLength(maxLength);
    m_textField->setTextMargins(8, 0, 8, 0);
    m_textField->setPlaceholderText(m_placeholderLabel->text());
    m_textField->setAccessibleName(m_placeholderLabel->text());
    setFocusProxy(m_textField);

    auto* fieldStack = new StackView(Qt::Vertical, 4, {m_placeholderLabel, m_textField});
    m_placeholderLabel->hide();
    place(fieldStack, m_backgroundView).sides(4).center(KWAxis::y);
    m_backgroundView->setFixedHeight(60);
    add(m_backgroundView);
    add(m_descriptionLabel);
    showError({});

    connect(m_textField, &QLineEdit::editingFinished, this, &DefaultTextField::report);
    connect(m_textField, &QLineEdit::textEdited, this, [this] {
        m_placeholderLabel->show();
        m_textField->setPlaceholderText({});
        showError({});
        report();
    });
}

DefaultTextField::~DefaultTextField()
{
    // The field ends its editing when it loses the focus, which happens after our members are gone.
    m_textField->disconnect(this);
}

void DefaultTextField::showError(const QString& description)
{
    m_descriptionLabel->setText(description);
    m_backgroundView->setBorder(description.isEmpty() ? Asset::Palette::grayDisabled : Asset::Palette::red,
                                borderWidth);
}

void DefaultTextField::report()
{
    if (const auto callback = textEndEdited)
        callback(m_textField->text());
}

} // namespace kivo
