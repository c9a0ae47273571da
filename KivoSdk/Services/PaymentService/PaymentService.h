#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/BuildSettings.h"
#include "KivoSdk/Core/FeatureToggleService.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Models/PaymentTokenModel.h"
#include "KivoSdk/Models/SecureChallengeResolution.h"
#include "KivoSdk/Network/NetworkService.h"
#include "KivoSdk/Services/PaymentService/PayResult.h"
#include "KivoSdk/Services/PaymentTerms/PaymentTerms.h"
#include "KivoSdk/Services/PersonalMetricsService/PersonalMetricsService.h"
#include "Platform/Async/Task.h"

#include <memory>
#include <optional>

namespace kivo {

/// The requests that pay the open order with one of the customer's tools.
///
/// The two operations that take money record `success` or `waiting` before they return. When they throw, no
/// money has moved.
class PaymentService {
public:
    virtual ~PaymentService() = default;

    /// Pays in one request.
    virtual Task<PayResult> payOnline(PaymentChoice choice, BonusesParameters bonuses) = 0;

    /// Pays in two: gets a token, unless one is kept for this session and choice, and sends the order with
    /// it.
    virtual Task<PayResult> getPaymentOrder(PaymentChoice choice,
                                            std::optional<SecureChallengeResolution> resolution) = 0;

    /// Takes no money. It is also the only request that can carry the customer's answer to a review.
    virtual Task<PaymentTokenModel> getPaymentToken(PaymentChoice choice,
                                                    std::optional<SecureChallengeResolution> resolution) = 0;

    /// Returns as soon as the request is on its way, which the end of the payment then does not stop.
    virtual Task<> sendResolutionAsFarewell(PaymentChoice choice, SecureChallengeResolution resolution) = 0;
};

class DefaultPaymentService final : public PaymentService {
public:
    DefaultPaymentService(std::shared_ptr<AuthManager> authManager, std::shared_ptr<NetworkService> network,
                          std::shared_ptr<PersonalMetricsService> personalMetricsService,
                          std::shared_ptr<SDKManager> sdkManager,
                          std::shared_ptr<BuildSettings> buildSettings,
                          std::shared_ptr<FeatureToggleService> featureToggle);

    Task<PayResult> payOnline(PaymentChoice choice, BonusesParameters bonuses) override;
    Task<PayResult> getPaymentOrder(PaymentChoice choice,
                                    std::optional<SecureChallengeResolution> resolution) override;
    Task<PaymentTokenModel> getPaymentToken(PaymentChoice choice,
                                            std::optional<SecureChallengeResolution> resolution) override;
    Task<> sendResolutionAsFarewell(PaymentChoice choice, SecureChallengeResolution resolution) override;

private:
    struct Session {
        QString id;
        AuthInfo order;
    };

    struct KeptToken {
        QString sessionId;
        PaymentChoice choice;
        PaymentTokenModel model;
    };

    Session requireSession() const;
    bool keepsTokenFor(PaymentChoice choice) const;
    Task<TargetType> tokenTarget(PaymentChoice choice, std::optional<SecureChallengeResolution> resolution);
    TargetType orderTarget(const KeptToken& token) const;
    RequestOptions orderOptions() const;
    Task<PayResult> charge(PaymentChoice choice, TargetType target, RequestOptions options);

    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<NetworkService> m_network;
    std::shared_ptr<PersonalMetricsService> m_personalMetricsService;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<BuildSettings> m_buildSettings;
    std::shared_ptr<FeatureToggleService> m_featureToggle;
    std::optional<KeptToken> m_paymentToken;
};

using PaymentServiceAssembly =
    FactoryAssembly<PaymentService, DefaultPaymentService, AuthManager, NetworkService,
                    PersonalMetricsService, SDKManager, BuildSettings, FeatureToggleService>;

} // namespace kivo
