#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/KeychainStorage.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Models/AppTokenDataModel.h"
#include "KivoSdk/Network/HostManager.h"
#include "KivoSdk/Network/NetworkService.h"

#include <QUrl>

#include <memory>
#include <optional>

namespace kivo {

/// Signs in a customer whom the bank's ID app already knows, with the token that it shares in the keychain.
class SeamlessAuthService {
public:
    virtual ~SeamlessAuthService() = default;

    /// Whether there is a readable token record. It is kept for `requestSeamlessAuthorization`.
    virtual Task<bool> loadStoredAppToken() = 0;

    /// Exchanges the token. The address that it gives redirects to the return URL without showing anything.
    virtual Task<QUrl> requestSeamlessAuthorization() = 0;

    /// True when `url` ends the sign-in, whose code and state are then stored; false for any page on the way.
    /// Throws `noData` for a return that has no code or is not this session's.
    virtual bool parseAuthorizationRedirect(const QUrl& url) = 0;
};

class DefaultSeamlessAuthService final : public SeamlessAuthService {
public:
    DefaultSeamlessAuthService(std::shared_ptr<NetworkService> network,
                               std::shared_ptr<SDKManager> sdkManager,
                               std::shared_ptr<AuthManager> authManager,
                               std::shared_ptr<KeychainStorage> storage,
                               std::shared_ptr<HostManager> hostManager);

    Task<bool> loadStoredAppToken() override;
    Task<QUrl> requestSeamlessAuthorization() override;
    bool parseAuthorizationRedirect(const QUrl& url) override;

private:
    QUrl makeAuthorizeURL(const AuthModel& session, const QString& returnUrl, const QString& token) const;

    std::shared_ptr<NetworkService> m_network;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<KeychainStorage> m_storage;
    std::shared_ptr<HostManager> m_hostManager;
    std::optional<AppTokenDataModel> m_token;
};

using SeamlessAuthServiceAssembly =
    FactoryAssembly<SeamlessAuthService, DefaultSeamlessAuthService, NetworkService, SDKManager, AuthManager,
                    KeychainStorage, HostManager>;

} // namespace kivo
