#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/LocalSessionIdentifierService.h"
#include "KivoSdk/Core/SDKManager.h"
#include "Platform/Http/HttpMessage.h"

#include <memory>
#include <optional>

namespace kivo {

/// What the gateway asks to have sent back, so that a session stays on one of its servers.
struct StickyValues {
    std::optional<QString> pod;
    std::optional<QNetworkCookie> geoCookie;
    std::optional<QNetworkCookie> kvdmCookie;

    /// Every answer renews or ends the pod and the geo cookie. The other cookie lasts until it is replaced.
    void update(const HttpResponse& gatewayAnswer);

    /// What sends them back. They route among the gateway's own servers, so they go to the gateway only.
    HttpHeaders headers() const;
    HttpCookies cookies() const;
};

/// What every request to the bank carries.
class BaseRequestManager {
public:
    virtual ~BaseRequestManager() = default;

    /// As of now: they follow the open payment. The sticky values are apart, since only the gateway gets
    /// them.
    virtual HttpHeaders headers() const = 0;
    virtual StickyValues& stickyValues() = 0;

    /// Begins a new trace, as each new gateway session does.
    virtual void updateB3Ids() = 0;

    /// For the rest of the process. What belongs to one call goes into its target instead.
    virtual void addHeaders(const HttpHeaders& headers) = 0;
};

class DefaultBaseRequestManager final : public BaseRequestManager {
public:
    DefaultBaseRequestManager(std::shared_ptr<AuthManager> authManager,
                              std::shared_ptr<SDKManager> sdkManager,
                              std::shared_ptr<LocalSessionIdentifierService> localSessionIdentifierService);

    HttpHeaders headers() const override;
    StickyValues& stickyValues() override { return m_stickyValues; }
    void updateB3Ids() override;
    void addHeaders(const HttpHeaders& headers) override;

private:
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<LocalSessionIdentifierService> m_localSessionIdentifierService;
    StickyValues m_stickyValues;
    std::optional<QString> m_b3TraceId;
    std::optional<QString> m_b3SpanId;
    HttpHeaders m_additionalHeaders;
};

using BaseRequestManagerAssembly = FactoryAssembly<BaseRequestManager, DefaultBaseRequestManager, AuthManager,
                                                   SDKManager, LocalSessionIdentifierService>;

} // namespace kivo
