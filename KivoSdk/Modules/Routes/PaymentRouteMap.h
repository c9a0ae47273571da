#pragma once

#include "KivoSdk/Models/SecureChallengeResolution.h"
#include "KivoSdk/Models/UserModel.h"
#include "KivoSdk/Presentation/Transition.h"

#include <vector>

namespace kivo {

/// The screens that the payment screen opens. A route that returns a task waits for its screen's answer.
class PaymentRouteMap {
public:
    virtual ~PaymentRouteMap() = default;

    virtual Task<> presentPartPay(const Transition& transition) = 0;

    virtual void presentLogout(const Transition& transition, const UserInfo& user) = 0;
    virtual void presentPartPayMaster(const Transition& transition) = 0;
};

} // namespace kivo
