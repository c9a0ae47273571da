#include "KivoSdk/Composition/RouteMaps/DefaultPaymentRouteMap.h"

#include "KivoSdk/Models/SDKError.h"

namespace kivo {

DefaultPaymentRouteMap::DefaultPaymentRouteMap(LocatorService& locator)
    : m_locator(locator)
{
}

Task<> DefaultPaymentRouteMap::presentPartPay(const Transition&)
{
    throw SDKError(ErrorCode::unowned); // This screen is not built yet.
}

Task<SecureChallengeResolution> DefaultPaymentRouteMap::presentChallenge(const Transition&)
{
    throw SDKError(ErrorCode::unowned); // This screen is not built yet.
}

Task<PaymentTool> DefaultPaymentRouteMap::presentCards(const Transition&, std::vector<PaymentTool>, qint64)
{
    throw SDKError(ErrorCode::unowned); // This screen is not built yet.
}

void DefaultPaymentRouteMap::presentLogout(const Transition&, const UserInfo&)
{
    throw SDKError(ErrorCode::unowned); // This screen is not built yet.
}

void DefaultPaymentRouteMap::presentPartPayMaster(const Transition&)
{
    throw SDKError(ErrorCode::unowned); // This screen is not built yet.
}

} // namespace kivo
