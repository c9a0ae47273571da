/*
 * Opens the auth route through the shared route map with a push transition, which the OTP
 * presenter uses to continue with another card.
 */
#pragma once

#include "KivoSdk/Presentation/Router.h"
#include "KivoSdk/Presentation/SDKRouteMap.h"

#include <memory>

namespace kivo {

class OtpRouter final : public Router {
public:
    explicit OtpRouter(std::shared_ptr<SDKRouteMap> routeMap)
        : m_routeMap(std::move(routeMap))
    {
    }

    void presentAuth() { m_routeMap->presentAuth(pushTransition()); }

private:
    std::shared_ptr<SDKRouteMap> m_routeMap;
};

} // namespace kivo
