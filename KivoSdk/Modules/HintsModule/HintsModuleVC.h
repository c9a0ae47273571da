/*
 * Declares the view that hosts the hints. It knows the presenter only by its interface, so one
 * view serves every mode.
 */
#pragma once

#include "KivoSdk/Modules/HintsModule/HintsModulePresenting.h"
#include "KivoSdk/Presentation/ModuleVC.h"

#include <memory>

namespace kivo {

class HintsModuleVC final : public ModuleVC {
public:
    explicit HintsModuleVC(std::shared_ptr<HintsModulePresenting> presenter);

private:
    void viewDidLoad() override;

    std::shared_ptr<HintsModulePresenting> m_presenter;
};

} // namespace kivo
