#include "KivoSdk/Modules/AuthByLogout/AuthByLogoutRouter.h"

#include "KivoSdk/Presentation/RootVC.h"

namespace kivo {

AuthByLogoutRouter::AuthByLogoutRouter(std::shared_ptr<SDKRouteMap> routeMap)
    : m_routeMap(std::move(routeMap))
{
}

void AuthByLogoutRouter::presentAuth()
{
    auto* root = contentNC() ? contentNC()->rootVC() : nullptr;
    if (!root)
        return;
    // This router goes with the sheet.
    root->dismiss(contentNC(), [root, routeMap = m_routeMap] {
        routeMap->presentAuth(CoverWrappingInNavigationTransition(root));
    });
}

} // namespace kivo
