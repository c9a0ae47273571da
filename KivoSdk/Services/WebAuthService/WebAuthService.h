#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Network/HostManager.h"

#include <QUrl>

#include <memory>

namespace kivo {

/// Signs the customer in on the ID service's page, with the phone number as a hint.
class WebAuthService {
public:
    virtual ~WebAuthService() = default;

    /// Throws `noData` without a phone number.
    virtual QUrl makeWebAuthorizeURL() const = 0;

    /// True when `url` ends the sign-in, whose code and state are then stored; false for any page on the way.
    /// Throws for a return that is refused, incomplete or not this session's.
    virtual bool parseWebAuthRedirect(const QUrl& url) = 0;
};

class DefaultWebAuthService final : public WebAuthService {
public:
    DefaultWebAuthService(std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<AuthManager> authManager,
                          std::shared_ptr<HostManager> hostManager,
                          std::shared_ptr<EnvironmentManager> environmentManager,
                          std::shared_ptr<BuildSettings> buildSettings);

    QUrl makeWebAuthorizeURL() const override;
    bool parseWebAuthRedirect(const QUrl& url) override;

private:
    std::optional<QString> webAuthClientId() const;

    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<HostManager> m_hostManager;
    std::shared_ptr<EnvironmentManager> m_environmentManager;
    std::shared_ptr<BuildSettings> m_buildSettings;
};

using WebAuthServiceAssembly = FactoryAssembly<WebAuthService, DefaultWebAuthService, SDKManager, AuthManager,
                                               HostManager, EnvironmentManager, BuildSettings>;

} // namespace kivo
