#include "KivoSdk/Services/AuthService/AuthService.h"

#include "KivoSdk/Models/BindingAuthModel.h"
#include "KivoSdk/Models/FraudMonCheckError.h"
#include "KivoSdk/Network/Targets/PayBindingTarget.h"
#include "KivoSdk/Resources/ProductWords.h"
#include "KivoSdk/Services/AuthService/ThreadInfoLog.h"
#include "Platform/Bundle/Bundle.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace kivo {

DefaultAuthService::DefaultAuthService(
    std::shared_ptr<AnalyticsManager> analytics, std::shared_ptr<NetworkService> network,
    std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<BankAppManager> bankAppManager,
    std::shared_ptr<AuthManager> authManager, std::shared_ptr<BuildSettings> buildSettings,
    std::shared_ptr<PartPayService> partPayService,
    std::shared_ptr<PersonalMetricsService> personalMetricsService,
    std::shared_ptr<EnvironmentManager> environmentManager,
    std::shared_ptr<FeatureToggleService> featureToggle,
    std::shared_ptr<BaseRequestManager> baseRequestManager, std::shared_ptr<CookieStorage> cookieStorage,
    std::shared_ptr<SeamlessAuthService> seamlessAuthService)
    : m_network(std::move(network))
    , m_sdkManager(std::move(sdkManager))
    , m_authManager(std::move(authManager))
    , m_buildSettings(std::move(buildSettings))
    , m_partPayService(std::move(partPayService))
    , m_personalMetricsService(std::move(personalMetricsService))
    , m_environmentManager(std::move(environmentManager))
    , m_featureToggle(std::move(featureToggle))
    , m_baseRequestManager(std::move(baseRequestManager))
    , m_seamlessAuthService(std::move(seamlessAuthService))
    , m_refreshCookies(analytics, std::move(cookieStorage))
    , m_bankAppSignIn(std::move(analytics), m_sdkManager, std::move(bankAppManager), m_authManager)
{
}

Task<> DefaultAuthService::collectDeviceInfo()
{
    auto lookup = m_personalMetricsService->getIpAddress();
    // The session request that follows may carry the saved sign-in, which the keyring gives while the lookup
    // waits for the network.
    if (m_buildSettings->refresh)
        co_await m_refreshCookies.fetch();
    m_authManager->ipAddress = co_await std::move(lookup);
}

Task<AuthMethod> DefaultAuthService::getSessionId(WithBindingId withBindingId)
{
    AuthTarget::SessionRequest request{.order = order()};
    m_baseRequestManager->updateB3Ids();
    if (const auto binding = m_sdkManager->bindingInfo(); binding && withBindingId == WithBindingId::yes)
        request.bindingId = binding->bindingId;
    co_await m_refreshCookies.fetch();
    request.authCookie = loadAuthCookies();

    const auto session = co_await m_network->request<AuthModel>(AuthTarget::getSessionId(request));
    m_authManager->sessionId = session.sessionId;
    m_authManager->authModel = session;
    m_authManager->state = session.state;

    const bool offersPartPay = session.isBnplEnabled.value_or(false);
    if (m_sdkManager->payStrategy() == PayStrategy::partPay && !offersPartPay)
        throw SDKError(ErrorCode::bnplRejected);
    m_partPayService->setEnabledLevel(EnabledLevel::session, offersPartPay);

    const auto method = co_await chooseMethod(session);
    m_authManager->changeAuthMethod(method);
    if (method == AuthMethod::refresh)
        m_authManager->phoneAuthState = PhoneAuthFlowState::idle;
    co_return method;
}

Task<AuthMethod> DefaultAuthService::chooseMethod(AuthModel session)
{
    if (m_sdkManager->payStrategy().kind == PayStrategy::phoneNumber)
        co_return AuthMethod::phone;
    if (session.refreshTokenIsActive == true && mayChooseRefresh())
        co_return AuthMethod::refresh;
    co_return co_await m_seamlessAuthService->loadStoredAppToken() ? AuthMethod::nid : AuthMethod::bank;
}

bool DefaultAuthService::mayChooseRefresh() const
{
    return m_sdkManager->payStrategy().kind != PayStrategy::phoneNumber
           && m_featureToggle->isEnabled(Feature::refresh) && isRefreshAvailable();
}

