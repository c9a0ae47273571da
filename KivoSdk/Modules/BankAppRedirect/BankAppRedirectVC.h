/*
 * Declares the screen shown before the bank's app opens; it shares ownership of the presenter that
 * handles both of its buttons.
 */
#pragma once

#include "KivoSdk/Modules/BankAppRedirect/BankAppRedirectPresenter.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo {

class BankAppRedirectVC final : public ContentVC {
public:
    BankAppRedirectVC(std::shared_ptr<BankAppRedirectPresenter> presenter,
                      std::shared_ptr<AnalyticsManager> analytics);

private:
    void viewDidLoad() override;

    std::shared_ptr<BankAppRedirectPresenter> m_presenter;
};

} // namespace kivo
