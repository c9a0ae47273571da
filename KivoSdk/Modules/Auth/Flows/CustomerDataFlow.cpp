/*
 * Loads the customer and, depending on the pay strategy, an instalment plan, then chooses the next
 * screen. loadCustomerData deals with the failures first and passes a good load to
 * continueWithCards, which checks that there are cards and that the selected one will do. The
 * roads that go on to pay meet in openPaymentScreen, after a card has been picked where another
 * was needed. Data is passed between the steps through the shared services, above all the user and
 * the selected card in userService, so each step reads what the one before it left there.
 */
#include "KivoSdk/Modules/Auth/Flows/CustomerDataFlow.h"

using namespace Qt::StringLiterals;

namespace kivo {

CustomerDataFlow::CustomerDataFlow(AttemptRoad& road, AuthScreen screen, Services services)
    : m_road(road)
    , m_screen(std::move(screen))
    , m_services(std::move(services))
{
}

Task<> CustomerDataFlow::loadCustomerData()
{
    // Both loads are awaited before either is judged, so the order of the checks below decides
    // which failure is shown. If both fail under partPay, the customer sees the plan's error;
    // under another strategy the plan's failure is ignored and only the user's counts.
    auto userLoad = attempt(m_services.userService->loadUserData());
    const auto plan = co_await loadPartPayPlan();
    const auto user = co_await userLoad;

    const bool needsPlan = strategy() == PayStrategy::partPay;
    if (needsPlan && !plan)
        co_await m_screen.closeAfterAlert(AlertType::defaultError, plan.error());
    else if (needsPlan && !m_services.partPayService->isBnplEnabled())
        co_await m_screen.closeAfterAlert(AlertType::bnplRejectedError, SDKError(ErrorCode::errorSystem));
    else if (!user)
        co_await handleCustomerDataFailure(user.error());
    else if (needsPlan
             && m_services.payAmountValidationManager->validateCards()
                    == PayAmountValidationResult::notEnough)
        co_await m_screen.closeAfterAlert(AlertType::noMoneyForPartPay, SDKError(ErrorCode::noMoney));
    else
        co_await continueWithCards();
}

Task<Result<>> CustomerDataFlow::loadPartPayPlan()
{
    auto& partPay = *m_services.partPayService;
    const auto kind = strategy().kind;
    // Only withBonuses turns the payMode level off. That strategy also matches neither branch
    // below, so no plan is requested for it.
    partPay.setEnabledLevel(EnabledLevel::payMode, kind != PayStrategy::withBonuses);

    Result<> loaded;
    if (kind == PayStrategy::auto_)
        loaded = co_await attempt(partPay.getBnplPlan());
    else if (kind == PayStrategy::partPay || kind == PayStrategy::withoutRefresh || kind == PayStrategy::pay)
        loaded = co_await attempt(partPay.createPaymentPlan());

    // Available needs both a load without an error and the service's own consent, so a plan that
    // loads while instalments are disabled is reported as Unavailable.
    const auto availability = loaded && partPay.isBnplEnabled() ? u"Available"_s : u"Unavailable"_s;
    sendEvent({.base = u"LC"_s, .value = u"payBNPL"_s, .postState = availability});
    co_return loaded;
}

Task<> CustomerDataFlow::handleCustomerDataFailure(SDKError error)
{
    // The missing user is tested before the connection, so under a strategy that uses payment
    // accounts a customer who is offline with no user loaded sees noPaymentAccounts and is not
    // offered a retry.
    if (strategy().usesPaymentAccounts() && !m_services.userService->user())
        co_await m_screen.closeAfterAlert(AlertType::noPaymentAccounts, error);
    else if (error.is(ErrorCode::noInternetConnection))
        co_await offerRetry(error);
    else
        co_await m_screen.closeAfterAlert(AlertType::defaultError, error);
}

Task<> CustomerDataFlow::offerRetry(SDKError error)
{
    // Unlike the failures that end an attempt, a lost connection to the cards is recorded only when the
    // customer gives up: one who tries again and then closes the sheet has closed it.
    if (co_await m_screen.showAlert(AlertType::noInternet) == AlertResult::approve)
        m_road.endInFavourOf(NextAttempt::fresh);
    else
        m_services.sdkManager->closeWithError(error);
}

Task<> CustomerDataFlow::continueWithCards()
{
    if (!hasPaymentTools()) {
        if (strategy().usesPaymentAccounts())
            co_await m_screen.closeAfterAlert(AlertType::noPaymentAccounts);
        else
            m_screen.router().presentHelper();
    } else if (needsAnotherCard()) {
        co_await offerAdditionalCards();
    } else {
        co_await openPaymentScreen();
    }
}

bool CustomerDataFlow::hasPaymentTools() const
{
    const auto& user = m_services.userService->user();
    return user && !user->paymentToolInfo.paymentTool.empty();
}

// True when nothing is selected, or when the cards as a whole validate as enough but the selected
// one does not. For an order of 100 with 40 on the selected card and 150 on another, that is true.
// If no card is enough it is false, as choosing would not help, and paymentScreenMode decides what
// follows.
bool CustomerDataFlow::needsAnotherCard() const
{
    using enum PayAmountValidationResult;
    const auto& selected = m_services.userService->selectedCard();
    const auto& amounts = *m_services.payAmountValidationManager;
    return !selected || (amounts.validateCards() == enough && amounts.validate(*selected) != enough);
}

Task<> CustomerDataFlow::offerAdditionalCards()
{
    sendEvent({.base = u"Touch"_s, .value = u"Card"_s});

    // With no other cards to show, the payment screen opens even though the selected card did not
    // pass.
    if (!m_services.userService->additionalCards())
        co_await openPaymentScreen();
    else if (m_services.authManager->authMethod == AuthMethod::refresh)
        co_await confirmWithBiometrics();
    else
        co_await showAllCards();
}

Task<> CustomerDataFlow::confirmWithBiometrics()
{
    auto& biometrics = *m_services.biometricAuthProvider;
    // evaluate runs only if canEvalute says yes. A device that cannot ask and a customer who fails
    // both count as unconfirmed, and both lead to the bank's app.
    const bool isConfirmed = co_await biometrics.canEvalute() && co_await biometrics.evaluate();
    sendEvent({.base = u"LC"_s, .state = isConfirmed ? u"Good"_s : u"Fail"_s, .value = u"BioAuth"_s});

    if (isConfirmed)
        co_await showAllCards();
    else
        co_await m_road.signInByBankApp();
}

Task<> CustomerDataFlow::showAllCards()
{
    auto& userService = *m_services.userService;
    m_screen.showLoading();
    co_await userService.refreshUserData();
    // The refresh may have changed the cards, so they are tested again; front() below needs at
    // least one.
    if (!hasPaymentTools())
        co_return m_screen.router().presentHelper();

    // A copy, so the list stays unchanged while the customer is choosing.
    const auto cards = userService.user()->paymentToolInfo.paymentTool;
    const auto picked = co_await m_screen.router().presentCards(cards, cards.front().paymentID);
    m_screen.hideLoading();
    userService.setSelectedCard(picked);
    co_await openPaymentScreen();
}

Task<> CustomerDataFlow::openPaymentScreen()
{
    // The order can be paid without points, so their failure stops nothing.
    if (strategy() == PayStrategy::withBonuses && isEnabled(Feature::payWithBonuses))
        co_await attempt(m_services.tavroBonusesManager->requestBonuses());

    if (const auto mode = paymentScreenMode())
        m_screen.router().presentPaymentMaster(*mode);
    else
        co_await m_screen.closeAfterAlert(AlertType::noMoney);
}

// The order of the tests matters: an order of 0 gives connect even under partPay, and partPay
// comes before the balance test, which would otherwise decide its screen. The helper needs
// helpersNeeded and at least one of the two features.
std::optional<PaymentVCMode> CustomerDataFlow::paymentScreenMode() const
{
    const auto& user = m_services.userService->user();
    if (user && user->orderInfo.orderAmount.amount == 0)
        return PaymentVCMode::connect;
    if (strategy() == PayStrategy::partPay)
        return PaymentVCMode::partPay;
    if (m_services.payAmountValidationManager->validateCards() == PayAmountValidationResult::enough)
        return PaymentVCMode::pay;
    if (m_services.helperManager->helpersNeeded()
        && (isEnabled(Feature::newCreditCard) || isEnabled(Feature::sbp)))
        return PaymentVCMode::helper;
    return std::nullopt;
}

void CustomerDataFlow::sendEvent(const EventBuilder& event)
{
    m_services.analytics->sendEvent(event.build(), AnlyticsViewName::AuthView);
}

} // namespace kivo
