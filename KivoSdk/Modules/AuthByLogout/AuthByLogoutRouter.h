#pragma once

#include "KivoSdk/Presentation/Router.h"
#include "KivoSdk/Presentation/SDKRouteMap.h"

#include <memory>

namespace kivo {

class AuthByLogoutRouter final : public Router {
public:
    explicit AuthByLogoutRouter(std::shared_ptr<SDKRouteMap> routeMap);

    /// Takes the sheet down with all its screens, and begins a new one with the authorisation screen.
    void presentAuth();

private:
    std::shared_ptr<SDKRouteMap> m_routeMap;
};

} // namespace kivo
