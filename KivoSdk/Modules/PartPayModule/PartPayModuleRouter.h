/*
 * Opens the agreement's link as a web view, passing the route map a push transition that comes
 * from the Router base.
 */
#pragma once

#include "KivoSdk/Modules/Routes/AuthRouteMap.h"
#include "KivoSdk/Presentation/Router.h"

#include <memory>

namespace kivo {

class PartPayModuleRouter final : public Router {
public:
    explicit PartPayModuleRouter(std::shared_ptr<AuthRouteMap> routeMap)
        : m_routeMap(std::move(routeMap))
    {
    }

    void openAgreement(const QString& url) { m_routeMap->presentWebView(pushTransition(), url); }

private:
    std::shared_ptr<AuthRouteMap> m_routeMap;
};

} // namespace kivo
