/*
 * Declares the view controller that shows the feature grid and reloads it on the presenter's
 * request.
 */
#pragma once

#include "KivoSdk/Modules/PaymentFeatureModule/PaymentFeatureModulePresenter.h"
#include "KivoSdk/Presentation/ModuleVC.h"

namespace kivo {

class PaymentFeatureGrid;

class PaymentFeatureModuleVC final : public ModuleVC {
public:
    explicit PaymentFeatureModuleVC(std::shared_ptr<PaymentFeatureModulePresenter> presenter);

    void reloadFeatures();

private:
    void viewDidLoad() override;

    std::shared_ptr<PaymentFeatureModulePresenter> m_presenter;
    PaymentFeatureGrid* m_grid = nullptr;
    // The features now on show; the grid's index points into this list.
    std::vector<PaymentFeature> m_features;
};

} // namespace kivo
