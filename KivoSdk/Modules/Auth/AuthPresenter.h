#pragma once

#include "KivoSdk/Core/VersionControlManager.h"
#include "KivoSdk/Network/RemoteConfigService.h"
#include "KivoSdk/Presentation/Alert/AlertService.h"

#include <QPointer>

namespace kivo {

class AuthVC;

/// Leads a payment from its first screen to the payment screen.
class AuthPresenter final : public std::enable_shared_from_this<AuthPresenter> {
public:
    AuthPresenter(std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<AlertService> alertService,
                  std::shared_ptr<VersionControlManager> versionControlManager,
                  std::shared_ptr<RemoteConfigService> remoteConfigService,
                  std::shared_ptr<FeatureToggleService> featureToggle,
                  std::shared_ptr<LocalSessionIdentifierService> localSessionIdService);

    void viewDidLoad(AuthVC* view);

private:
    Task<> startPaymentSession();

    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<AlertService> m_alertService;
    std::shared_ptr<VersionControlManager> m_versionControlManager;
    std::shared_ptr<RemoteConfigService> m_remoteConfigService;
    std::shared_ptr<FeatureToggleService> m_featureToggle;
    std::shared_ptr<LocalSessionIdentifierService> m_localSessionIdService;
    QPointer<AuthVC> m_view;
};

} // namespace kivo
