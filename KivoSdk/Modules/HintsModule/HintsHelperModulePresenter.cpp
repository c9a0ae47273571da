/*
 * Gathers a hint for each kind of help that is switched on and gives the result to the view once,
 * on load.
 */
#include "KivoSdk/Modules/HintsModule/HintsHelperModulePresenter.h"

#include "KivoSdk/Modules/HintsModule/HintsStackView.h"
#include "KivoSdk/Resources/L10n.h"

namespace kivo {

HintsHelperModulePresenter::HintsHelperModulePresenter(
    std::shared_ptr<HelperConfigManager> helperConfigManager, std::shared_ptr<PartPayService> partPayService)
    : m_helperConfigManager(std::move(helperConfigManager))
    , m_partPayService(std::move(partPayService))
{
}

void HintsHelperModulePresenter::viewDidLoad(HintsStackView* view)
{
    QStringList hints;
    if (m_helperConfigManager->isEnabled(HelperKind::sbp))
        hints.append(L10n::Hints::sbpTitle());
    if (m_helperConfigManager->isEnabled(HelperKind::creditCard))
        hints.append(L10n::Hints::creditTitle());
    if (m_partPayService->isBnplEnabled())
        hints.append(L10n::Hints::bnplTitle());

    // Several hints are replaced by a single general one. With top-up and instalments on, the list
    // has two entries and the view gets just allTitle(); with one entry it gets that entry, and
    // with none an empty list.
    view->setHints(hints.size() > 1 ? QStringList{L10n::Hints::allTitle()} : hints);
}

} // namespace kivo
