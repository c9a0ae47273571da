#include "KivoSdk/Modules/Auth/Flows/PhoneFlow.h"

#include "KivoSdk/Core/UserDefault.h"

namespace kivo {

PhoneFlow::PhoneFlow(AttemptRoad& road, AuthScreen screen, std::shared_ptr<AuthManager> authManager,
                     std::shared_ptr<SDKManager> sdkManager,
                     std::shared_ptr<EnvironmentManager> environmentManager,
                     std::shared_ptr<FeatureToggleService> featureToggle)
    : m_road(road)
    , m_screen(std::move(screen))
    , m_authManager(std::move(authManager))
    , m_sdkManager(std::move(sdkManager))
    , m_environmentManager(std::move(environmentManager))
    , m_featureToggle(std::move(featureToggle))
{
}

Task<> PhoneFlow::phoneAuth()
{
    if (m_featureToggle->isEnabled(Feature::phoneAuth))
        co_await startPhoneAuth();
    else
        co_await m_screen.closeAfterAlert(AlertType::defaultError, SDKError(ErrorCode::bankAppNotInstalled));
}

Task<> PhoneFlow::startPhoneAuth()
{
    if (m_environmentManager->environment() == KEnvironment::sandboxFakeBankApp) {
        co_await m_screen.router().presentFakeScreen();
        co_return co_await m_road.authorise();
    }

    auto& session = m_authManager->authModel;
    if (!session || !session->clientIdPhone)
        throw SDKError(ErrorCode::system);
    m_authManager->changeAuthMethod(AuthMethod::phone);
    session->clientId = session->clientIdPhone;
    if (const auto schemas = schemasDefault.value())
        m_sdkManager->overrideRedirectUri(schemas->redirectUriNMT);

    co_await m_screen.router().presentPhoneNumberAuth();
    co_await m_road.authorise();
}

} // namespace kivo
