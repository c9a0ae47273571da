#include "KivoSdk/Modules/Auth/AuthRouter.h"

namespace kivo {

AuthRouter::AuthRouter(std::shared_ptr<AuthRouteMap> routeMap, std::shared_ptr<SharedRouteMap> sharedRouteMap)
    : m_routeMap(std::move(routeMap))
    , m_sharedRouteMap(std::move(sharedRouteMap))
{
}

Task<> AuthRouter::presentBankAppPicker()
{
    return m_routeMap->presentBankAppPicker(pushTransition());
}

Task<> AuthRouter::presentOTP()
{
    return m_sharedRouteMap->presentOTP(pushTransition());
}

Task<> AuthRouter::presentPhoneNumberAuth()
{
    return m_routeMap->presentPhoneNumberAuth(pushTransition(), PhoneNumberAuthState::initialAuth);
}

Task<> AuthRouter::presentFakeScreen()
{
    return m_routeMap->presentFakeScreen(PresentTransition(contentNC()));
}

Task<SecureChallengeResolution> AuthRouter::presentChallenge()
{
    return m_sharedRouteMap->presentChallenge(pushTransition());
}

Task<PaymentTool> AuthRouter::presentCards(std::vector<PaymentTool> cards, qint64 selectedId)
{
    return m_sharedRouteMap->presentCards(pushTransition(), std::move(cards), selectedId);
}

void AuthRouter::presentThreeDS(const QString& url)
{
    m_routeMap->presentThreeDS(pushTransition(), url);
}

Task<SeamlessChoice> AuthRouter::presentSeamlessSpreading()
{
    return m_routeMap->presentSeamlessSpreading(pushTransition());
}

void AuthRouter::presentHelper()
{
    m_routeMap->presentHelper(pushTransition());
}

void AuthRouter::presentPaymentMaster(PaymentVCMode mode)
{
    m_routeMap->presentPaymentMaster(pushTransition(), mode);
}

} // namespace kivo
