#include "KivoSdk/Modules/PaymentModule/PaymentModuleVC.h"

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/DesignSystem/PaymentButton.h"
#include "Platform/View/Placement.h"

namespace kivo {

PaymentModuleVC::PaymentModuleVC(std::shared_ptr<PaymentModulePresenter> presenter)
    : m_presenter(std::move(presenter))
{
}

void PaymentModuleVC::setEnabled(bool isEnabled)
{
    if (m_payButton)
        m_payButton->setEnabled(isEnabled);
}

void PaymentModuleVC::viewDidLoad()
{
    const auto pay = [this] { m_presenter->payButtonTapped(); };
    ActionButton* button = nullptr;
    if (m_presenter->mode() == PaymentVCMode::partPay)
        button = new DefaultButton(DefaultButtonAppearance::full, {}, pay);
    else
        button = new PaymentButton(pay);
    button->setText(m_presenter->payButtonTitle());
    place(button, view()).top(20).sides(16).height(DefaultButton::standardHeight).bottom();

    m_payButton = button;
    m_presenter->viewDidLoad(this);
}

} // namespace kivo
