#include "KivoSdk/Composition/RouteMaps/DefaultPaymentRouteMap.h"

#include "KivoSdk/Modules/Logout/LogoutAssembly.h"
#include "KivoSdk/Modules/PartPay/PartPayAssembly.h"
#include "KivoSdk/Modules/PaymentMaster/PaymentMasterAssembly.h"

namespace kivo {

DefaultPaymentRouteMap::DefaultPaymentRouteMap(LocatorService& locator)
    : m_locator(locator)
{
}

Task<> DefaultPaymentRouteMap::presentPartPay(const Transition& transition)
{
    return transition.openAndWait(
        [&](Answer<> answer) { return PartPayAssembly::createModule(m_locator, std::move(answer)); });
}

void DefaultPaymentRouteMap::presentLogout(const Transition& transition, const UserInfo& user)
{
    transition.open(LogoutAssembly::createModule(m_locator, user));
}

void DefaultPaymentRouteMap::presentPartPayMaster(const Transition& transition)
{
    transition.open(PaymentMasterAssembly::createModule(m_locator, PaymentVCMode::partPay));
}

} // namespace kivo
