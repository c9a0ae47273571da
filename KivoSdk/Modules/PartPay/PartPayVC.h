#pragma once

#include "KivoSdk/Modules/PartPay/PartPayPresenter.h"
#include "KivoSdk/Presentation/ModuleVC.h"

namespace kivo {

class DefaultButton;

/// The schedule of instalments over a button to accept it and one to decline it.
class PartPayVC final : public ContentVC {
public:
    PartPayVC(std::shared_ptr<PartPayPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics,
              std::unique_ptr<ModuleVC> partPayModule);

    void setAcceptEnabled(bool isEnabled);

private:
    void viewDidLoad() override;

    std::shared_ptr<PartPayPresenter> m_presenter;
    ModuleVC* m_partPayModule;
    DefaultButton* m_acceptButton = nullptr;
};

} // namespace kivo
