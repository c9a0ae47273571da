#include "KivoSdk/Modules/PaymentModule/PaymentModulePresenter.h"
#include "KivoSdk/Resources/Amounts.h"
#include "KivoSdk/Resources/L10n.h"
#include "KivoSdk/Services/UserService/ToolCaption.h"
#include "Platform/Support/Overloaded.h"

using namespace Qt::StringLiterals;

namespace kivo {

auto PaymentModulePresenter::showOutcome(Result<PayResult> outcome) -> Task<Next>
{
    if (!outcome)
        return handleError(outcome.error());
    return std::visit(Overloaded{
                          [this](Paid) { return showSuccess(); },
                          [this](const FraudMonCheckResult&) { return showSecurityError(); },
                          [this](PayError error) { return handlePayError(error); },
                      },
                      *outcome);
}

auto PaymentModulePresenter::showSuccess() -> Task<Next>
{
    const auto& user = m_services.userService->user();
    if (!user)
        co_return Next::close;

    const auto orderAmount = user->orderInfo.orderAmount.amount;
    if (orderAmount == 0) {
        const auto& card = m_services.userService->selectedCard();
        co_await showAlert(AlertType::ConnectSuccess{card ? maskedCardNumber(*card) : QString()});
    } else {
        co_await showAlert(AlertType::PaySuccess{
            .amount = formattedPrice(m_services.terms->amountDue().value_or(orderAmount)),
            .shopName = user->merchantInfo.merchantName,
            .bonuses = m_services.terms->earnedPoints(),
        });
    }
    co_return Next::close;
}

auto PaymentModulePresenter::showSecurityError() -> Task<Next>
{
    co_await showAlert(AlertType::securityError);
    co_return Next::close;
}

auto PaymentModulePresenter::handlePayError(PayError error) -> Task<Next>
{
    switch (error) {
    case PayError::noInternetConnection:
        co_return co_await offerToRunAgain(AlertType::noInternet, std::nullopt);
    case PayError::partPayError: {
        const auto next = co_await offerToRunAgain(AlertType::partPayError, L10n::Error::system());
        if (next == Next::runAgain) {
            m_services.partPayService->setEnabledLevel(EnabledLevel::paymentToken, false);
            m_services.partPayService->setBnplplanSelected(false);
        }
        co_return next;
    }
    case PayError::timeOut:
    case PayError::unknownStatus:
        break;
    }

    // The bank may have taken the money, so no way to pay again is offered.
    co_await showAlert(AlertType::waiting);
    co_return Next::close;
}

auto PaymentModulePresenter::handleError(SDKError error) -> Task<Next>
{
    if (error.is(ErrorCode::noInternetConnection))
        co_return co_await offerToRunAgain(AlertType::noInternet, error.publicDescription);
    if (m_services.sdkManager->payStrategy() == PayStrategy::withBonuses
        && m_services.tavroBonusesManager->isSelected())
        co_return co_await offerToRunAgain(AlertType::tavroError, error.publicDescription);

    m_services.sdkManager->setError({error.publicDescription});
    co_await showAlert(AlertType::defaultError);
    co_return Next::close;
}

auto PaymentModulePresenter::offerToRunAgain(AlertType::Plain alert, std::optional<QString> errorIfDeclined)
    -> Task<Next>
{
    if (co_await showAlert(alert) == AlertResult::approve)
        co_return Next::runAgain;

    // Only now: recorded before the alert, the error would outlive a second run that ends in another way.
    if (errorIfDeclined)
        m_services.sdkManager->setError({*errorIfDeclined});
    co_return Next::close;
}

Task<AlertResult> PaymentModulePresenter::showAlert(AlertType::Any alert)
{
    return m_services.alertService->show(screen(), std::move(alert));
}

} // namespace kivo
