/*
 * Splits the customer's cards into those that cover the payment and those that fall short, and
 * answers with one that covers it. `updateCards` is the centre: it runs when the view loads and
 * when the user data changes, rebuilds both groups and has the view redraw from them. From there
 * the flow ends in `finish`, which answers through the leaving view, or in `handleNoPayableCard`.
 */
#include "KivoSdk/Modules/Cards/CardsPresenter.h"

#include "KivoSdk/Modules/Cards/CardsVC.h"
#include "KivoSdk/Resources/Amounts.h"
#include "KivoSdk/Resources/L10n.h"
#include "KivoSdk/Services/UserService/ToolCaption.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace kivo {

CardsPresenter::CardsPresenter(std::vector<PaymentTool> cards, qint64 selectedId, Answer<PaymentTool> answer,
                               CardsRouter router, std::shared_ptr<AlertService> alertService,
                               std::shared_ptr<SDKManager> sdkManager,
                               std::shared_ptr<AnalyticsManager> analytics,
                               std::shared_ptr<UserService> userService, std::shared_ptr<PaymentTerms> terms,
                               std::shared_ptr<FeatureToggleService> featureToggle)
    : m_cards(std::move(cards))
    , m_selectedId(selectedId)
    , m_answer(std::move(answer))
    , m_router(std::move(router))
    , m_alertService(std::move(alertService))
    , m_sdkManager(std::move(sdkManager))
    , m_analytics(std::move(analytics))
    , m_userService(std::move(userService))
    , m_terms(std::move(terms))
    , m_featureToggle(std::move(featureToggle))
{
}

CardCellModel CardsPresenter::cellModel(const PaymentTool& card) const
{
    const auto caption = toolCaption(card, m_sdkManager->payStrategy(), *m_featureToggle);
    return {.title = caption.title,
            .subtitle = caption.subtitle,
            .selected = card.paymentID == m_selectedId,
            .bonuses = m_terms->listedPoints(card),
            .cardURL = card.cardLogoURL,
            .isEnoughtMoney = m_terms->isCoveredBy(card)};
}

std::optional<QString> CardsPresenter::amountText() const
{
    if (m_terms->orderAmount() == 0)
        return std::nullopt;
    return formattedPrice(m_terms->amountDue().value_or(0));
}

void CardsPresenter::viewDidLoad(CardsVC* view)
{
    m_view = view;
    m_router.setViewController(view);
    // A change that leaves no user does not touch the list.
    QObject::connect(m_userService.get(), &UserService::userChanged, view, [this] {
        if (m_userService->user())
            updateCards();
    });
    updateCards();
}

void CardsPresenter::didSelectCard(const PaymentTool& card)
{
    finish(card, u"Card"_s);
}

void CardsPresenter::back()
{
    if (const auto* card = payableSelection())
        finish(*card, u"Back"_s);
}

void CardsPresenter::updateCards()
{
    // Without a user, the cards given at creation or received last stay in use.
    if (const auto& user = m_userService->user())
        m_cards = user->paymentToolInfo.paymentTool;
    buildSections();
    m_view->reloadCards();

    // Each change of the user data comes through here, and the flag lets the ending start only
    // once. It is not set while some card can pay.
    if (m_enoughtCards.empty() && !std::exchange(m_hasGivenUp, true))
        startTask(shared_from_this(), &CardsPresenter::handleNoPayableCard);
}

void CardsPresenter::buildSections()
{
    auto cards = m_cards;
    if (m_featureToggle->isEnabled(Feature::sortListCards)) {
        // The higher priority goes first, and within one priority the larger amount: the pairs (1,
        // 50), (0, 900), (1, 70) come out as (1, 70), (1, 50), (0, 900). Equal pairs keep the
        // order of `m_cards`, which is itself left unsorted.
        std::ranges::stable_sort(cards, std::greater(), [](const PaymentTool& card) {
            return std::pair(card.priorityCard, card.amountData.amount);
        });
    }

    m_enoughtCards.clear();
    m_notEnoughtCards.clear();
    for (auto& card : cards)
        (m_terms->isCoveredBy(card) ? m_enoughtCards : m_notEnoughtCards).push_back(std::move(card));
}

const PaymentTool* CardsPresenter::payableSelection() const
{
    const auto card = std::ranges::find(m_enoughtCards, m_selectedId, &PaymentTool::paymentID);
    // The pointer leads into `m_enoughtCards` and is good only until the next `buildSections`.
    // Null means that the selected card is not in the list or cannot pay.
    return card != m_enoughtCards.end() ? &*card : nullptr;
}

Task<> CardsPresenter::handleNoPayableCard()
{
    // A customer with no cards at all is sent to the helper screen and the SDK stays open; cards
    // that all fall short end the payment with an error.
    if (m_cards.empty()) {
        m_router.presentHelper();
        co_return;
    }
    m_sdkManager->setError({L10n::Error::system()});
    co_await m_alertService->show(m_view, AlertType::noMoneyForPartPay);
    m_sdkManager->closeSdk();
}

void CardsPresenter::finish(const PaymentTool& card, const QString& touched)
{
    // A second tap while the view is leaving would send another event and answer twice.
    if (m_view->isLeaving())
        return;
    m_analytics->sendEvent(EventBuilder{.base = u"Touch"_s, .value = touched}.build(),
                           m_view->analyticsName());
    // The closure copies the card, because the reference may lead into a group that an update
    // rebuilds before the view has left.
    m_view->leave([answer = m_answer, card] { answer(card); });
}

} // namespace kivo
