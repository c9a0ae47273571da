#pragma once

#include "KivoSdk/DesignSystem/ExpendedButton.h"
#include "KivoSdk/DesignSystem/LinkLabel.h"

#include <functional>

namespace kivo {

/// A check box beside a text with links. It starts ticked.
class CheckView final : public View {
    Q_OBJECT

public:
    CheckView();

    bool isSelected() const { return m_checkButton->isChecked(); }

    /// Does not call `checkTapped`.
    void setSelected(bool isSelected) { m_checkButton->setChecked(isSelected); }

    /// The text also names the box for screen readers.
    void setLinkedText(const QString& markup);

    LinkLabel* titleLabel() const { return m_titleLabel; }

    std::function<void(bool isSelected)> checkTapped;

private:
    ExpendedButton* m_checkButton;
    LinkLabel* m_titleLabel;
};

} // namespace kivo
