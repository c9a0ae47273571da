#include "KivoSdk/Services/WebAuthService/WebAuthService.h"

#include "KivoSdk/Logging/LogMessages.h"
#include "KivoSdk/Services/AuthService/SignInReturn.h"
#include "KivoSdk/Services/WebAuthService/AuthorizeUrl.h"

using namespace Qt::StringLiterals;

namespace kivo {

DefaultWebAuthService::DefaultWebAuthService(std::shared_ptr<SDKManager> sdkManager,
                                             std::shared_ptr<AuthManager> authManager,
                                             std::shared_ptr<HostManager> hostManager,
                                             std::shared_ptr<EnvironmentManager> environmentManager,
                                             std::shared_ptr<BuildSettings> buildSettings)
    : m_sdkManager(std::move(sdkManager))
    , m_authManager(std::move(authManager))
    , m_hostManager(std::move(hostManager))
    , m_environmentManager(std::move(environmentManager))
    , m_buildSettings(std::move(buildSettings))
{
}

QUrl DefaultWebAuthService::makeWebAuthorizeURL() const
{
    if (!m_authManager->phone)
        throw SDKError(ErrorCode::noData);
    const auto order = m_sdkManager->authInfo();

    const auto session = m_authManager->authModel.value_or(AuthModel());
    const std::vector<AuthorizeItem> query = {
        {u"client_id", webAuthClientId()},
        {u"scope", session.scope},
        {u"code_challenge_method", session.codeChallengeMethod},
        {u"nonce", session.nonce},
        {u"state", session.state},
        {u"client_type", u"PRIVATE"_s},
        {u"code_challenge", session.codeChallenge},
        {u"redirect_uri", order ? std::optional(order->redirectUri) : std::nullopt},
        {u"response_type", u"code"_s},
        {u"login_hint", m_authManager->phone},
    };
    const auto url = authorizeUrl(*m_hostManager, query);
    Log::log(DebugLogLevel::defaultLevel, u"🔗 Nid auth url: "_s + Log::pageUrl(url));
    return url;
}

bool DefaultWebAuthService::parseWebAuthRedirect(const QUrl& url)
{
    if (url.isEmpty())
        return false;
    const auto order = m_sdkManager->authInfo();
    if (!order || !QUrl(order->redirectUri).isValid())
        throw SDKError(ErrorCode::failDecode);
    // No page has such an address: it is the return of some other application.
    if (url.path().isEmpty() && url.scheme() != QUrl(order->redirectUri).scheme())
        throw SDKError(ErrorCode::noData);

    const SignInReturn answer(url, *m_sdkManager, *m_authManager);
    if (!answer.leavesThePages() || !url.hasQuery())
        return false;
    if (answer.item(u"error"_s))
        throw SDKError(ErrorCode::noData);

    const auto code = answer.item(u"code"_s);
    const auto state = answer.item(u"state"_s);
    if (!code || !state || !answer.isGenuine())
        throw SDKError(ErrorCode::failDecode);
    m_authManager->authCode = code;
    m_authManager->state = state;
    return true;
}

std::optional<QString> DefaultWebAuthService::webAuthClientId() const
{
    if (m_sdkManager->payStrategy().kind == PayStrategy::phoneNumber
        && m_environmentManager->environment() == KEnvironment::sandbox)
        return m_buildSettings->settings.webClientId;
    return m_authManager->authModel ? m_authManager->authModel->clientId : std::nullopt;
}

} // namespace kivo
