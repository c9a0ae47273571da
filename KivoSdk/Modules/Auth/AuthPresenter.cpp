#include "KivoSdk/Modules/Auth/AuthPresenter.h"

#include "KivoSdk/Modules/Auth/AuthVC.h"
#include "KivoSdk/Presentation/LocalSessionIdLabel.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

QString newLocalSessionId()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(12).toUpper();
}

} // namespace

AuthPresenter::AuthPresenter(AuthServices services, AuthRouter router)
    : m_services(std::move(services))
    , m_router(std::move(router))
{
}

void AuthPresenter::viewDidLoad(AuthVC* view)
{
    m_view = view;
    m_router.setViewController(view);
    m_services.localSessionIdService->setLocalSessionIdentifier(newLocalSessionId());
    m_view->setLocalSessionId(
        shownLocalSessionId(*m_services.localSessionIdService, *m_services.featureToggle));
    launch(&AuthPresenter::startPaymentSession);
}

void AuthPresenter::cancelTapped()
{
    m_services.sdkManager->closeSdk();
}

Task<> AuthPresenter::startPaymentSession()
{
    if (m_services.versionControlManager->isVersionDeprecated()) {
        co_await showAlert(AlertType::versionDepricated);
        co_return;
    }
    if (const auto loaded = co_await attempt(m_services.remoteConfigService->loadConfig()); !loaded)
        co_return co_await closeAfterAlert(AlertType::defaultError, loaded.error());

    // Only now, because a fresh installation knows no switch before its first configuration.
    if (strategy() == PayStrategy::payWithBinding && !isEnabled(Feature::payWithBinding))
        throw SDKError(ErrorCode::system);
    startFlow();
}

void AuthPresenter::startFlow()
{
    // An earlier run may have got as far as the phone sign-in, which has a return URL of its own.
    m_services.sdkManager->overrideRedirectUri(std::nullopt);

    const auto announce = [this](const QString& name, const QString& step) {
        sendBindingEvent(name, BindingStage::Start, {{AnalyticsKey::Step, step}});
    };
    announce(u"BindingFlow"_s, u"GetSessionId"_s);
    if (strategy() == PayStrategy::bindingPayment) {
        announce(u"BindingPayment"_s, u"InitBindingPayment"_s);
        launch(&AuthPresenter::startBindingPayment);
    } else if (strategy() == PayStrategy::payWithBinding) {
        announce(u"PayWithBinding"_s, u"LegacyPayWithBindingSession"_s);
        launch(&AuthPresenter::startLegacyPayWithBinding);
    } else {
        launch(&AuthPresenter::startUserFlow);
    }
}

void AuthPresenter::launch(Step step)
{
    startTask(shared_from_this(), &AuthPresenter::runHandlingErrors, step);
}

Task<> AuthPresenter::runHandlingErrors(Step step)
{
    if (const auto done = co_await attempt((this->*step)()); !done)
        co_await handleError(done.error());
}

void AuthPresenter::showLoading()
{
    if (m_view)
        m_view->showLoading();
}

void AuthPresenter::hideLoading()
{
    if (m_view)
        m_view->hideLoading();
}

void AuthPresenter::sendEvent(const EventBuilder& event)
{
    m_services.analytics->sendEvent(event.build(), AnlyticsViewName::AuthView);
}

} // namespace kivo
