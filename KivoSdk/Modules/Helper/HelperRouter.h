/*
 * Leads from the debit card offer to the bank app picker, by asking the shared route map to
 * present it with this router's push transition.
 */
#pragma once

#include "KivoSdk/Modules/Routes/AuthRouteMap.h"
#include "KivoSdk/Presentation/Router.h"

#include <memory>

namespace kivo {

class HelperRouter final : public Router {
public:
    explicit HelperRouter(std::shared_ptr<AuthRouteMap> routeMap)
        : m_routeMap(std::move(routeMap))
    {
    }

    Task<> presentBankAppPicker() { return m_routeMap->presentBankAppPicker(pushTransition()); }

private:
    std::shared_ptr<AuthRouteMap> m_routeMap;
};

} // namespace kivo
