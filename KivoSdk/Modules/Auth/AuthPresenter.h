#pragma once

#include "KivoSdk/Modules/Auth/AuthCoordinator.h"

#include <memory>

namespace kivo {

class AuthVC;

/// The splash's side of the sign-in: names the payment's local session, and leaves the road to the
/// coordinator.
class AuthPresenter final {
public:
    AuthPresenter(std::shared_ptr<AuthCoordinator> coordinator,
                  std::shared_ptr<LocalSessionIdentifierService> localSessionIdService,
                  std::shared_ptr<FeatureToggleService> featureToggle,
                  std::shared_ptr<SDKManager> sdkManager);

    void viewDidLoad(AuthVC* view);
    void cancelTapped();

    /// Offers the picker to a customer who came back without an answer, or closes when there is no choice.
    /// It is not subscribed: `AuthService::appAuth` notices such a return by itself.
    void applicationDidBecomeActive();

private:
    std::shared_ptr<AuthCoordinator> m_coordinator;
    std::shared_ptr<LocalSessionIdentifierService> m_localSessionIdService;
    std::shared_ptr<FeatureToggleService> m_featureToggle;
    std::shared_ptr<SDKManager> m_sdkManager;
};

} // namespace kivo
