/*
 * Keeps the hints in step with the selected card: they are worked out when the view loads and
 * again at each change of card.
 */
#include "KivoSdk/Modules/HintsModule/HintsPaymentModulePresenter.h"

#include "KivoSdk/Modules/HintsModule/HintsStackView.h"
#include "KivoSdk/Resources/L10n.h"

namespace kivo {

HintsPaymentModulePresenter::HintsPaymentModulePresenter(
    std::shared_ptr<UserService> userService,
    std::shared_ptr<PayAmountValidationManager> payAmountValidationManager)
    : m_userService(std::move(userService))
    , m_payAmountValidationManager(std::move(payAmountValidationManager))
{
}

void HintsPaymentModulePresenter::viewDidLoad(HintsStackView* view)
{
    const auto showHints = [this, view] { view->setHints(hints()); };
    // The view is the context object, so Qt drops the connection when the view is destroyed.
    QObject::connect(m_userService.get(), &UserService::selectedCardChanged, view, showHints);
    // The signal reports changes only, so the card already selected needs this first call.
    showHints();
}

QStringList HintsPaymentModulePresenter::hints() const
{
    const auto& card = m_userService->selectedCard();
    const auto& user = m_userService->user();
    // An empty list still goes to the view, so hints for an earlier card do not stay.
    if (!card || !user)
        return {};

    QStringList hints;
    const auto& merchant = user->merchantInfo;
    if (merchant.bindingIsNeeded.value_or(false) && merchant.bindingSafeText)
        hints.append(*merchant.bindingSafeText);

    // The merchant's note, if there is one, comes before this hint. A card that covers the amount
    // adds nothing.
    const auto coverage = m_payAmountValidationManager->validate(*card);
    if (coverage == PayAmountValidationResult::onlyPartPay)
        hints.append(L10n::Hints::bnplTitle());
    else if (coverage == PayAmountValidationResult::notEnough)
        hints.append(L10n::Hints::notEnouthTitle());
    return hints;
}

} // namespace kivo
