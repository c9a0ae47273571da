#include "KivoSdk/Modules/Auth/Flows/Authorisation.h"

#include "KivoSdk/Modules/Auth/Flows/OTPRequest.h"

namespace kivo {

Authorisation::Authorisation(AttemptRoad& road, AuthScreen screen, std::shared_ptr<AuthService> authService,
                             std::shared_ptr<AuthManager> authManager,
                             std::shared_ptr<PersonalMetricsService> personalMetricsService,
                             std::shared_ptr<SecureChallengeService> secureChallengeService,
                             std::shared_ptr<OTPService> otpService)
    : m_road(road)
    , m_screen(std::move(screen))
    , m_authService(std::move(authService))
    , m_authManager(std::move(authManager))
    , m_personalMetricsService(std::move(personalMetricsService))
    , m_secureChallengeService(std::move(secureChallengeService))
    , m_otpService(std::move(otpService))
{
}

void Authorisation::prepareDeviceReport()
{
    if (!m_nextReport)
        m_nextReport = EarlyReport{.collecting = m_personalMetricsService->collectUserData(),
                                   .startedAt = Clock::instance().now()};
}

Task<QString> Authorisation::takeDeviceReport()
{
    // Each request takes a report of its own: a request after a review is sent with a fresh one.
    auto early = std::exchange(m_nextReport, std::nullopt);
    // The customer may stay in the bank's app for minutes, and an early report tells of the moment it was
    // started. It stands in for the request's own only as long as its location may stand in for a fresh one.
    const bool isFresh =
        early && Clock::instance().now() - early->startedAt < m_personalMetricsService->reportLifetime();
    return m_personalMetricsService->takeUserData(isFresh ? std::move(early->collecting)
                                                          : m_personalMetricsService->collectUserData());
}

Task<> Authorisation::authorise()
{
    const auto answer = co_await attempt(requestAuthorisation());
    if (!answer)
        co_return co_await handleAuthorisationFailure(answer.error());

    // Whatever verdict is not a review is a refusal, also one that this version does not know.
    const auto& verdict = *answer;
    if (verdict && verdict->actionCode == u"REVIEW")
        co_await review(*verdict);
    else if (verdict)
        co_await m_screen.showAlert(AlertType::securityError);
    else if (m_authManager->authMethod == AuthMethod::nid)
        co_await m_road.offerSeamlessSignIn();
    else
        co_await m_road.loadCustomerData();
}

Task<std::optional<FraudMonCheckResult>> Authorisation::requestAuthorisation()
{
    const auto deviceInfo = co_await takeDeviceReport();
    co_return co_await m_authService->authMethod(deviceInfo);
}

Task<> Authorisation::review(FraudMonCheckResult verdict)
{
    m_secureChallengeService->beginReview(verdict);
    co_await m_screen.router().presentChallenge();

    if (verdict.confirmMethodFactor == u"SMSP") {
        if (const auto confirmed = co_await attempt(requestOTPAndPresent(m_otpService, m_screen)); !confirmed)
            co_return co_await handleAuthorisationFailure(confirmed.error());
    } else if (verdict.confirmMethodFactor != u"HINT") {
        co_await m_screen.showAlert(AlertType::securityError);
        co_return;
    }
    co_await authorise();
}

Task<> Authorisation::handleAuthorisationFailure(SDKError error)
{
    // A saved sign-in that the bank no longer accepts is made anew in the bank's app.
    if (m_authManager->authMethod == AuthMethod::refresh)
        co_await m_road.signInByBankApp();
    else
        throw error;
}

} // namespace kivo
