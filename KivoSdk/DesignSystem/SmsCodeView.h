#pragma once

#include "KivoSdk/DesignSystem/InsertTextField.h"

#include <functional>

namespace kivo {

/// The field of a one-time code: a digit or a bullet in each of five places. It takes digits only, and
/// refuses a paste that would not fit, since a code cut short would waste one of the customer's attempts.
class SmsCodeView final : public InsertTextField {
    Q_OBJECT

public:
    static constexpr int numberOfCharacters = 5;

    SmsCodeView();

    /// Empties the field and reports nothing. The bullets keep this colour until the next edit.
    void clear(ColorAsset bulletColor = Asset::Palette::grayPrimary);

    ColorAsset digitColor() const { return m_digitColor; }

    QSize sizeHint() const override;

    std::function<void()> textFieldDidChangeAction;
    std::function<void(const QString& code)> fullCodeDidEnter;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void textDidChange();

    ColorAsset m_digitColor = Asset::Palette::mainBlack;
};

} // namespace kivo
