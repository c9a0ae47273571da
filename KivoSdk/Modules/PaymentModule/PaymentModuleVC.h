#pragma once

#include "KivoSdk/Modules/PaymentModule/PaymentModulePresenter.h"
#include "KivoSdk/Presentation/ModuleVC.h"

namespace kivo {

/// The button that pays.
class PaymentModuleVC final : public ModuleVC {
public:
    explicit PaymentModuleVC(std::shared_ptr<PaymentModulePresenter> presenter);

    void setEnabled(bool isEnabled);

private:
    void viewDidLoad() override;

    std::shared_ptr<PaymentModulePresenter> m_presenter;
    QPointer<QWidget> m_payButton;
};

} // namespace kivo
