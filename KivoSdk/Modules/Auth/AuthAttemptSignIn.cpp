#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Modules/Auth/AuthAttempt.h"

namespace kivo {

Task<> AuthAttempt::startUserFlow()
{
    if (strategy().kind == PayStrategy::phoneNumber && environment() == KEnvironment::sandbox)
        m_services.buildSettings->networkState = NetworkState::Prom;

    // With a saved sign-in the authorisation request follows the session at once, so its report is made
    // meanwhile. The other methods take the customer too long for a report to stay fresh.
    std::optional<Task<QString>> earlyReport;
    if (m_services.authService->isRefreshAvailable())
        earlyReport.emplace(m_services.personalMetricsService->getUserData());

    co_await m_services.authService->collectDeviceInfo();
    // A session request that fails leaves it for the next attempt, which asks again.
    const auto method = co_await m_services.authService->getSessionId(m_withBindingId);
    m_withBindingId = WithBindingId::no;

    switch (method) {
    case AuthMethod::refresh:
        co_return co_await (earlyReport ? authoriseWith(*std::move(earlyReport)) : authorise());
    case AuthMethod::bank:
        co_return co_await bankAuth();
    case AuthMethod::nid:
        co_return co_await nidAuth();
    case AuthMethod::phone:
        co_return co_await phoneAuth();
    }
}

Task<> AuthAttempt::phoneAuth()
{
    if (isEnabled(Feature::phoneAuth))
        co_await startPhoneAuth();
    else
        co_await closeAfterAlert(AlertType::defaultError, SDKError(ErrorCode::bankAppNotInstalled));
}

Task<> AuthAttempt::startPhoneAuth()
{
    if (environment() == KEnvironment::sandboxFakeBankApp) {
        co_await m_router->presentFakeScreen();
        co_return co_await authorise();
    }

    auto& session = m_services.authManager->authModel;
    if (!session || !session->clientIdPhone)
        throw SDKError(ErrorCode::system);
    m_services.authManager->changeAuthMethod(AuthMethod::phone);
    session->clientId = session->clientIdPhone;
    if (const auto schemas = schemasDefault.value())
        m_services.sdkManager->overrideRedirectUri(schemas->redirectUriNMT);

    co_await m_router->presentPhoneNumberAuth();
    co_await authorise();
}

Task<> AuthAttempt::authorise()
{
    return authoriseWith(m_services.personalMetricsService->getUserData());
}

Task<> AuthAttempt::authoriseWith(Task<QString> deviceReport)
{
    const auto answer = co_await attempt(requestAuthorisation(std::move(deviceReport)));
    if (!answer)
        co_return co_await handleAuthorisationFailure(answer.error());

    // Whatever verdict is not a review is a refusal, also one that this version does not know.
    const auto& verdict = *answer;
    if (verdict && verdict->actionCode == u"REVIEW")
        co_await review(*verdict);
    else if (verdict)
        co_await showAlert(AlertType::securityError);
    else if (m_services.authManager->authMethod == AuthMethod::nid)
        co_await offerSeamlessSignIn();
    else
        co_await loadCustomerData();
}

Task<std::optional<FraudMonCheckResult>> AuthAttempt::requestAuthorisation(Task<QString> deviceReport)
{
    const auto deviceInfo = co_await deviceReport;
    co_return co_await m_services.authService->authMethod(deviceInfo);
}

Task<> AuthAttempt::review(FraudMonCheckResult verdict)
{
    m_services.secureChallengeService->beginReview(verdict);
    co_await m_router->presentChallenge();

    if (verdict.confirmMethodFactor == u"SMSP") {
        if (const auto confirmed = co_await attempt(requestOTPAndPresent()); !confirmed)
            co_return co_await handleAuthorisationFailure(confirmed.error());
    } else if (verdict.confirmMethodFactor != u"HINT") {
        co_await showAlert(AlertType::securityError);
        co_return;
    }
    co_await authorise();
}

Task<> AuthAttempt::requestOTPAndPresent()
{
    co_await m_services.otpService->createOtp();
    co_await m_router->presentOTP();
    showLoading();
}

Task<> AuthAttempt::handleAuthorisationFailure(SDKError error)
{
    if (m_services.authManager->authMethod == AuthMethod::refresh)
        co_await bankAuth();
    else
        throw error;
}

} // namespace kivo
