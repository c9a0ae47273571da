#pragma once

#include "KivoSdk/Core/VersionControlManager.h"
#include "KivoSdk/Network/RemoteConfigService.h"
#include "KivoSdk/Presentation/Alert/AlertService.h"
#include "KivoSdk/Services/AuthService/AuthService.h"
#include "KivoSdk/Services/BindingService/BindingService.h"
#include "KivoSdk/Services/BiometricAuthProvider/BiometricAuthProvider.h"
#include "KivoSdk/Services/HelperConfigManager/HelperConfigManager.h"
#include "KivoSdk/Services/OTPService/OTPService.h"
#include "KivoSdk/Services/PayAmountValidationManager/PayAmountValidationManager.h"
#include "KivoSdk/Services/SeamlessAuthService/SeamlessAuthService.h"
#include "KivoSdk/Services/SecureChallengeService/SecureChallengeService.h"
#include "KivoSdk/Services/TavroBonusesManager/TavroBonusesManager.h"
#include "KivoSdk/Services/UserService/UserService.h"

#include <memory>

namespace kivo {

/// All that the sign-in works with, from the start of a payment to its payment screen.
struct AuthServices {
    std::shared_ptr<AnalyticsManager> analytics;
    std::shared_ptr<AuthService> authService;
    std::shared_ptr<SeamlessAuthService> seamlessAuthService;
    std::shared_ptr<BindingService> bindingService;
    std::shared_ptr<OTPService> otpService;
    std::shared_ptr<SecureChallengeService> secureChallengeService;
    std::shared_ptr<AuthManager> authManager;
    std::shared_ptr<SDKManager> sdkManager;
    std::shared_ptr<UserService> userService;
    std::shared_ptr<BankAppManager> bankManager;
    std::shared_ptr<AlertService> alertService;
    std::shared_ptr<EnvironmentManager> environmentManager;
    std::shared_ptr<VersionControlManager> versionControlManager;
    std::shared_ptr<PayAmountValidationManager> payAmountValidationManager;
    std::shared_ptr<HelperConfigManager> helperManager;
    std::shared_ptr<FeatureToggleService> featureToggle;
    std::shared_ptr<PartPayService> partPayService;
    std::shared_ptr<RemoteConfigService> remoteConfigService;
    std::shared_ptr<BiometricAuthProviderProtocol> biometricAuthProvider;
    std::shared_ptr<PersonalMetricsService> personalMetricsService;
    std::shared_ptr<LocalSessionIdentifierService> localSessionIdService;
    std::shared_ptr<TavroBonusesManager> tavroBonusesManager;
    std::shared_ptr<BuildSettings> buildSettings;
};

} // namespace kivo
