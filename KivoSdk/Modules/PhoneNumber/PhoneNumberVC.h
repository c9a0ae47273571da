#pragma once

#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/Modules/PhoneNumber/PhoneNumberPresenter.h"
#include "KivoSdk/Modules/PhoneNumber/PhoneTextFieldView.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo {

class PhoneNumberVC final : public ContentVC {
public:
    PhoneNumberVC(std::shared_ptr<PhoneNumberPresenter> presenter,
                  std::shared_ptr<AnalyticsManager> analytics);

    PhoneTextFieldView* phoneField() const { return m_phoneField; }
    void showError(const QString& text) { m_errorLabel->setText(text); }

private:
    void viewDidLoad() override;
    void viewDidAppear() override;

    std::shared_ptr<PhoneNumberPresenter> m_presenter;
    PhoneTextFieldView* m_phoneField = nullptr;
    Label* m_errorLabel = nullptr;
};

} // namespace kivo
