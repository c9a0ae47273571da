#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Modules/Routes/SharedRouteMap.h"

namespace kivo {

class DefaultSharedRouteMap final : public SharedRouteMap {
public:
    explicit DefaultSharedRouteMap(LocatorService& locator);

    Task<> presentOTP(const Transition& transition) override;
    Task<SecureChallengeResolution> presentChallenge(const Transition& transition) override;
    Task<PaymentTool> presentCards(const Transition& transition, std::vector<PaymentTool> cards,
                                   qint64 selectedId) override;

private:
    LocatorService& m_locator;
};

using SharedRouteMapAssembly = FactoryAssembly<SharedRouteMap, DefaultSharedRouteMap, LocatorService>;

} // namespace kivo
