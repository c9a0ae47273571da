#include "KivoSdk/Services/SecureChallengeService/SecureChallengeService.h"

#include "KivoSdk/Models/FraudMonCheckError.h"

#include <utility>

namespace kivo {

DefaultSecureChallengeService::DefaultSecureChallengeService(std::shared_ptr<PaymentService> paymentService)
    : m_paymentService(std::move(paymentService))
{
}

Task<std::optional<FraudMonCheckResult>>
DefaultSecureChallengeService::resolveSecureChallenge(PaymentChoice choice)
{
    const auto token = co_await attempt(m_paymentService->getPaymentToken(choice, std::nullopt));
    if (token)
        co_return std::nullopt;
    if (auto verdict = decodeFraudMonCheckError(token.error()))
        co_return verdict;
    throw token.error();
}

void DefaultSecureChallengeService::beginReview(FraudMonCheckResult verdict, PaymentChoice choice)
{
    m_verdict = std::move(verdict);
    m_choice = choice;
    m_isReported = false;
}

Task<> DefaultSecureChallengeService::reportFraud()
{
    if (!std::exchange(m_isReported, true))
        co_await attempt(
            m_paymentService->getPaymentToken(m_choice, SecureChallengeResolution::confirmedFraud));
}

Task<> DefaultSecureChallengeService::reportDecline()
{
    if (m_verdict && m_verdict->confirmMethodFactor == u"HINT" && !std::exchange(m_isReported, true))
        co_await attempt(
            m_paymentService->sendResolutionAsFarewell(m_choice, SecureChallengeResolution::unknown));
}

} // namespace kivo
