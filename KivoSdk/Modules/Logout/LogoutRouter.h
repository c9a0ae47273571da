/*
 * Declares the router that the logout presenter holds by value, while the route map behind it is
 * shared.
 */
#pragma once

#include "KivoSdk/Modules/Routes/AuthRouteMap.h"
#include "KivoSdk/Presentation/Router.h"

#include <memory>

namespace kivo {

class LogoutRouter final : public Router {
public:
    explicit LogoutRouter(std::shared_ptr<AuthRouteMap> routeMap);

    void openAuthByLogout();

private:
    std::shared_ptr<AuthRouteMap> m_routeMap;
};

} // namespace kivo
