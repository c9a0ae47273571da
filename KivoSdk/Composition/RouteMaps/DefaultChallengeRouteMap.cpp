#include "KivoSdk/Composition/RouteMaps/DefaultChallengeRouteMap.h"

#include "KivoSdk/Modules/Otp/OtpAssembly.h"

namespace kivo {

DefaultChallengeRouteMap::DefaultChallengeRouteMap(LocatorService& locator)
    : m_locator(locator)
{
}

Task<> DefaultChallengeRouteMap::presentOTP(const Transition& transition)
{
    return transition.openAndWait(
        [&](Answer<> answer) { return OtpAssembly::createModule(m_locator, std::move(answer)); });
}

} // namespace kivo
