#include "KivoSdk/Services/SeamlessAuthService/SeamlessAuthService.h"

#include "KivoSdk/Logging/LogMessages.h"
#include "KivoSdk/Models/ExchangeTokenModel.h"
#include "KivoSdk/Network/Targets/AuthTarget.h"
#include "KivoSdk/Services/AuthService/SignInReturn.h"
#include "KivoSdk/Services/WebAuthService/AuthorizeUrl.h"

using namespace Qt::StringLiterals;

namespace kivo {

DefaultSeamlessAuthService::DefaultSeamlessAuthService(std::shared_ptr<NetworkService> network,
                                                       std::shared_ptr<SDKManager> sdkManager,
                                                       std::shared_ptr<AuthManager> authManager,
                                                       std::shared_ptr<KeychainStorage> storage,
                                                       std::shared_ptr<HostManager> hostManager)
    : m_network(std::move(network))
    , m_sdkManager(std::move(sdkManager))
    , m_authManager(std::move(authManager))
    , m_storage(std::move(storage))
    , m_hostManager(std::move(hostManager))
{
}

Task<bool> DefaultSeamlessAuthService::loadStoredAppToken()
{
    m_token.reset();
    std::optional<QByteArray> record;
    try {
        record = co_await m_storage->fetch(KeychainKey::appToken, KeychainScope::sharedAppToken);
    } catch (const KeychainError&) {
        co_return false;
    }
    if (!record)
        co_return false;
    try {
        m_token = ResponseDecoder::decode<AppTokenDataModel>(*record);
    } catch (const SDKError&) {
        co_return false;
    }
    Log::log(DebugLogLevel::network, u" 🌐✅ Response decoded to type AppTokenDataModel"_s);
    co_return true;
}

Task<QUrl> DefaultSeamlessAuthService::requestSeamlessAuthorization()
{
    const auto session = m_authManager->authModel;
    const auto order = m_sdkManager->authInfo();
    if (!m_token || !m_token->appToken || !session || !session->clientId || !order)
        throw SDKError(ErrorCode::noData);

    const auto exchanged = co_await m_network->request<ExchangeTokenModel>(
        AuthTarget::tokenExchange(
            {.token = *m_token->appToken, .resource = order->redirectUri, .clientId = *session->clientId}),
        {.host = HostKind::idService});
    co_return makeAuthorizeURL(*session, order->redirectUri, exchanged.accessToken);
}

bool DefaultSeamlessAuthService::parseAuthorizationRedirect(const QUrl& url)
{
    const SignInReturn answer(url, *m_sdkManager, *m_authManager);
    if (!answer.leavesThePages())
        return false;

    const auto code = answer.item(u"code"_s).value_or(QString());
    if (code.isEmpty() || !answer.isGenuine())
        throw SDKError(ErrorCode::noData);
    m_authManager->authCode = code;
    m_authManager->state = answer.item(u"state"_s).value_or(u""_s);
    return true;
}

QUrl DefaultSeamlessAuthService::makeAuthorizeURL(const AuthModel& session, const QString& returnUrl,
                                                  const QString& token) const
{
    const std::vector<AuthorizeItem> query = {
        {u"client_id", session.clientId},
        {u"scope", session.scope},
        {u"code_challenge_method", session.codeChallengeMethod},
        {u"nonce", session.nonce},
        {u"state", session.state},
        {u"code_challenge", session.codeChallenge},
        {u"redirect_uri", returnUrl},
        {u"response_type", u"code"_s},
        {u"token", token},
    };
    const auto url = authorizeUrl(*m_hostManager, query);
    Log::log(DebugLogLevel::defaultLevel, u"🛠 Nid auth url: "_s + Log::pageUrl(url));
    return url;
}

} // namespace kivo
