#include "KivoSdk/Composition/RouteMaps/DefaultSDKRouteMap.h"

#include "KivoSdk/Modules/Auth/AuthAssembly.h"
#include "KivoSdk/Modules/BankAppRedirect/BankAppRedirectAssembly.h"

namespace kivo {

DefaultSDKRouteMap::DefaultSDKRouteMap(LocatorService& locator)
    : m_locator(locator)
{
}

void DefaultSDKRouteMap::presentAuth(const Transition& transition)
{
    transition.open(AuthAssembly::createModule(m_locator));
}

Task<AlertResult> DefaultSDKRouteMap::presentBankAppRedirect(const Transition& transition,
                                                             QString localSessionId)
{
    return transition.openAndWait<AlertResult>([&](Answer<AlertResult> answer) {
        return BankAppRedirectAssembly::createModule(m_locator, localSessionId, std::move(answer));
    });
}

} // namespace kivo
