#pragma once

#include "KivoSdk/Modules/Routes/AuthRouteMap.h"
#include "KivoSdk/Presentation/Router.h"

#include <memory>

namespace kivo {

class PhoneNumberRouter final : public Router {
public:
    explicit PhoneNumberRouter(std::shared_ptr<AuthRouteMap> routeMap);

    void presentWebAuth(std::function<void()> completion);
    void presentWebView(const QString& url);

private:
    std::shared_ptr<AuthRouteMap> m_routeMap;
};

} // namespace kivo
