/*
 * Declares the sign-in screen's router, which needs its view controller set before it presents a
 * document.
 */
#pragma once

#include "KivoSdk/Modules/Routes/AuthRouteMap.h"
#include "KivoSdk/Presentation/Router.h"

#include <memory>

namespace kivo {

class WebAuthRouter final : public Router {
public:
    explicit WebAuthRouter(std::shared_ptr<AuthRouteMap> routeMap);

    void presentDocument(const QUrl& url);

private:
    std::shared_ptr<AuthRouteMap> m_routeMap;
};

} // namespace kivo
