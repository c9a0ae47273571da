#pragma once

#include "KivoSdk/DesignSystem/InsertTextField.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/DesignSystem/PanelView.h"
#include "Platform/View/StackView.h"

#include <functional>

namespace kivo {

/// A bordered field whose title moves above the text at the first edit, with room for an error below.
class DefaultTextField final : public StackView {
    Q_OBJECT

public:
    explicit DefaultTextField(int maxLength);
    ~DefaultTextField() override;

    /// Shows until the next edit.
    void showError(const QString& description);

    /// Called with the text after every edit, and when editing ends.
    std::function<void(const QString&)> textEndEdited;

private:
    void report();

    PanelView* m_backgroundView;
    Label* m_placeholderLabel;
    InsertTextField* m_textField;
    Label* m_descriptionLabel;
};

} // namespace kivo
