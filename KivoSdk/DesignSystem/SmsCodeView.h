#pragma once

#include "KivoSdk/DesignSystem/InsertTextField.h"

#include <QStringList>

#include <functional>

namespace kivo {

class CodeGate;

/// The field of a one-time code: a character or a bullet in each of five places. It filters nothing itself:
/// the digit keyboard limits what is typed, and a pasted or filled-in text is taken as it comes. Typing stops
/// at five characters; a longer text leaves the places as they were and reports no code until enough of it is
/// deleted.
class SmsCodeView final : public InsertTextField {
    Q_OBJECT

public:
    static constexpr int numberOfCharacters = 5;

    SmsCodeView();

    /// Empties the field and reports nothing. The bullets keep this colour until the next edit.
    void clear(ColorAsset bulletColor = Asset::Palette::grayPrimary);

    /// Counts characters as the customer sees them.
    bool holdsWholeCode() const;

    /// What the places show from the left; a bullet stands in each place after it.
    QString shownCode() const { return m_shownCharacters.join(QString()); }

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
    void showCharacters(const QStringList& characters);

    CodeGate* m_gate;
    QStringList m_shownCharacters;
    ColorAsset m_digitColor = Asset::Palette::mainBlack;
};

} // namespace kivo
