/*
 * Places the stack of hints over the whole module, then lets the presenter fill it, at once and
 * possibly again later.
 */
#include "KivoSdk/Modules/HintsModule/HintsModuleVC.h"

#include "KivoSdk/Modules/HintsModule/HintsStackView.h"
#include "Platform/View/Placement.h"

namespace kivo {

HintsModuleVC::HintsModuleVC(std::shared_ptr<HintsModulePresenting> presenter)
    : m_presenter(std::move(presenter))
{
}

void HintsModuleVC::viewDidLoad()
{
    auto* hintsStackView = new HintsStackView;
    place(hintsStackView, view()).pinEdges();

    m_presenter->viewDidLoad(hintsStackView);
}

} // namespace kivo
