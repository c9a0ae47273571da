/*
 * Declares the view controller of the instalment block, which shares ownership of its presenter
 * and hands it the taps on the agreement.
 */
#pragma once

#include "KivoSdk/Modules/PartPayModule/PartPayModulePresenter.h"
#include "KivoSdk/Presentation/ModuleVC.h"

namespace kivo {

class PartPayModuleVC final : public ModuleVC {
public:
    explicit PartPayModuleVC(std::shared_ptr<PartPayModulePresenter> presenter);

private:
    void viewDidLoad() override;

    QWidget* makeAgreement(const PartPayModel& model);

    std::shared_ptr<PartPayModulePresenter> m_presenter;
};

} // namespace kivo
