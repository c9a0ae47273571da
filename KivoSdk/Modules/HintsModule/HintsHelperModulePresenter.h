/*
 * Declares the hints for the helper mode of the payment screen. They depend on which kinds of help
 * are enabled, not on the selected card, so no user service is needed and nothing is updated after
 * loading.
 */
#pragma once

#include "KivoSdk/Modules/HintsModule/HintsModulePresenting.h"
#include "KivoSdk/Services/HelperConfigManager/HelperConfigManager.h"
#include "KivoSdk/Services/PartPayService/PartPayService.h"

#include <memory>

namespace kivo {

/// Tells a customer who is short of money what may help.
class HintsHelperModulePresenter final : public HintsModulePresenting {
public:
    HintsHelperModulePresenter(std::shared_ptr<HelperConfigManager> helperConfigManager,
                               std::shared_ptr<PartPayService> partPayService);

    void viewDidLoad(HintsStackView* view) override;

private:
    std::shared_ptr<HelperConfigManager> m_helperConfigManager;
    std::shared_ptr<PartPayService> m_partPayService;
};

} // namespace kivo
