#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Presentation/SDKRouteMap.h"

namespace kivo {

class DefaultSDKRouteMap final : public SDKRouteMap {
public:
    explicit DefaultSDKRouteMap(LocatorService& locator);

    void presentAuth(const Transition& transition) override;
    Task<AlertResult> presentBankAppRedirect(const Transition& transition, QString localSessionId) override;

private:
    LocatorService& m_locator;
};

using SDKRouteMapAssembly = FactoryAssembly<SDKRouteMap, DefaultSDKRouteMap, LocatorService>;

} // namespace kivo
