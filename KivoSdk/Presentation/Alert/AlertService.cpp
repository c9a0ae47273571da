/*
 * Decides what becomes of an alert type: a redirect to the bank's app, an immediate approval, or
 * an alert pushed onto a sheet. alertContent() supplies the texts and buttons, report() sends the
 * analytics event, and AlertPresenter delivers the answer that show() waits for.
 */
#include "KivoSdk/Presentation/Alert/AlertService.h"

#include "KivoSdk/Presentation/Alert/AlertVC.h"
#include "KivoSdk/Presentation/LocalSessionIdLabel.h"
#include "KivoSdk/Presentation/RootVC.h"

using namespace Qt::StringLiterals;

namespace kivo {

DefaultAlertService::DefaultAlertService(std::shared_ptr<SDKManager> sdkManager,
                                         std::shared_ptr<AnalyticsManager> analytics,
                                         std::shared_ptr<SetupManager> setupManager,
                                         std::shared_ptr<LocalSessionIdentifierService> localSessionIdService,
                                         std::shared_ptr<FeatureToggleService> featureToggle,
                                         std::shared_ptr<SDKRouteMap> routeMap)
    : m_sdkManager(std::move(sdkManager))
    , m_analytics(std::move(analytics))
    , m_setupManager(std::move(setupManager))
    , m_localSessionIdService(std::move(localSessionIdService))
    , m_featureToggle(std::move(featureToggle))
    , m_routeMap(std::move(routeMap))
{
}

Task<AlertResult> DefaultAlertService::show(ContentVC* screen, AlertType::Any type)
{
    // An ended scope throws here, before anything is reported, recorded or shown.
    Scope::current()->throwIfEnded();

    const CoverPushTransition transition(sheetOf(screen));
    const auto localSessionId = shownLocalSessionId(*m_localSessionIdService, *m_featureToggle);
    const auto content = alertContent(type);
    // No content means the type has no alert of its own, so the bank app redirect gives the result
    // instead. That path skips report().
    if (!content)
        co_return co_await m_routeMap->presentBankAppRedirect(transition, localSessionId);

    // Reported before the shortcut below, so a success without a screen still sends its event.
    report(*content);
    // Waiting also carries Event::success, so it must be tested first. Otherwise a merchant who
    // wants no result screen would get approve for a payment that is still waiting, and the
    // waiting result would not be recorded.
    const auto* plain = std::get_if<AlertType::Plain>(&type);
    if (plain && *plain == AlertType::waiting)
        m_sdkManager->setResult(KivoState::waiting);
    else if (content->event == AlertContent::Event::success && !m_setupManager->resultViewNeeded)
        co_return AlertResult::approve;

    co_return co_await transition.openAndWait<AlertResult>([&](Answer<AlertResult> answer) {
        auto presenter =
            makeLogged<AlertPresenter>(content->model, localSessionId, std::move(answer), m_sdkManager);
        return std::make_unique<AlertVC>(std::move(presenter), m_analytics);
    });
}

ContentNC* DefaultAlertService::sheetOf(const ContentVC* screen) const
{
    // A screen outside any sheet is treated like a null one: the root's top sheet is used, or null
    // when there is no root.
    if (screen && screen->contentNC())
        return screen->contentNC();
    const auto* root = RootVC::of(*m_sdkManager);
    return root ? root->topSheet() : nullptr;
}

void DefaultAlertService::report(const AlertContent& content) const
{
    // Event::none marks alerts without analytics, such as noBanksApp.
    if (content.event == AlertContent::Event::none)
        return;
    const auto view =
        content.event == AlertContent::Event::success ? u"StatusSuccessView"_s : u"StatusErrorView"_s;
    m_analytics->sendEvent(EventBuilder{.base = u"LC"_s, .value = view}.with(EventAction::Appeared).build(),
                           AnlyticsViewName::StatusView,
                           {{AnalyticsKey::State, content.eventState.toString()}});
}

} // namespace kivo
