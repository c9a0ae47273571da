#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/BuildSettings.h"
#include "KivoSdk/Core/FeatureToggleService.h"
#include "KivoSdk/Models/FraudMonCheckResult.h"
#include "KivoSdk/Network/BaseRequestManager.h"
#include "KivoSdk/Network/EnvironmentManager.h"
#include "KivoSdk/Network/NetworkService.h"
#include "KivoSdk/Network/Targets/AuthTarget.h"
#include "KivoSdk/Services/AuthService/BankAppSignIn.h"
#include "KivoSdk/Services/AuthService/RefreshCookies.h"
#include "KivoSdk/Services/PartPayService/PartPayService.h"
#include "KivoSdk/Services/PersonalMetricsService/PersonalMetricsService.h"
#include "KivoSdk/Services/SeamlessAuthService/SeamlessAuthService.h"

#include <memory>
#include <optional>

namespace kivo {

/// Whether the gateway is told which bound card the payment began with.
enum class WithBindingId { no, yes };

/// Opens the gateway session, and signs the customer in and out.
class AuthService {
public:
    virtual ~AuthService() = default;

    /// Looks up the device's address, which later requests carry, and learns meanwhile whether a saved
    /// sign-in is stored. It does not fail.
    virtual Task<> collectDeviceInfo() = 0;

    /// Opens the session and chooses how the customer signs in.
    virtual Task<AuthMethod> getSessionId(WithBindingId withBindingId) = 0;

    /// Whether `getSessionId` may choose the saved sign-in for this payment, before the session has told
    /// whether the bank still takes it.
    virtual bool mayChooseRefresh() const = 0;

    /// Opens the session of the older bound-card flow, and has its one-time code sent.
    virtual Task<> startBindingSession() = 0;

    /// Opens the chosen bank app, and returns when it has given a code for `authMethod`.
    ///
    /// Throws `noData` without a link, `bankAppNotFound` when nothing takes the link, and `bankAppError` when
    /// the app refuses or the customer comes back without its answer. An app that never takes the focus may
    /// keep it waiting for ever, so the screen must offer a way out meanwhile. A new call cancels the last.
    virtual Task<> appAuth() = 0;

    /// Ignores all but the answer that `appAuth` is waiting for.
    virtual void handleBankAppURL(const QUrl& url) = 0;

    /// The authorisation request. The customer is signed in only when it returns no value: any verdict of the
    /// fraud monitoring means "not yet" or "no". A failure also forgets the saved sign-in.
    virtual Task<std::optional<FraudMonCheckResult>> authMethod(std::optional<QString> deviceInfo) = 0;

    /// Forgets the saved sign-in at once, whatever the gateway then answers.
    virtual Task<> revokeToken() = 0;
};

class DefaultAuthService final : public AuthService {
public:
    DefaultAuthService(std::shared_ptr<AnalyticsManager> analytics, std::shared_ptr<NetworkService> network,
                       std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<BankAppManager> bankAppManager,
                       std::shared_ptr<AuthManager> authManager, std::shared_ptr<BuildSettings> buildSettings,
                       std::shared_ptr<PartPayService> partPayService,
                       std::shared_ptr<PersonalMetricsService> personalMetricsService,
                       std::shared_ptr<EnvironmentManager> environmentManager,
                       std::shared_ptr<FeatureToggleService> featureToggle,
                       std::shared_ptr<BaseRequestManager> baseRequestManager,
                       std::shared_ptr<CookieStorage> cookieStorage,
                       std::shared_ptr<SeamlessAuthService> seamlessAuthService);

    Task<> collectDeviceInfo() override;
    Task<AuthMethod> getSessionId(WithBindingId withBindingId) override;
    bool mayChooseRefresh() const override;
    Task<> startBindingSession() override;
    Task<> appAuth() override;
    void handleBankAppURL(const QUrl& url) override { m_bankAppSignIn.handleUrl(url); }
    Task<std::optional<FraudMonCheckResult>> authMethod(std::optional<QString> deviceInfo) override;
    Task<> revokeToken() override;

private:
    AuthInfo order() const;
    Task<AuthMethod> chooseMethod(AuthModel session);
    /// Whether this device holds a saved sign-in.
    bool isRefreshAvailable() const;
    HttpCookies loadAuthCookies() const { return m_refreshCookies.load(m_sdkManager->payStrategy()); }
    void addProof(AuthTarget::AuthRequest& request, AuthMethod method) const;

    std::shared_ptr<NetworkService> m_network;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<BuildSettings> m_buildSettings;
    std::shared_ptr<PartPayService> m_partPayService;
    std::shared_ptr<PersonalMetricsService> m_personalMetricsService;
    std::shared_ptr<EnvironmentManager> m_environmentManager;
    std::shared_ptr<FeatureToggleService> m_featureToggle;
    std::shared_ptr<BaseRequestManager> m_baseRequestManager;
    std::shared_ptr<SeamlessAuthService> m_seamlessAuthService;
    RefreshCookies m_refreshCookies;
    BankAppSignIn m_bankAppSignIn;
};

using AuthServiceAssembly =
    FactoryAssembly<AuthService, DefaultAuthService, AnalyticsManager, NetworkService, SDKManager,
                    BankAppManager, AuthManager, BuildSettings, PartPayService, PersonalMetricsService,
                    EnvironmentManager, FeatureToggleService, BaseRequestManager, CookieStorage,
                    SeamlessAuthService>;

} // namespace kivo
