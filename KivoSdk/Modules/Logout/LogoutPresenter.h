/*
 * Declares the presenter between the logout screen and the services. It must be owned by a
 * shared_ptr before logout is called, since that hands shared_from_this to a task.
 */
#pragma once

#include "KivoSdk/Modules/Logout/LogoutRouter.h"
#include "KivoSdk/Services/AuthService/AuthService.h"
#include "KivoSdk/Services/UserService/UserService.h"

#include <QPointer>

namespace kivo {

/// Shows who is signed in, and signs them out.
class LogoutPresenter final : public std::enable_shared_from_this<LogoutPresenter> {
public:
    LogoutPresenter(LogoutRouter router, std::shared_ptr<SDKManager> sdkManager,
                    std::shared_ptr<AuthService> authService, std::shared_ptr<AuthManager> authManager,
                    std::shared_ptr<UserService> userService);

    QString fullName() const;
    QString phoneNumber() const;
    QString hint() const;

    void viewDidLoad(ContentVC* view);
    void logout();
    // Needs the view that viewDidLoad stores.
    void back() { m_view->leave(); }

private:
    Task<> revoke();

    LogoutRouter m_router;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<AuthService> m_authService;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<UserService> m_userService;
    // Becomes null by itself when the view is destroyed, and does not keep the view alive.
    QPointer<ContentVC> m_view;
};

} // namespace kivo
