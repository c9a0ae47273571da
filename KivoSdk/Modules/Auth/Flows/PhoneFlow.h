#pragma once

#include "KivoSdk/Modules/Auth/Flows/AttemptRoad.h"
#include "KivoSdk/Modules/Auth/Flows/AuthScreen.h"

#include <memory>

namespace kivo {

/// Signs the customer in with a phone number, on the bank's web page.
class PhoneFlow {
public:
    PhoneFlow(AttemptRoad& road, AuthScreen screen, std::shared_ptr<AuthManager> authManager,
              std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<EnvironmentManager> environmentManager,
              std::shared_ptr<FeatureToggleService> featureToggle);

    Task<> phoneAuth();

private:
    Task<> startPhoneAuth();

    AttemptRoad& m_road;
    AuthScreen m_screen;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<EnvironmentManager> m_environmentManager;
    std::shared_ptr<FeatureToggleService> m_featureToggle;
};

} // namespace kivo
