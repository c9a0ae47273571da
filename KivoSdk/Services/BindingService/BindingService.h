#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Models/BindingPaymentResult.h"
#include "KivoSdk/Models/BindingSession.h"
#include "KivoSdk/Network/BaseRequestManager.h"
#include "KivoSdk/Network/NetworkService.h"
#include "KivoSdk/Services/BindingService/BindingAvailability.h"
#include "KivoSdk/Services/BindingService/BindingEvents.h"
#include "KivoSdk/Services/PersonalMetricsService/PersonalMetricsService.h"

#include <memory>

namespace kivo {

/// A new bound-card session, and how the fraud monitoring lets it go on.
struct BindingSessionResult {
    enum Kind {
        /// No review was asked for.
        continueWithCheckResult,
        /// A denial, or a review that this flow cannot hold.
        fraudMonError,
        continueWithOTP
    };

    Kind kind;
    BindingSession session;
};

/// The gateway's side of paying with a card that the merchant has bound.
class BindingService {
public:
    virtual ~BindingService() = default;

    virtual Task<BindingSessionResult> bindingSession() = 0;
    virtual Task<BindingAvailability> checkBinding() = 0;

    /// A paying request. The caller judges the answer, and records a success before it waits again.
    virtual Task<BindingPaymentResult> payBinding() = 0;
};

class DefaultBindingService final : public BindingService {
public:
    DefaultBindingService(std::shared_ptr<NetworkService> network,
                          std::shared_ptr<PersonalMetricsService> personalMetricsService,
                          std::shared_ptr<BaseRequestManager> baseRequestManager,
                          std::shared_ptr<AuthManager> authManager, std::shared_ptr<SDKManager> sdkManager,
                          std::shared_ptr<AnalyticsManager> analytics);

    Task<BindingSessionResult> bindingSession() override;
    Task<BindingAvailability> checkBinding() override;
    Task<BindingPaymentResult> payBinding() override;

private:
    BindingSessionResult::Kind judge(const BindingSession& session) const;

    /// These report the failure of the step `name` before they throw it.
    QString sessionIdFor(const QString& name) const;
    template<typename T>
    T valueFor(const QString& name, Result<T> result) const;

    std::shared_ptr<NetworkService> m_network;
    std::shared_ptr<PersonalMetricsService> m_personalMetricsService;
    std::shared_ptr<BaseRequestManager> m_baseRequestManager;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<SDKManager> m_sdkManager;
    BindingEvents m_events;
};

using BindingServiceAssembly =
    FactoryAssembly<BindingService, DefaultBindingService, NetworkService, PersonalMetricsService,
                    BaseRequestManager, AuthManager, SDKManager, AnalyticsManager>;

} // namespace kivo
