#pragma once

#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Modules/AuthByLogout/AuthByLogoutRouter.h"

namespace kivo {

/// Lets a customer who has just signed out sign in again for the same order, or leave.
class AuthByLogoutPresenter final {
public:
    AuthByLogoutPresenter(AuthByLogoutRouter router, std::shared_ptr<SDKManager> sdkManager);

    QString title() const;

    void viewDidLoad(ContentVC* view) { m_router.setViewController(view); }
    void authorize() { m_router.presentAuth(); }
    void close() { m_sdkManager->closeSdk(); }

private:
    AuthByLogoutRouter m_router;
    std::shared_ptr<SDKManager> m_sdkManager;
};

} // namespace kivo
