/*
 * Stacks a ready-made instalment module over an accept and a cancel button and passes their taps
 * to the presenter. The module is adopted in the constructor, laid out when the view loads, and
 * the presenter hears of the screen last.
 */
#include "KivoSdk/Modules/PartPay/PartPayVC.h"

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Placement.h"

namespace kivo {

namespace {

constexpr int buttonHeight = 56;

}

PartPayVC::PartPayVC(std::shared_ptr<PartPayPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics,
                     std::unique_ptr<ModuleVC> partPayModule)
    : ContentVC(AnlyticsViewName::BNPLView, std::move(analytics))
    , m_presenter(std::move(presenter))
    , m_partPayModule(partPayModule.release())
{
    // The unique_ptr has already let go of the module, so nothing in this class deletes it; the
    // member is a plain pointer kept for the layout.
    addChild(m_partPayModule);
}

void PartPayVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    auto* plan = m_partPayModule->view();
    m_acceptButton = new DefaultButton(DefaultButtonAppearance::full, L10n::PartPay::acceptTitle(),
                                       [this] { m_presenter->acceptTapped(); });
    auto* cancelButton = new DefaultButton(DefaultButtonAppearance::info, L10n::PartPay::cancelTitle(),
                                           [this] { m_presenter->cancelTapped(); });

    place(plan, view()).top().sides();
    place(m_acceptButton, view()).below(plan, 16).sides(16).height(buttonHeight);
    place(cancelButton, view()).below(m_acceptButton, 10).sides(16).height(buttonHeight).bottom();

    // Must follow the creation of the accept button: the presenter gets this screen here, and
    // setAcceptEnabled dereferences the button.
    m_presenter->viewDidLoad(this);
}

void PartPayVC::setAcceptEnabled(bool isEnabled)
{
    m_acceptButton->setEnabled(isEnabled);
}

} // namespace kivo
