#include "KivoSdk/Modules/Auth/AuthPresenter.h"

#include "KivoSdk/Modules/Auth/AuthVC.h"
#include "KivoSdk/Presentation/LocalSessionIdLabel.h"

#include <QUuid>

namespace kivo {

namespace {

QString newLocalSessionId()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(12).toUpper();
}

} // namespace

AuthPresenter::AuthPresenter(std::shared_ptr<SDKManager> sdkManager,
                             std::shared_ptr<AlertService> alertService,
                             std::shared_ptr<VersionControlManager> versionControlManager,
                             std::shared_ptr<RemoteConfigService> remoteConfigService,
                             std::shared_ptr<FeatureToggleService> featureToggle,
                             std::shared_ptr<LocalSessionIdentifierService> localSessionIdService)
    : m_sdkManager(std::move(sdkManager))
    , m_alertService(std::move(alertService))
    , m_versionControlManager(std::move(versionControlManager))
    , m_remoteConfigService(std::move(remoteConfigService))
    , m_featureToggle(std::move(featureToggle))
    , m_localSessionIdService(std::move(localSessionIdService))
{
}

void AuthPresenter::viewDidLoad(AuthVC* view)
{
    m_view = view;
    m_localSessionIdService->setLocalSessionIdentifier(newLocalSessionId());
    m_view->setLocalSessionId(shownLocalSessionId(*m_localSessionIdService, *m_featureToggle));
    startTask(shared_from_this(), &AuthPresenter::startPaymentSession);
}

Task<> AuthPresenter::startPaymentSession()
{
    if (m_versionControlManager->isVersionDeprecated()) {
        co_await m_alertService->show(m_view, AlertType::versionDepricated);
        co_return;
    }

    const auto loaded = co_await attempt(m_remoteConfigService->loadConfig());
    co_await m_alertService->show(m_view, AlertType::defaultError);
    m_sdkManager->closeWithError(loaded ? SDKError(ErrorCode::system) : loaded.error());
}

} // namespace kivo
