/*
 * Supplies the card block with the selected card and turns a tap into a change of card. The new
 * card does not come back to the tap handler: `pickCard` sets it on `UserService`, and the view
 * asks `cardModel` again when that service signals a change.
 */
#include "KivoSdk/Modules/CardModule/CardModulePresenter.h"

#include "KivoSdk/Modules/CardModule/CardModuleVC.h"
#include "KivoSdk/Services/UserService/ToolCaption.h"

using namespace Qt::StringLiterals;

namespace kivo {

CardModulePresenter::CardModulePresenter(std::shared_ptr<CardAccess> cardAccess,
                                         std::shared_ptr<AnalyticsManager> analytics,
                                         std::shared_ptr<UserService> userService,
                                         std::shared_ptr<SDKManager> sdkManager,
                                         std::shared_ptr<FeatureToggleService> featureToggle)
    : m_cardAccess(std::move(cardAccess))
    , m_analytics(std::move(analytics))
    , m_userService(std::move(userService))
    , m_sdkManager(std::move(sdkManager))
    , m_featureToggle(std::move(featureToggle))
{
}

std::optional<CardModel> CardModulePresenter::cardModel() const
{
    const auto& card = m_userService->selectedCard();
    if (!card)
        return std::nullopt;

    const auto caption = toolCaption(*card, m_sdkManager->payStrategy(), *m_featureToggle);
    return CardModel{.iconViewURL = card->cardLogoURL,
                     .title = caption.title,
                     .subTitle = caption.subtitle,
                     .needArrow = m_userService->additionalCards()};
}

void CardModulePresenter::viewDidLoad(CardModuleVC* view)
{
    m_view = view;
    // The view is the context object, so Qt drops the connection when the view is destroyed. The
    // call that follows shows the card selected before the connection was made.
    QObject::connect(m_userService.get(), &UserService::selectedCardChanged, view, &CardModuleVC::reloadCard);
    view->reloadCard();
}

void CardModulePresenter::didTapCard()
{
    // Without a content screen the event goes out under `None`, and `CardAccess` ends the flow at
    // its first test.
    auto* screen = m_view->contentVC();
    m_analytics->sendEvent(EventBuilder{.base = u"Touch"_s, .value = u"Card"_s}.build(),
                           screen ? screen->analyticsName() : AnlyticsViewName::None);
    if (m_userService->additionalCards())
        m_cardAccess->whenConfirmed(screen, [self = shared_from_this()] { return self->openCardsList(); });
}

Task<> CardModulePresenter::openCardsList()
{
    // `pickCard` takes its cards from the user data, so the refresh has to be finished first; if
    // it throws, no list opens.
    if (!m_featureToggle->isEnabled(Feature::useCachedCardsList))
        co_await m_userService->refreshUserData();
    co_await m_cardAccess->pickCard();
}

} // namespace kivo
