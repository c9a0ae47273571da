/*
 * Declares the view for the offers. It keeps just the presenter, while the list of offers lives in
 * the grid's callback.
 */
#pragma once

#include "KivoSdk/Modules/HelperFeatureModule/HelperFeatureModulePresenter.h"
#include "KivoSdk/Presentation/ModuleVC.h"

namespace kivo {

class HelperFeatureModuleVC final : public ModuleVC {
public:
    explicit HelperFeatureModuleVC(std::shared_ptr<HelperFeatureModulePresenter> presenter);

private:
    void viewDidLoad() override;

    std::shared_ptr<HelperFeatureModulePresenter> m_presenter;
};

} // namespace kivo
