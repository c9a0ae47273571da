#pragma once

#include "KivoSdk/Modules/HintsModule/HintsModulePresenting.h"
#include "KivoSdk/Services/PayAmountValidationManager/PayAmountValidationManager.h"
#include "KivoSdk/Services/UserService/UserService.h"

#include <QStringList>

#include <memory>

namespace kivo {

/// Says that the selected card falls short, and passes on the merchant's note about binding it.
class HintsPaymentModulePresenter final : public HintsModulePresenting {
public:
    HintsPaymentModulePresenter(std::shared_ptr<UserService> userService,
                                std::shared_ptr<PayAmountValidationManager> payAmountValidationManager);

    void viewDidLoad(HintsStackView* view) override;

private:
    QStringList hints() const;

    std::shared_ptr<UserService> m_userService;
    std::shared_ptr<PayAmountValidationManager> m_payAmountValidationManager;
};

} // namespace kivo
