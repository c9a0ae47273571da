/*
 * Draws the presenter's offers as a grid and turns a tapped position back into its offer.
 */
#include "KivoSdk/Modules/HelperFeatureModule/HelperFeatureModuleVC.h"

#include "KivoSdk/Modules/PaymentFeatureModule/PaymentFeatureGrid.h"
#include "Platform/View/Placement.h"

namespace kivo {

HelperFeatureModuleVC::HelperFeatureModuleVC(std::shared_ptr<HelperFeatureModulePresenter> presenter)
    : m_presenter(std::move(presenter))
{
}

void HelperFeatureModuleVC::viewDidLoad()
{
    m_presenter->viewDidLoad(this);

    const auto offers = m_presenter->helpers();
    std::vector<PaymentFeatureModel> models;
    for (const auto& offer : offers)
        models.push_back(offer.model);

    // The models were added in the order of the offers, so one index fits both. The list is
    // captured by copy, because the local one is gone when this method returns.
    auto* grid =
        new PaymentFeatureGrid([this, offers](std::size_t index) { m_presenter->didSelect(offers[index]); });
    grid->setModels(std::move(models));
    place(grid, view()).pinEdges();
}

} // namespace kivo
