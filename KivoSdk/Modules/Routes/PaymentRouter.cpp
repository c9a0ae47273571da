#include "KivoSdk/Modules/Routes/PaymentRouter.h"

#include "KivoSdk/Models/SDKError.h"

namespace kivo {

PaymentRouter::PaymentRouter(std::shared_ptr<PaymentRouteMap> paymentRouteMap,
                             std::shared_ptr<SharedRouteMap> sharedRouteMap,
                             std::shared_ptr<AuthRouteMap> authRouteMap)
    : m_paymentRouteMap(std::move(paymentRouteMap))
    , m_sharedRouteMap(std::move(sharedRouteMap))
    , m_authRouteMap(std::move(authRouteMap))
{
}

Task<PaymentTool> PaymentRouter::presentCards(std::vector<PaymentTool> cards, qint64 selectedId)
{
    co_return co_await m_sharedRouteMap->presentCards(requiredTransition(), std::move(cards), selectedId);
}

Task<> PaymentRouter::presentOTP()
{
    co_await m_sharedRouteMap->presentOTP(requiredTransition());
}

Task<SecureChallengeResolution> PaymentRouter::presentChallenge()
{
    co_return co_await m_sharedRouteMap->presentChallenge(requiredTransition());
}

Task<> PaymentRouter::presentPartPay()
{
    return m_paymentRouteMap->presentPartPay(pushTransition());
}

Task<> PaymentRouter::presentBankAppPicker()
{
    return m_authRouteMap->presentBankAppPicker(pushTransition());
}

Task<> PaymentRouter::presentPhoneNumberAuth(PhoneNumberAuthState state)
{
    return m_authRouteMap->presentPhoneNumberAuth(pushTransition(), state);
}

void PaymentRouter::presentLogout(const UserInfo& user)
{
    m_paymentRouteMap->presentLogout(pushTransition(), user);
}

void PaymentRouter::presentPaymentMaster()
{
    m_paymentRouteMap->presentPartPayMaster(pushTransition());
}

CoverPushTransition PaymentRouter::requiredTransition() const
{
    if (!contentNC())
        throw SDKError(ErrorCode::unowned);
    return pushTransition();
}

} // namespace kivo
