#pragma once

#include "KivoSdk/Modules/Auth/Flows/AttemptRoad.h"
#include "KivoSdk/Modules/Auth/Flows/AuthScreen.h"
#include "KivoSdk/Services/OTPService/OTPService.h"
#include "KivoSdk/Services/SecureChallengeService/SecureChallengeService.h"

#include <memory>
#include <optional>

namespace kivo {

/// The authorisation request that every sign-in ends in, with the fraud review that its verdict may ask for.
class Authorisation {
public:
    Authorisation(AttemptRoad& road, AuthScreen screen, std::shared_ptr<AuthService> authService,
                  std::shared_ptr<AuthManager> authManager,
                  std::shared_ptr<PersonalMetricsService> personalMetricsService,
                  std::shared_ptr<SecureChallengeService> secureChallengeService,
                  std::shared_ptr<OTPService> otpService);

    /// The device report that goes with the request; it takes a while, so a caller may start it early.
    Task<QString> deviceReport();

    Task<> authorise();
    Task<> authoriseWith(Task<QString> deviceReport);

private:
    Task<std::optional<FraudMonCheckResult>> requestAuthorisation(Task<QString> deviceReport);
    Task<> review(FraudMonCheckResult verdict);
    Task<> handleAuthorisationFailure(SDKError error);

    AttemptRoad& m_road;
    AuthScreen m_screen;
    std::shared_ptr<AuthService> m_authService;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<PersonalMetricsService> m_personalMetricsService;
    std::shared_ptr<SecureChallengeService> m_secureChallengeService;
    std::shared_ptr<OTPService> m_otpService;
};

} // namespace kivo
