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
    startTask(shared_from_this(), &ThreeDSPresenter::closeAfterAlert,
              isPaid ? AlertType::payWithBindingSuccess : AlertType::defaultError);
}

void ThreeDSPresenter::pageDidFail()
{
    // The return address need not lead to a page.
    if (!m_hasReturned)
        m_view->showLoadFailure();
}

void ThreeDSPresenter::cancelThreeDS()
{
    m_analytics->sendEvent(EventBuilder{.base = u"Touch"_s, .value = u"cancelThreeDS"_s}.build(),
                           m_view->analyticsName());
    m_sdkManager->closeSdk();
}

Task<> ThreeDSPresenter::closeAfterAlert(AlertType::Plain type)
{
    co_await m_alertService->show(m_view, type);
    m_sdkManager->closeSdk();
}

} // namespace kivo
