#include "KivoSdk/Modules/PhoneNumber/PhoneNumberRouter.h"

namespace kivo {

PhoneNumberRouter::PhoneNumberRouter(std::shared_ptr<AuthRouteMap> routeMap)
    : m_routeMap(std::move(routeMap))
{
}

void PhoneNumberRouter::presentWebAuth(std::function<void()> completion)
{
    if (isOnTop())
        m_routeMap->presentWebAuth(pushTransition(), std::move(completion));
}

void PhoneNumberRouter::presentWebView(const QString& url)
{
    if (isOnTop())
        m_routeMap->presentWebView(pushTransition(), url);
}

} // namespace kivo
