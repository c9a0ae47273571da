#pragma once

#include "KivoSdk/Modules/MerchInfoModule/MerchInfoModulePresenter.h"
#include "KivoSdk/Presentation/ModuleVC.h"

namespace kivo {

/// The merchant's logo and name, and the way to the customer's profile.
class MerchInfoModuleVC final : public ModuleVC {
public:
    explicit MerchInfoModuleVC(std::shared_ptr<MerchInfoModulePresenter> presenter);

private:
    void viewDidLoad() override;

    std::shared_ptr<MerchInfoModulePresenter> m_presenter;
};

} // namespace kivo
