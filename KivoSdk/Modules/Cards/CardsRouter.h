/*
 * Takes the cards list on to the helper screen by a push transition; the presenter sets the view
 * controller before it asks for this.
 */
#pragma once

#include "KivoSdk/Modules/Routes/AuthRouteMap.h"
#include "KivoSdk/Presentation/Router.h"

#include <memory>

namespace kivo {

class CardsRouter final : public Router {
public:
    explicit CardsRouter(std::shared_ptr<AuthRouteMap> routeMap)
        : m_routeMap(std::move(routeMap))
    {
    }

    void presentHelper() { m_routeMap->presentHelper(pushTransition()); }

private:
    std::shared_ptr<AuthRouteMap> m_routeMap;
};

} // namespace kivo
