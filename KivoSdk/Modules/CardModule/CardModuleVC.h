/*
 * Declares the block that shows the selected card; `reloadCard` does nothing until the view has
 * loaded, when the cell exists.
 */
#pragma once

#include "KivoSdk/Modules/CardModule/CardModulePresenter.h"
#include "KivoSdk/Presentation/ModuleVC.h"

namespace kivo {

class PaymentCardCell;

class CardModuleVC final : public ModuleVC {
public:
    explicit CardModuleVC(std::shared_ptr<CardModulePresenter> presenter);

    void reloadCard();

private:
    void viewDidLoad() override;

    std::shared_ptr<CardModulePresenter> m_presenter;
    PaymentCardCell* m_cell = nullptr;
};

} // namespace kivo
