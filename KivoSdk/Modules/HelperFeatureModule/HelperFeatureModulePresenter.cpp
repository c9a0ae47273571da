/*
 * Works out which offers a customer short of money gets and acts on the chosen one. When the view
 * loads, a case without a way out ends in an alert and closes the SDK. Otherwise a bank offer
 * opens its link in the bank's app, while instalments go through card access and continueInParts()
 * to the payment screen. The amount checks depend on whether instalments are selected, so that
 * selection is undone if the customer does not get through.
 */
#include "KivoSdk/Modules/HelperFeatureModule/HelperFeatureModulePresenter.h"

#include "KivoSdk/Resources/L10n.h"
#include "KivoSdk/Services/HelperConfigManager/HelperBanners.h"
#include "Platform/Async/Scope.h"

#include <QScopeGuard>

#include <utility>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

PaymentFeatureModel modelOf(const BannerList& banner)
{
    return {.iconViewURL = banner.iconURL,
            .title = banner.header,
            .subTitle = banner.text,
            .width = PaymentFeatureWidth::square};
}

PaymentFeatureModel modelOf(const ButtonBnpl& button)
{
    // The active logo is preferred, and the ordinary one stands in when it is absent.
    return {.iconViewURL = button.activeButtonLogo ? button.activeButtonLogo : button.buttonLogo,
            .title = button.header,
            .subTitle = button.content,
            .width = PaymentFeatureWidth::long_};
}

} // namespace

HelperFeatureModulePresenter::HelperFeatureModulePresenter(
    std::shared_ptr<PaymentRouter> router, std::shared_ptr<CardAccess> cardAccess, BankAppLink bankAppLink,
    std::shared_ptr<AnalyticsManager> analytics, std::shared_ptr<UserService> userService,
    std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<AlertService> alertService,
    std::shared_ptr<PartPayService> partPayService, std::shared_ptr<HelperConfigManager> helperConfigManager,
    std::shared_ptr<PayAmountValidationManager> payAmountValidationManager)
    : m_router(std::move(router))
    , m_cardAccess(std::move(cardAccess))
    , m_bankAppLink(std::move(bankAppLink))
    , m_analytics(std::move(analytics))
    , m_userService(std::move(userService))
    , m_sdkManager(std::move(sdkManager))
    , m_alertService(std::move(alertService))
    , m_partPayService(std::move(partPayService))
    , m_helperConfigManager(std::move(helperConfigManager))
    , m_payAmountValidationManager(std::move(payAmountValidationManager))
{
}

// The order here is the order on screen: instalments, top-up, credit card. Without a user the list
// is empty.
std::vector<HelperFeatureModulePresenter::Offer> HelperFeatureModulePresenter::helpers() const
{
    const auto& user = m_userService->user();
    if (!user)
        return {};

    std::vector<Offer> offers;
    // Instalments are offered only when they are what makes the cards suffice. If validateCards()
    // gives enough or notEnough, the offer is left out.
    if (m_partPayService->isBnplEnabled()
        && m_payAmountValidationManager->validateCards() == PayAmountValidationResult::onlyPartPay)
        offers.push_back(
            {.type = HelperType::bnpl, .model = modelOf(*m_partPayService->bnplplan()->buttonBnpl)});

    // An offer needs both a banner for this user and an enabled helper. Its link may still be
    // empty.
    const auto addBanner = [&](HelperType type, HelperKind kind) {
        if (const auto banner = bannerOf(kind, user); banner && m_helperConfigManager->isEnabled(kind))
            offers.push_back({.type = type, .model = modelOf(*banner), .deeplink = deeplinkOf(*banner)});
    };
    addBanner(HelperType::sbp, HelperKind::sbp);
    addBanner(HelperType::credit, HelperKind::creditCard);
    return offers;
}

void HelperFeatureModulePresenter::viewDidLoad(ModuleVC* view)
{
    // Set before the check, because endForLackOfMoney() shows its alert over this view.
    m_view = view;
    if (isBeyondHelp())
        startTask(shared_from_this(), &HelperFeatureModulePresenter::endForLackOfMoney);
}

void HelperFeatureModulePresenter::didSelect(const Offer& offer)
{
    if (offer.type == HelperType::bnpl) {
        reportTouch(u"BNPL"_s);
        reportTouch(u"Card"_s);
        // The callback holds a shared pointer to the presenter, so the presenter lives at least as
        // long as the callback does.
        m_cardAccess->whenConfirmed(m_view->contentVC(),
                                    [self = shared_from_this()] { return self->continueInParts(); });
        return;
    }

    reportTouch(offer.type == HelperType::sbp ? u"MakeTransfer"_s : u"MakeCard"_s);
    // The link is tested first, so an offer without one does not set the flag and block later
    // taps. With a link, the first tap starts the task and others are ignored until it ends.
    if (offer.deeplink && !std::exchange(m_isLeavingForBankApp, true))
        startTask(shared_from_this(), &HelperFeatureModulePresenter::openDeeplink, *offer.deeplink);
}

/// The merchant allows neither a top-up nor a credit card, and no card covers the order.
bool HelperFeatureModulePresenter::isBeyondHelp() const
{
    const auto& config = m_helperConfigManager->config();
    if (config.sbp || config.creditCard)
        return false;
    // A missing user counts as beyond help, since there are no cards to measure.
    return !m_userService->user()
           || m_payAmountValidationManager->validateCards() != PayAmountValidationResult::enough;
}

Task<> HelperFeatureModulePresenter::endForLackOfMoney()
{
    // The error is in place before the wait, and the SDK closes after the alert has been answered.
    // The view may be gone by then, in which case the alert gets a null parent.
    m_sdkManager->setError({L10n::Error::system()});
    co_await m_alertService->show(m_view ? m_view->contentVC() : nullptr, AlertType::noMoney);
    m_sdkManager->closeSdk();
}

// The link is taken by value, so the coroutine keeps its own copy while it is suspended.
Task<> HelperFeatureModulePresenter::openDeeplink(QString deeplink)
{
    const auto end = qScopeGuard([this] { m_isLeavingForBankApp = false; });
    co_await m_bankAppLink.openAndClose(deeplink, [this] { return m_router->presentBankAppPicker(); });
}

Task<> HelperFeatureModulePresenter::continueInParts()
{
    // A copy, not a reference, because the user data is refreshed while this coroutine waits.
    const auto card = m_userService->selectedCard();
    if (!card)
        co_return;

    // The cards list measures the cards against what is due, so instalments are selected before it opens.
    m_partPayService->setBnplplanSelected(true);
    // Leaving before dismiss(), for example by an exception, takes the selection back. If the
    // scope captured here has already ended, the selection is left alone.
    auto undo = qScopeGuard([this, scope = Scope::current()] {
        if (!scope->hasEnded())
            m_partPayService->setBnplplanSelected(false);
    });

    co_await m_userService->refreshUserData();
    // Only notEnough leads to the cards list. A card that suffices in full or in parts goes
    // straight on.
    if (m_payAmountValidationManager->validate(*card) == PayAmountValidationResult::notEnough)
        co_await m_cardAccess->pickCard();
    // From here on the selection has to last, because the payment screen works with it.
    undo.dismiss();
    m_router->presentPaymentMaster();
}

void HelperFeatureModulePresenter::reportTouch(const QString& name) const
{
    m_analytics->sendEvent(EventBuilder{.base = u"Touch"_s, .value = name}.build(), m_view->analyticsName());
}

} // namespace kivo
