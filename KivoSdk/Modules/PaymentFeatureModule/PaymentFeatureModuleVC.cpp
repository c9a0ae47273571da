/*
 * Connects the feature grid to its presenter: taps go down as indices and are turned into features
 * here, and reloads bring fresh models up.
 */
#include "KivoSdk/Modules/PaymentFeatureModule/PaymentFeatureModuleVC.h"

#include "KivoSdk/Modules/PaymentFeatureModule/PaymentFeatureGrid.h"
#include "Platform/View/Placement.h"

namespace kivo {

PaymentFeatureModuleVC::PaymentFeatureModuleVC(std::shared_ptr<PaymentFeatureModulePresenter> presenter)
    : m_presenter(std::move(presenter))
{
}

void PaymentFeatureModuleVC::viewDidLoad()
{
    // The grid has to exist before the presenter is told of the view, because that call reloads
    // the features at once.
    m_grid = new PaymentFeatureGrid([this](std::size_t index) { m_presenter->didSelect(m_features[index]); });
    place(m_grid, view()).pinEdges();

    m_presenter->viewDidLoad(this);
}

void PaymentFeatureModuleVC::reloadFeatures()
{
    if (!isViewLoaded())
        return;
    // Kept in the same order as the models below, so a tapped index finds its feature.
    m_features = m_presenter->features();

    std::vector<PaymentFeatureModel> models;
    for (const auto feature : m_features)
        models.push_back(m_presenter->cellModel(feature));
    m_grid->setModels(std::move(models));
}

} // namespace kivo
