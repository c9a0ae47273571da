#pragma once

#include "KivoSdk/Modules/Auth/Flows/AttemptRoad.h"
#include "KivoSdk/Modules/Auth/Flows/AuthScreen.h"
#include "KivoSdk/Services/OTPService/OTPService.h"
#include "KivoSdk/Services/SecureChallengeService/SecureChallengeService.h"
#include "Platform/Time/Clock.h"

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

    /// Starts the device report of the next request, for a caller that has a wait to make it behind. The
    /// report is made once, and analytics hear of it only when a request takes it. A request that comes after
    /// the report's lifetime is sent with a fresh one.
    void prepareDeviceReport();
    /// Forgets a report made before the customer's long way to the next request.
    void dropDeviceReport() { m_nextReport.reset(); }

    Task<> authorise();

private:
    /// A report started before its request, with the moment that its facts are of.
    struct EarlyReport {
        Task<QString> collecting;
        Clock::Duration startedAt;
    };

    Task<QString> takeDeviceReport();
    Task<std::optional<FraudMonCheckResult>> requestAuthorisation();
    Task<> review(FraudMonCheckResult verdict);
    Task<> handleAuthorisationFailure(SDKError error);

    AttemptRoad& m_road;
    AuthScreen m_screen;
    std::shared_ptr<AuthService> m_authService;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<PersonalMetricsService> m_personalMetricsService;
    std::shared_ptr<SecureChallengeService> m_secureChallengeService;
    std::shared_ptr<OTPService> m_otpService;
    std::optional<EarlyReport> m_nextReport;
};

} // namespace kivo
