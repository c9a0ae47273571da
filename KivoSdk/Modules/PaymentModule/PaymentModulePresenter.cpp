#include "KivoSdk/Modules/PaymentModule/PaymentModulePresenter.h"

#include "KivoSdk/Modules/PaymentModule/PaymentModuleVC.h"
#include "KivoSdk/Resources/L10n.h"

#include <QScopeGuard>

#include <utility>

using namespace Qt::StringLiterals;

namespace kivo {

PaymentModulePresenter::PaymentModulePresenter(PaymentVCMode mode, std::shared_ptr<PaymentRouter> router,
                                               PaymentModuleServices services)
    : m_mode(mode)
    , m_router(std::move(router))
    , m_services(std::move(services))
{
}

QString PaymentModulePresenter::payButtonTitle() const
{
    switch (m_mode) {
    case PaymentVCMode::connect:
        return L10n::Common::connectTitle();
    case PaymentVCMode::partPay:
        return L10n::PartPay::activeButtonTitle();
    case PaymentVCMode::pay:
    case PaymentVCMode::helper:
        break;
    }
    return L10n::Common::payTitle();
}

void PaymentModulePresenter::viewDidLoad(PaymentModuleVC* view)
{
    m_view = view;
    if (m_mode != PaymentVCMode::partPay)
        return;

    const auto* partPay = m_services.partPayService.get();
    const auto followAgreement = [view, partPay] { view->setEnabled(partPay->bnplCheckAccepted()); };
    QObject::connect(partPay, &PartPayService::bnplCheckAcceptedChanged, view, followAgreement);
    followAgreement();
}

void PaymentModulePresenter::payButtonTapped()
{
    m_services.analytics->sendEvent(EventBuilder{.base = u"Touch"_s, .value = u"Pay"_s}.build(),
                                    screen() ? screen()->analyticsName() : AnlyticsViewName::None);

    // A bound card is charged by the sign-in flow, never from this screen.
    if (m_services.sdkManager->payStrategy().usesBoundCard() || std::exchange(m_isRunning, true))
        return;

    // At once, and not in the task: from this click on the customer's choices cannot change.
    if (screen())
        screen()->showLoading({}, LoadingTransition::immediate);
    startTask(shared_from_this(), &PaymentModulePresenter::pay);
}

Task<> PaymentModulePresenter::pay()
{
    // A screen that leaves without an answer unwinds this flow, and the payment screen must then work again.
    const auto unwound = qScopeGuard([this, scope = Scope::current()] {
        if (scope->hasEnded())
            return;
        m_isRunning = false;
        if (screen())
            screen()->hideLoading();
    });

    auto next = Next::runAgain;
    while (next == Next::runAgain)
        next = co_await showOutcome(co_await attempt(run()));
    m_services.sdkManager->closeSdk();
    m_services.userService->clearUser();
}

Task<PayResult> PaymentModulePresenter::run()
{
    const auto choice = currentChoice();

    // A sign-in that does not say either way needs the code.
    if (m_services.authManager->isOtpNeed.value_or(true))
        co_await confirmWithOtp();

    const bool withBonuses = m_services.sdkManager->payStrategy() == PayStrategy::withBonuses;
    const auto result = co_await (withBonuses ? payWithBonuses(choice) : payWithCard(choice));

    // There is one review in a run. Any other verdict, and any verdict after the review, is a refusal.
    const auto* verdict = std::get_if<FraudMonCheckResult>(&result);
    if (verdict && verdict->actionCode == u"REVIEW")
        co_return co_await review(*verdict, choice);
    co_return result;
}

PaymentChoice PaymentModulePresenter::currentChoice() const
{
    const auto& card = m_services.userService->selectedCard();
    if (!card)
        throw SDKError(ErrorCode::errorSystem);
    return {.paymentId = card->paymentID, .isBnplEnabled = m_services.partPayService->bnplplanSelected()};
}

Task<> PaymentModulePresenter::confirmWithOtp()
{
    co_await m_services.otpService->createOtp();
    co_await m_router->presentOTP();
}

Task<PayResult> PaymentModulePresenter::payWithCard(PaymentChoice choice)
{
    if (choice.isBnplEnabled)
        sendStartEvent(u"payBNPL"_s);
    if (m_services.tavroBonusesManager->isSelected())
        sendStartEvent(u"PayTavro"_s);
    return m_services.paymentService->payOnline(choice, m_services.terms->bonusesParameters());
}

Task<PayResult> PaymentModulePresenter::payWithBonuses(PaymentChoice choice)
{
    const auto verdict = co_await m_services.secureChallengeService->resolveSecureChallenge(choice);
    if (choice.isBnplEnabled)
        sendStartEvent(u"payBNPL"_s);
    if (verdict)
        co_return *verdict;
    co_return co_await m_services.paymentService->payOnline(choice, m_services.terms->bonusesParameters());
}

Task<PayResult> PaymentModulePresenter::review(FraudMonCheckResult verdict, PaymentChoice choice)
{
    m_services.secureChallengeService->beginReview(verdict, choice);
    const auto resolution = co_await m_router->presentChallenge();

    if (verdict.confirmMethodFactor == u"SMSP")
        co_await confirmWithOtp();
    else if (verdict.confirmMethodFactor != u"HINT")
        co_return verdict;
    co_return co_await repeatPayment(choice, resolution);
}

Task<PayResult> PaymentModulePresenter::repeatPayment(PaymentChoice choice,
                                                      SecureChallengeResolution resolution)
{
    if (m_services.sdkManager->payStrategy().usesPaymentAccounts())
        return m_services.paymentService->getPaymentOrder(choice, resolution);
    return m_services.paymentService->payOnline(choice, m_services.terms->bonusesParameters());
}

void PaymentModulePresenter::sendStartEvent(const QString& value) const
{
    m_services.analytics->sendEvent(
        EventBuilder{.base = u"LC"_s, .value = value}.with(EventAction::Start).build(),
        screen() ? std::optional(screen()->analyticsName()) : std::nullopt);
}

ContentVC* PaymentModulePresenter::screen() const
{
    return m_view ? m_view->contentVC() : nullptr;
}

} // namespace kivo
