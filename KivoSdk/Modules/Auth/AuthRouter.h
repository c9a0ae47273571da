#pragma once

#include "KivoSdk/Modules/Routes/AuthRouteMap.h"
#include "KivoSdk/Modules/Routes/SharedRouteMap.h"
#include "KivoSdk/Presentation/Router.h"

#include <memory>

namespace kivo {

class AuthRouter final : public Router {
public:
    AuthRouter(std::shared_ptr<AuthRouteMap> routeMap, std::shared_ptr<SharedRouteMap> sharedRouteMap);

    Task<> presentBankAppPicker();
    Task<> presentOTP();
    Task<> presentPhoneNumberAuth();
    Task<> presentFakeScreen();
    Task<SecureChallengeResolution> presentChallenge();
    Task<PaymentTool> presentCards(std::vector<PaymentTool> cards, qint64 selectedId);

    void presentThreeDS(const QString& url);
    Task<SeamlessChoice> presentSeamlessSpreading();
    void presentHelper();
    void presentPaymentMaster(PaymentVCMode mode);

private:
    std::shared_ptr<AuthRouteMap> m_routeMap;
    std::shared_ptr<SharedRouteMap> m_sharedRouteMap;
};

} // namespace kivo
