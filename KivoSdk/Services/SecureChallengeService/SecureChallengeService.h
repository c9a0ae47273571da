#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Models/FraudMonCheckResult.h"
#include "KivoSdk/Services/PaymentService/PaymentService.h"
#include "Platform/Async/Task.h"

#include <memory>
#include <optional>

namespace kivo {

/// The fraud monitoring's review of this payment or of its sign-in, and the customer's word on it.
class SecureChallengeService {
public:
    virtual ~SecureChallengeService() = default;

    /// Has the monitoring look at a payment before it is made. No value means that it may go ahead; every
    /// verdict, known or not, means that it may not.
    virtual Task<std::optional<FraudMonCheckResult>> resolveSecureChallenge(PaymentChoice choice) = 0;

    /// The verdict that the question screen asks about.
    virtual const std::optional<FraudMonCheckResult>& fraudMonCheckResult() const = 0;

    /// Call it before the question is shown. At sign-in there is no `choice` yet.
    virtual void beginReview(FraudMonCheckResult verdict, PaymentChoice choice = {}) = 0;

    // A review gets one report at most. Neither operation throws, since the customer is leaving either way.

    /// The customer says that it was somebody else. Returns when the bank has answered or failed to.
    virtual Task<> reportFraud() = 0;

    /// The customer gives up, which the bank wants to hear of only after a hint. Close the payment when this
    /// returns: the report is then on its way and leaves all the same.
    virtual Task<> reportDecline() = 0;
};

class DefaultSecureChallengeService final : public SecureChallengeService {
public:
    explicit DefaultSecureChallengeService(std::shared_ptr<PaymentService> paymentService);

    Task<std::optional<FraudMonCheckResult>> resolveSecureChallenge(PaymentChoice choice) override;
    const std::optional<FraudMonCheckResult>& fraudMonCheckResult() const override { return m_verdict; }
    void beginReview(FraudMonCheckResult verdict, PaymentChoice choice) override;
    Task<> reportFraud() override;
    Task<> reportDecline() override;

private:
    std::shared_ptr<PaymentService> m_paymentService;
    std::optional<FraudMonCheckResult> m_verdict;
    PaymentChoice m_choice;
    bool m_isReported = false;
};

using SecureChallengeServiceAssembly =
    BuiltAssembly<SecureChallengeService, DefaultSecureChallengeService, PaymentService>;

} // namespace kivo
