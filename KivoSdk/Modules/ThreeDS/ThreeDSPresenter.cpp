#include "KivoSdk/Modules/ThreeDS/ThreeDSPresenter.h"

#include "KivoSdk/Modules/ThreeDS/ThreeDSVC.h"
#include "KivoSdk/Resources/L10n.h"

using namespace Qt::StringLiterals;

namespace kivo {

ThreeDSPresenter::ThreeDSPresenter(QUrl url, std::shared_ptr<AlertService> alertService,
                                   const std::shared_ptr<BuildSettings>& buildSettings,
                                   std::shared_ptr<SDKManager> sdkManager,
                                   std::shared_ptr<AnalyticsManager> analytics)
    : m_url(std::move(url))
    , m_alertService(std::move(alertService))
    , m_sdkManager(std::move(sdkManager))
    , m_analytics(std::move(analytics))
    , m_return(buildSettings->networkState == NetworkState::Prom
                   ? buildSettings->settings.productionReturnDomain
                   : buildSettings->settings.testReturnDomain)
{
}

void ThreeDSPresenter::loadChallengePage(ThreeDSVC* view)
{
    m_view = view;
    if (!m_url.isValid())
        return m_view->showLoadFailure();
    m_view->load(m_return.addedTo(m_url));
    m_view->showLoading();
}

void ThreeDSPresenter::checkReturnURL(const QUrl& url)
{
    const auto verdict = m_return.judge(url);
    if (verdict == ThreeDSReturn::Verdict::notAReturn || m_scope->hasEnded()
        || std::exchange(m_hasReturned, true))
        return;

    const bool isPaid = verdict == ThreeDSReturn::Verdict::passed;
    if (isPaid)
        m_sdkManager->setResult(KivoState::success);
    else
        m_sdkManager->setError({L10n::Error::format()});
    m_issuersAnswer();
    startTask(shared_from_this(), &ThreeDSPresenter::closeAfterAlert,
              isPaid ? AlertType::payWithBindingSuccess : AlertType::defaultError);
}

void ThreeDSPresenter::formDidSubmit()
{
    if (m_issuersAnswer.isAwaited() || m_hasReturned || m_scope->hasEnded())
        return;
    auto answer = std::make_shared<Wait<>>(m_scope);
    m_issuersAnswer = answer->answer();
    startTask(shared_from_this(), &ThreeDSPresenter::awaitIssuersAnswer, answer);
}

void ThreeDSPresenter::pageDidFinish()
{
    // A page that is no return address means that the bank wants more, and has taken nothing yet.
    m_issuersAnswer();
}

void ThreeDSPresenter::pageDidFail()
{
    SDKError lost(ErrorCode::noData);
    lost.delivery = Delivery::unanswered;
    m_issuersAnswer.fail(lost);

    // The return address need not lead to a page.
    if (!m_hasReturned)
        m_view->showLoadFailure();
}

void ThreeDSPresenter::pageIsUnavailable()
{
    if (!m_scope->hasEnded())
        m_sdkManager->closeWithError(SDKError(ErrorCode::system));
}

void ThreeDSPresenter::cancelThreeDS()
{
    m_analytics->sendEvent(EventBuilder{.base = u"Touch"_s, .value = u"cancelThreeDS"_s}.build(),
                           m_view->analyticsName());
    m_sdkManager->closeSdk();
}

Task<> ThreeDSPresenter::awaitIssuersAnswer(std::shared_ptr<Wait<>> answer)
{
    // What the answer was is for the page to show; here it only counts that one came.
    co_await attempt(m_sdkManager->sendPayingRequest([answer] { return waitFor(answer); }));
}

Task<> ThreeDSPresenter::waitFor(std::shared_ptr<Wait<>> wait)
{
    co_await *wait;
}

Task<> ThreeDSPresenter::closeAfterAlert(AlertType::Plain type)
{
    co_await m_alertService->show(m_view, type);
    m_sdkManager->closeSdk();
}

} // namespace kivo
