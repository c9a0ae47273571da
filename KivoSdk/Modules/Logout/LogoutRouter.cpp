/*
 * Forwards the move to the auth screen to the route map, with a push transition.
 */
#include "KivoSdk/Modules/Logout/LogoutRouter.h"

namespace kivo {

LogoutRouter::LogoutRouter(std::shared_ptr<AuthRouteMap> routeMap)
    : m_routeMap(std::move(routeMap))
{
}

void LogoutRouter::openAuthByLogout()
{
    m_routeMap->presentAuthByLogout(pushTransition());
}

} // namespace kivo
