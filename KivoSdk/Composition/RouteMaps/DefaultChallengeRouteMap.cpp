#include "KivoSdk/Composition/RouteMaps/DefaultChallengeRouteMap.h"

#include "KivoSdk/Models/SDKError.h"

namespace kivo {

DefaultChallengeRouteMap::DefaultChallengeRouteMap(LocatorService& locator)
    : m_locator(locator)
{
}

Task<> DefaultChallengeRouteMap::presentOTP(const Transition&)
{
    throw SDKError(ErrorCode::unowned); // This screen is not built yet.
}

} // namespace kivo
