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

AuthPresenter::AuthPresenter(std::shared_ptr<AuthCoordinator> coordinator,
                             std::shared_ptr<LocalSessionIdentifierService> localSessionIdService,
                             std::shared_ptr<FeatureToggleService> featureToggle,
                             std::shared_ptr<SDKManager> sdkManager)
    : m_coordinator(std::move(coordinator))
    , m_localSessionIdService(std::move(localSessionIdService))
    , m_featureToggle(std::move(featureToggle))
    , m_sdkManager(std::move(sdkManager))
{
}

void AuthPresenter::viewDidLoad(AuthVC* view)
{
    m_localSessionIdService->setLocalSessionIdentifier(newLocalSessionId());
    view->setLocalSessionId(shownLocalSessionId(*m_localSessionIdService, *m_featureToggle));
    m_coordinator->start(view);
}

void AuthPresenter::cancelTapped()
{
    m_sdkManager->closeSdk();
}

void AuthPresenter::applicationDidBecomeActive()
{
    m_coordinator->customerReturnedByHimself();
}

} // namespace kivo
