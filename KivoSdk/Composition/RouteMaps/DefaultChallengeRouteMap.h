#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Modules/Routes/ChallengeRouteMap.h"

namespace kivo {

class DefaultChallengeRouteMap final : public ChallengeRouteMap {
public:
    explicit DefaultChallengeRouteMap(LocatorService& locator);

    Task<> presentOTP(const Transition& transition) override;

private:
    [[maybe_unused]] LocatorService& m_locator;
};

using ChallengeRouteMapAssembly =
    FactoryAssembly<ChallengeRouteMap, DefaultChallengeRouteMap, LocatorService>;

} // namespace kivo
