#pragma once

#include "KivoSdk/Models/PaymentTool.h"
#include "KivoSdk/Models/SecureChallengeResolution.h"
#include "KivoSdk/Presentation/Transition.h"

#include <vector>

namespace kivo {

/// The screens that both the sign-in and the payment screen open. Each waits for its screen's answer.
class SharedRouteMap {
public:
    virtual ~SharedRouteMap() = default;

    /// Returns when the code has been confirmed.
    virtual Task<> presentOTP(const Transition& transition) = 0;
    virtual Task<SecureChallengeResolution> presentChallenge(const Transition& transition) = 0;
    virtual Task<PaymentTool> presentCards(const Transition& transition, std::vector<PaymentTool> cards,
                                           qint64 selectedId) = 0;
};

} // namespace kivo