bool DefaultAuthService::isRefreshAvailable() const
{
    return m_buildSettings->refresh
           && (m_buildSettings->networkState == NetworkState::Local || m_refreshCookies.areStored());
}

Task<> DefaultAuthService::startBindingSession()
{
    co_await collectDeviceInfo();
    const auto binding = m_sdkManager->bindingInfo();
    if (!binding)
        throw SDKError(ErrorCode::noData);
    m_baseRequestManager->updateB3Ids();

    const auto session = co_await m_network->request<BindingAuthModel>(
        PayBindingTarget::bindingSessionId({.orderId = binding->orderId, .bindingId = binding->bindingId}));
    m_authManager->sessionId = session.sessionId;
    m_authManager->bindingOtpModel =
        co_await m_network->request<BindingOtpModel>(PayBindingTarget::createBindingOtp(session.sessionId));
}

Task<> DefaultAuthService::appAuth()
{
    logThreadInfo(u"appAuth()"_s, u"DefaultAuthService"_s);
    m_authManager->changeAuthMethod(AuthMethod::bank);
    // A bank app returns to the merchant's own URL, also when the customer first signed in by phone.
    m_sdkManager->overrideRedirectUri(std::nullopt);
    co_await m_bankAppSignIn.run();
}

Task<std::optional<FraudMonCheckResult>> DefaultAuthService::authMethod(std::optional<QString> deviceInfo)
{
    logThreadInfo(u"authMethod(deviceInfo:)"_s, u"DefaultAuthService"_s);
    AuthTarget::AuthRequest request{
        .sessionId = m_authManager->sessionId.value_or(QString()),
        .order = order(),
        .deviceInfo = std::move(deviceInfo),
        .resourceName = Bundle::main().identifier().value_or(u"no.info"_s),
    };
    if (m_environmentManager->environment() != KEnvironment::production)
        m_authManager->authCode = m_buildSettings->settings.testAuthCode;
    // Before the request leaves: a logout from then on, in this process or another, ends the sign-in that
    // the answer brings. A refresh renews the pair that it carries, which may have been read for the session
    // request, long before, and so ends with a logout since that read.
    auto ticket = m_refreshCookies.ticket();
    if (m_authManager->authMethod == AuthMethod::refresh) {
        co_await m_refreshCookies.fetch();
        ticket = m_refreshCookies.ticketOfKnownPair();
    }
    if (m_authManager->authMethod)
        addProof(request, *m_authManager->authMethod);

    const auto answer =
        co_await attempt(m_network->requestWithCookies<AuthRefreshModel>(AuthTarget::auth(request)));
    if (!answer) {
        if (const auto verdict = decodeFraudMonCheckError(answer.error()))
            co_return verdict;
        m_refreshCookies.remove();
        throw answer.error();
    }

    m_refreshCookies.save(answer->cookies, ticket);
    m_authManager->userInfo = answer->record.userInfo;
    m_authManager->isOtpNeed = answer->record.isOtpNeed;
    co_return std::nullopt;
}

void DefaultAuthService::addProof(AuthTarget::AuthRequest& request, AuthMethod method) const
{
    switch (method) {
    case AuthMethod::refresh:
        if (loadAuthCookies().empty())
            throw SDKError(ErrorCode::noData);
        request.authCookie = loadAuthCookies();
        if (request.authCookie.empty())
            throw SDKError(ErrorCode::errorSystem);
        return;
    case AuthMethod::bank:
    case AuthMethod::phone:
        std::tie(request.authCode, request.state) = m_authManager->authCodeAndState();
        break;
    case AuthMethod::nid:
        request.authCode = m_authManager->authCode;
        request.state = m_authManager->state;
        break;
    }
    request.redirectUri = request.order.redirectUri;
    request.authMethod = method == AuthMethod::phone ? u"phone"_s : ProductWords::onlineBankWord.toString();
}

Task<> DefaultAuthService::revokeToken()
{
    co_await m_refreshCookies.fetch();
    const auto cookies = loadAuthCookies();
    m_refreshCookies.remove();
    co_await m_network->send(AuthTarget::revokeToken(cookies));
}

AuthInfo DefaultAuthService::order() const
{
    const auto order = m_sdkManager->authInfo();
    if (!order)
        throw SDKError(ErrorCode::noData);
    return *order;
}

} // namespace kivo
