/*
 * Opens a document from the sign-in page through the route map, and drops the request unless
 * isOnTop() holds.
 */
#include "KivoSdk/Modules/WebAuth/WebAuthRouter.h"

namespace kivo {

WebAuthRouter::WebAuthRouter(std::shared_ptr<AuthRouteMap> routeMap)
    : m_routeMap(std::move(routeMap))
{
}

void WebAuthRouter::presentDocument(const QUrl& url)
{
    if (isOnTop())
        m_routeMap->presentWebView(pushTransition(), url.toString(QUrl::FullyEncoded));
}

} // namespace kivo
