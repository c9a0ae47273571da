/*
 * Leads from the challenge screen to the bank app picker by asking the shared route map to present
 * it with this router's own push transition.
 */
#pragma once

#include "KivoSdk/Modules/Routes/AuthRouteMap.h"
#include "KivoSdk/Presentation/Router.h"

#include <memory>

namespace kivo {

class ChallengeRouter final : public Router {
public:
    explicit ChallengeRouter(std::shared_ptr<AuthRouteMap> authRouteMap)
        : m_authRouteMap(std::move(authRouteMap))
    {
    }

    Task<> presentBankAppPicker() { return m_authRouteMap->presentBankAppPicker(pushTransition()); }

private:
    std::shared_ptr<AuthRouteMap> m_authRouteMap;
};

} // namespace kivo
