#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Modules/Routes/PaymentRouteMap.h"

namespace kivo {

class DefaultPaymentRouteMap final : public PaymentRouteMap {
public:
    explicit DefaultPaymentRouteMap(LocatorService& locator);

    Task<> presentPartPay(const Transition& transition) override;
    void presentLogout(const Transition& transition, const UserInfo& user) override;
    void presentPartPayMaster(const Transition& transition) override;

private:
    LocatorService& m_locator;
};

using PaymentRouteMapAssembly = FactoryAssembly<PaymentRouteMap, DefaultPaymentRouteMap, LocatorService>;

} // namespace kivo
