#include "KivoSdk/Composition/RouteMaps/DefaultSharedRouteMap.h"

#include "KivoSdk/Modules/Cards/CardsAssembly.h"
#include "KivoSdk/Modules/Challenge/ChallengeAssembly.h"
#include "KivoSdk/Modules/Otp/OtpAssembly.h"

namespace kivo {

DefaultSharedRouteMap::DefaultSharedRouteMap(LocatorService& locator)
    : m_locator(locator)
{
}

Task<> DefaultSharedRouteMap::presentOTP(const Transition& transition)
{
    return transition.openAndWait(
        [&](Answer<> answer) { return OtpAssembly::createModule(m_locator, std::move(answer)); });
}

Task<SecureChallengeResolution> DefaultSharedRouteMap::presentChallenge(const Transition& transition)
{
    return transition.openAndWait<SecureChallengeResolution>([&](Answer<SecureChallengeResolution> answer) {
        return ChallengeAssembly::createModule(m_locator, std::move(answer));
    });
}

Task<PaymentTool> DefaultSharedRouteMap::presentCards(const Transition& transition,
                                                      std::vector<PaymentTool> cards, qint64 selectedId)
{
    return transition.openAndWait<PaymentTool>([&](Answer<PaymentTool> answer) {
        return CardsAssembly::createModule(m_locator, std::move(cards), selectedId, std::move(answer));
    });
}

} // namespace kivo
