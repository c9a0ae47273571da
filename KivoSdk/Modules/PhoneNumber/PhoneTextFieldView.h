#pragma once

#include "KivoSdk/DesignSystem/InsertTextField.h"
#include "Platform/View/StackView.h"

#include <optional>

namespace kivo {

/// The country code, and behind it a field that lays the national digits into their mask as they are typed.
class PhoneTextFieldView final : public StackView {
    Q_OBJECT

public:
    PhoneTextFieldView();

    /// Whether `phone` is a country code and all national digits, and nothing else.
    static bool isComplete(const QString& phone);

    /// With the country code. No value until all digits are there.
    std::optional<QString> phone() const;
    void setPhone(const QString& phone);

    /// Shows the number without letting it be changed.
    void lock();

Q_SIGNALS:
    void returnPressed();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void textDidChange(const QString& text);
    void showDigits(const QString& digits, qsizetype digitsBeforeCursor);

    InsertTextField* m_textField;
    QString m_shownText;
};

} // namespace kivo
