#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Modules/Routes/AuthRouteMap.h"

namespace kivo {

class DefaultAuthRouteMap final : public AuthRouteMap {
public:
    explicit DefaultAuthRouteMap(LocatorService& locator);

    Task<> presentBankAppPicker(const Transition& transition) override;
    Task<> presentPhoneNumberAuth(const Transition& transition, PhoneNumberAuthState state) override;
    Task<> presentFakeScreen(const Transition& transition) override;
    void presentWebAuth(const Transition& transition, std::function<void()> completion) override;
    void presentThreeDS(const Transition& transition, const QString& url) override;
    Task<SeamlessChoice> presentSeamlessSpreading(const Transition& transition) override;
    void presentHelper(const Transition& transition) override;
    void presentPaymentMaster(const Transition& transition, PaymentVCMode mode) override;
    void presentAuthByLogout(const Transition& transition) override;
    void presentWebView(const Transition& transition, const QString& url) override;

private:
    LocatorService& m_locator;
};

using AuthRouteMapAssembly = FactoryAssembly<AuthRouteMap, DefaultAuthRouteMap, LocatorService>;

} // namespace kivo
